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
#include <QTabWidget>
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

bool isChecked(TFKimlikTara2 &window, const char *name)
{
    auto *box = window.findChild<QCheckBox *>(QString::fromLatin1(name));
    return box && box->isChecked();
}

ScanDriverHooks::Page activePage(TFKimlikTara2 &window)
{
    const QString name = window.pages()->currentWidget()->objectName();
    if (name == QLatin1String("TAB_ONYUZ"))
        return ScanDriverHooks::Page::Front;
    if (name == QLatin1String("TAB_ARKAYUZ"))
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
    hooks.fromFileChecked = [w] { return isChecked(*w, "DEBUG"); };
    hooks.saveOnlyChecked = [w] { return isChecked(*w, "cbSadeceKaydet"); };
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
    QObject::connect(progress, &QProgressDialog::canceled, &window, [driver] { driver->cancelScan(); });

    window.setScanDriver([driver](const QString &path) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        driver->TaraAlgila(path);
    });
    if (auto *scan = window.findChild<QToolButton *>(QStringLiteral("SBTara"))) {
        scan->setEnabled(true);
        QObject::connect(scan, &QToolButton::clicked, &window, [driver] {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            driver->TaraAlgila(QString());
        });
    }
    if (auto *menu = window.findChild<QAction *>(QStringLiteral("ScannerSeimiveAyarlar1"))) {
        menu->setEnabled(true);
        QObject::connect(menu, &QAction::triggered, &window,
                         [w, &scanner, &prompts] { openSettings(*w, scanner, prompts); });
    }
    if (auto *saveOnly = window.findChild<QCheckBox *>(QStringLiteral("cbSadeceKaydet")))
        QObject::connect(saveOnly, &QCheckBox::toggled, &window, [w](bool on) {
            if (on)
                w->showStatus(QStringLiteral("Sadece Kaydet İşaretliyse Okuma işlemini Tekrar Oku "
                                             "tuşuyla gerçekleştirebilirsiniz."));
        });
    return *driver;
}
