#include "AcquireUi.h"

#include "ScanDriver.h"
#include "ScannerSettings.h"
#include "TFImageAyar.h"
#include "TFKimlikTara2.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QProgressDialog>
#include <QToolButton>

namespace {

// Owns the driver for the window's lifetime.
class DriverHolder : public QObject
{
public:
    DriverHolder(QObject *parent, ScanDriver *driver) : QObject(parent), m_driver(driver) {}
    ~DriverHolder() override { delete m_driver; }

private:
    ScanDriver *m_driver;
};

ScanDriverHooks::Page activePage(const TFKimlikTara2 &window)
{
    if (window.isFrontPageActive())
        return ScanDriverHooks::Page::Front;
    if (window.isBackPageActive())
        return ScanDriverHooks::Page::Back;
    return ScanDriverHooks::Page::Other;
}

QString chooseImage(QWidget *parent)
{
    return QFileDialog::getOpenFileName(
        parent, QStringLiteral("Resim Seç"), QString(),
        QStringLiteral("Resimler (*.jpg *.jpeg *.png *.tif *.tiff *.bmp);;Tüm Dosyalar (*)"));
}

} // namespace

void AcquireUi::openSettings(TFKimlikTara2 &window, Scanner &scanner, UserPrompts &prompts)
{
    ScannerSettings settings(scanner);
    TFImageAyar dialog(settings, prompts, &window);
    dialog.prepare(); // an error here keeps the dialog closed and ends the command
    dialog.exec();
    window.rereadSettings();
}

ScanDriver &AcquireUi::install(TFKimlikTara2 &window, Scanner &scanner, UserPrompts &prompts)
{
    auto *progress = new QProgressDialog(QStringLiteral("Kimlik Taranıyor..."),
                                         QStringLiteral("Vazgeç"), 0, 100, &window);
    progress->setWindowTitle(window.windowTitle());
    progress->setMinimumDuration(0);
    progress->setAutoReset(true);
    progress->reset();

    ScanDriverHooks hooks;
    TFKimlikTara2 *w = &window;
    hooks.fromFileChecked = [w] { return w->fromFile(); };
    hooks.saveOnlyChecked = [w] { return w->saveOnly(); };
    hooks.activePage = [w] { return activePage(*w); };
    hooks.chooseImageFile = [w] { return chooseImage(w); };
    hooks.openScannerSettings = [w, &scanner, &prompts] { openSettings(*w, scanner, prompts); };
    hooks.clearForm = [w] { w->Temizle(); };
    hooks.scanProgress = [progress](int percent) { progress->setValue(percent); };
    hooks.resetCursor = [progress] {
        progress->reset();
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    };

    auto *driver = new ScanDriver(window.context(), scanner, window.images(), hooks);
    new DriverHolder(&window, driver);
    QObject::connect(progress, &QProgressDialog::canceled, &window,
                     [driver] { driver->cancelScan(); });

    window.setScanDriver([driver](const QString &path) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        driver->scanAndRead(path);
    });
    QToolButton *scan = window.scanButton();
    scan->setEnabled(true);
    QObject::connect(scan, &QToolButton::clicked, &window, [driver] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        driver->scanAndRead(QString());
    });
    QAction *settings = window.menuItems().scannerSettings;
    settings->setEnabled(true);
    QObject::connect(settings, &QAction::triggered, &window,
                     [w, &scanner, &prompts] { openSettings(*w, scanner, prompts); });
    QObject::connect(window.saveOnlyCheck(), &QCheckBox::toggled, &window, [w](bool on) {
        if (on)
            w->showStatus(QStringLiteral("Sadece Kaydet İşaretliyse Okuma işlemini Tekrar Oku "
                                         "tuşuyla gerçekleştirebilirsiniz."));
    });
    return *driver;
}
