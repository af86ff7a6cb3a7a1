// The engine plugin's zone reader on drawn pages as scanners and desk
// cameras capture them, and its choice of reading by the check digits.

#include "TempHome.h"
#include "ocr/plugins/tesseract/ZoneChoice.h"
#include "ocr/plugins/tesseract/ZoneFinder.h"
#include "ocr/plugins/tesseract/ZoneGlyphModel.h"
#include "ZonePages.h"
#include "ocr/plugins/tesseract/ZoneLineImage.h"
#include "ocr/plugins/tesseract/ZoneTextReader.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <leptonica/allheaders.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

const QStringList kPassport = {QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<"),
                               QStringLiteral("L898902C36UTO7408122F1204159ZE184226B<<<<<10")};
const QStringList kCard = {QStringLiteral("IDBEL5903358014<<<<<<<<<<<<<<<"),
                           QStringLiteral("8512017F2901019BEL<<<<<<<<<<<0"),
                           QStringLiteral("VAN<DER<VELDEN<<GREET<HILDE<<<")};

class ZoneReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string model = qEnvironmentVariable("VESIKON_BIN_DIR").toStdString() +
                                  "/ocr-models/" + ZoneGlyphModel::kFileName;
        ASSERT_TRUE(m_model.load(model)) << m_model.error();
    }

    ZoneReading read(const QString &path) const
    {
        Pix *pix = pixRead(path.toLocal8Bit().constData());
        EXPECT_NE(pix, nullptr) << qPrintable(path);
        if (!pix)
            return {};
        // Levelled first, as the engine does before it looks for the zone.
        Pix *level = pixDeskewGeneral(pix, 0, 12, 0, 0, 0, nullptr, nullptr);
        const ZoneReading zone = ZoneTextReader(m_model).read(level ? level : pix);
        pixDestroy(&level);
        pixDestroy(&pix);
        return zone;
    }

    static std::vector<std::string> textOf(const ZoneReading &zone)
    {
        std::vector<std::string> lines;
        for (const ZoneLine &line : zone.lines)
            lines.push_back(line.text);
        return lines;
    }

    static std::vector<std::string> textOf(const QStringList &lines)
    {
        std::vector<std::string> text;
        for (const QString &line : lines)
            text.push_back(line.toStdString());
        return text;
    }

    TempHome m_home;
    ZoneGlyphModel m_model;
};

} // namespace

