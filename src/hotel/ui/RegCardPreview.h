#pragma once

#include "hotel/RegCardRenderer.h"
#include "hotel/RegCardTemplate.h"

#include <QDialog>

class QPrintPreviewWidget;
class QPrinter;
class UserPrompts;

/// The registration card as it will print, with printing and PDF export.
class RegCardPreview : public QDialog
{
    Q_OBJECT

public:
    RegCardPreview(RegCardTemplate card, RegCardRenderer::Values values, UserPrompts &prompts,
                   QWidget *parent = nullptr);
    ~RegCardPreview() override;

    void printCard();
    void exportPdf();

private:
    void paintPages(QPrinter *printer);

    RegCardTemplate m_card;
    RegCardRenderer::Values m_values;
    UserPrompts &m_prompts;
    QPrinter *m_printer;
    QPrintPreviewWidget *m_view;
};
