#include "recognize/OldFrontColumn.h"

#include "recognize/CardValueShapes.h"
#include "recognize/ChipFrontColumn.h"
#include "recognize/FieldRepair.h"
#include "recognize/LabelledValue.h"
#include "recognize/LooseLabel.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The names' rows between the identity number and the foot row.
constexpr int kNameRows = 4;
// The foot row stands this many rows below the identity number.
constexpr int kFootRow = kNameRows + 1;

int heightOf(const SWord &w)
{
    return qMax(1, w.y2 - w.y1);
}

int middleOf(const SWord &w)
{
    return (w.y1 + w.y2) / 2;
}

// The old card's captions as the page reading may leave them ("BAAADI",
// "DOĞUM VERİ"): never a value.
bool caption(const QString &text)
{
    const QString folded = LooseLabel::folded(text);
    for (const char *label : {"SOYADI", "ADI", "BABA ADI", "ANA ADI", "DOGUM YERI", "DOGUM TARIHI",
                              "KIMLIK NO", "SERI", "NUFUS", "CUMHURIYETI"}) {
        const QString l = QString::fromLatin1(label);
        qsizetype length = 0;
        // One letter more wrong than a label search allows: a caption
        // taken for a name is a wrong value, a name lost is only empty.
        if (LooseLabel::find(folded, l, &length, LooseLabel::allowedEdits(l.size()) + 1) == 0 &&
            length + 2 >= folded.size())
            return true;
    }
    return false;
}

// Captions print smaller than values: a word much lower than the
// identity number is a caption's remains.
bool valueSized(const SWord &w, const SWord &identity)
{
    return 10 * heightOf(w) >= 6 * heightOf(identity);
}

bool nameValue(const SWord &w, const SWord &identity)
{
    return ChipFrontColumn::nameShape(w.text.trimmed()) && !LabelledValue::isLabel(w) &&
           !caption(w.text) && valueSized(w, identity);
}

} // namespace

OldFrontColumn::OldFrontColumn(const SWords &page)
{
    const SWord *identity = nullptr;
    for (const SWord &w : page)
        if (CardValueShapes::identityNumberShape(w.text)) {
            identity = &w;
            break;
        }
    if (!identity)
        return;
    m_identity = identity->text.trimmed();
    // The birth date: the first date below the identity number.
    const SWord *date = nullptr;
    for (const SWord &w : page)
        if (w.y1 > identity->y2 && CardValueShapes::dateOf(w.text).isValid() &&
            (!date || w.y1 < date->y1))
            date = &w;
    if (date)
        m_date = date->text.trimmed();
    readNames(page, *identity, date);
    readTop(page, *identity);
}

void OldFrontColumn::readNames(const SWords &words, const SWord &identity, const SWord *date)
{
    const int h = heightOf(identity);
    QList<const SWord *> below;
    for (const SWord &w : words)
        if (w.y1 > identity.y2 && (!date || w.y1 < date->y2) && nameValue(w, identity))
            below.append(&w);
    std::sort(below.begin(), below.end(), [](auto a, auto b) { return a->y1 < b->y1; });
    // The rows are evenly apart: each value's row is told by its distance
    // from the identity number, so a name lost moves no other. The pitch
    // is the foot row's distance shared out, else the middle gap between
    // rows read.
    double pitch = 0;
    if (date) {
        pitch = double(middleOf(*date) - middleOf(identity)) / kFootRow;
    } else {
        QList<int> gaps;
        int previous = middleOf(identity);
        for (const SWord *w : below) {
            if (middleOf(*w) - previous >= 2 * h)
                gaps.append(middleOf(*w) - previous);
            previous = middleOf(*w);
        }
        std::sort(gaps.begin(), gaps.end());
        pitch = gaps.isEmpty() ? 0 : gaps[gaps.size() / 2];
    }
    // Rows stand apart by their own height and the caption above each:
    // a pitch below one and a half heights is no row spacing.
    if (2 * pitch < 3 * h)
        return;
    for (const SWord *w : below) {
        const double at = (middleOf(*w) - middleOf(identity)) / pitch;
        const int row = int(std::lround(at));
        if (row < 1 || row > kFootRow || std::abs(at - row) > 0.3)
            continue;
        // The names stand in the identity number's column, give or take
        // two letter heights; the birthplace opens the foot row.
        const bool inColumn = w->x1 < identity.x2 + 2 * h && w->x2 > identity.x1 - 2 * h;
        if (row <= kNameRows && inColumn && m_names[row - 1].isEmpty())
            m_names[row - 1] = w->text.trimmed();
        else if (row == kFootRow && m_place.isEmpty() && (!date || w->x2 < date->x1))
            m_place = w->text.trimmed();
    }
}

void OldFrontColumn::readTop(const SWords &words, const SWord &identity)
{
    // The series, a capital and two digits, and its five-digit number, on
    // the row above the identity number.
    static const QRegularExpression series(QStringLiteral("^[A-Z][0-9OIlSBZ]{2}$"));
    const int h = heightOf(identity);
    for (const SWord &w : words) {
        if (w.y2 > identity.y1 || identity.y1 - w.y2 > 4 * h)
            continue;
        const QString text = w.text.trimmed();
        if (m_series.isEmpty() && series.match(text).hasMatch())
            m_series = text;
        const QString digits = FieldRepair::OcrDigitFix(text);
        if (m_serial.isEmpty() && digits.size() == 5 && FieldRepair::AllDigits(digits))
            m_serial = digits;
    }
}
