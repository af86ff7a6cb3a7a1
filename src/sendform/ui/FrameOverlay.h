#pragma once

#include "sendform/FramePainter.h"

#include <QList>
#include <QWidget>

/// The frame highlight over other programs: a frameless, click-through,
/// always-on-top window shaped to the highlighted bands, since pixels of
/// another program cannot be inverted under a compositor.
class FrameOverlay : public QWidget, public FramePainter
{
    Q_OBJECT

public:
    explicit FrameOverlay(QWidget *parent = nullptr);

    void toggle(const QRect &screenRect) override;
    const QList<QRect> &bands() const { return m_bands; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    QList<QRect> m_bands; // in screen coordinates
};
