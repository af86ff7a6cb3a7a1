// The word list against a test double engine: raw order, the exchange pass,
// joining, scaling, failures of single characters and of the document.

#include "ocr/WordExtraction.h"
#include "core/EException.h"
#include "FakeOcrEngine.h"

#include <gtest/gtest.h>

namespace {

SWord w(const char *text, int x1, int y1, int x2, int y2)
{
    return SWord{QString::fromUtf8(text), x1, y1, x2, y2};
}

QStringList texts(const SWords &words)
{
    QStringList list;
    for (const SWord &word : words)
        list << word.text;
    return list;
}

QStringList split(const char *joined)
{
    return QString::fromUtf8(joined).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace

struct OrderCase {
    const char *name;
    SWords raw;
    const char *expected;
};

TEST(WordOrder, ExchangePassAtItsTolerances)
{
    const OrderCase cases[] = {
        {"exactly 15 higher stays behind", {w("a", 100, 100, 0, 0), w("b", 200, 85, 0, 0)}, "a,b"},
        {"16 higher moves in front", {w("a", 100, 100, 0, 0), w("b", 200, 84, 0, 0)}, "b,a"},
        {"one line, 4 further right still counts as left",
         {w("a", 100, 100, 0, 0), w("b", 104, 110, 0, 0)},
         "b,a"},
        {"one line, 5 further right stays",
         {w("a", 100, 100, 0, 0), w("b", 105, 110, 0, 0)},
         "a,b"},
        {"tops 15 apart are not one line", {w("a", 100, 100, 0, 0), w("b", 50, 115, 0, 0)}, "a,b"},
        {"tops 14 apart are one line", {w("a", 100, 100, 0, 0), w("b", 50, 114, 0, 0)}, "b,a"},
        // The pass is no sort: after exchanging, element i is compared anew
        // with the later ones, so equal words swap back and forth.
        {"lines in reverse",
         {w("c", 10, 300, 0, 0), w("b", 10, 200, 0, 0), w("a", 10, 100, 0, 0)},
         "a,b,c"},
        {"equal tops and lefts swap on each comparison",
         {w("a", 10, 100, 0, 0), w("b", 10, 100, 0, 0), w("c", 10, 100, 0, 0)},
         "c,b,a"},
    };
    for (const OrderCase &c : cases) {
        SWords raw = c.raw;
        OrderWords(raw);
        EXPECT_EQ(texts(raw), split(c.expected)) << c.name;
    }
}

struct JoinCase {
    const char *name;
    SWord second;
    SWords expected;
};

TEST(WordJoin, NeighboursOfOneLineBecomePhrases)
{
    const SWord first = w("AHMET", 100, 50, 200, 70);
    const JoinCase cases[] = {
        {"gap 20, tops and bottoms within 9",
         w("CAN", 220, 59, 300, 61),
         {w("AHMET CAN", 100, 50, 300, 70)}},
        {"top higher takes the smaller top",
         w("CAN", 220, 41, 300, 79),
         {w("AHMET CAN", 100, 41, 300, 79)}},
        {"gap 29", w("CAN", 229, 50, 300, 70), {w("AHMET CAN", 100, 50, 300, 70)}},
        {"gap 30 stays apart", w("CAN", 230, 50, 300, 70), {first, w("CAN", 230, 50, 300, 70)}},
        {"gap -29 (overlapping) joins",
         w("CAN", 171, 50, 300, 70),
         {w("AHMET CAN", 100, 50, 300, 70)}},
        {"tops 10 apart stay apart",
         w("CAN", 220, 60, 300, 70),
         {first, w("CAN", 220, 60, 300, 70)}},
        {"bottoms 10 apart stay apart",
         w("CAN", 220, 50, 300, 80),
         {first, w("CAN", 220, 50, 300, 80)}},
    };
    for (const JoinCase &c : cases) {
        SWords words;
        JoinWords({first, c.second}, words);
        EXPECT_EQ(words, c.expected) << c.name;
    }
}

TEST(WordJoin, ComparesWithThePhraseSoFarAndAppendsToTheCallersList)
{
    SWords words{w("OLD", 0, 0, 1, 1)};
    JoinWords({w("A", 0, 100, 10, 120), w("B", 30, 100, 40, 120), w("C", 60, 100, 70, 120),
               w("D", 100, 100, 110, 120)},
              words);
    EXPECT_EQ(words, (SWords{w("OLD", 0, 0, 1, 1), w("A B C", 0, 100, 70, 120),
                             w("D", 100, 100, 110, 120)}));
}

TEST(WordJoin, APhraseIsAsSureAsItsLeastSureWord)
{
    struct Case {
        int first, second, phrase;
    };
    const Case cases[] = {{95, 60, 60}, {60, 95, 60}, {-1, 70, 70}, {70, -1, 70}, {-1, -1, -1}};
    for (const Case &c : cases) {
        SWord a = w("MEHMET", 0, 100, 60, 120), b = w("ALİ", 70, 100, 100, 120);
        a.confidence = c.first;
        b.confidence = c.second;
        SWords words;
        JoinWords({a, b}, words);
        ASSERT_EQ(words.size(), 1);
        EXPECT_EQ(words[0].confidence, c.phrase) << c.first << " " << c.second;
    }
}

TEST(WordScale, HalvesRoundToEvenAtAnyResolution)
{
    struct {
        int pixel;
        double dpi;
        qint32 expected;
    } const cases[] = {
        {201, 200, 151}, {400, 200, 300}, {301, 300, 150}, {303, 300, 152}, {5000, 300, 2500},
        {0, 300, 0},     {99, 150, 99},   {1, 600, 0},     {2, 600, 0},     {6, 600, 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScaleToListUnits(c.pixel, c.dpi), c.expected) << c.pixel << " at " << c.dpi;
}

TEST(ParagraphWords, RectanglesFromCharactersAndTheirFailures)
{
    FakeEngine engine;
    FakeParagraph paragraph;
    const OcrCharParams a{201, 100, 260, 140};
    const OcrCharParams b{270, 90, 400, 150};
    paragraph.word(QStringLiteral("AB"), {a, b})
        .word(QStringLiteral("CD"), {std::nullopt, OcrCharParams{500, 100, 560, 140}})
        .word(QStringLiteral("EF"), {std::nullopt, std::nullopt})
        .word(QString(), std::vector<std::optional<OcrCharParams>>{});
    double dpi = 200;
    SWords raw;
    ParagraphWords(engine, paragraph, dpi, raw);
    ASSERT_EQ(raw.size(), 4);
    EXPECT_EQ(raw[0], w("AB", 151, 68, 300, 112));
    // A failing first character contributes the previous character's values.
    EXPECT_EQ(raw[1], w("CD", 202, 68, 420, 112)); // 202.5 rounds to even
    // Every character failing: the last successful request in the paragraph.
    EXPECT_EQ(raw[2], w("EF", 375, 75, 420, 105));
    // A word of no characters keeps the start rectangle.
    EXPECT_EQ(raw[3], w("", 3750, 3750, 0, 0));
}

TEST(ParagraphWords, StartValuesAndUnknownResolution)
{
    FakeEngine engine;
    engine.initialChar = OcrCharParams{600, 700, 800, 900};
    FakeParagraph paragraph;
    paragraph.word(QStringLiteral("X"), {std::nullopt})
        .word(QString(), std::vector<std::optional<OcrCharParams>>{});
    double dpi = 300;
    SWords raw;
    ParagraphWords(engine, paragraph, dpi, raw);
    // Nothing succeeded yet: the character object's initial values.
    EXPECT_EQ(raw[0], w("X", 300, 350, 400, 450));
    EXPECT_EQ(raw[1], w("", 2500, 2500, 0, 0));

    double unknown = 0;
    SWords more;
    FakeParagraph one;
    one.word(QStringLiteral("Y"), QRect(10, 20, 30, 40));
    ParagraphWords(engine, one, unknown, more);
    EXPECT_EQ(unknown, 150); // the caller's value changes
    EXPECT_EQ(more[0], w("Y", 10, 20, 40, 60));
}

namespace {

// Two pages; blocks of every kind, a table of two cells; words deliberately
// out of reading order so the exchange pass has work to do.
void buildDocument(FakeEngine &engine)
{
    FakePage &first = engine.page();
    first.orientation = 3;
    FakeTextBlock &text = first.block(OcrBlock::Text).text();
    text.paragraph().word(QStringLiteral("SOYADI"), QRect(100, 200, 80, 20));
    text.paragraph()
        .word(QStringLiteral("KİMLİK"), QRect(100, 100, 60, 20))
        .word(QStringLiteral("KARTI"), QRect(180, 102, 50, 20));
    first.block(OcrBlock::Picture);
    FakeBlock &table = first.block(OcrBlock::Table);
    table.text().paragraph().word(QStringLiteral("ADI"), QRect(100, 300, 30, 20));
    table.text().paragraph().word(QStringLiteral("AYŞE"), QRect(300, 298, 40, 20));
    first.block(OcrBlock::Other);
    FakePage &second = engine.page();
    second.block(OcrBlock::Text)
        .text()
        .paragraph()
        .word(QStringLiteral("YILMAZ"), QRect(100, 220, 60, 20));
    engine.text = "KİMLİK KARTI\nSOYADI\n";
}

} // namespace

TEST(OcrFileToWords, ReadsEveryPageAndBlockAndListsTheWords)
{
    FakeEngine engine;
    buildDocument(engine);
    double dpi = 150;
    SWords words;
    const OcrOutcome outcome = OcrFileToWords(&engine, QStringLiteral("DocumentArchiving_Accuracy"),
                                              QStringLiteral("/tmp/lastimage"), dpi, words);
    EXPECT_EQ(engine.calls,
              (QStringList{QStringLiteral("profile DocumentArchiving_Accuracy"),
                           QStringLiteral("open /tmp/lastimage"), QStringLiteral("orientation"),
                           QStringLiteral("process"), QStringLiteral("close")}));
    EXPECT_EQ(outcome.rotationCode, 3);
    EXPECT_EQ(outcome.plainText, QStringLiteral("KİMLİK KARTI\nSOYADI\n"));
    EXPECT_EQ(words, (SWords{w("KİMLİK KARTI", 100, 100, 230, 122), w("SOYADI", 100, 200, 180, 220),
                             w("YILMAZ", 100, 220, 160, 240), w("ADI", 100, 300, 130, 320),
                             w("AYŞE", 300, 298, 340, 318)}));
    ASSERT_TRUE(outcome.listing.has_value());
    EXPECT_EQ(
        *outcome.listing,
        QStringLiteral("1. KİMLİK KARTI\n[100 100 230 122]\n\n2. SOYADI\n[100 200 180 220]\n\n"
                       "3. YILMAZ\n[100 220 160 240]\n\n4. ADI\n[100 300 130 320]\n\n"
                       "5. AYŞE\n[300 298 340 318]\n\n###############"));
}

TEST(OcrFileToWords, NothingRecognisedLeavesListAndListing)
{
    FakeEngine engine;
    engine.page().block(OcrBlock::Text).text().paragraph();
    engine.text = "\n";
    double dpi = 300;
    SWords words{w("EARLIER", 1, 2, 3, 4)};
    const OcrOutcome outcome =
        OcrFileToWords(&engine, QStringLiteral("P"), QStringLiteral("f"), dpi, words);
    EXPECT_EQ(words, (SWords{w("EARLIER", 1, 2, 3, 4)}));
    EXPECT_FALSE(outcome.listing.has_value());
    EXPECT_EQ(outcome.plainText, QStringLiteral("\n"));
    EXPECT_EQ(outcome.rotationCode, 0); // no orientation from the engine
}

TEST(OcrFileToWords, EngineErrorsReachTheCallerUnchanged)
{
    double dpi = 300;
    SWords words{w("KEEP", 1, 2, 3, 4)};
    EXPECT_THROW(OcrFileToWords(nullptr, QStringLiteral("P"), QStringLiteral("f"), dpi, words),
                 EException);

    FakeEngine cannotOpen;
    cannotOpen.openError = "Can't open the image file /x/y.tif";
    try {
        OcrFileToWords(&cannotOpen, QStringLiteral("P"), QStringLiteral("/x/y.tif"), dpi, words);
        FAIL() << "no error";
    } catch (const EException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Can't open the image file /x/y.tif"));
    }

    FakeEngine cannotProcess;
    buildDocument(cannotProcess);
    cannotProcess.processError = "Tesseract could not recognise the image";
    try {
        OcrFileToWords(&cannotProcess, QStringLiteral("P"), QStringLiteral("f"), dpi, words);
        FAIL() << "no error";
    } catch (const EException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Tesseract could not recognise the image"));
    }
    EXPECT_EQ(cannotProcess.calls.last(), QStringLiteral("close")); // released on failure too
    EXPECT_EQ(words, (SWords{w("KEEP", 1, 2, 3, 4)}));
}

TEST(TurnUpright, CodesTurnThePageBack)
{
    QImage image(4, 2, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    image.setPixelColor(0, 0, Qt::black); // top-left marker
    struct {
        int code;
        QSize size;
        QPoint marker;
    } const cases[] = {
        {0, {4, 2}, {0, 0}}, {7, {4, 2}, {0, 0}},
        {1, {2, 4}, {0, 3}}, // counter-clockwise: top-left goes to bottom-left
        {2, {2, 4}, {1, 0}}, // clockwise: top-left goes to top-right
        {3, {4, 2}, {3, 1}},
    };
    for (const auto &c : cases) {
        const QImage turned = TurnUpright(image, c.code);
        EXPECT_EQ(turned.size(), c.size) << c.code;
        EXPECT_EQ(turned.pixelColor(c.marker), QColor(Qt::black)) << c.code;
    }
}
