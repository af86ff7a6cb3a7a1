#pragma once

#include "ocr/OcrEngine.h"

#include <functional>
#include <string>
#include <vector>

class RecognisedLayout;
struct ZoneLine;
namespace tesseract {
class ResultIterator;
}

/// Tells which words to leave out, by their rectangle.
using WordFilter = std::function<bool(const OcrCharParams &wordBox)>;

/// Copies blocks, paragraphs, words and the box of every character out of
/// Tesseract's result iterator, in Tesseract's reading order; words for
/// which `leaveOut` is true are not copied.
void ReadLayout(tesseract::ResultIterator &iterator, RecognisedLayout &layout,
                const WordFilter &leaveOut = {});

/// How sure Tesseract is of a page's words: the mean confidence (0-100) of
/// its words of three or more characters, weighted by their length; 0 when
/// there are none. A page read the wrong way up scores far lower than the
/// same page read upright (about 20-35 against 75-95 on identity documents).
double ReadingQuality(tesseract::ResultIterator &iterator);

/// Adds the lines of a machine-readable zone as a block of their own, one
/// paragraph of one word per line, and their text to the page's text.
void AddZoneLines(const std::vector<ZoneLine> &lines, RecognisedLayout &layout, std::string &text);
