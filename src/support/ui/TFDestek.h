#pragma once

#include <QDialog>

class SupportLinks;

/// "Tanitim ve Destek": the vendor's name, regional offices and two links.
class TFDestek : public QDialog
{
    Q_OBJECT

public:
    TFDestek(SupportLinks &links, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    SupportLinks &m_links;
};
