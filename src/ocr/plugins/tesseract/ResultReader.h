#pragma once

class RecognisedLayout;
namespace tesseract {
class ResultIterator;
}

/// Copies blocks, paragraphs, words and the box of every character out of
/// Tesseract's result iterator, in Tesseract's reading order.
void ReadLayout(tesseract::ResultIterator &iterator, RecognisedLayout &layout);
