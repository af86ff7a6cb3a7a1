// The real plugin (Tesseract with Debian's data) on pages drawn by the test.

#include "core/EException.h"
#include "ocr/EngineLoader.h"
#include "ocr/OcrEngine.h"
#include "SampleDocuments.h"
#include "TempHome.h"
#include "ocr/WordExtraction.h"
#include "ZonePages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString kFast = QStringLiteral("DocumentArchiving_Speed");
const QString kAccurate = QStringLiteral("DocumentArchiving_Accuracy");

class TesseractPlugin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_loader.loadEngine(EngineLoader::defaultLibraryPath());
        m_loader.setUpLanguage(QStringLiteral("Turkish"));
    }

    QString save(const QImage &image, const QString &name)
    {
        const QString path = m_home.file(name);
        EXPECT_TRUE(image.save(path, name.endsWith(QLatin1String(".jpg")) ? "JPG" : "PNG"));
        return path;
    }

    OcrOutcome read(const QString &path, SWords &words, const QString &profile = kFast)
    {
        double dpi = 300;
        return OcrFileToWords(m_loader.engine(), profile, path, dpi, words);
    }

    TempHome m_home;
    EngineLoader m_loader;
};

// The phrase's rectangle (1/150 inch) lies on the drawn line (300 dpi pixels).
bool liesOn(const SWord &word, const QRect &drawn)
{
    const QRect found(QPoint(word.x1 * 2, word.y1 * 2), QPoint(word.x2 * 2, word.y2 * 2));
    const int slack = 8;
    return std::abs(found.left() - drawn.left()) <= slack &&
           std::abs(found.top() - drawn.top()) <= slack &&
           std::abs(found.right() - drawn.right()) <= slack &&
           std::abs(found.bottom() - drawn.bottom()) <= slack;
}

} // namespace

TEST_F(TesseractPlugin, ReadsLinesOfKnownTextWithTheirRectangles)
{
    const QStringList lines = {QStringLiteral("VESİKON KİMLİK OKUYUCU"),
                               QStringLiteral("Soyadı YILMAZ Adı AYŞE"),
                               QStringLiteral("Doğum Tarihi 01.01.1985")};
    const SampleDocument doc = SampleDocuments::lines(lines, QSizeF(120, 40), 300, 11);
    const QString path = save(doc.image, QStringLiteral("lines.png"));
    for (const QString &profile : {kFast, kAccurate}) {
        SWords words;
        const OcrOutcome outcome = read(path, words, profile);
        EXPECT_EQ(outcome.rotationCode, 0) << profile.toStdString();
        ASSERT_EQ(words.size(), lines.size()) << outcome.listing.value_or(QString()).toStdString();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(words[i].text, lines[i]) << profile.toStdString();
            EXPECT_TRUE(liesOn(words[i], doc.lines[i].pixels))
                << words[i].text.toStdString() << " at " << words[i].x1 << "," << words[i].y1;
            // Sharp print is read sure; the readers mark what is not.
            EXPECT_GE(words[i].confidence, 80) << words[i].text.toStdString();
            EXPECT_LE(words[i].confidence, 100) << words[i].text.toStdString();
        }
        EXPECT_TRUE(outcome.plainText.contains(QStringLiteral("Doğum Tarihi 01.01.1985")));
        EXPECT_TRUE(outcome.listing->startsWith(QStringLiteral("1. VESİKON KİMLİK OKUYUCU\n[")));
    }
}

TEST_F(TesseractPlugin, TurnedPagesGiveTheCodeThatTurnsThemBack)
{
    const SampleDocument doc = SampleDocuments::idCard();
    for (const int clockwise : {180, 90, 270}) {
        const QImage turned = doc.image.transformed(QTransform().rotate(clockwise));
        SWords words;
        const OcrOutcome outcome = read(save(turned, QStringLiteral("turned.png")), words);
        // Quarter turns are lossless: turning back gives the very same pixels.
        EXPECT_EQ(TurnUpright(turned, outcome.rotationCode), doc.image)
            << "turned " << clockwise << " gave code " << outcome.rotationCode;
    }
    SWords words;
    EXPECT_EQ(read(save(doc.image, QStringLiteral("upright.jpg")), words).rotationCode, 0);
    // The zone's "<<<" misleads the detector; such a page must count as
    // upright rather than be turned over.
    const QImage passport = SampleDocuments::passportPage().image;
    EXPECT_EQ(read(save(passport, QStringLiteral("passport.png")), words).rotationCode, 0);
}

