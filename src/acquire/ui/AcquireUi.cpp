#include "acquire/ui/AcquireUi.h"

#include "app/ui/BusyCursor.h"
#include "session/ReadingSession.h"
#include "acquire/ScanDriver.h"
#include "acquire/ScannerSettings.h"
#include "acquire/ui/TFImageAyar.h"
#include "app/ui/TFKimlikTara2.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QProgressDialog>
#include <QToolButton>

namespace {

QString chooseImage(QWidget *parent)
{
    return QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("AcquireUi", "Resim Seç"), QString(),
        QCoreApplication::translate(
            "AcquireUi", "Resimler (*.jpg *.jpeg *.png *.tif *.tiff *.bmp);;Tüm Dosyalar (*)"));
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
    auto *progress =
        new QProgressDialog(QCoreApplication::translate("AcquireUi", "Kimlik Taranıyor..."),
                            QCoreApplication::translate("AcquireUi", "Vazgeç"), 0, 100, &window);
    progress->setWindowTitle(window.windowTitle());
    progress->setMinimumDuration(0);
    progress->setAutoReset(true);
    progress->reset();

    ScanDriverHooks hooks;
    TFKimlikTara2 *w = &window;
    hooks.chooseImageFile = [w] { return chooseImage(w); };
    hooks.openScannerSettings = [w, &scanner, &prompts] { openSettings(*w, scanner, prompts); };
    hooks.scanProgress = [progress](int percent) { progress->setValue(percent); };
    ReadingSession &session = window.session();
    session.view().scanEnded = [progress] {
        progress->reset();
        BusyCursor::clear();
    };

    ScanDriver &driver = session.useScanner(scanner, std::move(hooks));
    QObject::connect(progress, &QProgressDialog::canceled, &window,
                     [&driver] { driver.cancelScan(); });

    window.setScanDriver([&session](const QString &path) {
        BusyCursor::show();
        session.scanAndRead(path);
    });
    QToolButton *scan = window.scanButton();
    scan->setEnabled(true);
    QObject::connect(scan, &QToolButton::clicked, &window, [&session] {
        BusyCursor::show();
        session.scanAndRead(QString());
    });
    QAction *settings = window.menuItems().scannerSettings;
    settings->setEnabled(true);
    QObject::connect(settings, &QAction::triggered, &window,
                     [w, &scanner, &prompts] { openSettings(*w, scanner, prompts); });
    QObject::connect(window.saveOnlyCheck(), &QCheckBox::toggled, &window, [w](bool on) {
        if (on)
            w->showStatus(QCoreApplication::translate(
                "AcquireUi", "Sadece Kaydet İşaretliyse Okuma işlemini Tekrar Oku "
                             "tuşuyla gerçekleştirebilirsiniz."));
    });
    return driver;
}
