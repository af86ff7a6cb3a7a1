#include "sendform/FormSender.h"
#include "core/IdentityForm.h"
#include "sendform/MappingList.h"
#include "RecordingStatus.h"
#include "RecordingTransferRecords.h"
#include "ScriptedPrompts.h"
#include "core/SettingsStore.h"
#include "sendform/SimulatedWindowSystem.h"
#include "TempHome.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

void setOption(const char *key, const char *value)
{
    WriteSetting(kSettingsBase, QStringLiteral("Aktarim"), QString::fromUtf8(key),
                 QString::fromUtf8(value));
}

QString setting(const QString &section, const QString &key)
{
    return ReadSetting(kSettingsBase, section, key, QStringLiteral("<missing>"));
}

// The target: frame > panel 1 > [name 1, surname 2, date 3, nationality combo 4, room 5].
class FormSenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = ws.addTopLevel(QStringLiteral("Misafir"), QStringLiteral("otel"), {0, 0, 500, 400});
        panel = ws.addChild(frame, QStringLiteral("panel"), {0, 0, 500, 400});
        for (int i = 0; i < 5; ++i)
            controls[i] =
                ws.addChild(panel, i == 3 ? QStringLiteral("combo box") : QStringLiteral("text"),
                            {0, 30 * i, 100, 20});
        setOption("Aktarilacak Form Adi", "Misafir");
        setOption("Aktarilacak Form Class", "otel");
        mapping = MappingList::initial();
        mapping.append(QStringLiteral("ADI"), QStringLiteral("text 1;1"));
        mapping.append(QStringLiteral("SOYADI"), QStringLiteral("text 1;2"));
        mapping.append(QStringLiteral("DOGUMTARIHI"), QStringLiteral("text 1;3"));
        mapping.append(QStringLiteral("PASS_UYRUK"), QStringLiteral("combo box 1;4"));
        mapping.append(QStringLiteral("ODANO"), QStringLiteral("text 1;5"));
        mapping.append(QStringLiteral("TCNO"), QString());
    }

    FormSender::Result send(bool nationalityAsBirthplace = true)
    {
        FormSender sender(ws, records, prompts, status);
        return sender.send(form, mapping, nationalityAsBirthplace);
    }

    // The messages that typing `text` into control i sends.
    QStringList typed(int i, const QString &text) const
    {
        const WindowHandle c = controls[i];
        QStringList m{QStringLiteral("focus %1 %2").arg(frame).arg(c),
                      QStringLiteral("down Delete %1").arg(c),
                      QStringLiteral("up Delete %1").arg(c)};
        for (QChar ch : text)
            m.append(QStringLiteral("char %1 %2").arg(c).arg(ch));
        return m;
    }

    TempHome home;
    SimulatedWindowSystem ws;
    RecordingTransferRecords records;
    ScriptedPrompts prompts;
    RecordingStatus status;
    IdentityForm form;
    MappingList mapping;
    WindowHandle frame = 0;
    WindowHandle panel = 0;
    WindowHandle controls[5] = {};
};

} // namespace

TEST_F(FormSenderTest, TypesMappedBoxesInListOrderAndCounts)
{
    form.setText(QStringLiteral("EDIT_ADI"), QStringLiteral("ayşe"));
    form.setText(QStringLiteral("EDIT_SOYADI"), QStringLiteral("çay"));
    form.setText(QStringLiteral("EDIT_DOGUMTARIHI"), QStringLiteral("01.02.1990"));
    form.setText(QStringLiteral("Edit_ODANO"), QStringLiteral("12b"));
    form.setText(QStringLiteral("EDIT_TCNO"), QStringLiteral("1234")); // unmapped
    records.current = QStringLiteral("7");

    EXPECT_EQ(send(), FormSender::Result::Sent);
    // Small ASCII letters go as capitals, Turkish small letters unchanged; the
    // empty nationality box leaves its control untouched.
    const QStringList expected =
        QStringList{QStringLiteral("top %1").arg(frame)} + typed(0, QStringLiteral("AYşE")) +
        typed(1, QStringLiteral("çAY")) + typed(2, QStringLiteral("01021990")) +
        typed(4, QStringLiteral("12B"));
    EXPECT_EQ(ws.messages, expected);
    EXPECT_EQ(status.last(),
              QStringLiteral("ayşe çay a ait kayıt Misafir:otel formuna  gönderildi."));
    EXPECT_EQ(records.counted, QStringList{QStringLiteral("7")});
}