TEST_F(TesseractPlugin, UnreadableFilesRaiseTheEnginesError)
{
    QFile garbage(m_home.file(QStringLiteral("lastimage")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("this is no image at all");
    garbage.close();
    for (const QString &path : {garbage.fileName(), m_home.file(QStringLiteral("missing.tif"))}) {
        SWords words{SWord{QStringLiteral("KEEP"), 1, 2, 3, 4}};
        try {
            read(path, words);
            ADD_FAILURE() << "no error for " << path.toStdString();
        } catch (const EException &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Can't open the image file ") + path);
        }
        EXPECT_EQ(words.size(), 1);
    }
}

TEST_F(TesseractPlugin, ABlankPageLeavesTheListAsItWas)
{
    QImage blank(900, 600, QImage::Format_Grayscale8);
    blank.fill(Qt::white);
    SWords words{SWord{QStringLiteral("KEEP"), 1, 2, 3, 4}};
    const OcrOutcome outcome = read(save(blank, QStringLiteral("blank.png")), words);
    EXPECT_EQ(words.size(), 1);
    EXPECT_FALSE(outcome.listing.has_value());
    EXPECT_EQ(outcome.plainText.trimmed(), QString());
}

TEST_F(TesseractPlugin, ReadsTheWorkingFileWithoutExtensionAsTiff)
{
    const SampleDocument doc = SampleDocuments::idCard();
    const QString path = m_home.file(QStringLiteral("lastimage"));
    ASSERT_TRUE(doc.image.save(path, "TIFF"));
    SWords words;
    read(path, words);
    QStringList texts;
    for (const SWord &w : words)
        texts << w.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("YILMAZ")))
        << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("12345678950")))
        << texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(TesseractPlugin, ReadsEveryPageOfAMultiPageTiff)
{
    const QString first = save(
        SampleDocuments::lines({QStringLiteral("BİRİNCİ SAYFA")}, QSizeF(80, 20), 300, 12).image,
        QStringLiteral("one.png"));
    const QString second = save(
        SampleDocuments::lines({QString(), QStringLiteral("İKİNCİ SAYFA")}, QSizeF(80, 30), 300, 12)
            .image,
        QStringLiteral("two.png"));
    // Qt writes single pages only; ImageMagick joins them. The pages share one
    // coordinate space in the word list, so the second text sits lower.
    const QString tiff = m_home.file(QStringLiteral("pages.tif"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("convert"), {first, second, tiff}), 0);
    SWords words;
    const OcrOutcome outcome = read(tiff, words);
    EXPECT_TRUE(outcome.plainText.contains(QStringLiteral("BİRİNCİ SAYFA")));
    EXPECT_TRUE(outcome.plainText.contains(QStringLiteral("İKİNCİ SAYFA")));
    QStringList texts;
    for (const SWord &w : words)
        texts << w.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("BİRİNCİ SAYFA")))
        << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("İKİNCİ SAYFA")))
        << texts.join(QLatin1Char('|')).toStdString();
}

// The zone reader's glyph model ships beside the plugin: in the build tree,
// where the plugin is built, and where it is installed.
TEST(TesseractPluginZoneModel, FoundBesideThePluginInTheBuildTree)
{
    const QString model =
        qEnvironmentVariable("VESIKON_BIN_DIR") + QStringLiteral("/ocr-models/ocrb-zone.glyphs");
    EXPECT_TRUE(QFileInfo(model).isFile()) << qPrintable(model);
}

