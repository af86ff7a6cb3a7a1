#include "app/ui/PanelDivider.h"

#include "core/SettingsStore.h"

namespace {

const QString kSection = QStringLiteral("Gorunum");
const QString kKey = QStringLiteral("Tarama Paneli Yuksekligi");

} // namespace

PanelDivider::PanelDivider(QWidget *parent) : QSplitter(Qt::Vertical, parent)
{
    setObjectName(QStringLiteral("Ayrac"));
    setChildrenCollapsible(false);
    connect(this, &QSplitter::splitterMoved, this, &PanelDivider::keep);
}

bool PanelDivider::restore()
{
    const int panel = SettingsStore::readInt(kSection, kKey, 0);
    const QList<int> current = sizes();
    const int total = current.value(0) + current.value(1);
    if (panel <= 0 || total <= panel)
        return false;
    setSizes({panel, total - panel});
    return true;
}

void PanelDivider::keep()
{
    WriteSetting(kSettingsBase, kSection, kKey, QString::number(sizes().value(0)));
}
