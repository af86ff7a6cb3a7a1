#pragma once

class RecognisedLayout;
namespace tesseract {
class ResultIterator;
}

/// Copies blocks, paragraphs, words and the box of every character out of
/// Tesseract's result iterator, in Tesseract's reading order.
void ReadLayout(tesseract::ResultIterator &iterator, RecognisedLayout &layout);

/// How sure Tesseract is of a page's words: the mean confidence (0-100) of
/// its words of three or more characters, weighted by their length; 0 when
/// there are none. A page read the wrong way up scores far lower than the
/// same page read upright (about 20-35 against 75-95 on identity documents).
double ReadingQuality(tesseract::ResultIterator &iterator);
