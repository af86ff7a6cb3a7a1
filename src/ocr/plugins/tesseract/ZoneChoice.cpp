#include "ocr/plugins/tesseract/ZoneChoice.h"

#include "ocr/plugins/tesseract/IcaoStateCodes.h"
#include "ocr/plugins/tesseract/ZoneLayout.h"

#include <algorithm>
#include <optional>
#include <set>

namespace {

// An alternative is worth trying when it fits nearly as well as the best.
constexpr float kAlternativeMargin = 0.12f;
// Two passing readings closer than this in lost fit are a tie.
constexpr float kClearMargin = 0.015f;
// Below this no character fits at all (a ruled-out position).
constexpr float kNoFit = -0.99f;
// Where letters and digits may both stand (document numbers, optional
// data), "0" is taken for an "O" that fits barely better: the two differ by
// a pixel or two of width in OCR-B, numbers hold far more noughts than
// O's, and a check digit cannot always tell them apart.
constexpr float kNoughtPreference = 0.12f;
// Among digits only, an "O" is a nought unless it fits this much better.
constexpr float kNoughtAmongDigits = 0.2f;
// The same holds, less strongly, for the other digits and their look-alike
// letters.
constexpr float kDigitPreference = 0.04f;
// A character that fits far better than any the position allows is taken
// as printed (a specimen's altered field, a misprint): the field is then
// wrong for its class, which its checks show, rather than made up.
constexpr float kOutOfClassMargin = 0.15f;
// A rival that fits within this much of the chosen character leaves the
// position unsure; unless a check digit rules the rival out, the field is
// marked for the clerk.
constexpr float kUnsureMargin = 0.05f;
// A state code from the list is taken when it fits, over its three
// positions, this little worse than the best letters.
constexpr float kStateCodeMargin = 0.2f;

char digitLookAlike(char letter)
{
    switch (letter) {
    case 'O':
        return '0';
    case 'I':
        return '1';
    case 'Z':
        return '2';
    case 'S':
        return '5';
    case 'G':
        return '6';
    case 'B':
        return '8';
    default:
        return 0;
    }
}

bool covers(const ZoneCheck &check, int line, int position)
{
    return std::any_of(check.covered.begin(), check.covered.end(), [&](const ZoneSpan &span) {
        return span.line == line && position >= span.from && position < span.to;
    });
}

struct Change {
    int line;
    int position;
    char to;
    float cost;
};

struct Candidate {
    std::vector<Change> changes;
    float cost = 0;
};

class Chooser
{
public:
    Chooser(const std::vector<std::vector<ZoneCellScores>> &cells, const ZoneLayout &layout)
        : m_cells(cells), m_layout(layout)
    {
    }

    ZoneChoice choose();

private:
    char bestAllowed(int line, int position) const;
    float scoreOf(int line, int position, char c) const
    {
        return m_cells[line][position].score[ZoneAlphabetIndex(c)];
    }
    std::vector<Change> alternativesAt(int line, int position) const;
    void settleStateCodes();
    std::optional<Candidate> settle(const ZoneCheck &check,
                                    const std::set<std::pair<int, int>> &open);
    bool holdsWith(const ZoneCheck &check, const std::vector<Change> &changes);

    void settleNoughtsAmongDigits();
    std::vector<std::string> doubts();
    std::optional<Change> closeRival(int line, int position) const;
    bool amongDigitsOnly(int line, int position) const;

