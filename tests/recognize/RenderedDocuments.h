#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Documents drawn at 300 dpi the way the recognisers expect them: zone lines
// in OCR-B at the zone's pitch, and the Turkish card's values centred on the
// points of its field table (1/150 inch = 2 pixels).
namespace RenderedDocuments {

QImage zonePage(const QString &header, const QStringList &lines, bool card);

struct TurkishFront {
    QString tcno, surname, givenName, father, mother, birthPlace, birthDate, series, serialNo;
};
QImage turkishFront(const TurkishFront &card);

struct TurkishBack {
    QString province, district, quarter, volume, familyNo, rowNo, marital, blood;
};
QImage turkishBack(const TurkishBack &card);

// The new card's front at 300 dpi (1011 × 638 pixels), each value in
// capitals under its small bilingual label, the card's own layout.
struct ChipFront {
    QString tcno, surname, givenName, birthDate, sex, documentNo, expiry;
};
QImage chipFront(const ChipFront &card);

// `card` photographed on a brown, grained desk: shrunk by `scale`, turned by
// `degrees`, the photograph tagged as 72 dpi, as cameras tag them.
QImage onDesk(const QImage &card, double scale, double degrees);

} // namespace RenderedDocuments