TEST(TesseractPluginZoneModel, AMissingModelGivesAClearMessage)
{
    TempHome home;
    // The plugin and its profiles, without the model.
    const QString bin = qEnvironmentVariable("VESIKON_BIN_DIR");
    const QString plugin = home.file(QStringLiteral("vesikon-ocr-tesseract.so"));
    ASSERT_TRUE(QFile::copy(bin + QStringLiteral("/vesikon-ocr-tesseract.so"), plugin));
    QDir().mkpath(home.file(QStringLiteral("ocr-profiles")));
    ASSERT_TRUE(QFile::copy(bin + QStringLiteral("/ocr-profiles/") + kFast,
                            home.file(QStringLiteral("ocr-profiles/")) + kFast));
    EngineLoader loader;
    loader.loadEngine(plugin);
    ASSERT_TRUE(loader.isLoaded());
    loader.setUpLanguage(QStringLiteral("English"));
    EXPECT_FALSE(loader.engine()->loadProfile(kFast.toUtf8().constData()));
    const QString error = QString::fromStdString(loader.engine()->lastError());
    EXPECT_TRUE(error.contains(home.file(QStringLiteral("ocr-models/ocrb-zone.glyphs"))) &&
                error.contains(QStringLiteral("missing")))
        << qPrintable(error);
}

TEST(TesseractPluginZoneModel, InstalledBesideTheInstalledPlugin)
{
    TempHome home;
    const QString prefix = home.file(QStringLiteral("prefix"));
    const QString build = QFileInfo(qEnvironmentVariable("VESIKON_BIN_DIR")).absolutePath();
    QProcess install;
    install.start(QStringLiteral("cmake"),
                  {QStringLiteral("--install"), build, QStringLiteral("--prefix"), prefix});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().constData();
    // The installed tool finds the installed plugin and its model and reads a zone.
    const QString page = home.file(QStringLiteral("passport.png"));
    ASSERT_TRUE(ZonePages::page({QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<"),
                                 QStringLiteral("L898902C36UTO7408122F1204159ZE184226B<<<<<10")})
                    .save(page));
    QProcess read;
    read.start(
        prefix + QStringLiteral("/bin/vesikon-cli"),
        {QStringLiteral("read"), QStringLiteral("--json"), QStringLiteral("--no-save"), page});
    ASSERT_TRUE(read.waitForFinished(120000));
    EXPECT_EQ(read.exitCode(), 0) << read.readAllStandardError().constData();
    EXPECT_TRUE(read.readAllStandardOutput().contains("\"type\":\"PASAPORT\""));
}

// A passport photographed on a desk, seen a little from the side and held
// at any quarter turn or askew, reads through `vesikon-cli read` as one
// scanned straight: the zone settles the turn.
TEST(TesseractPluginZone, PhotographedPassportsAtAnyTurn)
{
    TempHome home;
    const QImage page =
        ZonePages::page({QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<"),
                         QStringLiteral("L898902C36UTO7408122F1204159ZE184226B<<<<<10")});
    for (const double degrees : {0.0, 90.0, 180.0, 270.0, 8.0, -8.0}) {
        SCOPED_TRACE(degrees);
        const QString path = home.file(QStringLiteral("photo.jpg"));
        ZonePages::capture(page, {0.04, degrees, 160, 70, true}, path);
        QProcess read;
        read.start(
            qEnvironmentVariable("VESIKON_BIN_DIR") + QStringLiteral("/vesikon-cli"),
            {QStringLiteral("read"), QStringLiteral("--json"), QStringLiteral("--no-save"), path});
        ASSERT_TRUE(read.waitForFinished(120000));
        const QByteArray out = read.readAllStandardOutput();
        EXPECT_TRUE(out.contains("\"type\":\"PASAPORT\"")) << out.left(400).constData();
        EXPECT_TRUE(out.contains("\"PASS_NO\":\"L898902C3\"")) << out.left(400).constData();
        EXPECT_TRUE(out.contains("\"SOYADI\":\"ERIKSSON\"")) << out.left(400).constData();
    }
}

