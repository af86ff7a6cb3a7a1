// The assembled chain in one process, as the desk runs it: the reading
// session scans through the real SANE test backend, reads with the real
// engine plugin, saves into a real SQLite file, and the record list shows
// the guest.

#include "AppValues.h"
#include "EngineLoader.h"
#include "EngineStartup.h"
#include "FieldTables.h"
#include "IdentityDatabase.h"
#include "IdentityStore.h"
#include "ImageOps.h"
#include "ManualClock.h"
#include "ReadingSession.h"
#include "RecordingStatus.h"
#include "RenderedDocuments.h"
#include "ScanDriver.h"
#include "ScriptedPrompts.h"
#include "SettingsStore.h"
#include "TempHome.h"
#include "sane/SaneScanner.h"

#include <QFileInfo>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The SANE test backend can only deliver its own pictures: its white page
// is the glass, and the card lies on it as a clerk lays it, turned a
// quarter. Everything else of the scan (device, resolution, options, the
// reading of the frames) is SANE's own.
class CardOnGlass : public Scanner
{
public:
    explicit CardOnGlass(QImage card) : m_card(ImageOps::rotate(card, -90)) {}

    QList<ScannerSource> sources() override { return m_sane.sources(); }
    QList<double> resolutions(const QString &device) override { return m_sane.resolutions(device); }
    QImage acquire(const Request &request, const Progress &progress) override
    {
        QImage glass = m_sane.acquire(request, progress);
        if (!glass.isNull()) {
            QPainter painter(&glass);
            painter.drawImage(QPoint(0, 0), m_card);
        }
        return glass;
    }
    void cancel() override { m_sane.cancel(); }
    QString lastError() const override { return m_sane.lastError(); }
    Outcome lastOutcome() const override { return m_sane.lastOutcome(); }

private:
    SaneScanner m_sane;
    QImage m_card;
};

} // namespace

TEST(ReadingChain, AScanIsReadSavedAndListed)
{
    TempHome home;
    home.writeFile(QStringLiteral("Vesikon.Ini"),
                   "[Common]\nDefault Scanner=test:0\n[Scanner]\nDefault Resolution=300\n");
    ScriptedPrompts prompts;
    RecordingStatus status;
    ManualClock clock{QDateTime(QDate(2026, 12, 16), QTime(7, 0))};
    SettingsStore::setPrompts(&prompts);
    AppValues values = AppValues::readAtCreation(clock);

    // The backends, built once, as the programs build them.
    const RenderedDocuments::TurkishFront guest{
        QStringLiteral("10000000146"), QStringLiteral("KILIÇ"), QStringLiteral("GÜL"),
        QStringLiteral("HASAN"),       QStringLiteral("AYSE"),  QStringLiteral("BURSA"),
        QStringLiteral("21.06.1979"),  QStringLiteral("B04"),   QStringLiteral("54321")};
    CardOnGlass scanner(RenderedDocuments::turkishFront(guest));
    EngineLoader engine;
    ASSERT_TRUE(StartEngine(engine, 0, QStringLiteral("test"), values.engineLogFile).isEmpty());
    const FieldTables tables;
    IdentityDatabase database;

    ReadingSession session(prompts, status, clock, values);
    session.useScanner(scanner);
    session.useEngine(engine, tables);
    IdentityStore store(database, session.context());
    session.keepRecordsIn(store);

    session.scanAndRead(QString());

    EXPECT_EQ(session.resolution(), 300);
    const IdentityForm &form = session.form();
    EXPECT_EQ(form.text(QStringLiteral("EDIT_BELGETIPI")), QStringLiteral("NÜFUS CUZDANI"));
    EXPECT_EQ(form.text(QStringLiteral("EDIT_TCNO")), guest.tcno);
    EXPECT_EQ(form.text(QStringLiteral("EDIT_SOYADI")), guest.surname);
    const QString id = form.text(QStringLiteral("EDIT_KIMLIKID"));
    ASSERT_FALSE(id.isEmpty()) << qPrintable(status.texts.join(QLatin1Char('\n')));
    EXPECT_TRUE(status.last().endsWith(QStringLiteral("Kaydedildi (No ") + id + QLatin1Char(')')))
        << qPrintable(status.last());
    EXPECT_TRUE(QFileInfo::exists(home.file(QStringLiteral("db/NOVRAKIMLIK.db"))));
    EXPECT_TRUE(QFileInfo::exists(form.text(QStringLiteral("EDIT_ONYUZ"))));

    // The day's list, as the window opens it, shows the guest.
    RecordList &list = store.list();
    list.open();
    ASSERT_EQ(list.rowCount(), 1);
    EXPECT_EQ(list.value(0, QStringLiteral("TCNO")).toString(), guest.tcno);
    EXPECT_EQ(list.value(0, QStringLiteral("SOYADI")).toString(), guest.surname);
    EXPECT_TRUE(prompts.errors.isEmpty()) << qPrintable(prompts.errors.join(QLatin1Char('\n')));
    SettingsStore::setPrompts(nullptr);
}
