// The template store and the session around it: names with "Ön Yüz" kept in
// the file's own encoding, entries in file order, the side appended to a
// name only when it has none, each front selection recorded once and only
// into the program's own boxes in define mode.

#include "templates/TemplateStore.h"
#include "templates/CoordinateText.h"
#include "core/Cp1254.h"
#include "core/EException.h"
#include "RecordingStatus.h"
#include "TempHome.h"
#include "templates/TemplateSession.h"

#include <gtest/gtest.h>

namespace {

const QString kFront = QStringLiteral("Ehliyet-Ön Yüz");
const QString kBack = QStringLiteral("Ehliyet-Arka Yüz");

} // namespace

TEST(TemplateStore, RoundTripKeepsTurkishNamesAndTheFileEncoding)
{
    struct Case {
        const char *label;
        bool windows1254;
    } cases[] = {{"UTF-8", false}, {"Windows-1254", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TempHome home;
        const QString existing =
            QStringLiteral("; eski tanımlar\r\n[Öğrenci-Arka Yüz]\r\nEDIT_ADI=1,2,3,4\r\n");
        home.writeFile(QStringLiteral("KimlikTanim.cfg"),
                       c.windows1254 ? Cp1254::encode(existing) : existing.toUtf8());
        TemplateStore store(home.file(QStringLiteral("KimlikTanim.cfg")));
        store.record(kFront, QStringLiteral("EDIT_SOYADI"), QStringLiteral("10,20,300,60"));
        store.record(kFront, QStringLiteral("EDIT_ADI"), QStringLiteral("10,80,300,120"));
        store.record(kFront, QStringLiteral("EDIT_SOYADI"), QStringLiteral("12,22,302,62"));

        const QByteArray bytes = home.readFile(QStringLiteral("KimlikTanim.cfg"));
        EXPECT_EQ(Cp1254::isValidUtf8(bytes), !c.windows1254);
        const QString text = c.windows1254 ? Cp1254::decode(bytes) : QString::fromUtf8(bytes);
        EXPECT_TRUE(text.startsWith(QStringLiteral("; eski tanımlar"))) << qPrintable(text);
        EXPECT_TRUE(text.contains(QStringLiteral("[Ehliyet-Ön Yüz]"))) << qPrintable(text);

        EXPECT_EQ(store.names(), (QStringList{QStringLiteral("Öğrenci-Arka Yüz"), kFront}));
        const auto entries = store.entries(kFront);
        ASSERT_EQ(entries.size(), 2);
        // A key recorded again keeps its place and takes the new value.
        EXPECT_EQ(entries[0],
                  qMakePair(QStringLiteral("EDIT_SOYADI"), QStringLiteral("12,22,302,62")));
        EXPECT_EQ(entries[1],
                  qMakePair(QStringLiteral("EDIT_ADI"), QStringLiteral("10,80,300,120")));
        EXPECT_EQ(store.entries(QStringLiteral("öğrenci-arka yüz")).size(), 1);
    }
}

TEST(TemplateStore, NoFileGivesNoTemplates)
{
    TempHome home;
    TemplateStore store(home.file(QStringLiteral("Config/KimlikTanim.cfg")));
    EXPECT_TRUE(store.names().isEmpty());
    EXPECT_TRUE(store.entries(kFront).isEmpty());
}

TEST(TemplateSession, SideIsAppendedOnlyWhenTheNameHasNone)
{
    const struct {
        const char *typed;
        const char *page;
        const char *chosen;
    } cases[] = {
        {"Ehliyet", "Ön Yüz", "Ehliyet-Ön Yüz"},
        {"Ehliyet", "Arka Yüz", "Ehliyet-Arka Yüz"},
        {"Ehliyet-Arka Yüz", "Ön Yüz", "Ehliyet-Arka Yüz"},
        {"Ehliyet-Ön Yüz", "Arka Yüz", "Ehliyet-Ön Yüz"},
        {"Ehliyet", "Debug", "Ehliyet-Debug"},
        {"Ehliyet-Debug", "Debug", "Ehliyet-Debug-Debug"},
    };
    TempHome home;
    TemplateStore store(home.file(QStringLiteral("KimlikTanim.cfg")));
    RecordingStatus status;
    TemplateSession session(store, status);
    for (const auto &c : cases) {
        session.choose(QString::fromUtf8(c.typed), QString::fromUtf8(c.page));
        EXPECT_EQ(session.SeciliTanim(), QString::fromUtf8(c.chosen)) << c.typed << " / " << c.page;
    }
}

TEST(TemplateSession, EachFrontSelectionIsRecordedOnceWithItsStatus)
{
    TempHome home;
    TemplateStore store(home.file(QStringLiteral("Config/KimlikTanim.cfg")));
    RecordingStatus status;
    TemplateSession session(store, status);
    session.setDefineMode(true);
    session.choose(QStringLiteral("Ehliyet"), TemplateSession::FrontSide);
    session.selected(QRect(QPoint(412, 188), QPoint(905, 236)));
    EXPECT_EQ(session.SonSecimKoordinat(), QStringLiteral("412,188,905,236"));

    EXPECT_TRUE(session.recordDrop(QStringLiteral("EDIT_ADI")));
    EXPECT_EQ(status.last(), QStringLiteral("Ehliyet-Ön Yüz formunda EDIT_ADI alanı koordinatları "
                                            "412,188,905,236 olarak ayarlandı."));
    EXPECT_TRUE(session.SonSecimKoordinat().isEmpty());
    // The same rectangle dropped again records nothing.
    EXPECT_FALSE(session.recordDrop(QStringLiteral("EDIT_SOYADI")));
    EXPECT_EQ(store.entries(kFront),
              (QList<QPair<QString, QString>>{
                  {QStringLiteral("EDIT_ADI"), QStringLiteral("412,188,905,236")}}));
    EXPECT_EQ(status.texts.size(), 1);
}

TEST(TemplateSession, RecordsOnlyOwnBoxesInDefineModeWithATemplateAndASelection)
{
    const struct {
        const char *label;
        bool defining;
        bool chosen;
        bool selected;
        const char *box;
    } cases[] = {
        {"define mode off", false, true, true, "EDIT_ADI"},
        {"no template chosen", true, false, true, "EDIT_ADI"},
        {"no pending selection", true, true, false, "EDIT_ADI"},
        {"another program's box", true, true, true, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        TempHome home;
        TemplateStore store(home.file(QStringLiteral("KimlikTanim.cfg")));
        RecordingStatus status;
        TemplateSession session(store, status);
        session.setDefineMode(c.defining);
        if (c.chosen)
            session.choose(QStringLiteral("Ehliyet"), TemplateSession::FrontSide);
        if (c.selected)
            session.selected(QRect(1, 2, 30, 40));
        EXPECT_FALSE(session.recordDrop(QString::fromLatin1(c.box)));
        EXPECT_TRUE(store.names().isEmpty());
        EXPECT_TRUE(status.texts.isEmpty());
        EXPECT_EQ(session.SonSecimKoordinat().isEmpty(), !c.selected);
    }
}

TEST(CoordinateText, ReadsFourIntegersAndRefusesAnythingElse)
{
    EXPECT_EQ(CoordinateText::parse(QStringLiteral("412,188,905,236")),
              QRect(QPoint(412, 188), QPoint(905, 236)));
    EXPECT_EQ(CoordinateText::format(QRect(QPoint(0, 5), QPoint(9, 5))), QStringLiteral("0,5,9,5"));
    const char *malformed[] = {"",        "1,2,3",     "1,2,3,4,5", "1,2,x,4",
                               "1;2;3;4", "1.5,2,3,4", "1,,3,4"};
    for (const char *value : malformed) {
        try {
            CoordinateText::parse(QString::fromLatin1(value));
            ADD_FAILURE() << "accepted " << value;
        } catch (const EException &e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(value))) << value;
        }
    }
}
