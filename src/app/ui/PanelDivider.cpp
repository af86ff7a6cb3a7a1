#include "app/ui/PanelDivider.h"

#include "core/Settings.h"

namespace {

} // namespace

PanelDivider::PanelDivider(QWidget *parent) : QSplitter(Qt::Vertical, parent)
{
    setObjectName(QStringLiteral("Ayrac"));
    setChildrenCollapsible(false);
    connect(this, &QSplitter::splitterMoved, this, &PanelDivider::keep);
}

bool PanelDivider::restore()
{
    const int panel = Settings::number(Setting::ScanPanelHeight);
    const QList<int> current = sizes();
    const int total = current.value(0) + current.value(1);
    if (panel <= 0 || total <= panel)
        return false;
    setSizes({panel, total - panel});
    return true;
}

void PanelDivider::keep()
{
    Settings::write(Setting::ScanPanelHeight, QString::number(sizes().value(0)));
}
