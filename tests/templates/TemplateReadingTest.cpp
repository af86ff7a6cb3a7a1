// Reading by template and the drop of a region, with the real Tesseract
// plugin on rendered cards: a template fills exactly its boxes, a malformed
// value stops with what was read kept, a drop fills the program's own box
// (its checks run, define mode records) or another program's edit control.

#include "templates/TemplateReading.h"
#include "core/AppContext.h"
#include "core/AppValues.h"
#include "templates/CoordinateText.h"
#include "core/EException.h"
#include "ocr/EngineLoader.h"
#include "ocr/EngineStartup.h"
#include "recognize/FieldChecker.h"
#include "core/IdentityForm.h"
#include "core/ImageSet.h"
#include "ManualClock.h"
#include "RecordingStatus.h"
#include "templates/RegionDrop.h"
#include "templates/RegionReader.h"
#include "ScriptedPrompts.h"
#include "sendform/SimulatedWindowSystem.h"
#include "TempHome.h"
#include "templates/TemplateSession.h"
#include "templates/TemplateStore.h"
#include "UnknownCard.h"

#include <gtest/gtest.h>

namespace {

const QString kName = QStringLiteral("Üyelik");

class TemplateOcr : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(StartEngine(loader, 0, QStringLiteral("Vesikon V1.5"), QString()), QString());
    }

    AppContext context() { return AppContext{form, values, prompts, status, clock}; }

    void writeTemplate(const QString &name, const QList<UnknownCard::Field> &fields)
    {
        for (const UnknownCard::Field &f : fields)
            store.record(name, f.box, CoordinateText::format(f.rect));
    }

    // A rectangle of the sample card selected on the front while the
    // template kName is being defined, as a drag starts from it.
    void selectWhileDefining(const QRect &rect)
    {
        session.setDefineMode(true);
        session.choose(kName, TemplateSession::FrontSide);
        reader.saveSelection(UnknownCard::render(UnknownCard::sample(0)), rect);
        session.selected(rect);
    }

    // The reading as the driver runs it, with the choice answered by `choose`.
    bool readBy(const QString &typed, bool front)
    {
        TemplateReading reading(
            context(), store, session, reader, images,
            [&] {
                if (typed.isEmpty())
                    return false; // "Vazgeç"
                session.choose(typed,
                               front ? TemplateSession::FrontSide : TemplateSession::BackSide);
                return true;
            },
            [front] { return front; });
        return reading.readUnknownDocument();
    }

    TempHome home;
    EngineLoader loader;
    IdentityForm form;
    AppValues values;
    ScriptedPrompts prompts;
    RecordingStatus status;
    ManualClock clock{QDateTime(QDate(2026, 3, 14), QTime(9, 0))};
    ImageSet images;
    TemplateStore store{home.file(QStringLiteral("Config/KimlikTanim.cfg"))};
    TemplateSession session{store, status};
    RegionReader reader{loader, images, home.file(QStringLiteral("temp/"))};
};

QHash<QString, QString> textsOf(const IdentityForm &form)
{
    QHash<QString, QString> texts;
    for (const IdentityForm::Box &box : form.boxes())
        texts.insert(box.name, box.text);
    return texts;
}

} // namespace

// A hostile template file: keys that are no form box (with values that are
// not even coordinates, one of them huge) are passed over unread with one
// short warning; the image path boxes keep the archive names.
TEST_F(TemplateOcr, OnlyFormBoxesAreTargetsAndTheWarningIsOneShortLine)
{
    const auto fields = UnknownCard::sample(0);
    const QString name = kName + QStringLiteral("-Ön Yüz");
    writeTemplate(name, fields);
    for (int i = 0; i < 300; ++i)
        store.record(name, QStringLiteral("ANAHTAR%1").arg(i), QStringLiteral("x"));
    store.record(name, QStringLiteral("BUYUK"),
                 QString(200000, u'9') + QStringLiteral("\nikinci satır"));
    store.record(name, QStringLiteral("EDIT_ONYUZ"), CoordinateText::format(fields.first().rect));
    store.record(name, QStringLiteral("EDIT_ARKAYUZ"), CoordinateText::format(fields.first().rect));
    images.setImage(ImageSet::Slot::Front, UnknownCard::render(fields));
    const QString archive = home.file(QStringLiteral("Archive/kimlik1.jpg"));
    form.setText(QStringLiteral("EDIT_ONYUZ"), archive);

    ASSERT_TRUE(readBy(kName, true));

    EXPECT_EQ(form.text(QStringLiteral("EDIT_ONYUZ")), archive);
    EXPECT_EQ(form.text(QStringLiteral("EDIT_ARKAYUZ")), QString());
    for (const UnknownCard::Field &f : fields)
        EXPECT_EQ(form.text(f.box), f.value) << f.box.toStdString();
    ASSERT_EQ(prompts.warnings.size(), 1);
    EXPECT_LT(prompts.warnings[0].size(), 300);
    EXPECT_FALSE(prompts.warnings[0].contains(u'\n'));
    EXPECT_TRUE(prompts.warnings[0].contains(QStringLiteral("303")))
        << prompts.warnings[0].toStdString();
}

