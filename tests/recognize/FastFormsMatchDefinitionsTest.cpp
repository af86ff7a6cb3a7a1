// The anchor search, the pattern distance and the alignment run in forms
// that avoid repeated work; here they are compared with plain transcriptions
// of their definitions on many random inputs, ties included.

#include "recognize/Aligner.h"
#include "recognize/AnchorSearch.h"
#include "recognize/FieldTables.h"
#include "recognize/Patterns.h"
#include "ReferenceDefinitions.h"
#include "recognize/Score.h"

#include <gtest/gtest.h>

#include <random>

namespace {

class RandomInputs
{
public:
    explicit RandomInputs(unsigned seed) : m_rng(seed) {}

    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_rng); }

    QString text(int maxLength, const QString &alphabet)
    {
        QString t;
        const int n = between(0, maxLength);
        for (int i = 0; i < n; ++i)
            t.append(alphabet[between(0, int(alphabet.size()) - 1)]);
        return t;
    }

    Pattern pattern()
    {
        if (chance(0.3))
            return Pattern::dynamic(between(0, 63));
        Pattern p;
        p.patternType = TPatternType::StaticPattern;
        p.spLength = between(0, Pattern::MaxLength);
        // Few distinct masks make equal scores, and so ties, common.
        for (int i = 0; i < p.spLength; ++i)
            p.spMasks[i] = chance(0.2) ? between(0, 63) : (1 << between(0, 5));
        return p;
    }

    std::mt19937 &engine() { return m_rng; }

private:
    std::mt19937 m_rng;
};

const QString kPatternAlphabet = QStringLiteral("0123456789azAZ.< <_/Çİ");
const QString kZoneAlphabet = QStringLiteral("0189AKZ<<<< _aÇ");

} // namespace

TEST(FastForms, PatternDistanceEqualsTheFullTable)
{
    RandomInputs in(20260301);
    for (int round = 0; round < 4000; ++round) {
        const Pattern p = in.pattern();
        const QString t = in.text(70, kPatternAlphabet);
        ASSERT_EQ(PatternDistance(p, t), Reference::PatternDistance(p, t)) << t.toStdString();
        ASSERT_EQ(PatternScore(p, t), Reference::PatternScore(p, t)) << t.toStdString();
    }
    // Every real pattern against texts shaped like its own fields.
    const Pattern *real[] = {&Patterns::ptDate(),  &Patterns::ptTCNo(),  &Patterns::ptSeri(),
                             &Patterns::ptPass1(), &Patterns::ptPass2(), &Patterns::ptGer2(),
                             &Patterns::ptBel1(),  &Patterns::ptBel3(),  &Patterns::ptKan()};
    for (const Pattern *p : real)
        for (int round = 0; round < 300; ++round) {
            const QString t = in.text(50, kZoneAlphabet);
            ASSERT_EQ(PatternDistance(*p, t), Reference::PatternDistance(*p, t)) << t.toStdString();
        }
}

TEST(FastForms, FindAnchorEqualsTheDefinition)
{
    RandomInputs in(77);
    std::vector<Pattern> patterns;
    for (int i = 0; i < 12; ++i)
        patterns.push_back(in.pattern());
    patterns.push_back(Patterns::ptName());
    patterns.push_back(Patterns::ptDate());
    int roundsWithTies = 0;
    for (int round = 0; round < 600; ++round) {
        SScanInfos table;
        const int rows = in.between(0, 7);
        for (int r = 0; r < rows; ++r)
            AddScanInfo(table, in.between(-40, 40), in.between(-40, 40),
                        patterns[size_t(in.between(0, int(patterns.size()) - 1))],
                        QStringLiteral("EDIT_NULL"));
        // Small coordinates crowd words together; repeated and copied words
        // give many equal sums, so the tie order is exercised too.
        SWords words;
        const int count = in.between(0, 10);
        for (int k = 0; k < count; ++k) {
            if (!words.isEmpty() && in.chance(0.3)) {
                SWord copy = words[in.between(0, int(words.size()) - 1)];
                if (in.chance(0.5)) {
                    const int sx = in.between(-50, 50), sy = in.between(-50, 50);
                    copy.x1 += sx, copy.x2 += sx, copy.y1 += sy, copy.y2 += sy;
                }
                words.append(copy);
                continue;
            }
            // Now and then a word far off or very tall, so the dy bands of
            // the search grow wide and many.
            const int spread = round % 5 == 0 ? 300000 : 60;
            const int x = in.between(-60, 60), y = in.between(-spread, spread);
            const int height = in.chance(0.1) ? in.between(0, 5000) : in.between(-3, 20);
            words.append(
                SWord{in.text(8, kPatternAlphabet), x, y, x + in.between(-3, 30), y + height});
        }
        const AnchorResult fast = FindAnchor(table, words);
        int sharingBest = 0;
        const AnchorResult slow = Reference::FindAnchor(table, words, &sharingBest);
        ASSERT_EQ(fast.score, slow.score) << "round " << round;
        ASSERT_EQ(fast.word, slow.word) << "round " << round;
        ASSERT_EQ(fast.row, slow.row) << "round " << round;
        if (sharingBest > 1)
            ++roundsWithTies;
    }
    // The inputs must really put the tie order to the test.
    EXPECT_GT(roundsWithTies, 100);
}

