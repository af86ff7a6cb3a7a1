#pragma once

// Where a machine-readable zone (ICAO 9303) holds what: the character class
// of every position and the fields its check digits cover, for the three
// sizes: three lines of 30 (cards), two of 36 (cards, visas B) and two of 44
// (passports, visas A).

#include <string>
#include <vector>

/// What one position of a zone may hold; every class but Digit and
/// DocumentCode also "<".
enum class ZoneClass { Letter, Digit, DigitOrFiller, LetterOrDigit, Sex, DocumentCode };

/// A stretch of one line: positions [from, to).
struct ZoneSpan {
    int line = 0;
    int from = 0;
    int to = 0;
};

/// A check digit and the stretches it covers.
struct ZoneCheck {
    std::vector<ZoneSpan> covered;
    int line = 0;
    int position = 0;
    /// The check digit may be "<" when everything it covers is "<" (the
    /// personal number of a passport).
    bool fillerWhenEmpty = false;
    /// The composite digit over the whole zone.
    bool composite = false;
};

/// The layout of a zone of `lineCount` lines of `length` characters; a visa
/// (document code "V") has no composite digit. Unknown sizes give an empty
/// layout.
class ZoneLayout
{
public:
    ZoneLayout(int lineCount, int length, bool visa);

    bool isKnown() const { return !m_classes.empty(); }
    int lineCount() const { return m_lineCount; }
    int length() const { return m_length; }
    ZoneClass classAt(int line, int position) const;
    const std::vector<ZoneCheck> &checks() const { return m_checks; }

    /// True when `c` may stand at the position.
    bool allows(int line, int position, char c) const;
    /// True when the position holds an issuing state or a nationality.
    bool isStateCode(int line, int position) const;

private:
    int m_lineCount = 0;
    int m_length = 0;
    std::vector<std::vector<ZoneClass>> m_classes;
    std::vector<ZoneSpan> m_stateCodes;
    std::vector<ZoneCheck> m_checks;
};

/// The ICAO 9303 check digit of a field (weights 7, 3, 1; "<" counts 0).
int ZoneCheckDigit(const std::string &field);

/// True when the check holds on `lines`.
bool ZoneCheckHolds(const ZoneCheck &check, const std::vector<std::string> &lines);