TEST_F(FormSenderTest, BirthDateSeparatorsKeptWhenTheOptionIsOff)
{
    setOption("Dogum Tarihinde . veya / gönderme", "0");
    form.setText(QStringLiteral("EDIT_DOGUMTARIHI"), QStringLiteral("01.02.1990"));
    send();
    EXPECT_EQ(ws.messages.mid(1), typed(2, QStringLiteral("01.02.1990")));
}

TEST_F(FormSenderTest, BothNamesOnOneControlGetGivenNameThenSurnameOnce)
{
    mapping.setValue(2, QStringLiteral("text 1;1")); // SOYADI onto the name control
    form.setText(QStringLiteral("EDIT_ADI"), QStringLiteral("ALİ"));
    form.setText(QStringLiteral("EDIT_SOYADI"), QStringLiteral("VELİ"));
    send();
    EXPECT_EQ(ws.messages.mid(1), typed(0, QStringLiteral("ALİ VELİ")));
}

TEST_F(FormSenderTest, FoldingReplacesTurkishLettersInAnyCase)
{
    setOption("ÜÇÖİŞĞ ile UCOSIG ile degistir", "1");
    form.setText(QStringLiteral("EDIT_ADI"), QStringLiteral("ŞÜKRÜ"));
    form.setText(QStringLiteral("EDIT_SOYADI"), QStringLiteral("GÜNDOĞDU"));
    form.setText(QStringLiteral("Edit_ODANO"), QStringLiteral("çay"));
    send();
    EXPECT_EQ(ws.messages.mid(1), typed(0, QStringLiteral("SUKRU")) +
                                      typed(1, QStringLiteral("GUNDOGDU")) +
                                      typed(4, QStringLiteral("CAY")));
    EXPECT_EQ(FormSender::foldTurkishCapitals(QStringLiteral("IĞDIR ığdır")),
              QStringLiteral("IGDIR ıGdır"));
}

TEST_F(FormSenderTest, NewNationalityGrowsBothTablesAndSendsNoPosition)
{
    setOption("Comboboxlara SiraNo Gonder", "1");
    form.setText(QStringLiteral("EDIT_PASS_UYRUK"), QStringLiteral("TUR"));
    form.setText(QStringLiteral("EDIT_DOGUMYERI"), QStringLiteral("ANKARA"));
    send();
    EXPECT_EQ(ws.messages, QStringList{QStringLiteral("top %1").arg(frame)});
    EXPECT_EQ(
        setting(QStringLiteral("EDIT_PASS_UYRUK Aktariminda Degistir"), QStringLiteral("TUR")),
        QStringLiteral("TUR"));
    EXPECT_EQ(setting(QStringLiteral("EDIT_PASS_UYRUK"), QStringLiteral("TUR SiraNosu")),
              QStringLiteral("-1"));
}

TEST_F(FormSenderTest, ListPositionWithTabAfterTranslation)
{
    setOption("Comboboxlara SiraNo Gonder", "1");
    setOption("SiraNodan Sonra Tab Gonder", "1");
    WriteSetting(kSettingsBase, QStringLiteral("EDIT_PASS_UYRUK Aktariminda Degistir"),
                 QStringLiteral("DEU"), QStringLiteral("ALMANYA"));
    WriteSetting(kSettingsBase, QStringLiteral("EDIT_PASS_UYRUK"),
                 QStringLiteral("ALMANYA SiraNosu"), QStringLiteral("3"));
    form.setText(QStringLiteral("EDIT_PASS_UYRUK"), QStringLiteral("DEU"));
    send();
    const WindowHandle c = controls[3];
    QStringList expected{QStringLiteral("focus %1 %2").arg(frame).arg(c)};
    for (const char *key : {"Delete", "Down", "Down", "Down", "Tab"})
        expected << QStringLiteral("down %1 %2").arg(QLatin1String(key)).arg(c)
                 << QStringLiteral("up %1 %2").arg(QLatin1String(key)).arg(c);
    EXPECT_EQ(ws.messages.mid(1), expected);
    // The birthplace took the nationality's translation, visibly.
    EXPECT_EQ(form.text(QStringLiteral("EDIT_DOGUMYERI")), QStringLiteral("ALMANYA"));
}