// A malformed value of a real box is named in the error on one short line.
TEST_F(TemplateOcr, MalformedValueIsQuotedShort)
{
    store.record(kName + QStringLiteral("-Ön Yüz"), QStringLiteral("EDIT_ADI"),
                 QString(100000, u'x'));
    images.setImage(ImageSet::Slot::Front, UnknownCard::render(UnknownCard::sample(0)));
    try {
        readBy(kName, true);
        ADD_FAILURE() << "no error";
    } catch (const EException &e) {
        EXPECT_LT(e.message().size(), 200);
    }
}

TEST_F(TemplateOcr, TemplateFillsExactlyItsBoxes)
{
    const auto fields = UnknownCard::sample(0);
    writeTemplate(kName + QStringLiteral("-Ön Yüz"), fields);
    store.record(kName + QStringLiteral("-Ön Yüz"), QStringLiteral("EDIT_YOKBOYLE"),
                 QStringLiteral("0,0,99,99"));
    images.setImage(ImageSet::Slot::Front, UnknownCard::render(fields));
    images.setImage(ImageSet::Slot::Back, QImage(50, 50, QImage::Format_RGB32));
    form.setText(QStringLiteral("EDIT_KANGRUBU"), QStringLiteral("0 Rh+"));
    form.setText(QStringLiteral("EDIT_BELGETIPI"), QStringLiteral("KIMLIK"));
    QHash<QString, QString> expected = textsOf(form);
    for (const UnknownCard::Field &f : fields)
        expected[f.box] = f.value;

    ASSERT_TRUE(readBy(kName, true));

    EXPECT_EQ(textsOf(form), expected);
    EXPECT_EQ(status.texts,
              (QStringList{kName + QStringLiteral("-Ön Yüz tanımına göre okunuyor..."),
                           kName + QStringLiteral("-Ön Yüz tanımına göre okuma tamamlandı.")}));
    EXPECT_EQ(images.image(ImageSet::Slot::Front).size(), QSize(1240, 780)); // the side stays whole
}

TEST_F(TemplateOcr, BackPageReadsTheBackImageThroughTheBackTemplate)
{
    const auto front = UnknownCard::sample(0);
    const auto back = UnknownCard::sample(1);
    writeTemplate(kName + QStringLiteral("-Arka Yüz"), back.mid(4, 1)); // birthplace only
    images.setImage(ImageSet::Slot::Front, UnknownCard::render(front));
    images.setImage(ImageSet::Slot::Back, UnknownCard::render(back));
    ASSERT_TRUE(readBy(kName, false));
    EXPECT_EQ(form.text(QStringLiteral("EDIT_DOGUMYERI")), QStringLiteral("KONYA"));
    EXPECT_EQ(form.text(QStringLiteral("EDIT_SOYADI")), QString());
}

TEST_F(TemplateOcr, MalformedValueStopsWithTheBoxesReadSoFarKept)
{
    const auto fields = UnknownCard::sample(0);
    const QString name = kName + QStringLiteral("-Ön Yüz");
    writeTemplate(name, fields.mid(0, 2));
    store.record(name, QStringLiteral("EDIT_TCNO"), QStringLiteral("400,370,1120,x"));
    writeTemplate(name, fields.mid(4, 1));
    images.setImage(ImageSet::Slot::Front, UnknownCard::render(fields));

    EXPECT_THROW(readBy(kName, true), EException);

    EXPECT_EQ(form.text(QStringLiteral("EDIT_SOYADI")), QStringLiteral("KARAKAYA"));
    EXPECT_EQ(form.text(QStringLiteral("EDIT_ADI")), QStringLiteral("SELMA"));
    EXPECT_EQ(form.text(QStringLiteral("EDIT_TCNO")), QString());
    EXPECT_EQ(form.text(QStringLiteral("EDIT_DOGUMYERI")), QString());
    EXPECT_EQ(status.texts, QStringList{name + QStringLiteral(" tanımına göre okunuyor...")});
}

TEST_F(TemplateOcr, CancelledChoiceReadsNothing)
{
    writeTemplate(kName + QStringLiteral("-Ön Yüz"), UnknownCard::sample(0));
    images.setImage(ImageSet::Slot::Front, UnknownCard::render(UnknownCard::sample(0)));
    const auto before = textsOf(form);
    EXPECT_FALSE(readBy(QString(), true));
    EXPECT_EQ(textsOf(form), before);
    EXPECT_TRUE(status.texts.isEmpty());
}

