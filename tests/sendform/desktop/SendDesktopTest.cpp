// End to end over the real accessibility bus: a GTK form in another process,
// the mapping made with vesikon-cli map at its controls' screen points, the
// sending typing into it.

#include "core/AppContext.h"
#include "core/AppValues.h"
#include "sendform/atspi/AtspiWindowSystem.h"
#include "sendform/FieldMapper.h"
#include "sendform/FormSender.h"
#include "store/IdentityDatabase.h"
#include "core/IdentityForm.h"
#include "store/IdentityStore.h"
#include "ManualClock.h"
#include "sendform/MappingList.h"
#include "ProcessRunner.h"
#include "RecordingStatus.h"
#include "RecordingTransferRecords.h"
#include "ScriptedPrompts.h"
#include "sendform/SendFormService.h"
#include "sendform/ui/SendFormUi.h"
#include "core/SettingsStore.h"
#include "app/ui/TFKimlikTara2.h"
#include "TargetForm.h"
#include "TempHome.h"

#include "../QtPrinters.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLabel>
#include <QTableWidget>
#include <QThread>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

void set(const QString &section, const QString &key, const QString &value)
{
    WriteSetting(kSettingsBase, section, key, value);
}

class SendDesktopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(form.start());
        // The form's controls, mapped as a clerk would drop the target on each.
        const struct {
            const char *key;
            const char *control;
            const char *cls;
        } rows[] = {{"ADI", "adi", "text"},
                    {"SOYADI", "soyadi", "text"},
                    {"DOGUMTARIHI", "dogum", "text"},
                    {"ODANO", "oda", "text"},
                    {"PASS_UYRUK", "uyruk", "combo box"}};
        for (const auto &row : rows) {
            const QPoint p = form.centre(QString::fromLatin1(row.control));
            const auto r = ProcessRunner::run(ProcessRunner::program(QStringLiteral("vesikon-cli")),
                                              {QStringLiteral("map"), QString::fromLatin1(row.key),
                                               QString::number(p.x()), QString::number(p.y())});
            ASSERT_EQ(r.exitCode, 0) << row.key << ": " << r.err.toStdString();
            EXPECT_TRUE(r.out.startsWith(QString::fromLatin1(row.key) + QLatin1Char('=') +
                                         QString::fromLatin1(row.cls) + QLatin1Char(' ')))
                << r.out.toStdString();
        }
        EXPECT_EQ(ReadSetting(kSettingsBase, QStringLiteral("Aktarim"),
                              QStringLiteral("Aktarilacak Form Adi"), QString()),
                  QStringLiteral("Misafir Kayıt"));
        // Nationality as a list position: DEU reads as ALMANYA, the second entry.
        set(QStringLiteral("Aktarim"), QStringLiteral("Comboboxlara SiraNo Gonder"),
            QStringLiteral("1"));
        set(QStringLiteral("Aktarim"), QStringLiteral("SiraNodan Sonra Tab Gonder"),
            QStringLiteral("1"));
        set(QStringLiteral("EDIT_PASS_UYRUK Aktariminda Degistir"), QStringLiteral("DEU"),
            QStringLiteral("ALMANYA"));
        set(QStringLiteral("EDIT_PASS_UYRUK"), QStringLiteral("ALMANYA SiraNosu"),
            QStringLiteral("2"));
    }

    void fill(IdentityForm &identity) const
    {
        identity.setText(QStringLiteral("EDIT_ADI"), QStringLiteral("Ayşe Nur"));
        identity.setText(QStringLiteral("EDIT_SOYADI"), QStringLiteral("ÇAĞLAR"));
        identity.setText(QStringLiteral("EDIT_DOGUMTARIHI"), QStringLiteral("01.02.1990"));
        identity.setText(QStringLiteral("Edit_ODANO"), QStringLiteral("12b"));
        identity.setText(QStringLiteral("EDIT_PASS_UYRUK"), QStringLiteral("DEU"));
    }

    // What the form holds after a sending of fill(): small ASCII letters as
    // capitals, Turkish letters as they were, the date without dots, and the
    // combo box moved down twice from no selection.
    static QJsonObject expectedValues()
    {
        return QJsonObject{{QStringLiteral("adi"), QStringLiteral("AYşE NUR")},
                           {QStringLiteral("soyadi"), QStringLiteral("ÇAĞLAR")},
                           {QStringLiteral("dogum"), QStringLiteral("01021990")},
                           {QStringLiteral("oda"), QStringLiteral("12B")},
                           {QStringLiteral("uyruk"), 1}};
    }

    TempHome home;
    TargetForm form;
};

} // namespace