TEST_F(FormSenderTest, TranslatedValueTypedWithoutPositionMode)
{
    form.setText(QStringLiteral("EDIT_PASS_UYRUK"), QStringLiteral("DEU"));
    EXPECT_EQ(send(/*nationalityAsBirthplace=*/false), FormSender::Result::Sent);
    EXPECT_EQ(ws.messages.mid(1), typed(3, QStringLiteral("DEU")));
    EXPECT_EQ(form.text(QStringLiteral("EDIT_DOGUMYERI")), QString());
}

TEST_F(FormSenderTest, ClassOnlyTargetIsFoundAndNamedByItsClass)
{
    setOption("Aktarilacak Form Adi", "Başka başlık");
    form.setText(QStringLiteral("Edit_ODANO"), QStringLiteral("5"));
    EXPECT_EQ(send(), FormSender::Result::Sent);
    EXPECT_EQ(status.last(), QStringLiteral("  a ait kayıt otel formuna  gönderildi."));
    setOption("Aktarilacak Form Adi", "");
    send();
    EXPECT_EQ(status.last(), QStringLiteral("  a ait kayıt :otel formuna  gönderildi."));
    EXPECT_EQ(records.counted.size(), 2);
}

TEST_F(FormSenderTest, NoTargetAndNoHotelConnectionSendsAndCountsNothing)
{
    setOption("Aktarilacak Form Class", "yok");
    setOption("Aktarilacak Form Adi", "");
    form.setText(QStringLiteral("EDIT_ADI"), QStringLiteral("ALİ"));
    EXPECT_EQ(send(), FormSender::Result::NoTarget);
    EXPECT_EQ(status.last(), QStringLiteral("Aktarılamadı ; Form veya Veritabanı Tanımlanmamış !"));
    EXPECT_TRUE(ws.messages.isEmpty());
    EXPECT_TRUE(records.counted.isEmpty());
}

TEST_F(FormSenderTest, NoTargetWithHotelConnectionGoesToTheHotelWithoutCounting)
{
    setOption("Aktarilacak Form Class", "yok");
    WriteSetting(kSettingsBase, QStringLiteral("Pelinta Otel"), QStringLiteral("ConnectionStr"),
                 QStringLiteral("Provider=SQLOLEDB.1;Data Source=otel"));
    form.setText(QStringLiteral("EDIT_PASS_UYRUK"), QStringLiteral("DEU"));
    EXPECT_EQ(send(), FormSender::Result::HotelTransfer);
    EXPECT_EQ(prompts.errors.size(), 1); // no hotel transfer in this build: the connection fails
    EXPECT_EQ(form.text(QStringLiteral("EDIT_DOGUMYERI")), QStringLiteral("DEU"));
    EXPECT_TRUE(records.counted.isEmpty());
}

TEST_F(FormSenderTest, CounterFailureIsShownAfterTheValuesWentOut)
{
    records.failure = QStringLiteral("disk dolu");
    form.setText(QStringLiteral("Edit_ODANO"), QStringLiteral("5"));
    EXPECT_EQ(send(), FormSender::Result::Sent);
    EXPECT_EQ(ws.messages.mid(1), typed(4, QStringLiteral("5")));
    EXPECT_EQ(prompts.errors, QStringList{QStringLiteral("disk dolu")});
}

TEST_F(FormSenderTest, RowsThatLeadNowhereOrBackToTheTargetAreSkipped)
{
    mapping.append(QStringLiteral("TELEFON"), QStringLiteral("text 9;9"));
    mapping.append(QStringLiteral("EMAIL"), QStringLiteral("7")); // no blank: the whole value
    mapping.append(QStringLiteral("YOKBOYLE"), QStringLiteral("text 1;1"));
    form.setText(QStringLiteral("EDIT_TELEFON"), QStringLiteral("555"));
    form.setText(QStringLiteral("EDIT_EMAIL"), QStringLiteral("a@b"));
    // Nothing reached the target: neither reported as sent nor counted.
    EXPECT_EQ(send(), FormSender::Result::NothingSent);
    EXPECT_EQ(ws.messages, QStringList{QStringLiteral("top %1").arg(frame)});
    EXPECT_TRUE(status.last().startsWith(QStringLiteral("Aktarılamadı ; tanımlı alanlar")))
        << qPrintable(status.last());
    EXPECT_TRUE(records.counted.isEmpty());
}

