#pragma once

#include <QSplitter>

/// The divider between the scan panel and the record list. Where the clerk
/// leaves it is kept in the settings file ([Gorunum] "Tarama Paneli
/// Yuksekligi", the panel's height in pixels; 0 leaves the program's own
/// share) and restored once the window is laid out.
class PanelDivider : public QSplitter
{
    Q_OBJECT

public:
    explicit PanelDivider(QWidget *parent = nullptr);

    /// Puts the divider where the settings file says; false when it says
    /// nothing (the program's own share stays).
    bool restore();

private:
    void keep();
};
