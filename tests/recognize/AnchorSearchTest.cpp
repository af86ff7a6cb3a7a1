#include "recognize/AnchorSearch.h"
#include "recognize/FieldTables.h"
#include "core/IdentityForm.h"
#include "recognize/Patterns.h"
#include "recognize/Score.h"
#include "TestWords.h"

#include <gtest/gtest.h>

namespace {

const QString kTcno = QStringLiteral("EDIT_TCNO");
const QString kSoyadi = QStringLiteral("EDIT_SOYADI");
const QString kAdi = QStringLiteral("EDIT_ADI");

// A Turkish card front laid out as its table says, its first row at (ox, oy).
SWords frontCard(int ox, int oy)
{
    return {
        wordAt(QStringLiteral("12345678901"), ox + 0, oy + 0, 40),
        wordAt(QStringLiteral("YILMAZ"), ox + 6, oy + 42),
        wordAt(QStringLiteral("MEHMET"), ox + 6, oy + 82),
        wordAt(QStringLiteral("HASAN"), ox + 6, oy + 122),
        wordAt(QStringLiteral("AYSE"), ox + 6, oy + 164),
        wordAt(QStringLiteral("ANKARA"), ox - 90, oy + 203),
        wordAt(QStringLiteral("01.02.1990"), ox + 102, oy + 203, 30),
        wordAt(QStringLiteral("A12"), ox - 33, oy - 39, 10),
        wordAt(QStringLiteral("34567"), ox + 130, oy - 39, 15),
    };
}

} // namespace

TEST(FindAnchor, EmptyTableOrWordsScoreZeroAtTheOrigin)
{
    const FieldTables tables;
    const SWords words = frontCard(400, 300);
    EXPECT_EQ(FindAnchor(SScanInfos(), words), (AnchorResult{0, 0, 0}));
    EXPECT_EQ(FindAnchor(tables.front(), SWords()), (AnchorResult{0, 0, 0}));

    IdentityForm form;
    form.setText(kTcno, QStringLiteral("keep"));
    ScanAndPlace(tables.front(), SWords(), form);
    ScanAndPlace(SScanInfos(), words, form);
    EXPECT_EQ(form.text(kTcno), QStringLiteral("keep"));
}

TEST(FindAnchor, OneRowTableTakesTheBestSingleWord)
{
    SScanInfos table;
    AddScanInfo(table, 0, 0, Patterns::ptDate(), QStringLiteral("EDIT_DOGUMTARIHI"));
    const SWords words = {wordAt(QStringLiteral("12/05/1990"), 100, 100),
                          wordAt(QStringLiteral("12.05.1990"), 400, 100),
                          wordAt(QStringLiteral("AHMET"), 700, 100)};
    const AnchorResult r = FindAnchor(table, words);
    EXPECT_EQ(r, (AnchorResult{1.0, 1, 0}));
    IdentityForm form;
    PlaceFields(table, words, r.word, r.row, form);
    EXPECT_EQ(form.text(QStringLiteral("EDIT_DOGUMTARIHI")), QStringLiteral("12.05.1990"));
}

TEST(FindAnchor, GrownWindowBoundariesAreStrict)
{
    // Row 0 is anchored on a digit word at (0, 0); row 1's point is (100, 0).
    // A name word near row 1 counts only when it overlaps (100 ± 10, 0 ± 10)
    // strictly: touching the edge leaves it out.
    SScanInfos table;
    AddScanInfo(table, 0, 0, Patterns::ptTCNo(), kTcno);
    AddScanInfo(table, 100, 0, Patterns::ptName(), kSoyadi);
    struct Case {
        const char *what;
        SWord name;
        bool counts;
    };
    const Case cases[] = {
        {"x1 on the right edge", {QStringLiteral("AB"), 110, -5, 130, 5}, false},
        {"x1 just inside", {QStringLiteral("AB"), 109, -5, 130, 5}, true},
        {"x2 on the left edge", {QStringLiteral("AB"), 70, -5, 90, 5}, false},
        {"x2 just inside", {QStringLiteral("AB"), 70, -5, 91, 5}, true},
        {"y1 on the bottom edge", {QStringLiteral("AB"), 95, 10, 105, 30}, false},
        {"y1 just inside", {QStringLiteral("AB"), 95, 9, 105, 30}, true},
        {"y2 on the top edge", {QStringLiteral("AB"), 95, -30, 105, -10}, false},
        {"y2 just inside", {QStringLiteral("AB"), 95, -30, 105, -9}, true},
    };
    for (const Case &c : cases) {
        const SWords words = {SWord{QStringLiteral("12345678901"), -5, -5, 5, 5}, c.name};
        const AnchorResult r = FindAnchor(table, words);
        // Together both rows score 1 each; apart, the first hypothesis holds 1.
        EXPECT_DOUBLE_EQ(r.score, c.counts ? 1.0 : 0.5) << c.what;
        EXPECT_EQ(r.word, 0) << c.what;
        EXPECT_EQ(r.row, 0) << c.what;
        IdentityForm form;
        PlaceFields(table, words, r.word, r.row, form);
        EXPECT_EQ(form.text(kSoyadi), c.counts ? QStringLiteral("AB") : QString()) << c.what;
    }
}

