#include "acquire/ui/AcquireUi.h"

#include "app/ui/BusyCursor.h"
#include "session/ReadingSession.h"
#include "acquire/ScanDriver.h"
#include "acquire/ScannerSettings.h"
#include "acquire/ui/TFImageAyar.h"
#include "app/ui/DeskWindow.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QProgressDialog>

namespace {

QString chooseImage(QWidget *parent)
{
    return QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("AcquireUi", "Resim Seç"), QString(),
        QCoreApplication::translate(
            "AcquireUi", "Resimler (*.jpg *.jpeg *.png *.tif *.tiff *.bmp);;Tüm Dosyalar (*)"));
}

} // namespace

void AcquireUi::openSettings(DeskWindow &window, Scanner &scanner, UserPrompts &prompts)
{
    ScannerSettings settings(scanner);
    TFImageAyar dialog(settings, prompts, &window.widget());
    dialog.prepare(); // an error here keeps the dialog closed and ends the command
    dialog.exec();
    window.rereadSettings();
}

ScanDriver &AcquireUi::install(DeskWindow &window, Scanner &scanner, UserPrompts &prompts)
{
    auto *progress = new QProgressDialog(
        QCoreApplication::translate("AcquireUi", "Kimlik Taranıyor..."),
        QCoreApplication::translate("AcquireUi", "Vazgeç"), 0, 100, &window.widget());
    progress->setWindowTitle(window.widget().windowTitle());
    progress->setMinimumDuration(0);
    progress->setAutoReset(true);
    progress->reset();

    ScanDriverHooks hooks;
    DeskWindow *w = &window;
    hooks.chooseImageFile = [w] { return chooseImage(&w->widget()); };
    hooks.openScannerSettings = [w, &scanner, &prompts] { openSettings(*w, scanner, prompts); };
    hooks.scanProgress = [progress](int percent) { progress->setValue(percent); };
    ReadingSession &session = window.session();
    session.view().scanEnded = [progress] {
        progress->reset();
        BusyCursor::clear();
    };

    ScanDriver &driver = session.useScanner(scanner, std::move(hooks));
    QObject::connect(progress, &QProgressDialog::canceled, &window.widget(),
                     [&driver] { driver.cancelScan(); });

    window.setScanDriver([&session](const QString &path) {
        BusyCursor::show();
        session.scanAndRead(path);
    });
    window.onCommand(DeskWindow::Command::Scan, [&session] {
        BusyCursor::show();
        session.scanAndRead(QString());
    });
    window.onCommand(DeskWindow::Command::ScannerSettings,
                     [w, &scanner, &prompts] { openSettings(*w, scanner, prompts); });
    window.onSwitchToggled(DeskWindow::Switch::SaveOnly, [w](bool on) {
        if (on)
            w->showStatus(QCoreApplication::translate(
                "AcquireUi", "Sadece Kaydet İşaretliyse Okuma işlemini Tekrar Oku "
                             "tuşuyla gerçekleştirebilirsiniz."));
    });
    return driver;
}