// A zone whose check digits all hold, with nothing in doubt, stands for its
// page: the engine stops reading the page and gives the zone's lines alone.
// The page is read whole for a Turkish document (its names' letters and its
// back's parents are printed only on the page), a zone a check digit
// disowns, and the same page read again (the clerk's "Tekrar Oku").
TEST_F(TesseractPlugin, AZoneThatHoldsStandsForItsPage)
{
    struct Case {
        const char *what;
        QStringList zone;
        bool zoneAlone;
    };
    const Case cases[] = {
        {"a passport",
         {QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<"),
          QStringLiteral("L898902C36UTO7408122F1204159ZE184226B<<<<<10")},
         true},
        {"a Turkish passport",
         {QStringLiteral("P<TURYILMAZ<<AYSE<<<<<<<<<<<<<<<<<<<<<<<<<<<"),
          QStringLiteral("U123456783TUR8501019F3001019<<<<<<<<<<<<<<04")},
         false},
        {"a check digit that fails",
         {QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<"),
          QStringLiteral("L898902C35UTO7408122F1204159ZE184226B<<<<<10")},
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = save(ZonePages::page(c.zone), QStringLiteral("page.png"));
        SWords words;
        const OcrOutcome outcome = read(path, words);
        EXPECT_EQ(outcome.pageRead, !c.zoneAlone);
        QStringList texts;
        for (const SWord &w : words)
            texts.append(w.text);
        texts.sort();
        if (c.zoneAlone) {
            QStringList zone = c.zone;
            zone.sort();
            EXPECT_EQ(texts, zone);
            // Read again, the same page is read whole.
            SWords again;
            EXPECT_TRUE(read(path, again).pageRead);
            EXPECT_GT(again.size(), words.size());
            for (const QString &line : c.zone)
                EXPECT_TRUE(std::any_of(again.begin(), again.end(),
                                        [&line](const SWord &w) { return w.text == line; }));
        } else {
            EXPECT_GT(texts.size(), c.zone.size());
        }
    }
}

// The page model loads in the background from the moment the language is
// set; once a page has been read with it, nothing is left being prepared,
// so unloading the engine has nothing to wait for.
TEST_F(TesseractPlugin, NothingIsPreparedOnceAPageWasReadWithTheModel)
{
    const QString path =
        save(ZonePages::page({QStringLiteral("P<TURYILMAZ<<AYSE<<<<<<<<<<<<<<<<<<<<<<<<<<<"),
                              QStringLiteral("U123456783TUR8501019F3001019<<<<<<<<<<<<<<04")}),
             QStringLiteral("page.png"));
    SWords words;
    ASSERT_TRUE(read(path, words).pageRead);
    EXPECT_FALSE(m_loader.enginePreparing());
}

// Read by `vesikon-cli read`, the passport read from its zone alone has every
// field right and says which path read it. The process may leave while the
// page model it never needed still loads; it leaves cleanly all the same.
TEST(TesseractPluginZone, APassportReadFromItsZoneAloneHasEveryField)
{
    TempHome home;
    const QString path = home.file(QStringLiteral("passport.png"));
    ASSERT_TRUE(ZonePages::page({QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<"),
                                 QStringLiteral("L898902C36UTO7408122F1204159ZE184226B<<<<<10")})
                    .save(path));
    QProcess read;
    read.start(
        qEnvironmentVariable("VESIKON_BIN_DIR") + QStringLiteral("/vesikon-cli"),
        {QStringLiteral("read"), QStringLiteral("--json"), QStringLiteral("--no-save"), path});
    ASSERT_TRUE(read.waitForFinished(120000));
    EXPECT_EQ(read.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(read.exitCode(), 0) << read.readAllStandardError().constData();
    const QByteArray out = read.readAllStandardOutput();
    for (const char *expected :
         {"\"path\":\"zone\"", "\"type\":\"PASAPORT\"", "\"SOYADI\":\"ERIKSSON\"",
          "\"ADI\":\"ANNA MARIA\"", "\"PASS_NO\":\"L898902C3\"", "\"PASS_UYRUK\":\"UTO\"",
          "\"DOGUMTARIHI\":\"12.08.1974\"", "\"PASS_CINSIYET\":\"F\"",
          "\"PASS_EXPIRE\":\"15.04.2012\"", "\"PASS_IDNO\":\"ZE184226B\"", "\"zone_valid\":true"})
        EXPECT_TRUE(out.contains(expected)) << expected << " in " << out.left(900).constData();
}