TEST(FindAnchor, ShiftingEveryWordKeepsScoreAndPlacement)
{
    const FieldTables tables;
    SWords base = frontCard(300, 250);
    base.append(wordAt(QStringLiteral("TÜRKİYE CUMHURİYETİ"), 320, 120, 80));
    base.append(wordAt(QStringLiteral("NÜFUS CÜZDANI"), 330, 150, 60));
    const AnchorResult r0 = FindAnchor(tables.front(), base);
    EXPECT_DOUBLE_EQ(r0.score, 1.0);
    IdentityForm f0;
    PlaceFields(tables.front(), base, r0.word, r0.row, f0);

    const std::pair<int, int> shifts[] = {{1, 0}, {0, 1}, {37, -11}, {-99, 401}, {1200, 3}};
    for (const auto &[sx, sy] : shifts) {
        SWords moved = base;
        for (SWord &w : moved) {
            w.x1 += sx;
            w.x2 += sx;
            w.y1 += sy;
            w.y2 += sy;
        }
        const AnchorResult r = FindAnchor(tables.front(), moved);
        EXPECT_EQ(r, r0) << sx << "," << sy;
        IdentityForm f;
        ScanAndPlace(tables.front(), moved, f);
        for (const IdentityForm::Box &box : f0.boxes())
            EXPECT_EQ(f.text(box.name), box.text) << box.name.toStdString();
    }
}

TEST(FindAnchor, TiesKeepTheEarliestWordThenRow)
{
    // Two rows at the same point with the same pattern: every word scores
    // the same as either row, so the first word and the first row win.
    SScanInfos twin;
    AddScanInfo(twin, 0, 0, Patterns::ptName(), kSoyadi);
    AddScanInfo(twin, 0, 0, Patterns::ptName(), kAdi);
    const SWords same = {wordAt(QStringLiteral("ALİ"), 500, 500),
                         wordAt(QStringLiteral("ALİ"), 100, 100)};
    const AnchorResult r = FindAnchor(twin, same);
    EXPECT_EQ(r.word, 0);
    EXPECT_EQ(r.row, 0);
    EXPECT_NEAR(r.score, 2.0 * (2.0 / 3) * (2.0 / 3) / 2, 1e-12);

    // Two copies of a whole card: the copy listed first wins, at its first row.
    const FieldTables tables;
    SWords two = frontCard(1000, 1000) + frontCard(200, 200);
    const AnchorResult r2 = FindAnchor(tables.front(), two);
    EXPECT_EQ(r2.word, 0);
    EXPECT_EQ(r2.row, 0);
    std::swap_ranges(two.begin(), two.begin() + 9, two.begin() + 9);
    EXPECT_EQ(FindAnchor(tables.front(), two).word, 0);
}

TEST(PlaceFields, LastWordWinsAndAWordFillsEveryFieldItLiesOn)
{
    SScanInfos table;
    AddScanInfo(table, 0, 0, Patterns::ptName(), kSoyadi);
    AddScanInfo(table, 0, 40, Patterns::ptName(), kAdi);
    AddScanInfo(table, 0, 40, Patterns::ptName(), QStringLiteral("EDIT_BABAADI"));
    AddScanInfo(table, 0, 200, Patterns::ptName(), QStringLiteral("EDIT_ANAADI"));
    const SWords words = {wordAt(QStringLiteral("ANCHOR"), 50, 50),
                          wordAt(QStringLiteral("FIRST"), 50, 88),
                          wordAt(QStringLiteral("SECOND"), 50, 92)};
    IdentityForm form;
    form.setText(QStringLiteral("EDIT_ANAADI"), QStringLiteral("untouched"));
    PlaceFields(table, words, 0, 0, form);
    EXPECT_EQ(form.text(kSoyadi), QStringLiteral("ANCHOR"));
    EXPECT_EQ(form.text(kAdi), QStringLiteral("SECOND"));
    EXPECT_EQ(form.text(QStringLiteral("EDIT_BABAADI")), QStringLiteral("SECOND"));
    EXPECT_EQ(form.text(QStringLiteral("EDIT_ANAADI")), QStringLiteral("untouched"));
}

TEST(FindAnchor, ZoneTablesFindTheirLines)
{
    const FieldTables tables;
    const SWords words = {
        wordAt(QStringLiteral("REPUBLIKA HRVATSKA"), 300, 60, 100),
        SWord{QStringLiteral("P<HRVSPECIMEN<<SPECIMEN<<<<<<<<<<<<<<<<<<<<<"), 40, 400, 560, 416},
        SWord{QStringLiteral("0070070071HRV8212258F1407019<<<<<<<<<<<<<<06"), 40, 422, 560, 438},
    };
    const AnchorResult pass = FindAnchor(tables.pass(), words);
    EXPECT_DOUBLE_EQ(pass.score, 1.0);
    EXPECT_GT(pass.score, FindAnchor(tables.ger(), words).score);
    EXPECT_GT(pass.score, FindAnchor(tables.bel(), words).score);
    IdentityForm form;
    ScanAndPlace(tables.pass(), words, form);
    EXPECT_EQ(form.text(QStringLiteral("EDIT_PASS_LINE1")), words[1].text);
    EXPECT_EQ(form.text(QStringLiteral("EDIT_PASS_LINE2")), words[2].text);
}