TEST_F(FormSenderTest, ControlsThatVanishedAreNotTypedIntoAndNothingIsCounted)
{
    // The target's controls went away (closed page, time-out): every
    // question about them answers "none".
    ws.vanish(panel);
    form.setText(QStringLiteral("EDIT_ADI"), QStringLiteral("ALİ"));
    form.setText(QStringLiteral("Edit_ODANO"), QStringLiteral("5"));
    EXPECT_EQ(send(), FormSender::Result::NothingSent);
    EXPECT_EQ(ws.messages, QStringList{QStringLiteral("top %1").arg(frame)});
    EXPECT_FALSE(status.last().contains(QStringLiteral("gönderildi"))) << qPrintable(status.last());
    EXPECT_TRUE(records.counted.isEmpty());
}

TEST_F(FormSenderTest, AnEmptyFormSendsNothingAndIsNotCounted)
{
    EXPECT_EQ(send(), FormSender::Result::NothingSent);
    EXPECT_EQ(status.last(), QStringLiteral("Aktarılamadı ; formda gönderilecek bilgi yok !"));
    EXPECT_TRUE(records.counted.isEmpty());
}

TEST_F(FormSenderTest, AListThatCannotTakeItsKeysGetsNoneAndIsNamed)
{
    setOption("Comboboxlara SiraNo Gonder", "1");
    setOption("SiraNodan Sonra Tab Gonder", "1");
    setOption("SiraNodan Sonra Enter Gonder", "1");
    WriteSetting(kSettingsBase, QStringLiteral("EDIT_PASS_UYRUK"), QStringLiteral("DEU SiraNosu"),
                 QStringLiteral("2"));
    ws.refuseFocus(controls[3]);
    form.setText(QStringLiteral("EDIT_PASS_UYRUK"), QStringLiteral("DEU"));
    form.setText(QStringLiteral("Edit_ODANO"), QStringLiteral("5"));
    EXPECT_EQ(send(), FormSender::Result::Sent);
    // No step of the list went anywhere, to it or to another control.
    for (const QString &m : std::as_const(ws.messages))
        EXPECT_FALSE(m.startsWith(QLatin1String("down")) &&
                     !m.endsWith(QString::number(controls[4])))
            << qPrintable(m);
    EXPECT_TRUE(status.last().contains(QStringLiteral("Gönderilemeyen alanlar : PASS_UYRUK")))
        << qPrintable(status.last());
    EXPECT_EQ(records.counted.size(), 1); // the room number went out
}

TEST_F(FormSenderTest, ATargetThatStopsAnsweringIsGivenUp)
{
    ws.setMessageDelayMs(20);
    form.setText(QStringLiteral("EDIT_ADI"), QStringLiteral("ALİ"));
    form.setText(QStringLiteral("Edit_ODANO"), QStringLiteral("5"));
    FormSender sender(ws, records, prompts, status);
    sender.setTimeLimitMs(50);
    EXPECT_EQ(sender.send(form, mapping, true), FormSender::Result::TimedOut);
    EXPECT_TRUE(status.last().contains(QStringLiteral("yanıt vermiyor")))
        << status.last().toStdString();
    EXPECT_TRUE(records.counted.isEmpty());
    EXPECT_FALSE(ws.messages.contains(QStringLiteral("char %1 5").arg(controls[4])));
}

TEST_F(FormSenderTest, ATargetThatNoLongerAnswersStopsTheSendingAtOnce)
{
    ws.stopAnsweringAfter(4); // top, then focus and Delete of the first box
    form.setText(QStringLiteral("EDIT_SOYADI"), QStringLiteral("VELİ"));
    form.setText(QStringLiteral("Edit_ODANO"), QStringLiteral("5"));
    EXPECT_EQ(send(), FormSender::Result::TimedOut);
    EXPECT_EQ(ws.messages.size(), 4);
    EXPECT_TRUE(status.last().contains(QStringLiteral("Misafir:otel")))
        << status.last().toStdString();
    EXPECT_TRUE(records.counted.isEmpty());
}

TEST_F(FormSenderTest, NoAccessibilityBusIsSaid)
{
    ws.setUnavailable(QStringLiteral("Erişilebilirlik veri yolu yok"));
    EXPECT_EQ(send(), FormSender::Result::Unavailable);
    EXPECT_EQ(status.last(), QStringLiteral("Erişilebilirlik veri yolu yok"));
}