TEST_F(SendDesktopTest, MappedFormReceivesTheValuesSent)
{
    AtspiWindowSystem windows;
    RecordingTransferRecords records;
    records.current = QStringLiteral("1");
    ScriptedPrompts prompts;
    RecordingStatus status;
    IdentityForm identity;
    fill(identity);
    const MappingList mapping =
        MappingList::load(home.file(QStringLiteral("Config/PostInfo2.cfg")));

    FormSender sender(windows, records, prompts, status);
    EXPECT_EQ(sender.send(identity, mapping, true), FormSender::Result::Sent)
        << status.last().toStdString();
    EXPECT_TRUE(form.waitFor(expectedValues()))
        << QJsonDocument(form.values()).toJson().toStdString();
    // The GTK list takes its entry on its selection; the Tab after it has no
    // control to go to, and the clerk is told.
    EXPECT_EQ(status.last(),
              QStringLiteral("Ayşe Nur ÇAĞLAR a ait kayıt Misafir Kayıt:vesikon-test-form "
                             "formuna  gönderildi. Tab/Enter gönderilmedi (liste odak "
                             "almıyor) : PASS_UYRUK"));
    EXPECT_EQ(records.counted, QStringList{QStringLiteral("1")});
    EXPECT_TRUE(prompts.errors.isEmpty());

    // A second sending replaces what the controls hold; an empty box leaves its control.
    identity.setText(QStringLiteral("EDIT_ADI"), QStringLiteral("Ali"));
    identity.setText(QStringLiteral("Edit_ODANO"), QString());
    sender.send(identity, mapping, true);
    QJsonObject again = expectedValues();
    again.insert(QStringLiteral("adi"), QStringLiteral("ALI"));
    EXPECT_TRUE(form.waitFor(again)) << QJsonDocument(form.values()).toJson().toStdString();
}

TEST_F(SendDesktopTest, AktarInTheMainWindowTypesTheForm)
{
    ScriptedPrompts prompts;
    SettingsStore::setPrompts(&prompts);
    ManualClock clock;
    TFKimlikTara2 window(prompts, clock, QStringList());
    AtspiWindowSystem windows;
    RecordingTransferRecords records;
    records.current = QStringLiteral("42");
    SendFormService sending(window.context(), windows, records);
    SendFormUi::install(window, sending);

    // The window's list holds the mapping file's rows, loaded at creation.
    auto *list = window.findChild<QTableWidget *>(QStringLiteral("VLE"));
    ASSERT_NE(list, nullptr);
    const MappingList file = MappingList::load(home.file(QStringLiteral("Config/PostInfo2.cfg")));
    ASSERT_EQ(list->rowCount(), file.size());
    EXPECT_EQ(list->item(6, 0)->text(), QStringLiteral("SOYADI"));
    EXPECT_EQ(list->item(6, 1)->text(), file.valueOf(QStringLiteral("SOYADI")));

    fill(window.form());
    auto *aktar = window.findChild<QToolButton *>(QStringLiteral("BUTTON_FORMGONDER"));
    ASSERT_TRUE(aktar && aktar->isEnabled());
    aktar->click();
    EXPECT_TRUE(form.waitFor(expectedValues()))
        << QJsonDocument(form.values()).toJson().toStdString();
    EXPECT_TRUE(window.findChild<QLabel *>(QStringLiteral("LStatu"))
                    ->text()
                    .contains(QStringLiteral("formuna  gönderildi.")));
    EXPECT_EQ(records.counted, QStringList{QStringLiteral("42")});
    SettingsStore::setPrompts(nullptr);
}

TEST_F(SendDesktopTest, ATargetThatStopsAnsweringDoesNotHangTheSending)
{
    AtspiWindowSystem windows;
    RecordingTransferRecords records;
    ScriptedPrompts prompts;
    RecordingStatus status;
    IdentityForm identity;
    fill(identity);
    const MappingList mapping =
        MappingList::load(home.file(QStringLiteral("Config/PostInfo2.cfg")));
    FormSender sender(windows, records, prompts, status);
    // Found and reached once, so the second sending meets it frozen mid-way.
    ASSERT_EQ(sender.send(identity, mapping, true), FormSender::Result::Sent);
    form.freeze();

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(sender.send(identity, mapping, true), FormSender::Result::TimedOut);
    EXPECT_LT(clock.elapsed(), 20000); // the sending's own limit is 15 s
    EXPECT_TRUE(status.last().contains(QStringLiteral("yanıt vermiyor")))
        << status.last().toStdString();
    EXPECT_EQ(records.counted.size(), 1); // only the first sending
}

