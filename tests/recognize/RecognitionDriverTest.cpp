#include "session/RecognitionDriver.h"
#include "core/AppValues.h"
#include "core/ArchiveName.h"
#include "CardWords.h"
#include "core/EException.h"
#include "recognize/FieldTables.h"
#include "core/IdentityForm.h"
#include "ManualClock.h"
#include "RecordingStatus.h"
#include "ScriptedPrompts.h"
#include "core/SettingsStore.h"
#include "TempHome.h"
#include "ocr/WordExtraction.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using Branch = DocumentDecision::Branch;

// The driver with a scripted word extraction: each run takes the next page.
class RecognitionDriverTest : public ::testing::Test
{
protected:
    TempHome home;
    IdentityForm form;
    AppValues values;
    ScriptedPrompts prompts;
    RecordingStatus status;
    // Before the specimen passport's expiry (1 July 2014).
    ManualClock clock{QDateTime(QDate(2014, 3, 14), QTime(10, 30, 4))};
    ImageSet images;
    double resolution = 0;
    FieldTables tables;
    QList<SWords> pages;
    int rotationCode = 0;
    bool frontActive = true;
    QList<bool> pagesShown;
    QStringList events; // clear, save, template, in order
    QString typeAtTemplate;
    bool templateChosen = true; // "Devam" in the template choice, else "Vazgeç"
    QImage workingFileSeen;
    QStringList workingFilesSeen;

    RecognitionDriverTest()
    {
        values.tempFolder = home.file(QStringLiteral("temp/"));
        values.archiveFolder = home.file(QStringLiteral("Archive/"));
        resolution = 200;
    }

    RecognitionHooks hooks()
    {
        RecognitionHooks h;
        h.extractWords = [this](const QString &path, double &, SWords &words) {
            workingFileSeen = QImage(path);
            workingFilesSeen.append(path);
            if (pages.isEmpty())
                RaiseError(QStringLiteral("engine failed"));
            words = pages.takeFirst();
            OcrOutcome outcome;
            outcome.rotationCode = rotationCode;
            if (!words.isEmpty())
                outcome.listing = WordListing(words);
            return outcome;
        };
        h.clearForm = [this] {
            events.append(QStringLiteral("clear"));
            images.blank(ImageSet::Slot::Front);
            images.blank(ImageSet::Slot::Back);
            form.clear();
            status.showStatus(QString()); // as the window's clear does
        };
        h.frontPageActive = [this] { return frontActive; };
        h.showPage = [this](bool front) {
            pagesShown.append(front);
            frontActive = front;
        };
        h.saveRecord = [this] { events.append(QStringLiteral("save")); };
        h.readUnknownLayout = [this](const SWords &) {
            events.append(QStringLiteral("template"));
            typeAtTemplate = form.text(QStringLiteral("EDIT_BELGETIPI"));
            // The template's rectangles give the member's name.
            if (templateChosen && form.text(QStringLiteral("EDIT_SOYADI")).isEmpty())
                form.setText(QStringLiteral("EDIT_SOYADI"), QStringLiteral("ÜYE"));
            return templateChosen;
        };
        return h;
    }

    RecognitionDriver driver()
    {
        return RecognitionDriver({form, values, prompts, status, clock}, images, resolution, tables,
                                 hooks());
    }

    // A colour page, wider than high, so that turns and the grey copy show.
    static QImage colourPage()
    {
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(QColor(200, 30, 30));
        return image;
    }

    RecognitionResult read(const SWords &words)
    {
        pages.append(words);
        images.setImage(ImageSet::Slot::Working, colourPage());
        return driver().readWorkingImage();
    }

    QString text(const char *box) const { return form.text(QString::fromLatin1(box)); }

    // A card of no known layout: some of a card's fields in their places,
    // but too few for the minimum and without the Turkish keywords.
    static SWords unknownCard() { return turkishFront(420, 310).mid(1, 5); }

