#include "templates/ui/TFKimlikTanit.h"

#include "core/EException.h"
#include "app/ui/ImageView.h"
#include "core/UserPrompts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QPushButton *button(QWidget *parent, QHBoxLayout *row, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    row->addWidget(b);
    return b;
}

// A side without a sample has nothing to store; its file stays as it was.
void saveSample(const QImage &image, const QString &path)
{
    if (!image.isNull() && !image.save(path, "JPEG"))
        RaiseError(TFKimlikTanit::tr("Örnek resim kaydedilemedi: ") + path);
}

} // namespace

TFKimlikTanit::TFKimlikTanit(QString configFolder, QStringList boxNames, UserPrompts &prompts,
                             std::function<QImage()> scan, QWidget *parent)
    : QDialog(parent), m_configFolder(std::move(configFolder)), m_boxNames(std::move(boxNames)),
      m_prompts(prompts), m_scan(std::move(scan))
{
    setObjectName(QStringLiteral("TFKimlikTanit"));
    setWindowTitle(tr("FKimlikTanit"));
    resize(980, 620);
    auto *column = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Form Adı"), this));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("EFormAdi"));
    top->addWidget(m_name, 1);
    auto *open = new QToolButton(this);
    open->setObjectName(QStringLiteral("SBLoad"));
    open->setText(tr("Aç..."));
    open->setToolTip(tr("Kayıtlı bir form tanımını açar"));
    top->addWidget(open);
    column->addLayout(top);

    auto *middle = new QHBoxLayout;
    m_list = new QTableWidget(0, 2, this);
    m_list->setObjectName(QStringLiteral("VLE"));
    m_list->setHorizontalHeaderLabels({tr("Aktarılacak  Bilgi"), tr("Aktarılacak  Yer")});
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(22);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    middle->addWidget(m_list, 1);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PC"));
    m_front = new ImageView(m_pages);
    m_front->setObjectName(QStringLiteral("IMAGE_ON"));
    m_back = new ImageView(m_pages);
    m_back->setObjectName(QStringLiteral("IMAGE_ARKA"));
    m_pages->addTab(m_front, tr("Ön Yüz"));
    m_pages->addTab(m_back, tr("Arka Yüz"));
    middle->addWidget(m_pages, 2);
    column->addLayout(middle, 1);

    auto *bottom = new QHBoxLayout;
    QPushButton *clear = button(this, bottom, tr("Temizle"));
    QPushButton *save = button(this, bottom, tr("Kaydet"));
    QPushButton *scanButton = button(this, bottom, tr("Tara"));
    QPushButton *fromFile = button(this, bottom, tr("Dosyadan Yükle"));
    bottom->addStretch();
    QPushButton *close = button(this, bottom, tr("Kapat"));
    column->addLayout(bottom);
    scanButton->setEnabled(static_cast<bool>(m_scan));

    connect(open, &QToolButton::clicked, this, &TFKimlikTanit::SBLoadClick);
    connect(clear, &QPushButton::clicked, this, &TFKimlikTanit::TemizleClick);
    connect(save, &QPushButton::clicked, this, &TFKimlikTanit::KaydetClick);
    connect(scanButton, &QPushButton::clicked, this, &TFKimlikTanit::TaraClick);
    connect(fromFile, &QPushButton::clicked, this, &TFKimlikTanit::DosyadanYukleClick);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    m_sheet.addKeysOf(m_boxNames);
    showRows();
}

void TFKimlikTanit::showRows()
{
    m_list->setRowCount(0);
    for (const FormSheet::Row &row : m_sheet.rows()) {
        const int at = m_list->rowCount();
        m_list->insertRow(at);
        m_list->setItem(at, 0, new QTableWidgetItem(row.first));
        m_list->setItem(at, 1, new QTableWidgetItem(row.second));
    }
}

void TFKimlikTanit::KaydetClick()
{
    const QString name = m_name->text().trimmed();
    if (name.isEmpty())
        RaiseError(tr("Önce Form Adını Giriniz !"));
    const QString base =
        FormSheet::basePath(m_configFolder, name); // raises for a name that leaves Config/
    if (!m_prompts.askYesNo(tr("Ayarları Kaydetmek İstiyor musunuz ?")))
        return;
    m_sheet.save(base);
    saveSample(m_front->image(), base + QStringLiteral("_ON.jpg"));
    saveSample(m_back->image(), base + QStringLiteral("_ARKA.jpg"));
}

void TFKimlikTanit::loadImage(ImageView *view, const QString &path)
{
    QImage image(path);
    if (image.isNull())
        RaiseError(tr("Resim yüklenemedi: ") + path);
    view->setImage(image);
}

void TFKimlikTanit::loadSheet(const QString &tnmPath)
{
    m_sheet.load(tnmPath);
    showRows();
    const QString base = FormSheet::baseOf(tnmPath);
    loadImage(m_front, base + QStringLiteral("_ON.jpg"));
    loadImage(m_back, base + QStringLiteral("_ARKA.jpg"));
    m_front->fit();
    m_back->fit();
}

void TFKimlikTanit::SBLoadClick()
{
    const QString path =
        QFileDialog::getOpenFileName(this, QString(), m_configFolder, QStringLiteral("*.tnm"));
    if (!path.isEmpty() && QFileInfo::exists(path))
        loadSheet(path);
}

void TFKimlikTanit::TemizleClick()
{
    if (!m_prompts.askYesNo(tr(" Form Tanımlarınız Silinecektir ; Emin misiniz ?")))
        return;
    m_sheet.clear();
    m_sheet.addKeysOf(m_boxNames);
    showRows();
}

ImageView *TFKimlikTanit::activeView() const
{
    return m_pages->currentIndex() == 0 ? m_front : m_back;
}

void TFKimlikTanit::TaraClick()
{
    const QImage image = m_scan();
    if (image.isNull())
        return;
    activeView()->setImage(image);
}

void TFKimlikTanit::loadIntoActivePage(const QString &imagePath)
{
    loadImage(activeView(), imagePath);
    m_front->fit();
    m_back->fit();
}

void TFKimlikTanit::DosyadanYukleClick()
{
    const QString path = QFileDialog::getOpenFileName(
        this, QString(), QString(), tr("Resimler (*.jpg *.jpeg *.tif *.tiff *.png *.bmp)"));
    if (!path.isEmpty() && QFileInfo::exists(path))
        loadIntoActivePage(path);
}
