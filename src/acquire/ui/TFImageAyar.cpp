#include "acquire/ui/TFImageAyar.h"

#include "store/RetentionSettings.h"
#include "acquire/ScannerSettings.h"
#include "core/UserPrompts.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFImageAyar::TFImageAyar(ScannerSettings &settings, UserPrompts &prompts, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_prompts(prompts)
{
    setObjectName(QStringLiteral("TFImageAyar"));
    setWindowTitle(tr("Ayarlar"));
    resize(932, 526);

    auto *column = new QVBoxLayout(this);
    auto *group = new QGroupBox(tr("Tarayıcı Seç"), this);
    auto *row = new QHBoxLayout(group);
    auto *label = new QLabel(tr("Açılışta Otomatik Seçilecek Tarayıcı "), group);
    m_scanners = new QComboBox(group);
    m_scanners->setObjectName(QStringLiteral("CB_TARAYICISEC"));
    m_scanners->setEditable(false);
    m_scanners->setMinimumWidth(280);
    label->setBuddy(m_scanners);
    auto *refresh = new QPushButton(tr("Tarayıcı Listesini Yenile"), group);
    refresh->setObjectName(QStringLiteral("BUTTON_TARAYICI_YENILE"));
    auto *save = new QPushButton(tr("Ayarları ve Tarayıcıyı Kaydet"), group);
    save->setObjectName(QStringLiteral("BTN_TARAYICI_OCR_KAYDET"));
    auto *leave = new QPushButton(tr("Kaydetmeden Çık"), group);
    leave->setObjectName(QStringLiteral("Button1"));
    row->addWidget(label);
    row->addWidget(m_scanners, 1);
    row->addWidget(refresh);
    row->addWidget(save);
    row->addWidget(leave);
    column->addWidget(group);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("MEMO_CONFIG"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(12);
    m_text->setFont(fixed);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    column->addWidget(m_text, 1);

    // The retention keys are edited in the text above (the first showing has
    // written them with their defaults); this says what they do.
    auto *privacy = new QLabel(RetentionSettings::explanation(), this);
    privacy->setObjectName(QStringLiteral("LGizlilik"));
    privacy->setWordWrap(true);
    column->addWidget(privacy);

    connect(refresh, &QPushButton::clicked, this, &TFImageAyar::refreshScanners);
    connect(save, &QPushButton::clicked, this, &TFImageAyar::saveAndClose);
    connect(leave, &QPushButton::clicked, this, &QDialog::reject);
}

void TFImageAyar::prepare()
{
    m_text->setPlainText(m_settings.loadText());
    refreshScanners();
}

void TFImageAyar::refreshScanners()
{
    m_scanners->clear();
    m_sources = m_settings.refreshList();
    for (const ScannerSource &source : std::as_const(m_sources))
        m_scanners->addItem(ScannerSettings::displayName(source), source.name);
    m_scanners->setCurrentIndex(ScannerSettings::indexOfConfigured(m_sources));
}

void TFImageAyar::saveAndClose()
{
    const QString device =
        m_scanners->currentIndex() >= 0 ? m_scanners->currentData().toString() : QString();
    m_settings.save(m_text->toPlainText(), device);
    m_text->setPlainText(m_settings.loadText());
    accept();
    m_prompts.showMessage(tr("Tarayıcı ve OCR Ayarlarınız Kaydedildi"));
}