    // A stored Turkish card in the form, its back read last (back page shown).
    void storedTwoSidedCard()
    {
        form.setText(QStringLiteral("EDIT_KIMLIKID"), QStringLiteral("7"));
        form.setText(QStringLiteral("EDIT_BELGETIPI"), QStringLiteral("NÜFUS CUZDANI"));
        form.setText(QStringLiteral("EDIT_SOYADI"), QStringLiteral("KILIÇ"));
        form.setText(QStringLiteral("EDIT_ADI"), QStringLiteral("GÜL"));
        form.setText(QStringLiteral("EDIT_ARKAYUZ"), QStringLiteral("kimlik1.jpg"));
        images.setImage(ImageSet::Slot::Front, colourPage());
        images.setImage(ImageSet::Slot::Back, colourPage());
        frontActive = false;
    }
};

} // namespace

TEST_F(RecognitionDriverTest, EveryBranchFinishesWithItsFrame)
{
    struct Case {
        const char *name;
        SWords words;
        const char *type;
        bool front;  // image and archive name on the front side
        bool clears; // the form was cleared before reading
        const char *ownStatus;
        bool saved = true; // a back alone names nobody: not kept
    };
    const Case cases[] = {
        {"passport", passportPage(), "PASAPORT", true, true,
         "Pasaport Formatında Yerleştiriliyor..."},
        {"german", germanPage(), "Alman Kimliği", true, true, nullptr},
        {"front", turkishFront(420, 310), "NÜFUS CUZDANI", true, true, nullptr},
        {"back", turkishBack(400, 400), "NÜFUS CUZDANI", false, false, nullptr, false},
        // An unknown front clears too: the previous guest's record number
        // would otherwise be saved over.
        {"unknown", unknownCard(), "KIMLIK", true, true, "Bilinmeyen Kimlik Formati ..."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        form.clear();
        form.setText(QStringLiteral("EDIT_ODANO"), QStringLiteral("101"));
        images.blank(ImageSet::Slot::Front);
        images.blank(ImageSet::Slot::Back);
        events.clear();
        pagesShown.clear();
        frontActive = true;
        status.texts.clear();
        const RecognitionResult r = read(c.words);

        EXPECT_EQ(text("EDIT_BELGETIPI"), QString::fromUtf8(c.type));
        EXPECT_EQ(events.contains(QStringLiteral("clear")), c.clears);
        EXPECT_EQ(text("EDIT_ODANO").isEmpty(), c.clears);
        const ImageSet::Slot filled = c.front ? ImageSet::Slot::Front : ImageSet::Slot::Back;
        const ImageSet::Slot other = c.front ? ImageSet::Slot::Back : ImageSet::Slot::Front;
        EXPECT_FALSE(images.isEmpty(filled));
        EXPECT_TRUE(images.isEmpty(other));
        // The grey working image is shown unless the colour copy is wanted.
        EXPECT_TRUE(images.image(filled).isGrayscale());
        EXPECT_EQ((c.front ? text("EDIT_ONYUZ") : text("EDIT_ARKAYUZ")), r.archivePath);
        EXPECT_TRUE((c.front ? text("EDIT_ARKAYUZ") : text("EDIT_ONYUZ")).isEmpty());
        EXPECT_TRUE(QFile::exists(r.archivePath));
        if (QString::fromUtf8(c.type) == QLatin1String("KIMLIK")) {
            EXPECT_TRUE(pagesShown.isEmpty()); // the page stays as it is
        } else {
            EXPECT_EQ(pagesShown, QList<bool>{c.front});
        }
        if (c.ownStatus) {
            EXPECT_TRUE(status.texts.contains(QString::fromUtf8(c.ownStatus)));
        }
        EXPECT_EQ(events.contains(QStringLiteral("save")), c.saved);
        if (!c.saved) {
            EXPECT_TRUE(status.last().contains(QStringLiteral("Kaydedilmedi : Soyadı ya da belge "
                                                              "numarası")))
                << qPrintable(status.last());
        }
    }
}

TEST_F(RecognitionDriverTest, UnknownLayoutFramesTheActiveSideBeforeTheTemplateReading)
{
    frontActive = false;
    const RecognitionResult r = read(unknownCard());
    EXPECT_EQ(r.decision.branch, Branch::Unknown);
    EXPECT_EQ(events, (QStringList{QStringLiteral("template"), QStringLiteral("save")}));
    EXPECT_EQ(typeAtTemplate, QStringLiteral("KIMLIK"));
    EXPECT_FALSE(images.isEmpty(ImageSet::Slot::Back));
    EXPECT_TRUE(images.isEmpty(ImageSet::Slot::Front));
    EXPECT_EQ(text("EDIT_ARKAYUZ"), r.archivePath);
    EXPECT_FALSE(frontActive);
}

TEST_F(RecognitionDriverTest, StatusLineMovesThroughItsTexts)
{
    values.minimumTypeScore = 0.65;
    read(passportPage());
    ASSERT_GE(status.texts.size(), 4);
    EXPECT_EQ(status.texts.mid(0, 3), (QStringList{QStringLiteral("Resim İşleniyor..."),
                                                   QStringLiteral("Karekterler Okunuyor (OCR) ..."),
                                                   QStringLiteral("Okuma Tamamlandı ...")}));
    // The manual clock stands still during the extraction.
    // The test's saver gives no record number: it kept nothing, and says so.
    EXPECT_EQ(status.last(), QStringLiteral("Okuma tamamlandı.  Süre : 00:00:00   Score : 100 Min "
                                            ": 65   Kaydedilmedi"));
}

TEST_F(RecognitionDriverTest, FinalStatusWritesPlainRoundedNumbersInEveryLanguage)
{
    // A German card's bonus puts the score above 1000.
    for (const QLocale::Language language : {QLocale::Turkish, QLocale::English, QLocale::German}) {
        QLocale::setDefault(QLocale(language));
        EXPECT_EQ(RecognitionDriver::finalStatus(3500, 10.456, 0.654),
                  QStringLiteral("Okuma tamamlandı.  Süre : 00:00:03   Score : 1046 Min : 65"))
            << QLocale::languageToString(language).toStdString();
    }
    QLocale::setDefault(QLocale::c());
}

TEST_F(RecognitionDriverTest, HotelDatesAreTodayAndTomorrowInTheProgramsForm)
{
    values.dateSeparator = QStringLiteral("/");
    clock.set(QDateTime(QDate(2026, 12, 31), QTime(23, 0)));
    read(turkishFront(420, 310));
    EXPECT_EQ(text("EDIT_CITARIHI"), QStringLiteral("31/12/2026"));
    EXPECT_EQ(text("EDIT_COUTTARIHI"), QStringLiteral("01/01/2027"));
}

TEST_F(RecognitionDriverTest, NationalityBecomesBirthplaceOnlyAfterAZone)
{
    // The translation section grows with the codes it meets; edits are used.
    SettingsStore::write(kSettingsBase, QStringLiteral("EDIT_PASS_UYRUK Aktariminda Degistir"),
                         QStringLiteral("HRV"), QStringLiteral("HIRVATİSTAN"));
    read(passportPage());
    EXPECT_EQ(text("EDIT_DOGUMYERI"), QStringLiteral("HIRVATİSTAN"));
    read(germanPage());
    EXPECT_EQ(text("EDIT_DOGUMYERI"), QStringLiteral("DEU"));
    EXPECT_TRUE(home.settingsText().contains(QStringLiteral("DEU=DEU")));

    read(turkishFront(420, 310));
    EXPECT_EQ(text("EDIT_DOGUMYERI"), QStringLiteral("ANKARA"));

    values.nationalityAsBirthplace = false;
    read(passportPage());
    EXPECT_NE(text("EDIT_DOGUMYERI"), QStringLiteral("HIRVATİSTAN"));
}

TEST_F(RecognitionDriverTest, RunsInOneClockStepKeepTheirOwnArchiveImages)
{
    const RecognitionResult first = read(passportPage());
    const RecognitionResult second = read(turkishFront(420, 310));
    const QString name = QString::number(ArchiveName::dosDateTime(clock.now()));
    EXPECT_EQ(first.archivePath,
              values.archiveFolder + QStringLiteral("kimlik") + name + QStringLiteral(".jpg"));
    EXPECT_EQ(second.archivePath,
              values.archiveFolder + QStringLiteral("kimlik") + name + QStringLiteral("-1.jpg"));
    EXPECT_EQ(QImageReader(first.archivePath).format(), QByteArray("jpeg"));
    EXPECT_EQ(text("EDIT_ONYUZ"), second.archivePath);
}

// A read that keeps nothing (the command line's --no-save) writes no archive
// copy, on either side, and reads the page as any other run does.
TEST_F(RecognitionDriverTest, ARunThatKeepsNoCopiesWritesNoArchiveImage)
{
    RecognitionDriver d = driver();
    d.keepNoArchiveCopies();
    for (const SWords &page : {passportPage(), turkishFront(420, 310)}) {
        pages.append(page);
        images.setImage(ImageSet::Slot::Working, colourPage());
        const RecognitionResult r = d.readWorkingImage();
        EXPECT_TRUE(r.archivePath.isEmpty());
        EXPECT_TRUE(text("EDIT_ONYUZ").isEmpty());
        EXPECT_FALSE(text("EDIT_SOYADI").isEmpty());
    }
    EXPECT_TRUE(QDir(values.archiveFolder).entryList(QDir::Files).isEmpty());
}

TEST_F(RecognitionDriverTest, WorkingFileIsGreyWithTheScanResolutionInTheChosenFormat)
{
    QByteArray format;
    RecognitionHooks h = hooks();
    const auto extract = h.extractWords;
    h.extractWords = [&format, extract](const QString &path, double &dpi, SWords &words) {
        format = QImageReader(path).format();
        return extract(path, dpi, words);
    };
    const auto run = [&] {
        pages.append(passportPage());
        images.setImage(ImageSet::Slot::Working, QImage(60, 40, QImage::Format_RGB32));
        RecognitionDriver({form, values, prompts, status, clock}, images, resolution, tables, h)
            .readWorkingImage();
    };
    run();
    EXPECT_EQ(format, QByteArray("tiff"));
    EXPECT_TRUE(workingFileSeen.isGrayscale());
    EXPECT_NEAR(workingFileSeen.dotsPerMeterX() / 39.37, 200.0, 1.0);

    SettingsStore::write(kSettingsBase, QStringLiteral("Tarama"),
                         QStringLiteral("Tararken JPEG olarak kaydet"), QStringLiteral("1"));
    run();
    EXPECT_EQ(format, QByteArray("jpeg"));
    EXPECT_NEAR(workingFileSeen.dotsPerMeterX() / 39.37, 200.0, 1.0);
}

// Two reads at once (the window and the command line) each read their own
// file, and a run keeps no file of the guest in the temp folder afterwards,
// whether it ends well or with an error.
TEST_F(RecognitionDriverTest, EachRunHasItsOwnWorkingFileAndLeavesNone)
{
    read(passportPage());
    read(turkishFront(420, 310));
    ASSERT_EQ(workingFilesSeen.size(), 2);
    EXPECT_NE(workingFilesSeen[0], workingFilesSeen[1]);
    EXPECT_TRUE(workingFilesSeen[0].startsWith(values.tempFolder + QStringLiteral("lastimage")));
    images.setImage(ImageSet::Slot::Working, QImage(60, 40, QImage::Format_RGB32));
    EXPECT_THROW(driver().readWorkingImage(), EException);
    EXPECT_EQ(workingFilesSeen.size(), 3);
    EXPECT_TRUE(QDir(values.tempFolder).entryList(QDir::Files).isEmpty())
        << QDir(values.tempFolder).entryList(QDir::Files).join(u' ').toStdString();
}

TEST_F(RecognitionDriverTest, RotationCodeTurnsBothImagesAndTheColourCopyCanBeShown)
{
    values.showColourCopy = true;
    rotationCode = 1;
    const RecognitionResult r = read(passportPage());
    const QImage front = images.image(ImageSet::Slot::Front);
    EXPECT_EQ(front.size(), QSize(40, 60));
    EXPECT_FALSE(front.isGrayscale());
    EXPECT_EQ(images.image(ImageSet::Slot::Working).size(), QSize(40, 60));
    EXPECT_EQ(QImage(r.archivePath).size(), QSize(40, 60));
}

TEST_F(RecognitionDriverTest, FailedRecognitionEndsTheRunAndForgetsThePreviousGuest)
{
    storedTwoSidedCard();
    images.setImage(ImageSet::Slot::Working, colourPage());
    RecognitionDriver d = driver();
    EXPECT_THROW(d.readWorkingImage(), EException);
    // No save; and no previous guest with its record number for "&Kaydet"
    // to write again.
    EXPECT_EQ(events, QStringList{QStringLiteral("clear")});
    EXPECT_TRUE(text("EDIT_KIMLIKID").isEmpty());
    EXPECT_TRUE(text("EDIT_SOYADI").isEmpty());
    EXPECT_TRUE(text("EDIT_BELGETIPI").isEmpty());
    EXPECT_EQ(status.last(), QStringLiteral("Okuma başarısız : engine failed"));
    EXPECT_TRUE(QDir(values.archiveFolder).entryList(QDir::Files).isEmpty());
}

TEST_F(RecognitionDriverTest, APageWithoutADocumentIsRefusedAndChangesNothing)
{
    struct Case {
        const char *name;
        SWords words;
    };
    const Case cases[] = {
        {"blank page", SWords()},
        // A few stray marks: every table scores far under the minimum.
        {"stray marks",
         {wordAt(QStringLiteral("~"), 50, 50, 5), wordAt(QStringLiteral("1"), 900, 700, 5)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        form.clear();
        events.clear();
        storedTwoSidedCard();
        frontActive = true;
        const QImage front = images.image(ImageSet::Slot::Front);
        try {
            read(c.words);
            FAIL() << "read as a document";
        } catch (const EException &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Belge okunamadı")))
                << qPrintable(e.message());
            EXPECT_EQ(status.last(), e.message());
        }
        EXPECT_TRUE(events.isEmpty()); // neither cleared nor saved
        EXPECT_EQ(text("EDIT_KIMLIKID"), QStringLiteral("7"));
        EXPECT_EQ(text("EDIT_SOYADI"), QStringLiteral("KILIÇ"));
        EXPECT_EQ(text("EDIT_BELGETIPI"), QStringLiteral("NÜFUS CUZDANI"));
        EXPECT_EQ(images.image(ImageSet::Slot::Front), front);
        EXPECT_FALSE(images.isEmpty(ImageSet::Slot::Back));
        EXPECT_TRUE(QDir(values.archiveFolder).entryList(QDir::Files).isEmpty());
    }
}

TEST_F(RecognitionDriverTest, UnrecognisedScanAfterABackSideJoinsTheRecordOnlyWhenTheClerkSaysSo)
{
    // Enter ("Hayır", the default) and "Hayır": a new document on the
    // front; the stored record is left alone.
    for (const bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "Enter" : "Hayır");
        form.clear();
        events.clear();
        prompts.questions.clear();
        prompts.defaultNo.clear();
        storedTwoSidedCard();
        if (enter)
            prompts.pressEnter();
        else
            prompts.answer(false);
        read(unknownCard());
        ASSERT_EQ(prompts.questions.size(), 1);
        EXPECT_TRUE(prompts.questions.first().contains(QStringLiteral("(No 7)")));
        EXPECT_EQ(prompts.defaultNo, prompts.questions);
        EXPECT_EQ(events, (QStringList{QStringLiteral("clear"), QStringLiteral("template"),
                                       QStringLiteral("save")}));
        EXPECT_TRUE(text("EDIT_KIMLIKID").isEmpty());
        EXPECT_TRUE(text("EDIT_ARKAYUZ").isEmpty());
        EXPECT_FALSE(text("EDIT_ONYUZ").isEmpty());
        EXPECT_TRUE(images.isEmpty(ImageSet::Slot::Back));
        EXPECT_TRUE(frontActive);
    }

    // "Evet": the scan becomes the back side of record 7.
    form.clear();
    events.clear();
    storedTwoSidedCard();
    prompts.answer(true);
    read(unknownCard());
    EXPECT_EQ(events, (QStringList{QStringLiteral("template"), QStringLiteral("save")}));
    EXPECT_EQ(text("EDIT_KIMLIKID"), QStringLiteral("7"));
    EXPECT_EQ(text("EDIT_SOYADI"), QStringLiteral("KILIÇ"));
    EXPECT_NE(text("EDIT_ARKAYUZ"), QStringLiteral("kimlik1.jpg"));
    EXPECT_FALSE(frontActive);
}

// "Vazgeç" in the template choice keeps nothing of the page: whichever
// answer came before, the form, both images and the page are as they were,
// nothing is saved and the archive copy is gone.
TEST_F(RecognitionDriverTest, NoTemplateChosenChangesAndSavesNothing)
{
    templateChosen = false;
    for (const bool joinBack : {true, false}) {
        SCOPED_TRACE(joinBack ? "Evet, then Vazgeç" : "Hayır, then Vazgeç");
        form.clear();
        events.clear();
        storedTwoSidedCard();
        form.setDoubtful(QStringLiteral("EDIT_ADI"), true, QStringLiteral("neden"));
        const QImage front = images.image(ImageSet::Slot::Front);
        const QImage back = images.image(ImageSet::Slot::Back);
        prompts.answer(joinBack);
        const RecognitionResult r = read(unknownCard());
        EXPECT_TRUE(r.declined);
        EXPECT_EQ(events, joinBack
                              ? QStringList{QStringLiteral("template")}
                              : (QStringList{QStringLiteral("clear"), QStringLiteral("template")}));
        EXPECT_EQ(text("EDIT_KIMLIKID"), QStringLiteral("7"));
        EXPECT_EQ(text("EDIT_BELGETIPI"), QStringLiteral("NÜFUS CUZDANI"));
        EXPECT_EQ(text("EDIT_SOYADI"), QStringLiteral("KILIÇ"));
        EXPECT_EQ(text("EDIT_ARKAYUZ"), QStringLiteral("kimlik1.jpg"));
        EXPECT_TRUE(text("EDIT_ONYUZ").isEmpty());
        EXPECT_EQ(form.doubtReason(QStringLiteral("EDIT_ADI")), QStringLiteral("neden"));
        EXPECT_EQ(images.image(ImageSet::Slot::Front), front);
        EXPECT_EQ(images.image(ImageSet::Slot::Back), back);
        EXPECT_FALSE(frontActive);
        EXPECT_TRUE(QDir(values.archiveFolder).entryList(QDir::Files).isEmpty());
        EXPECT_EQ(status.last(),
                  QStringLiteral("Belge tanınmadı ; şablon seçilmedi, kayıt yapılmadı."));
    }
}

TEST_F(RecognitionDriverTest, UnknownStatusIsShownAfterTheClear)
{
    form.setText(QStringLiteral("EDIT_ODANO"), QStringLiteral("101"));
    read(unknownCard());
    const qsizetype shown =
        status.texts.lastIndexOf(QStringLiteral("Bilinmeyen Kimlik Formati ..."));
    const qsizetype cleared = status.texts.lastIndexOf(QString());
    ASSERT_GE(shown, 0);
    EXPECT_GT(shown, cleared);
}

TEST_F(RecognitionDriverTest, RereadNeedsAnImageOnThePageShown)
{
    for (const bool front : {true, false}) {
        frontActive = front;
        RecognitionDriver d = driver();
        try {
            d.reread();
            FAIL() << "no exception";
        } catch (const EException &e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("Yeniden OCR Yapmak İçin Resim Seçili Olmalıdır"));
        }
    }
    EXPECT_TRUE(status.texts.isEmpty());
}

TEST_F(RecognitionDriverTest, RereadAfterSaveOnlyReadsEachSideOnItsPage)
{
    images.setImage(ImageSet::Slot::Front, colourPage());
    images.setImage(ImageSet::Slot::Back, colourPage());
    form.setText(QStringLiteral("EDIT_BELGETIPI"), QStringLiteral("Sadece Kaydet !"));
    pages = {turkishFront(420, 310), turkishBack(400, 400)};
    frontActive = true;
    driver().reread();
    EXPECT_EQ(pages.size(), 1);
    EXPECT_TRUE(frontActive);
    frontActive = false;
    driver().reread();
    EXPECT_TRUE(pages.isEmpty());
    EXPECT_EQ(events, (QStringList{QStringLiteral("save"), QStringLiteral("save")}));
    EXPECT_EQ(text("EDIT_TCNO"), QStringLiteral("12345678901"));
    EXPECT_EQ(text("EDIT_NKO_IL"), QStringLiteral("İSTANBUL"));
    EXPECT_NE(text("EDIT_ONYUZ"), text("EDIT_ARKAYUZ"));
    EXPECT_FALSE(frontActive);
}

// "Tekrar Oku" (F5) reads the side on the page shown into the same record;
// the other side keeps its image and its file, and the side read keeps the
// archive file the record names (no second copy, no orphan).
TEST_F(RecognitionDriverTest, RereadReadsThePageShownAndKeepsTheOtherSide)
{
    struct Case {
        const char *name;
        const char *type;
        bool front; // the page shown
        SWords page;
        QStringList events;
    };
    const QString save = QStringLiteral("save");
    const QString tmpl = QStringLiteral("template");
    const Case cases[] = {
        {"turkish card, back page", "NÜFUS CUZDANI", false, turkishBack(400, 400), {save}},
        {"turkish card, front page", "NÜFUS CUZDANI", true, turkishFront(420, 310), {save}},
        // A back that reads like a front still goes back to the back.
        {"back misread as a front", "NÜFUS CUZDANI", false, turkishFront(420, 310), {save}},
        {"card read through templates, back page", "KIMLIK", false, unknownCard(), {tmpl, save}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        form.clear();
        events.clear();
        storedTwoSidedCard();
        QDir().mkpath(values.archiveFolder);
        const QString frontFile = values.archiveFolder + QStringLiteral("kimlik11.jpg");
        const QString backFile = values.archiveFolder + QStringLiteral("kimlik12.jpg");
        QImage frontImage(60, 40, QImage::Format_RGB32);
        frontImage.fill(Qt::blue);
        QImage backImage(60, 40, QImage::Format_RGB32);
        backImage.fill(Qt::green);
        ASSERT_TRUE(frontImage.save(frontFile, "JPG"));
        ASSERT_TRUE(backImage.save(backFile, "JPG"));
        images.setImage(ImageSet::Slot::Front, frontImage);
        images.setImage(ImageSet::Slot::Back, backImage);
        form.setText(QStringLiteral("EDIT_ONYUZ"), frontFile);
        form.setText(QStringLiteral("EDIT_ARKAYUZ"), backFile);
        form.setText(QStringLiteral("EDIT_BELGETIPI"), QString::fromUtf8(c.type));
        frontActive = c.front;
        pages = {c.page};
        const QImage other = images.image(c.front ? ImageSet::Slot::Back : ImageSet::Slot::Front);

        driver().reread();
        EXPECT_TRUE(pages.isEmpty());
        EXPECT_EQ(events, c.events); // nothing cleared
        EXPECT_EQ(text("EDIT_KIMLIKID"), QStringLiteral("7"));
        EXPECT_EQ(text("EDIT_ONYUZ"), frontFile);
        EXPECT_EQ(text("EDIT_ARKAYUZ"), backFile);
        EXPECT_EQ(images.image(c.front ? ImageSet::Slot::Back : ImageSet::Slot::Front), other);
        EXPECT_NE(images.image(ImageSet::Slot::Front).cacheKey(),
                  images.image(ImageSet::Slot::Back).cacheKey());
        EXPECT_EQ(QDir(values.archiveFolder).entryList(QDir::Files).size(), 2);
        EXPECT_EQ(frontActive, c.front);
        EXPECT_TRUE(prompts.questions.isEmpty());
        QDir(values.archiveFolder).removeRecursively();
    }
}

// The issuing state a misread first line gives is no code: the document type
// it chose stays marked after the driver writes it, and the read is doubtful.
TEST_F(RecognitionDriverTest, ADocumentTypeFromAStateThatIsNoCodeStaysMarked)
{
    const RecognitionResult right = read(passportPage());
    EXPECT_FALSE(form.doubtful(QStringLiteral("EDIT_BELGETIPI")));
    EXPECT_FALSE(right.doubtful);

    SWords misread = passportPage();
    misread[1].text = QStringLiteral("P<HQVSPECIMEN<<SPECIMEN<<<<<<<<<<<<<<<<<<<<<");
    const RecognitionResult marked = read(misread);
    EXPECT_EQ(text("EDIT_BELGETIPI"), QStringLiteral("PASAPORT"));
    EXPECT_TRUE(form.doubtful(QStringLiteral("EDIT_BELGETIPI")));
    EXPECT_TRUE(marked.doubtful);
    EXPECT_TRUE(status.last().startsWith(QStringLiteral("Okuma şüpheli")));
}

TEST_F(RecognitionDriverTest, AnExpiredDocumentIsMarkedAndSaidSo)
{
    // The specimen passport expires on 1 July 2014.
    clock.set(QDateTime(QDate(2026, 3, 14), QTime(10, 30)));
    const RecognitionResult expired = read(passportPage());
    EXPECT_TRUE(expired.expired);
    EXPECT_TRUE(form.doubtful(QStringLiteral("EDIT_PASS_EXPIRE")));
    EXPECT_EQ(form.doubtReason(QStringLiteral("EDIT_PASS_EXPIRE")),
              QStringLiteral("Belgenin süresi dolmuş"));
    EXPECT_TRUE(status.last().contains(QStringLiteral("Belgenin süresi dolmuş")))
        << qPrintable(status.last());
    EXPECT_TRUE(status.last().contains(QStringLiteral("işaretli alanlar: Ön Yüz")))
        << qPrintable(status.last());
    EXPECT_EQ(events.last(), QStringLiteral("save")); // kept, for the clerk to decide

    // On its last day it is still valid.
    clock.set(QDateTime(QDate(2014, 7, 1), QTime(23, 0)));
    const RecognitionResult valid = read(passportPage());
    EXPECT_FALSE(valid.expired);
    EXPECT_FALSE(form.doubtful(QStringLiteral("EDIT_PASS_EXPIRE")));
    EXPECT_FALSE(status.last().contains(QStringLiteral("süresi dolmuş")));
}

TEST_F(RecognitionDriverTest, AReadablePageNoReaderKnowsGoesToTheTemplateChoice)
{
    // A club's membership card: readable words, no layout that scores.
    const SWords club = {
        wordAt(QStringLiteral("FORMA SPOR KULÜBÜ"), 300, 60, 100),
        wordAt(QStringLiteral("Üye No: 468847"), 200, 200, 60),
        wordAt(QStringLiteral("AHMET DEMİR"), 200, 260, 60),
    };
    const RecognitionResult r = read(club);
    EXPECT_EQ(r.decision.branch, Branch::Unknown);
    EXPECT_TRUE(events.contains(QStringLiteral("template")));
    EXPECT_EQ(text("EDIT_BELGETIPI"), QStringLiteral("KIMLIK"));
}

TEST_F(RecognitionDriverTest, AReadUnderTheMinimumIsNeverCompleted)
{
    EXPECT_TRUE(RecognitionDriver::finalStatus(1000, 0.61, 0.65)
                    .startsWith(QStringLiteral("Okuma şüpheli – skor düşük")));
    EXPECT_TRUE(RecognitionDriver::finalStatus(1000, 0.65, 0.65)
                    .startsWith(QStringLiteral("Okuma tamamlandı.")));
}

// The driver tells the session's screen itself: the cursor, the Debug page
// and the box to check; a failed read leaves the cursor to the caller and
// puts the clerk nowhere.
TEST_F(RecognitionDriverTest, TheScreenHearsOfAReadThroughTheSessionsView)
{
    QStringList heard;
    ReadingView view;
    view.busyCursor = [&heard] { heard.append(QStringLiteral("busy")); };
    view.showOutcome = [&heard](const OcrOutcome &) { heard.append(QStringLiteral("outcome")); };
    view.defaultCursor = [&heard] { heard.append(QStringLiteral("default")); };
    view.readFinished = [&heard] { heard.append(QStringLiteral("finished")); };
    RecognitionDriver reader({form, values, prompts, status, clock}, images, resolution, tables,
                             hooks(), view);

    pages.append(passportPage());
    images.setImage(ImageSet::Slot::Working, colourPage());
    reader.readWorkingImage();
    heard.removeDuplicates(); // the cursor is set again before the long steps
    EXPECT_EQ(heard, (QStringList{QStringLiteral("busy"), QStringLiteral("outcome"),
                                  QStringLiteral("default"), QStringLiteral("finished")}));

    heard.clear();
    images.setImage(ImageSet::Slot::Working, colourPage()); // no page left: the engine fails
    EXPECT_THROW(reader.readWorkingImage(), EException);
    EXPECT_EQ(heard, QStringList{QStringLiteral("busy")});
}
