#include "acquire/ScanDriver.h"

#include "core/AppValues.h"
#include "core/EException.h"
#include "acquire/ImageFile.h"
#include "core/ImageOps.h"
#include "acquire/ResolutionRule.h"
#include "acquire/Scanner.h"
#include "acquire/ScannerChoice.h"
#include "core/Settings.h"
#include "core/StatusSink.h"
#include "core/UserPrompts.h"

#include <QCoreApplication>
#include <QFileInfo>

ScanDriver::ScanDriver(AppContext context, Scanner &scanner, ImageSet &images, double &resolution,
                       ScanDriverHooks hooks)
    : m_ctx(context), m_scanner(scanner), m_images(images), m_resolution(resolution),
      m_hooks(std::move(hooks))
{
}

bool ScanDriver::scanIntoView(ImageSet::Slot slot)
{
    m_ctx.status.showStatus(QCoreApplication::translate("ScanDriver", "Kimlik Taranıyor..."));
    m_ctx.values.scannerName = Settings::text(Setting::ScannerName);
    const QString name = m_ctx.values.scannerName;
    if (name.isEmpty()) {
        const QString text =
            QCoreApplication::translate("ScanDriver", "Lütfen Önce Tarayıcıyı Seçiniz");
        m_ctx.status.showStatus(text);
        m_ctx.prompts.showMessage(text);
        if (m_hooks.openScannerSettings)
            m_hooks.openScannerSettings();
        return false;
    }
    return scanConfigured(name, AppValues::configuredResolution(), slot);
}

bool ScanDriver::scanConfigured(const QString &name, int configuredDpi, ImageSet::Slot slot)
{
    // The configured device is opened directly: listing every device costs
    // seconds per scan, and is only needed when the name no longer answers.
    m_note.clear();
    QString device = name;
    QList<double> offered = m_scanner.resolutions(device);
    if (m_scanner.lastOutcome() == Scanner::Outcome::NotFound) {
        const std::optional<QString> other = standIn(name);
        if (!other)
            return false;
        device = *other;
        offered = m_scanner.resolutions(device);
    }
    if (m_scanner.lastOutcome() != Scanner::Outcome::Done) {
        reportFailure();
        return false;
    }
    return scanWith(device, offered, configuredDpi, slot);
}

std::optional<QString> ScanDriver::standIn(const QString &name)
{
    const QList<ScannerSource> sources = m_scanner.sources();
    if (sources.isEmpty())
        RaiseError(QCoreApplication::translate("ScanDriver", "Bağlı Tarayıcı Bulunamadı!"));
    const QString vendor = Settings::text(Setting::ScannerVendor);
    const QString model = Settings::text(Setting::ScannerModel);
    const ScannerChoice::Result choice = ScannerChoice::replacement(sources, name, vendor, model);
    const QString chosen = choice.source.name;
    switch (choice.reason) {
    case ScannerChoice::Reason::None:
        m_ctx.prompts.showMessage(
            name + QCoreApplication::translate(
                       "ScanDriver", " Adlı Tarayıcı Yüklü Değil ! Lütfen Önce Yükleyiniz."));
        return std::nullopt;
    case ScannerChoice::Reason::SameName:
        // Listed, yet it would not open: its own reason is the one to show.
        return chosen;
    case ScannerChoice::Reason::SameModel:
        // The same scanner under a new USB number: remembered, so that the
        // next scan opens it directly again.
        Settings::write(Setting::ScannerName, chosen);
        m_note = QCoreApplication::translate("ScanDriver", "Tarayıcı yeni adıyla kullanılıyor : ") +
                 chosen;
        break;
    case ScannerChoice::Reason::OnlyOne:
        m_note = name +
                 QCoreApplication::translate("ScanDriver",
                                             " bulunamadı, bağlı tek tarayıcı kullanılıyor : ") +
                 chosen;
        break;
    }
    m_ctx.values.scannerName = chosen;
    m_ctx.status.showStatus(m_note);
    return chosen;
}

void ScanDriver::reportFailure()
{
    // A cancel is the clerk's own doing (or the device's button): no reason to give.
    if (m_scanner.lastOutcome() == Scanner::Outcome::Cancelled)
        m_ctx.status.showStatus(QCoreApplication::translate("ScanDriver", "Tarama iptal edildi."));
    else
        m_ctx.status.showStatus(QCoreApplication::translate("ScanDriver", "Tarama yapılamadı : ") +
                                m_scanner.lastError());
}

bool ScanDriver::scanFrom(const QString &device, int configuredDpi, ImageSet::Slot slot)
{
    m_note.clear();
    const QList<double> offered = m_scanner.resolutions(device);
    if (m_scanner.lastOutcome() != Scanner::Outcome::Done) {
        reportFailure();
        return false;
    }
    return scanWith(device, offered, configuredDpi, slot);
}

bool ScanDriver::scanWith(const QString &device, const QList<double> &offered, int configuredDpi,
                          ImageSet::Slot slot)
{
    m_resolution = ResolutionRule::choose(offered, configuredDpi);
    const QImage raw = m_scanner.acquire({device, m_resolution}, [this](int percent) {
        QString text =
            QCoreApplication::translate("ScanDriver", "Kimlik Taranıyor... %%1").arg(percent);
        if (!m_note.isEmpty())
            text += QStringLiteral("   ") + m_note;
        m_ctx.status.showStatus(text);
        if (m_hooks.scanProgress)
            m_hooks.scanProgress(percent);
    });
    if (raw.isNull()) {
        reportFailure();
        return false;
    }
    m_images.setImage(slot, prepareScan(raw));
    return true;
}

QImage ScanDriver::prepareScan(const QImage &raw)
{
    return ImageOps::rotate(ImageOps::autoCropWhite(raw), 90);
}

bool ScanDriver::chooseAndLoadImage()
{
    const QString path = m_hooks.chooseImageFile ? m_hooks.chooseImageFile() : QString();
    if (path.isEmpty())
        return false;
    const QImage image = QFileInfo::exists(path) ? readImage(path) : QImage();
    if (image.isNull()) {
        m_ctx.status.showStatus(QCoreApplication::translate("ScanDriver", "Resim Bulunamadı..."));
        return false;
    }
    m_images.setImage(ImageSet::Slot::Working, image);
    m_ctx.status.showStatus(QCoreApplication::translate("ScanDriver", "Resim Yüklendi..."));
    return true;
}

QImage ScanDriver::readImage(const QString &path)
{
    return ImageFile::read(path).image;
}

void ScanDriver::cancelScan()
{
    m_scanner.cancel();
}
