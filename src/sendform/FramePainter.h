#pragma once

#include <QRect>

/// Draws the highlight over other programs' windows, which cannot be painted
/// into under a compositor: each call toggles one screen rectangle.
class FramePainter
{
public:
    virtual ~FramePainter() = default;
    /// Shows `screenRect` highlighted, or removes it when it is shown already.
    virtual void toggle(const QRect &screenRect) = 0;
};
