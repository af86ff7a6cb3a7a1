#pragma once

#include "ocr/SWord.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

class OcrDocument;
class OcrEngine;
class OcrParagraph;

// Turning an image file into the word list.
//
// Coordinates are in 1/150 inch from the image's top-left corner: a pixel
// coordinate c becomes round(c * 150 / scanResolution), halves to even. A
// scan resolution of 0 is taken as 150 and written back to the caller's value.
//
// Nothing here touches widgets: the texts for the Debug page ("MPtext" and
// "Memo1") come back as data, so the window and vesikon-cli show the same.

/// What one recognition gives besides the words.
struct OcrOutcome {
    /// Rotation code of the first page: 0 upright or unknown, 1 and 2 the
    /// quarter turns, 3 upside down. TurnUpright() applies it.
    int rotationCode = 0;
    /// The document's recognised text, for "MPtext".
    QString plainText;
    /// The listing of the whole word list, for "Memo1"; none when nothing was
    /// recognised (the list is unchanged then and "Memo1" keeps its text).
    std::optional<QString> listing;
    /// OcrPage::zoneDoubts of the first page, a string per zone line.
    QStringList zoneDoubts;
    /// OcrPage::pageRead of the first page: false when its zone alone was read.
    bool pageRead = true;
};

/// The profile "Hassas Oku" chooses: the accurate one when checked, else the fast one.
QString ProfileFor(bool accurate, const QString &accurateProfile, const QString &fastProfile);

/// Recognises the image file `imagePath` with `profile` and appends its words,
/// ordered and joined into phrases, to `words` (normally empty).
///
/// Raises EException when `engine` is null (no engine loaded) and with the
/// engine's error text, unchanged, when the file cannot be opened or
/// processed. The profile stays loaded afterwards.
OcrOutcome OcrFileToWords(OcrEngine *engine, const QString &profile, const QString &imagePath,
                          double &scanResolution, SWords &words);

/// Appends the words of a processed document (all pages, blocks, tables and
/// paragraphs in the engine's order), ordered and joined, to `words`.
/// Returns false, leaving `words` as it was, when the document has no word.
bool ReadWords(const OcrEngine &engine, OcrDocument &document, double &scanResolution,
               SWords &words);

/// Appends one paragraph's words, each with the rectangle of its characters,
/// to `raw`, unordered and unjoined.
void ParagraphWords(const OcrEngine &engine, const OcrParagraph &paragraph, double &scanResolution,
                    SWords &raw);

/// The program's reading order: one exchange pass with a tolerance of 15
/// units between tops and 5 between left edges.
void OrderWords(SWords &raw);
/// Joins neighbours of one line (tops and bottoms within 9 units, gap under
/// 30) into phrases, appending to `words`.
void JoinWords(const SWords &raw, SWords &words);
/// The certainty of a phrase joined of two: the less sure one's, or the one
/// given where the other has none.
qint32 JoinedConfidence(qint32 a, qint32 b);
/// "1. TEXT", "[x1 y1 x2 y2]", an empty line per word; "###############" at the end.
QString WordListing(const SWords &words);
/// A pixel coordinate in 1/150 inch, halves rounded to even.
qint32 ScaleToListUnits(int pixel, double scanResolution);

/// The image turned so that a page with `rotationCode` stands upright:
/// 1 turns it 90° counter-clockwise, 2 90° clockwise, 3 by 180°; any
/// other code leaves it as it is.
QImage TurnUpright(const QImage &image, int rotationCode);