TEST(FastForms, FindAnchorEqualsTheDefinitionOnTheRealTables)
{
    RandomInputs in(4242);
    const FieldTables tables;
    const SScanInfos *all[] = {&tables.front(), &tables.back(), &tables.pass(), &tables.ger(),
                               &tables.bel()};
    const QString alphabet = QStringLiteral("0123456789ABCKMZ<<<. .");
    for (int round = 0; round < 60; ++round) {
        SWords words;
        const int count = in.between(1, 14);
        for (int k = 0; k < count; ++k) {
            const int x = in.between(0, 300), y = in.between(0, 300);
            words.append(
                SWord{in.text(16, alphabet), x, y, x + in.between(5, 80), y + in.between(5, 20)});
        }
        for (const SScanInfos *t : all) {
            const AnchorResult fast = FindAnchor(*t, words);
            const AnchorResult slow = Reference::FindAnchor(*t, words);
            ASSERT_EQ(fast.score, slow.score) << "round " << round;
            ASSERT_EQ(fast.word, slow.word) << "round " << round;
            ASSERT_EQ(fast.row, slow.row) << "round " << round;
        }
    }
}

TEST(FastForms, AlignToTemplateEqualsTheDefinition)
{
    RandomInputs in(9303);
    const QString letters = QStringLiteral("ABCDEFG");
    const QString odd = QStringLiteral("ABCDEFG_H@");
    for (int round = 0; round < 5000; ++round) {
        const QString tpl = in.text(44, round % 10 == 0 ? odd : letters);
        const QString text = in.text(50, kZoneAlphabet);
        ASSERT_EQ(AlignToTemplate(tpl, text), Reference::AlignToTemplate(tpl, text))
            << tpl.toStdString() << " | " << text.toStdString();
    }
    // Real zone lines with characters lost, doubled or garbled.
    const std::pair<QString, QString> lines[] = {
        {MrzTemplates::tplPass1, QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<")},
        {MrzTemplates::tplPass2, QStringLiteral("L898902C36UTO7408122F1204159ZE184226B<<<<<10")},
        {MrzTemplates::tplGer2, QStringLiteral("1220001297D<<6408125<1010315<<<<<<<4")},
        {MrzTemplates::tplBel2, QStringLiteral("5808175F1004027COD<<<<<<<<<<<7")},
    };
    for (const auto &[tpl, line] : lines)
        for (int round = 0; round < 500; ++round) {
            QString text = line;
            const int edits = in.between(0, 4);
            for (int e = 0; e < edits && !text.isEmpty(); ++e) {
                const int at = in.between(0, int(text.size()) - 1);
                const QChar c = kZoneAlphabet[in.between(0, int(kZoneAlphabet.size()) - 1)];
                switch (in.between(0, 2)) {
                case 0:
                    text.remove(at, 1);
                    break;
                case 1:
                    text.insert(at, c);
                    break;
                default:
                    text[at] = c;
                    break;
                }
            }
            ASSERT_EQ(AlignToTemplate(tpl, text), Reference::AlignToTemplate(tpl, text))
                << text.toStdString();
        }
}
