#pragma once

#include "ocr/SWord.h"

// A word centred on (cx, cy), the size a short printed field has at 1/150 inch.
inline SWord wordAt(const QString &text, int cx, int cy, int halfWidth = 20, int halfHeight = 6)
{
    return SWord{text, cx - halfWidth, cy - halfHeight, cx + halfWidth, cy + halfHeight};
}
