#include "recognize/DocumentDecision.h"
#include "recognize/AnchorSearch.h"
#include "CardWords.h"
#include "recognize/FieldTables.h"
#include "ocr/WordExtraction.h"

#include <gtest/gtest.h>

namespace {

using Branch = DocumentDecision::Branch;

class DocumentDecisionTest : public ::testing::Test
{
protected:
    FieldTables tables;

    // The listing exactly as the word extraction writes it.
    DocumentDecision decide(const SWords &words, double minimum = 0.65)
    {
        return DocumentDecision::decide(tables, words, WordListing(words), minimum);
    }
};

SWords plus(SWords words, const SWords &more)
{
    words.append(more);
    return words;
}

} // namespace

TEST_F(DocumentDecisionTest, EachKnownPageGoesToItsReader)
{
    struct Case {
        const char *name;
        SWords words;
        Branch branch;
    };
    const Case cases[] = {
        {"passport", passportPage(), Branch::Passport},
        {"german", germanPage(), Branch::German},
        {"turkish front", turkishFront(420, 310), Branch::TurkishFront},
        {"turkish back", turkishBack(400, 400), Branch::TurkishBack},
        {"nothing recognised", SWords(), Branch::Unknown},
        {"a page of prose",
         {wordAt(QStringLiteral("Dear guest, welcome"), 300, 100, 90)},
         Branch::Unknown},
    };
    for (const Case &c : cases)
        EXPECT_EQ(decide(c.words).branch, c.branch) << c.name;
}

TEST_F(DocumentDecisionTest, TurkishKeywordsKeepAZoneFromBeingReadAsOne)
{
    // A perfect passport zone, yet one Turkish keyword sends it to the card
    // readers or to the unknown layout.
    const char *keywords[] = {"NÜFUS CÜZDANI", "MAHALLE", "VERİLİŞ TARİHİ", "KAN GRUBU", "İSLAM"};
    for (const char *keyword : keywords) {
        const SWords words =
            plus(passportPage(), {wordAt(QString::fromUtf8(keyword), 300, 700, 60)});
        const DocumentDecision d = decide(words);
        EXPECT_FALSE(DocumentDecision::isZone(d.branch)) << keyword;
        EXPECT_DOUBLE_EQ(d.pass, 1.0) << keyword;
        EXPECT_GE(d.best, d.pass) << keyword;
    }
}

TEST_F(DocumentDecisionTest, NufusNeedsTheBlankAfterIt)
{
    // In the listing a word ending with "NÜFUS" is followed by the line break.
    const SWords atLineEnd =
        plus(passportPage(), {wordAt(QStringLiteral("T.C. NÜFUS"), 300, 700, 60)});
    EXPECT_FALSE(decide(atLineEnd).nufus);
    EXPECT_EQ(decide(atLineEnd).branch, Branch::Passport);
    const SWords inPhrase =
        plus(passportPage(), {wordAt(QStringLiteral("NÜFUS CÜZDANI"), 300, 700, 60)});
    EXPECT_TRUE(decide(inPhrase).nufus);
    // Case-sensitive: the recognised lower-case title is no keyword.
    const SWords lower =
        plus(passportPage(), {wordAt(QStringLiteral("nüfus cüzdanı"), 300, 700, 60)});
    EXPECT_FALSE(decide(lower).nufus);
}

TEST_F(DocumentDecisionTest, IddBonusMakesAGermanCardWhateverThePassportScores)
{
    // The German layout's lines also fit the passport table; the bonus decides.
    SWords words = passportPage();
    words.append(zoneLine(QStringLiteral("IDD<<MUSTERMANN<<ERIKA<<<<<<<<<<<<<<"), 600));
    const DocumentDecision d = decide(words, 0.99);
    EXPECT_EQ(d.branch, Branch::German);
    EXPECT_GT(d.best, 10.0);
    // The two-line layout scores by the German card's table or the standard
    // positions, whichever fits better.
    EXPECT_DOUBLE_EQ(d.ger, std::max(FindAnchor(tables.ger(), words).score,
                                     FindAnchor(tables.td2(), words).score) +
                                10.0);
    // Both bonuses: the Belgian one comes last and wins only when strictly higher.
    words.append(zoneLine(QStringLiteral("IDB<<"), 800));
    const DocumentDecision both = decide(words, 0.99);
    EXPECT_EQ(both.branch, both.bel > both.ger ? Branch::Belgian : Branch::German);
}

TEST_F(DocumentDecisionTest, EqualFrontAndBackScoresNeverChooseTheFront)
{
    // Nothing placed, but the title in the listing: both Turkish scores are 0.
    // Below a negative minimum they are high enough to read, and the tie goes
    // to the back side.
    const QString listing = QStringLiteral("1. T.C. NÜFUS CÜZDANI\n[0 0 10 10]\n\n");
    const DocumentDecision d = DocumentDecision::decide(tables, SWords(), listing, -0.01);
    EXPECT_DOUBLE_EQ(d.front, d.back);
    EXPECT_EQ(d.branch, Branch::TurkishBack);
    // A minimum of 0 leaves both tables short (back ≤ min): the title, printed
    // on the front alone, names the side then.
    EXPECT_EQ(DocumentDecision::decide(tables, SWords(), listing, 0.0).branch,
              Branch::TurkishFront);
    // Without the keyword the negative minimum lets the zone branch take the empty page.
    EXPECT_EQ(decide(SWords(), -0.01).branch, Branch::Passport);
}