TEST_F(ZoneReaderTest, ReadsZonesAsScannedAndAsPhotographed)
{
    const struct Case {
        const char *what;
        QStringList lines;
        ZonePages::Capture how;
        bool upsideDown;
    } cases[] = {
        {"a clean scan", kPassport, {}, false},
        {"a scan upside down", kPassport, {0, 180, 300, 0, false}, true},
        {"a card at 200 dpi", kCard, {0, 0, 200, 0, false}, false},
        {"a photograph: desk, 5 % perspective, 150 dpi, JPEG 60",
         kPassport,
         {0.05, 0, 150, 60, true},
         false},
        {"a photograph, a little askew and upside down",
         kPassport,
         {0.03, 181.2, 160, 70, true},
         true},
        {"a card photographed at 120 dpi", kCard, {0.04, 0.8, 120, 75, true}, false},
        {"8 degrees askew", kPassport, {0.04, 8, 160, 70, true}, false},
        {"-8 degrees askew", kPassport, {0.04, -8, 160, 70, true}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path =
            m_home.file(QStringLiteral("page.") +
                        (c.how.jpegQuality ? QStringLiteral("jpg") : QStringLiteral("png")));
        ZonePages::capture(ZonePages::page(c.lines), c.how, path);
        // For a look at the captures: VESIKON_KEEP_RENDERED=/some/folder.
        if (const QByteArray keep = qgetenv("VESIKON_KEEP_RENDERED"); !keep.isEmpty())
            QFile::copy(path, QString::fromLocal8Bit(keep) + QLatin1Char('/') +
                                  QString::fromLatin1(c.what).left(24) + QStringLiteral(".") +
                                  QFileInfo(path).suffix());
        const ZoneReading zone = read(path);
        EXPECT_EQ(textOf(zone), textOf(c.lines));
        EXPECT_TRUE(zone.valid());
        EXPECT_EQ(zone.upsideDown, c.upsideDown);
        // The characters' rectangles follow the reading: left to right on
        // the page as it lies, or right to left on a page upside down.
        for (const ZoneLine &line : zone.lines)
            for (std::size_t k = 1; k < line.characters.size(); ++k)
                EXPECT_EQ(line.characters[k].left > line.characters[k - 1].left, !c.upsideDown)
                    << k;
    }
}

TEST_F(ZoneReaderTest, FindsLinesThatBlurRunsTogether)
{
    // Lines set close and captured soft at about 100 dpi run together into
    // one band once the gaps between characters are closed; a line a degree
    // aslant drifts across its neighbour's rows along the band.
    const struct Case {
        const char *what;
        QStringList lines;
        double lineDistance;
        ZonePages::Capture how;
    } cases[] = {
        {"a passport, 3.5 mm, 100 dpi", kPassport, 3.5, {0.02, 0.5, 100, 40, true, 1.2}},
        {"a card, 3.5 mm, 100 dpi", kCard, 3.5, {0.02, -0.4, 100, 40, true, 1.2}},
        {"a card, 3.6 mm, 110 dpi, a degree aslant", kCard, 3.6, {0.02, 1.0, 110, 40, true, 1.4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = m_home.file(QStringLiteral("soft.jpg"));
        ZonePages::capture(ZonePages::page(c.lines, c.lineDistance), c.how, path);
        if (const QByteArray keep = qgetenv("VESIKON_KEEP_RENDERED"); !keep.isEmpty())
            QFile::copy(path, QString::fromLocal8Bit(keep) + QLatin1Char('/') +
                                  QString::fromLatin1(c.what) + QStringLiteral(".jpg"));
        Pix *pix = pixRead(path.toLocal8Bit().constData());
        ASSERT_NE(pix, nullptr);
        Pix *grey = pixConvertTo8(pix, 0);
        pixDestroy(&pix);
        const std::vector<ZoneCandidate> found = FindZoneCandidates(grey);
        pixDestroy(&grey);
        // Each line found on its own, one pitch below the one before.
        const bool whole = std::any_of(found.begin(), found.end(), [&c](const ZoneCandidate &z) {
            if (z.lines.size() != static_cast<std::size_t>(c.lines.size()))
                return false;
            const double pitch = c.lineDistance / 25.4 * c.how.dpi;
            for (std::size_t i = 1; i < z.lines.size(); ++i) {
                const PixelRect &a = z.lines[i - 1].box, &b = z.lines[i].box;
                const double step = (b.top + b.bottom - a.top - a.bottom) / 2.0;
                if (std::abs(step - pitch) > 0.25 * pitch)
                    return false;
            }
            return true;
        });
        EXPECT_TRUE(whole) << found.size() << " candidates";
    }
}

TEST_F(ZoneReaderTest, NoWholeZoneNoReading)
{
    const QImage passport = ZonePages::page(kPassport);
    QImage blank(1476, 1039, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const struct {
        const char *what;
        QImage image;
    } cases[] = {
        {"a blank page", blank},
        {"a page without a zone", ZonePages::page({})},
        {"half a zone: its names line alone", ZonePages::page({kPassport.front()})},
        {"a zone cut by the image's edge", passport.copy(0, 0, 900, passport.height())},
        {"a zone cut below its first line", passport.copy(0, 0, passport.width(), 975)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = m_home.file(QStringLiteral("page.png"));
        ASSERT_TRUE(c.image.save(path));
        EXPECT_FALSE(read(path).found());
    }
}

// The look-alikes no check digit tells apart, as a 110 dpi desk capture
// with a soft lens shows them, in a lighter and a heavier print: each fits
// its own template best. Fitted to the sharp drawing alone, as the model
// was before it learned from degraded captures, some of them fit a
// look-alike better.
TEST_F(ZoneReaderTest, SoftCapturesOfLookAlikesFitTheirOwnCharacter)
{
    const QString line = QStringLiteral("S8B8O0D0Q0Z72I1G6S5HMWEFDO8S0Q");
    const int dpi = 110;
    int drawnMisses = 0;
    for (const int weight : {-1, 1}) {
        SCOPED_TRACE(weight < 0 ? "a lighter print" : "a heavier print");
        const QString path = m_home.file(QStringLiteral("line.png"));
        ASSERT_TRUE(ZonePages::softLine(line, weight, dpi, 1.1).save(path));
        Pix *pix = pixRead(path.toLocal8Bit().constData());
        ASSERT_NE(pix, nullptr);
        const QRect box = ZonePages::softLineBox(line, dpi);
        NormalisedLine cut;
        const bool cutOut =
            CutOutLine(pix, {box.left(), box.top(), box.right(), box.bottom()}, box.height(), cut);
        pixDestroy(&pix);
        ASSERT_TRUE(cutOut);
        const std::vector<ZoneCellScores> cells = m_model.read(
            cut, static_cast<int>(line.size()), dpi / 10.0 * cut.m_scale, nullptr, true);
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(line.size()));
        std::string read, drawn;
        for (const ZoneCellScores &cell : cells) {
            const auto best = [](const std::array<float, 37> &s) {
                return kZoneAlphabet[std::max_element(s.begin(), s.end()) - s.begin()];
            };
            read += best(cell.score);
            drawn += best(cell.drawn);
        }
        EXPECT_EQ(read, line.toStdString());
        for (std::size_t k = 0; k < drawn.size(); ++k)
            drawnMisses += drawn[k] != line.toStdString()[k];
    }
    EXPECT_GT(drawnMisses, 0) << "the capture is no harder than a clean scan";
}

namespace {

// A line read with every character clearly (0.9) and nothing else close,
// but for the alternatives given: {line, position, character, fit}.
struct Alternative {
    int line;
    int position;
    char character;
    float fit;
};

std::vector<std::vector<ZoneCellScores>> cellsOf(const std::vector<std::string> &lines,
                                                 const std::vector<Alternative> &alternatives)
{
    std::vector<std::vector<ZoneCellScores>> cells;
    for (const std::string &line : lines) {
        cells.emplace_back();
        for (const char c : line) {
            ZoneCellScores cell;
            cell.score.fill(0.3f);
            cell.score[ZoneAlphabetIndex(c)] = 0.9f;
            cells.back().push_back(cell);
        }
    }
    for (const Alternative &a : alternatives)
        cells[a.line][a.position].score[ZoneAlphabetIndex(a.character)] = a.fit;
    return cells;
}

const std::string kNames = "P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<";
const std::string kNumbers = "L898902C36UTO7408122F1204159ZE184226B<<<<<10";
const std::string kCardNumber = "IDBEL5906703822<<<<<<<<<<<<<<<";
const std::string kCardNames = "VAN<DEN<BERGH<<PIETER<<<<<<<<<";

} // namespace

TEST(ZoneChoiceTest, CheckDigitsChooseTheReading)
{
    const struct Case {
        const char *what;
        std::vector<std::string> read; // the best fit of every position
        std::vector<Alternative> alternatives;
        std::vector<std::string> expected;
        bool valid;
    } cases[] = {
        {"a clear zone stays as read", {kNames, kNumbers}, {}, {kNames, kNumbers}, true},
        {"a look-alike in the number: B fits a little better than 8",
         {kNames, "LB98902C36UTO7408122F1204159ZE184226B<<<<<10"},
         {{1, 1, '8', 0.86f}},
         {kNames, kNumbers},
         true},
        {"noughts read as O in a number (a check digit cannot tell them apart)",
         {kNames, "XA0OO00148NLD7110195F0604121123456782<<<<<02"},
         {{1, 3, '0', 0.84f}, {1, 4, '0', 0.83f}},
         {kNames, "XA00000148NLD7110195F0604121123456782<<<<<02"},
         true},
        // "LB98902C3" would pass the misread 5, but the number was read
        // surely and the check digit was not.
        {"a misread check digit does not correct a good number",
         {kNames, "L898902C35UTO7408122F1204159ZE184226B<<<<<10"},
         {{1, 9, '6', 0.85f}, {1, 1, 'B', 0.79f}},
         {kNames, kNumbers},
         true},
        {"a date digit that no close alternative mends is kept, and the zone is not valid",
         {kNames, "L898902C36UTO7408132F1204159ZE184226B<<<<<10"},
         {},
         {kNames, "L898902C36UTO7408132F1204159ZE184226B<<<<<10"},
         false},
        {"letters where the layout has digits take their look-alike digit",
         {kNames, "L898902C36UTO74O8122F12O4159ZE184226B<<<<<1O"},
         {{1, 15, '0', 0.85f}, {1, 23, '0', 0.85f}, {1, 43, '0', 0.85f}},
         {kNames, kNumbers},
         true},
        {"a state code that is no code takes the listed one that fits nearly as well",
         {kNames, "L898902C36UTD7408122F1204159ZE184226B<<<<<10"},
         {{1, 12, 'O', 0.85f}},
         {kNames, kNumbers},
         true},
        // Two noughts at positions weighted 7 and 3 change the composite
        // digit by 240: it holds either way.
        {"noughts of a blurred print read as O among an optional number's digits",
         {kCardNumber, "9109010M3010264BEL9109O1O29720", kCardNames},
         {{1, 22, '0', 0.74f}, {1, 24, '0', 0.72f}},
         {kCardNumber, "9109010M3010264BEL910901029720", kCardNames},
         true},
        {"an O that fits far better than a nought is kept, digits around or not",
         {kCardNumber, "9109010M3010264BEL9109O1O29720", kCardNames},
         {{1, 22, '0', 0.6f}, {1, 24, '0', 0.6f}},
         {kCardNumber, "9109010M3010264BEL9109O1O29720", kCardNames},
         true},
        {"a line with a filler too few is no zone of a known size: nothing is checked",
         {kNames, "L898902C36UTO7408122F1204159ZE184226B<<<<10"},
         {},
         {kNames, "L898902C36UTO7408122F1204159ZE184226B<<<<10"},
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ZoneChoice choice = ChooseZoneReading(cellsOf(c.read, c.alternatives));
        EXPECT_EQ(choice.lines, c.expected);
        EXPECT_EQ(choice.valid(), c.valid);
    }
}

TEST(ZoneChoiceTest, TwoEquallyGoodCorrectionsLeaveTheFieldAsRead)
{
    // The document number's check digit fails; changing the "8" at 1 or the
    // "9" at 3 would each make it hold, at the same loss of fit.
    std::string numbers = kNumbers;
    numbers[9] = '0';
    std::vector<Alternative> both;
    for (const char c : std::string("0123456789"))
        if (c != '8') {
            both.push_back({1, 1, c, 0.85f});
            both.push_back({1, 3, c, 0.85f});
        }
    const ZoneChoice choice = ChooseZoneReading(cellsOf({kNames, numbers}, both));
    EXPECT_EQ(choice.lines[1].substr(0, 10), numbers.substr(0, 10));
    EXPECT_FALSE(choice.valid());
}

TEST(ZoneChoiceTest, VisasHaveNoCompositeDigit)
{
    const std::string names = "VIUSATRAVELER<<HAPPYPERSON<<<<<<<<<<<<<<<<<<";
    const std::string numbers = "555123ABC6GBR6502056F0412236IFLND00AMS803085";
    const ZoneChoice choice = ChooseZoneReading(cellsOf({names, numbers}, {}));
    EXPECT_EQ(choice.checkCount, 3);
    EXPECT_TRUE(choice.valid());
    EXPECT_EQ(choice.lines[1], numbers);
}

// Whether a zone may stand for its page: all of it sure and whole, and
// nothing the page alone can give.
TEST(ZoneSpeaksForPage, OnlyASureZoneThatNeedsNoPageStandsForIt)
{
    const auto zoneOf = [](const std::string &first, const std::string &second,
                           const std::string &doubts = {}) {
        ZoneReading zone;
        zone.checksPassed = zone.checkCount = 5;
        zone.meanFit = 90;
        for (const std::string &text : {first, second}) {
            ZoneLine line;
            line.text = text;
            line.doubts = std::string(text.size(), ' ');
            zone.lines.push_back(line);
        }
        if (!doubts.empty())
            zone.lines[1].doubts = doubts;
        return zone;
    };
    const std::string names = "P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<";
    const std::string second = "L898902C36UTO7408122F1204159ZE184226B<<<<<10";
    std::string unsure(44, ' ');
    unsure[1] = 'S';
    ZoneReading failing = zoneOf(names, second);
    failing.checksPassed = 4;
    ZoneReading poor = zoneOf(names, second);
    poor.meanFit = 60;
    struct Case {
        const char *what;
        ZoneReading zone;
        bool stands;
    };
    const Case cases[] = {
        {"a sure passport", zoneOf(names, second), true},
        {"a character in doubt", zoneOf(names, second, unsure), false},
        {"a check digit failing", failing, false},
        {"a zone that fits poorly", poor, false},
        {"a Turkish passport", zoneOf("P<TURYILMAZ<<AYSE<<<<<<<<<<<<<<<<<<<<<<<<<<<", second),
         false},
        // Born 2012 or 1912: only the page's printed date tells.
        {"a birth year of both centuries",
         zoneOf(names, "L898902C36UTO1212122F1204159ZE184226B<<<<<10"), false},
        {"no zone", ZoneReading{}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ZoneSpeaksForPage(c.zone, 2026), c.stands) << c.what;
}
