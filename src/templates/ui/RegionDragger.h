#pragma once

#include "templates/RegionDrop.h"

#include <QObject>
#include <QPointer>

class IdentityForm;
class ImageView;
class QLineEdit;
class QRubberBand;

/// The drag of a selection from the front or back view: the drag cursor,
/// the frame on the box under the pointer (own boxes get a frame of this
/// program, other programs' windows the shared highlight) and, at the
/// release, the drop decided by RegionDrop.
class RegionDragger : public QObject
{
    Q_OBJECT

public:
    RegionDragger(RegionDrop &drop, IdentityForm &form, ImageView *front, ImageView *back,
                  QObject *parent = nullptr);

    /// What the program's own widgets have at a screen point.
    RegionDrop::OwnTarget ownTargetAt(const QPoint &globalPoint) const;

    void started();
    void moved(const QPoint &globalPoint);
    /// Raises what the drop raises, after the drag state is cleaned up.
    void released(const QPoint &globalPoint);

private:
    void frameOwn(QLineEdit *edit);

    RegionDrop &m_drop;
    IdentityForm &m_form;
    ImageView *m_front;
    QPointer<QRubberBand> m_frame;
    bool m_dragging = false;
};
