#include "core/AppContext.h"
#include "core/AppValues.h"
#include "core/EException.h"
#include "store/IdentityDatabase.h"
#include "core/IdentityForm.h"
#include "store/IdentityStore.h"
#include "ManualClock.h"
#include "RecordingStatus.h"
#include "ScriptedPrompts.h"
#include "sendform/StoreTransferRecords.h"
#include "TempHome.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct StoreFixture {
    TempHome home;
    ScriptedPrompts prompts;
    RecordingStatus status;
    ManualClock clock;
    IdentityForm form;
    AppValues values = AppValues::readAtCreation(clock);
    IdentityDatabase database;
    IdentityStore store{database, AppContext{form, values, prompts, status, clock}};

    qint64 save(const QString &surname)
    {
        form.clear();
        form.setText(QStringLiteral("EDIT_SOYADI"), surname);
        return store.saveForm();
    }
    int count(qint64 id) { return store.record(id)->value(QStringLiteral("AKTARILDI")).toInt(); }
};

} // namespace

TEST(StoreTransferRecords, CountsTheListsCurrentRowOrElseTheLoadedRecord)
{
    StoreFixture f;
    const qint64 first = f.save(QStringLiteral("BİR"));
    const qint64 second = f.save(QStringLiteral("İKİ"));
    StoreTransferRecords records(f.store);

    // No list open (command line): the record last loaded.
    IdentityForm loaded;
    records.loadRecord(QString::number(first), loaded);
    EXPECT_EQ(loaded.text(QStringLiteral("EDIT_SOYADI")), QStringLiteral("BİR"));
    records.countTransfer();
    EXPECT_EQ(f.count(first), 1);

    // The window: the list's current row, which stays current.
    f.store.list().open();
    ASSERT_TRUE(f.store.list().selectId(second));
    records.countTransfer();
    records.countTransfer();
    EXPECT_EQ(f.count(second), 2);
    EXPECT_EQ(f.count(first), 1);
    EXPECT_EQ(f.store.list().currentId(), std::optional<qint64>(second));

    EXPECT_THROW(records.loadRecord(QStringLiteral("abc"), loaded), EException);
    EXPECT_THROW(records.loadRecord(QStringLiteral("99999"), loaded), EException);
}
