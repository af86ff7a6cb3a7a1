#include "templates/ui/RegionDragger.h"

#include "core/IdentityForm.h"
#include "app/ui/ImageView.h"

#include <QApplication>
#include <QLineEdit>
#include <QRubberBand>

namespace {

QLineEdit *editAt(const QPoint &globalPoint)
{
    QWidget *w = QApplication::widgetAt(globalPoint);
    while (w && !qobject_cast<QLineEdit *>(w))
        w = w->parentWidget() && !w->isWindow() ? w->parentWidget() : nullptr;
    return qobject_cast<QLineEdit *>(w);
}

} // namespace

RegionDragger::RegionDragger(RegionDrop &drop, IdentityForm &form, ImageView *front,
                             ImageView *back, QObject *parent)
    : QObject(parent), m_drop(drop), m_form(form), m_front(front)
{
    for (ImageView *view : {front, back}) {
        connect(view, &ImageView::dragStarted, this, &RegionDragger::started);
        connect(view, &ImageView::dragMoved, this, &RegionDragger::moved);
        connect(view, &ImageView::dragReleased, this, &RegionDragger::released);
    }
}

RegionDrop::OwnTarget RegionDragger::ownTargetAt(const QPoint &globalPoint) const
{
    RegionDrop::OwnTarget own;
    own.overOwnWindow = QApplication::widgetAt(globalPoint) != nullptr;
    QLineEdit *edit = editAt(globalPoint);
    if (!edit)
        return own;
    if (m_form.contains(edit->objectName())) {
        own.identityBox = m_form.canonicalName(edit->objectName());
    } else {
        QPointer<QLineEdit> target(edit);
        own.otherEdit = [target](const QString &text) {
            if (target)
                target->setText(text);
        };
    }
    return own;
}

void RegionDragger::frameOwn(QLineEdit *edit)
{
    if (!edit) {
        if (m_frame)
            m_frame->hide();
        return;
    }
    if (!m_frame)
        m_frame = new QRubberBand(QRubberBand::Rectangle);
    m_frame->setGeometry(
        QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).adjusted(-2, -2, 2, 2));
    m_frame->show();
}

void RegionDragger::started()
{
    m_dragging = true;
    QApplication::setOverrideCursor(Qt::DragCopyCursor);
}

void RegionDragger::moved(const QPoint &globalPoint)
{
    if (!m_dragging)
        return;
    const RegionDrop::OwnTarget own = ownTargetAt(globalPoint);
    frameOwn(own.overOwnWindow ? editAt(globalPoint) : nullptr);
    m_drop.moved(globalPoint, own.overOwnWindow);
}

void RegionDragger::released(const QPoint &globalPoint)
{
    if (m_dragging)
        QApplication::restoreOverrideCursor();
    m_dragging = false;
    frameOwn(nullptr);
    delete m_frame;
    m_front->clearSelection();
    m_drop.released(globalPoint, ownTargetAt(globalPoint));
}
