#include "app/ui/BusyCursor.h"

#include <QApplication>

void BusyCursor::show()
{
    if (!QApplication::overrideCursor())
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void BusyCursor::clear()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}