namespace {

// Another program: a window with an edit box and a button.
struct OtherProgram {
    SimulatedWindowSystem windows;
    WindowHandle top = windows.addTopLevel(QStringLiteral("Misafir Kayıt"), QStringLiteral("hotel"),
                                           QRect(1000, 0, 400, 300));
    WindowHandle edit = windows.addChild(top, QStringLiteral("text"), QRect(1010, 10, 200, 30));
    WindowHandle button =
        windows.addChild(top, QStringLiteral("push button"), QRect(1010, 60, 80, 30));
};

} // namespace

TEST_F(TemplateOcr, DropOnOwnBoxSetsTheTextRunsItsCheckAndRecordsInDefineMode)
{
    FieldChecker checks(form);
    OtherProgram other;
    RegionDrop drop(form, other.windows, reader, session);
    const auto fields = UnknownCard::sample(0);

    // The surname's rectangle dropped on the series number box: letters there are doubtful.
    selectWhileDefining(fields[0].rect);
    RegionDrop::OwnTarget own{true, QStringLiteral("EDIT_SERINO"), {}};
    EXPECT_EQ(drop.released(QPoint(5, 5), own), RegionDrop::Outcome::IdentityBox);
    EXPECT_EQ(form.text(QStringLiteral("EDIT_SERINO")), QStringLiteral("KARAKAYA"));
    EXPECT_TRUE(form.warning(QStringLiteral("EDIT_SERINO")));
    EXPECT_EQ(store.entries(kName + QStringLiteral("-Ön Yüz")).value(0).second,
              CoordinateText::format(fields[0].rect));

    // The same rectangle again: the box gets the text, nothing more is recorded.
    own.identityBox = QStringLiteral("EDIT_SOYADI");
    EXPECT_EQ(drop.released(QPoint(5, 5), own), RegionDrop::Outcome::IdentityBox);
    EXPECT_EQ(form.text(QStringLiteral("EDIT_SOYADI")), QStringLiteral("KARAKAYA"));
    EXPECT_EQ(store.entries(kName + QStringLiteral("-Ön Yüz")).size(), 1);

    // Over the program's own window but no edit box: nothing happens.
    EXPECT_EQ(drop.released(QPoint(5, 5), RegionDrop::OwnTarget{true, {}, {}}),
              RegionDrop::Outcome::Nothing);
    EXPECT_TRUE(other.windows.messages.isEmpty());
}

TEST_F(TemplateOcr, DropOnAnotherProgramsEditSetsItsTextAndRecordsNothing)
{
    OtherProgram other;
    RegionDrop drop(form, other.windows, reader, session);
    selectWhileDefining(UnknownCard::sample(0)[2].rect);

    // The highlight follows the pointer and goes at the release.
    drop.moved(QPoint(1020, 20), false);
    EXPECT_FALSE(other.windows.inverted.value(other.edit).isEmpty());
    EXPECT_EQ(drop.released(QPoint(1020, 20), {}), RegionDrop::Outcome::OtherProgram);
    EXPECT_TRUE(other.windows.inverted.value(other.edit).isEmpty());
    EXPECT_EQ(other.windows.messages,
              QStringList{QStringLiteral("settext %1 48213650972").arg(other.edit)});
    EXPECT_TRUE(store.names().isEmpty());
    EXPECT_FALSE(session.SonSecimKoordinat().isEmpty());

    // A button is no edit box: nothing is read or sent.
    other.windows.messages.clear();
    EXPECT_EQ(drop.released(QPoint(1020, 70), {}), RegionDrop::Outcome::Nothing);
    EXPECT_TRUE(other.windows.messages.isEmpty());
}

TEST_F(TemplateOcr, NothingRecognisedLeavesTheBoxAndSaysSo)
{
    OtherProgram other;
    RegionDrop drop(form, other.windows, reader, session);
    form.setText(QStringLiteral("EDIT_ADI"), QStringLiteral("SELMA"));
    selectWhileDefining(QRect(QPoint(900, 690), QPoint(1200, 760))); // white corner of the card
    try {
        drop.released(QPoint(5, 5), RegionDrop::OwnTarget{true, QStringLiteral("EDIT_ADI"), {}});
        ADD_FAILURE() << "no error";
    } catch (const EException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Kelime Algılanamadı"));
    }
    EXPECT_EQ(form.text(QStringLiteral("EDIT_ADI")), QStringLiteral("SELMA"));
    // The rectangle was recorded before the reading turned out empty.
    EXPECT_EQ(store.entries(kName + QStringLiteral("-Ön Yüz")).size(), 1);
}