TEST_F(SendDesktopTest, CliSendTypesAStoredRecordAndCountsIt)
{
    // A record saved through the identity store, as a scan would save it.
    ScriptedPrompts prompts;
    RecordingStatus status;
    ManualClock clock;
    IdentityForm identity;
    AppValues values = AppValues::readAtCreation(clock);
    qint64 id = 0;
    {
        IdentityDatabase database;
        IdentityStore store(database, AppContext{identity, values, prompts, status, clock});
        fill(identity);
        id = store.saveForm();
    }
    ASSERT_GT(id, 0);

    const auto r = ProcessRunner::run(ProcessRunner::program(QStringLiteral("vesikon-cli")),
                                      {QStringLiteral("send"), QString::number(id)});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Ayşe Nur ÇAĞLAR a ait kayıt Misafir Kayıt")))
        << r.out.toStdString();
    EXPECT_TRUE(form.waitFor(expectedValues()))
        << QJsonDocument(form.values()).toJson().toStdString();

    IdentityDatabase database;
    IdentityStore store(database, AppContext{identity, values, prompts, status, clock});
    const auto record = store.record(id);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->value(QStringLiteral("AKTARILDI")).toInt(), 1);

    // A record that is not stored: nothing is typed, exit 1 with the reason.
    const auto missing = ProcessRunner::run(ProcessRunner::program(QStringLiteral("vesikon-cli")),
                                            {QStringLiteral("send"), QStringLiteral("999999")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(missing.err.isEmpty());
}

TEST_F(SendDesktopTest, ListPositionStepsNeverGoToAnotherControl)
{
    // Tab and Enter after the list position: the GTK list cannot take the
    // focus over the bus, so as keys for the desktop they would land in the
    // entry typed last and Enter would press the form's default button.
    set(QStringLiteral("Aktarim"), QStringLiteral("SiraNodan Sonra Enter Gonder"),
        QStringLiteral("1"));
    AtspiWindowSystem windows;
    RecordingTransferRecords records;
    ScriptedPrompts prompts;
    RecordingStatus status;
    IdentityForm identity;
    fill(identity);
    const MappingList mapping =
        MappingList::load(home.file(QStringLiteral("Config/PostInfo2.cfg")));
    FormSender sender(windows, records, prompts, status);
    EXPECT_EQ(sender.send(identity, mapping, true), FormSender::Result::Sent)
        << status.last().toStdString();
    EXPECT_TRUE(form.waitFor(expectedValues()))
        << QJsonDocument(form.values()).toJson().toStdString();
    // Give stray keys the time to arrive before looking for their traces.
    QThread::msleep(1000);
    const QJsonObject values = form.values();
    EXPECT_EQ(values.value(QStringLiteral("saved")).toInt(), 0)
        << "Enter pressed the default button";
    EXPECT_EQ(values.value(QStringLiteral("oda")).toString(), QStringLiteral("12B"));
}

TEST_F(SendDesktopTest, AProgramThatStopsAnsweringMidDragIsNoCrash)
{
    // A second program, listed on the bus after the form, stops answering:
    // the form's windows are already listed when the time-out comes.
    TargetForm frozen;
    ASSERT_TRUE(frozen.start());
    AtspiWindowSystem windows;
    ScriptedPrompts prompts;
    IdentityForm identity;
    FieldMapper mapper(windows, prompts, identity,
                       home.file(QStringLiteral("Config/PostInfo2.cfg")));
    mapper.initialize();
    mapper.prepare();
    mapper.setCurrentRow(1);
    const QPoint entry = form.centre(QStringLiteral("adi"));
    frozen.freeze();
    windows.foregroundWindow(); // the call of the reported crash
    mapper.moveTo(entry);
    const FieldMapper::Drop drop = mapper.dropAt(entry);
    if (drop != FieldMapper::Drop::Recorded) {
        // Nothing recorded, and the clerk is told why.
        EXPECT_FALSE(mapper.dropMessage().isEmpty());
        EXPECT_EQ(mapper.list().rows().at(1).value, QString());
    }
    EXPECT_TRUE(prompts.errors.isEmpty()) << qPrintable(prompts.errors.join(QLatin1Char('\n')));
}