    const std::vector<std::vector<ZoneCellScores>> &m_cells;
    const ZoneLayout &m_layout;
    std::vector<std::string> m_lines;
};

char Chooser::bestAllowed(int line, int position) const
{
    const ZoneCellScores &cell = m_cells[line][position];
    int best = -1, bestAny = 0;
    for (int i = 0; i < static_cast<int>(kZoneAlphabet.size()); ++i) {
        if (cell.score[i] > cell.score[bestAny])
            bestAny = i;
        if (cell.score[i] > kNoFit &&
            (!m_layout.isKnown() || m_layout.allows(line, position, kZoneAlphabet[i])) &&
            (best < 0 || cell.score[i] > cell.score[best]))
            best = i;
    }
    if (best < 0 || cell.score[best] < cell.score[bestAny] - kOutOfClassMargin)
        return kZoneAlphabet[bestAny];
    const char chosen = kZoneAlphabet[best];
    if (m_layout.isKnown() && m_layout.classAt(line, position) == ZoneClass::LetterOrDigit) {
        const char digit = digitLookAlike(chosen);
        const float margin = chosen == 'O' ? kNoughtPreference : kDigitPreference;
        if (digit && cell.score[ZoneAlphabetIndex(digit)] >= cell.score[best] - margin)
            return digit;
    }
    return chosen;
}

// The state codes take the listed code that fits best when the letters read
// are no code and that one fits nearly as well.
void Chooser::settleStateCodes()
{
    for (int line = 0; line < m_layout.lineCount(); ++line)
        for (int from = 0; from + 3 <= m_layout.length(); ++from) {
            if (!m_layout.isStateCode(line, from) ||
                (from > 0 && m_layout.isStateCode(line, from - 1)))
                continue;
            std::string read = m_lines[line].substr(from, 3);
            // Printed out of its class as a whole (an altered specimen's
            // digits): kept as printed, for the checks to show.
            std::string printed;
            float printedFit = 0, readFitNow = 0;
            for (int k = 0; k < 3; ++k) {
                const ZoneCellScores &cell = m_cells[line][from + k];
                const int best = static_cast<int>(
                    std::max_element(cell.score.begin(), cell.score.end()) - cell.score.begin());
                printed += kZoneAlphabet[best];
                printedFit += cell.score[best];
                readFitNow += scoreOf(line, from + k, read[k]);
            }
            if (printed != read && printedFit > readFitNow + kOutOfClassMargin * 2) {
                m_lines[line].replace(from, 3, printed);
                continue;
            }
            if (IsIcaoStateCode(read))
                continue;
            float readFit = 0;
            for (int k = 0; k < 3; ++k)
                readFit += scoreOf(line, from + k, read[k]);
            std::string_view bestCode;
            float bestFit = -10;
            for (const std::string_view code : IcaoStateCodes()) {
                float fit = 0;
                for (int k = 0; k < 3; ++k)
                    fit += scoreOf(line, from + k, code[k]);
                if (fit > bestFit) {
                    bestFit = fit;
                    bestCode = code;
                }
            }
            if (bestFit >= readFit - kStateCodeMargin)
                m_lines[line].replace(from, 3, bestCode);
        }
}

std::vector<Change> Chooser::alternativesAt(int line, int position) const
{
    std::vector<Change> result;
    const char current = m_lines[line][position];
    const float best = scoreOf(line, position, current);
    for (int i = 0; i < static_cast<int>(kZoneAlphabet.size()); ++i) {
        const char c = kZoneAlphabet[i];
        const float s = m_cells[line][position].score[i];
        if (c != current && s > kNoFit && s >= best - kAlternativeMargin &&
            m_layout.allows(line, position, c))
            result.push_back({line, position, c, best - s});
    }
    return result;
}

bool Chooser::holdsWith(const ZoneCheck &check, const std::vector<Change> &changes)
{
    std::vector<char> before;
    for (const Change &c : changes) {
        before.push_back(m_lines[c.line][c.position]);
        m_lines[c.line][c.position] = c.to;
    }
    const bool holds = ZoneCheckHolds(check, m_lines);
    for (std::size_t i = changes.size(); i-- > 0;)
        m_lines[changes[i].line][changes[i].position] = before[i];
    return holds;
}

// The cheapest change of one position, or else of two, among `open`
// positions that makes the check hold; nothing when none does or two are
// about as cheap.
std::optional<Candidate> Chooser::settle(const ZoneCheck &check,
                                         const std::set<std::pair<int, int>> &open)
{
    std::vector<std::vector<Change>> alternatives;
    for (const auto &[line, position] : open)
        alternatives.push_back(alternativesAt(line, position));
    for (int size = 1; size <= 2; ++size) {
        std::vector<Candidate> passing;
        for (std::size_t a = 0; a < alternatives.size(); ++a) {
            for (const Change &first : alternatives[a]) {
                if (size == 1) {
                    if (holdsWith(check, {first}))
                        passing.push_back({{first}, first.cost});
                    continue;
                }
                for (std::size_t b = a + 1; b < alternatives.size(); ++b)
                    for (const Change &second : alternatives[b])
                        if (holdsWith(check, {first, second}))
                            passing.push_back({{first, second}, first.cost + second.cost});
            }
        }
        if (passing.empty())
            continue;
        std::sort(passing.begin(), passing.end(),
                  [](const Candidate &x, const Candidate &y) { return x.cost < y.cost; });
        if (passing.size() > 1 && passing[1].cost - passing[0].cost < kClearMargin)
            return std::nullopt;
        return passing.front();
    }
    return std::nullopt;
}

// Where letters and digits may both stand, an "O" among digits only (an
// optional personal number, a number of digits) is a nought unless it fits
// far better: a blurred print rounds its noughts more than any preference
// for one character can allow.
void Chooser::settleNoughtsAmongDigits()
{
    for (int line = 0; line < static_cast<int>(m_lines.size()); ++line) {
        const int length = static_cast<int>(m_lines[line].size());
        for (int from = 0; from < length;) {
            int to = from;
            while (to < length && m_layout.classAt(line, to) == ZoneClass::LetterOrDigit)
                ++to;
            if (to == from) {
                ++from;
                continue;
            }
            const std::string run = m_lines[line].substr(from, to - from);
            const auto digits =
                std::count_if(run.begin(), run.end(), [](char c) { return c >= '0' && c <= '9'; });
            const auto noughtLike = std::count(run.begin(), run.end(), 'O');
            const auto fillers = std::count(run.begin(), run.end(), '<');
            if (noughtLike > 0 && digits >= 3 &&
                digits + noughtLike + fillers == static_cast<long>(run.size()))
                for (int k = from; k < to; ++k)
                    if (m_lines[line][k] == 'O' &&
                        scoreOf(line, k, '0') >= scoreOf(line, k, 'O') - kNoughtAmongDigits)
                        m_lines[line][k] = '0';
            from = to;
        }
    }
}

// True when the position lies in a run of letter-or-digit places that holds
// digits (three or more) and fillers only: a letter there is no reading.
bool Chooser::amongDigitsOnly(int line, int position) const
{
    if (!m_layout.isKnown() || m_layout.classAt(line, position) != ZoneClass::LetterOrDigit)
        return false;
    const std::string &text = m_lines[line];
    int from = position, to = position;
    while (from > 0 && m_layout.classAt(line, from - 1) == ZoneClass::LetterOrDigit)
        --from;
    while (to < static_cast<int>(text.size()) &&
           m_layout.classAt(line, to) == ZoneClass::LetterOrDigit)
        ++to;
    int digits = 0;
    for (int k = from; k < to; ++k) {
        if (text[k] >= '0' && text[k] <= '9')
            ++digits;
        else if (text[k] != '<')
            return false;
    }
    return digits >= 3;
}

// The closest rival of the character chosen at a position, when it fits
// nearly as well; fillers are no rival (a missing or extra "<" shifts what
// follows, which the checks see).
std::optional<Change> Chooser::closeRival(int line, int position) const
{
    const char current = m_lines[line][position];
    if (current == '<' || ZoneAlphabetIndex(current) < 0)
        return std::nullopt;
    const float fit = scoreOf(line, position, current);
    const bool digitsOnly = amongDigitsOnly(line, position);
    std::optional<Change> rival;
    for (int i = 0; i < static_cast<int>(kZoneAlphabet.size()); ++i) {
        const char c = kZoneAlphabet[i];
        const float s = m_cells[line][position].score[i];
        if (c == current || c == '<' || s <= kNoFit || s < fit - kUnsureMargin ||
            (digitsOnly && (c < '0' || c > '9')) ||
            (m_layout.isKnown() && !m_layout.allows(line, position, c)))
            continue;
        if (!rival || fit - s < rival->cost)
            rival = Change{line, position, c, fit - s};
    }
    return rival;
}

// Positions whose rival the check digits cannot rule out: one that still
// passes its field's check in place of the chosen character (S and 8 differ
// by 20, a multiple of ten, at every weight), two that pass together (an
// "O" for a "0" beside a "7" for a "Z"), and any under no check at all
// (names, codes). A field whose check fails is marked anyway.
std::vector<std::string> Chooser::doubts()
{
    std::vector<std::string> result;
    std::vector<Change> rivals;
    for (std::size_t line = 0; line < m_lines.size(); ++line) {
        result.emplace_back(m_lines[line].size(), ' ');
        for (std::size_t k = 0; k < m_lines[line].size(); ++k)
            if (const auto rival = closeRival(static_cast<int>(line), static_cast<int>(k)))
                rivals.push_back(*rival);
    }
    const auto note = [&result](const Change &c) { result[c.line][c.position] = c.to; };
    for (const Change &rival : rivals) {
        // A field's own digit answers for it; the composite only for what
        // no other digit covers.
        std::vector<const ZoneCheck *> answering;
        for (const bool composite : {false, true}) {
            for (const ZoneCheck &check : m_layout.checks())
                if (check.composite == composite &&
                    (covers(check, rival.line, rival.position) ||
                     (check.line == rival.line && check.position == rival.position)))
                    answering.push_back(&check);
            if (!answering.empty())
                break;
        }
        if (answering.empty())
            note(rival);
        for (const ZoneCheck *check : answering) {
            if (!ZoneCheckHolds(*check, m_lines))
                continue;
            bool passes = holdsWith(*check, {rival});
            for (const Change &other : rivals)
                if (!passes && (other.line != rival.line || other.position != rival.position) &&
                    covers(*check, other.line, other.position))
                    passes = holdsWith(*check, {rival, other});
            if (passes)
                note(rival);
        }
    }
    return result;
}

ZoneChoice Chooser::choose()
{
    ZoneChoice choice;
    for (std::size_t line = 0; line < m_cells.size(); ++line) {
        m_lines.emplace_back();
        for (std::size_t k = 0; k < m_cells[line].size(); ++k)
            m_lines.back() += bestAllowed(static_cast<int>(line), static_cast<int>(k));
    }
    if (m_layout.isKnown()) {
        settleNoughtsAmongDigits();
        settleStateCodes();
        // Positions under a check digit of their own are settled by it; the
        // composite digit may change only what no other digit covers.
        std::set<std::pair<int, int>> ownCheck;
        for (const ZoneCheck &check : m_layout.checks())
            if (!check.composite) {
                for (const ZoneSpan &span : check.covered)
                    for (int k = span.from; k < span.to; ++k)
                        ownCheck.insert({span.line, k});
                ownCheck.insert({check.line, check.position});
            }
        for (const ZoneCheck &check : m_layout.checks()) {
            ++choice.checkCount;
            if (ZoneCheckHolds(check, m_lines)) {
                ++choice.checksPassed;
                continue;
            }
            std::set<std::pair<int, int>> open;
            for (const ZoneSpan &span : check.covered)
                for (int k = span.from; k < span.to; ++k)
                    if (!check.composite || !ownCheck.count({span.line, k}))
                        open.insert({span.line, k});
            open.insert({check.line, check.position});
            if (const std::optional<Candidate> settled = settle(check, open)) {
                for (const Change &c : settled->changes)
                    m_lines[c.line][c.position] = c.to;
                choice.changes += static_cast<int>(settled->changes.size());
                ++choice.checksPassed;
            }
        }
    }
    for (std::size_t line = 0; line < m_lines.size(); ++line) {
        choice.confidence.emplace_back();
        for (std::size_t k = 0; k < m_lines[line].size(); ++k) {
            const int index = ZoneAlphabetIndex(m_lines[line][k]);
            const float s = index < 0 ? -1.0f : m_cells[line][k].sureness(index);
            choice.confidence.back().push_back(std::clamp(s, 0.0f, 1.0f) * 100.0f);
        }
    }
    choice.doubts = doubts();
    choice.lines = m_lines;
    return choice;
}

} // namespace

int ZoneAlphabetIndex(char c)
{
    const std::size_t i = kZoneAlphabet.find(c);
    return i == std::string_view::npos ? -1 : static_cast<int>(i);
}

ZoneChoice ChooseZoneReading(const std::vector<std::vector<ZoneCellScores>> &cells)
{
    int length = cells.empty() ? 0 : static_cast<int>(cells.front().size());
    for (const auto &line : cells)
        if (static_cast<int>(line.size()) != length)
            length = -1;
    const int lineCount = static_cast<int>(cells.size());
    // A visa's document code is "V"; its zone has no composite digit.
    bool visa = false;
    if (length > 0) {
        const ZoneCellScores &first = cells.front().front();
        const auto best = std::max_element(first.score.begin(), first.score.end());
        visa = kZoneAlphabet[best - first.score.begin()] == 'V';
    }
    const ZoneLayout layout(lineCount, length, visa);
    return Chooser(cells, layout).choose();
}