TEST_F(DocumentDecisionTest, BackPlusFrontOnlyWithoutNufus)
{
    const SWords back = turkishBack(400, 400); // holds "ISLAM", no back keyword
    SWords withMahalle = plus(back, {wordAt(QStringLiteral("MAHALLE"), 150, 150)});
    const double front = FindAnchor(tables.front(), withMahalle).score;
    const double alone = FindAnchor(tables.back(), withMahalle).score;
    ASSERT_GT(front, 0.0);

    DocumentDecision d = decide(withMahalle);
    EXPECT_TRUE(d.backWords);
    EXPECT_FALSE(d.nufus);
    EXPECT_DOUBLE_EQ(d.back, alone + front);
    // The reported score is a single table's, never the sum.
    EXPECT_DOUBLE_EQ(d.best, std::max({d.pass, d.ger, d.bel, front, alone}));

    const SWords both = plus(withMahalle, {wordAt(QStringLiteral("NÜFUS CÜZDANI"), 150, 100, 60)});
    d = decide(both);
    EXPECT_TRUE(d.nufus);
    EXPECT_DOUBLE_EQ(d.back, FindAnchor(tables.back(), both).score);
}

TEST_F(DocumentDecisionTest, MinimumComparisonsAreStrictWhereWritten)
{
    // A zone scoring exactly the minimum is not machine-readable (min ≥ best).
    const DocumentDecision pass = decide(passportPage(), 1.0);
    EXPECT_DOUBLE_EQ(pass.best, 1.0);
    EXPECT_FALSE(DocumentDecision::isZone(pass.branch));
    // A front scoring exactly the minimum is not read as a front by its
    // table; without its title (an identity number whose check digits hold
    // makes it Turkish) it is no front then.
    const SWords titled = turkishFront(420, 310);
    SWords front = titled.mid(1);
    front[0].text = QStringLiteral("10000000146");
    const double score = decide(front).front;
    EXPECT_NE(decide(front, score).branch, Branch::TurkishFront);
    EXPECT_EQ(decide(front, score - 1e-9).branch, Branch::TurkishFront);
    // Its title names the front whatever the table scores.
    EXPECT_EQ(decide(titled, decide(titled).front).branch, Branch::TurkishFront);
}

TEST_F(DocumentDecisionTest, EmptyListScoresZeroEverywhere)
{
    const DocumentDecision d = decide(SWords());
    EXPECT_EQ(d.branch, Branch::Unknown);
    EXPECT_DOUBLE_EQ(d.best, 0.0);
    EXPECT_FALSE(d.nufus);
    EXPECT_FALSE(d.backWords);
}

TEST_F(DocumentDecisionTest, TodaysGermanCardTakesTheThreeLineLayout)
{
    // Its zone opens with "IDD<<" as the old card's does, on a line of 30.
    const SWords words = {zoneLine(QStringLiteral("IDD<<L01X00T471<<<<<<<<<<<<<<<"), 400),
                          zoneLine(QStringLiteral("8308126F3107313D<<<<<<<<<<<<<6"), 422),
                          zoneLine(QStringLiteral("MUSTERMANN<<ERIKA<<<<<<<<<<<<<"), 444)};
    const DocumentDecision d = decide(words, 0.65);
    EXPECT_EQ(d.branch, Branch::Belgian);
    EXPECT_GT(d.bel, 10.0);
    EXPECT_LT(d.ger, 10.0);
}

// A desk capture loses the old card's marks and captions: the title read
// loosely, or the back's values alone (a blood group, a reason of issue,
// registry numbers with leading zeros), still name the side, wherever the
// words lie. A foreign card's words do not.
TEST_F(DocumentDecisionTest, CapturedOldCardIsKnownByItsWordsLooselyRead)
{
    const auto page = [](std::initializer_list<const char *> texts) {
        SWords words;
        int y = 40;
        for (const char *t : texts)
            words.append(wordAt(QString::fromUtf8(t), 200, y += 37, 40, 5));
        return words;
    };
    struct Case {
        const char *name;
        SWords words;
        Branch branch;
    };
    const Case cases[] = {
        {"title without marks, broken",
         page({"TURKİYE CUMMURNİYETİ NUFUS CUZJDAN", "U97", "BOZKURT", "AYŞE"}),
         Branch::TurkishFront},
        {"title cut in two words",
         page({"TÜRKİYE CUMHURİYETİ NÜFUS", "CÜZDANI", "E67", "ÇELİK", "GÖKHAN"}),
         Branch::TurkishFront},
        {"back by its values",
         page({"B Rh-", "KADIKÖY", "KOŞUYOLU", "0528", "00169", "YENİLEME", "30.08.2002"}),
         Branch::TurkishBack},
        {"back by registry numbers and reason",
         page({"KOCAELİ", "ÇAMLIK", "0403", "00374", "MURATPAŞA", "KAYIP", "15.07.1969"}),
         Branch::TurkishBack},
        {"foreign card",
         page({"REPUBLIK ÖSTERREICH", "PERSONALAUSWEIS", "MUSTERMANN", "0403", "12.08.1980"}),
         Branch::Unknown},
    };
    for (const Case &c : cases)
        EXPECT_EQ(decide(c.words).branch, c.branch) << c.name;
}
