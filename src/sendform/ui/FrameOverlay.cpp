#include "sendform/ui/FrameOverlay.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QScreen>

FrameOverlay::FrameOverlay(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus |
                          Qt::X11BypassWindowManagerHint)
{
    setObjectName(QStringLiteral("FrameOverlay"));
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void FrameOverlay::toggle(const QRect &screenRect)
{
    if (!m_bands.removeOne(screenRect))
        m_bands.append(screenRect);
    refresh();
}

void FrameOverlay::refresh()
{
    if (m_bands.isEmpty()) {
        hide();
        return;
    }
    // The window covers the bands only; its shape lets every other pixel through.
    QRegion region;
    for (const QRect &band : std::as_const(m_bands))
        region += band;
    const QRect bounds = region.boundingRect();
    setGeometry(bounds);
    setMask(region.translated(-bounds.topLeft()));
    show();
    raise();
    update();
}

void FrameOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 64, 0));
}
