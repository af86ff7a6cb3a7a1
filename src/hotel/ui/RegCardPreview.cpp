#include "hotel/ui/RegCardPreview.h"

#include "core/EException.h"
#include "core/UserPrompts.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

RegCardPreview::RegCardPreview(RegCardTemplate card, RegCardRenderer::Values values,
                               UserPrompts &prompts, QWidget *parent)
    : QDialog(parent), m_card(std::move(card)), m_values(std::move(values)), m_prompts(prompts),
      m_printer(new QPrinter(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("RegCardPreview"));
    setWindowTitle(tr("Registration Card"));
    resize(760, 820);
    // The template places everything from the paper's edge, margins included.
    m_printer->setFullPage(true);
    m_printer->setPageLayout(QPageLayout(QPageSize(m_card.pageSize, QPageSize::Millimeter),
                                         QPageLayout::Portrait, QMarginsF()));
    m_view = new QPrintPreviewWidget(m_printer, this);
    m_view->setObjectName(QStringLiteral("preview"));
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, &RegCardPreview::paintPages);

    auto *print = new QPushButton(tr("&Yazdır"), this);
    auto *pdf = new QPushButton(tr("&PDF Olarak Kaydet"), this);
    auto *zoomIn = new QPushButton(tr("Büyüt"), this);
    auto *zoomOut = new QPushButton(tr("Küçült"), this);
    auto *fit = new QPushButton(tr("Sayfaya Sığdır"), this);
    auto *close = new QPushButton(tr("&Kapat"), this);
    print->setObjectName(QStringLiteral("printButton"));
    pdf->setObjectName(QStringLiteral("pdfButton"));
    connect(print, &QPushButton::clicked, this, &RegCardPreview::printCard);
    connect(pdf, &QPushButton::clicked, this, &RegCardPreview::exportPdf);
    connect(zoomIn, &QPushButton::clicked, m_view, [this] { m_view->zoomIn(); });
    connect(zoomOut, &QPushButton::clicked, m_view, [this] { m_view->zoomOut(); });
    connect(fit, &QPushButton::clicked, m_view, &QPrintPreviewWidget::fitInView);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *bar = new QHBoxLayout;
    for (QPushButton *b : {print, pdf, zoomIn, zoomOut, fit})
        bar->addWidget(b);
    bar->addStretch(1);
    bar->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_view, 1);
    print->setDefault(true);
}

RegCardPreview::~RegCardPreview()
{
    delete m_view;
    delete m_printer;
}

void RegCardPreview::paintPages(QPrinter *printer)
{
    QPainter painter(printer);
    RegCardRenderer::paint(painter, m_card, m_values, printer->resolution() / 25.4);
}

void RegCardPreview::printCard()
{
    QPrintDialog dialog(m_printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_printer->setFullPage(true);
    paintPages(m_printer);
}

void RegCardPreview::exportPdf()
{
    const QString path = QFileDialog::getSaveFileName(
        this, tr("PDF Olarak Kaydet"), QDir::home().filePath(QStringLiteral("RegCard.pdf")),
        QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    try {
        RegCardRenderer::writePdf(m_card, m_values, path);
    } catch (const EException &e) {
        m_prompts.showError(e.message());
    }
}
