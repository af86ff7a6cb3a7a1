#include "ScanDriver.h"

#include "AppValues.h"
#include "ArchiveName.h"
#include "Clock.h"
#include "EException.h"
#include "IdentityForm.h"
#include "ImageFile.h"
#include "ImageOps.h"
#include "ResolutionRule.h"
#include "Scanner.h"
#include "ScannerChoice.h"
#include "SettingsStore.h"
#include "StatusSink.h"
#include "UserPrompts.h"

#include <QFileInfo>

namespace {

// Resets the cursor however the run ends, also when an error ends it.
class CursorReset
{
public:
    explicit CursorReset(const std::function<void()> &reset) : m_reset(reset) {}
    ~CursorReset()
    {
        if (m_reset)
            m_reset();
    }

private:
    const std::function<void()> &m_reset;
};

} // namespace

ScanDriver::ScanDriver(AppContext context, Scanner &scanner, ImageSet &images,
                       ScanDriverHooks hooks)
    : m_ctx(context), m_scanner(scanner), m_images(images), m_hooks(std::move(hooks))
{
}

void ScanDriver::scanAndRead(const QString &path)
{
    CursorReset cursor(m_hooks.resetCursor);
    if (!obtainImage(path))
        return;
    const bool frontWasEmpty = m_images.isEmpty(ImageSet::Slot::Front);
    showInFrontIfEmpty();
    const qint64 shownUnread = m_images.image(ImageSet::Slot::Front).cacheKey();
    if (checked(m_hooks.saveOnlyChecked)) {
        saveOnlyScan();
    } else if (m_hooks.recognize) {
        try {
            m_hooks.recognize();
        } catch (const EException &) {
            // A page that was not read is not shown as the guest's front side.
            if (frontWasEmpty && m_images.image(ImageSet::Slot::Front).cacheKey() == shownUnread)
                m_images.blank(ImageSet::Slot::Front);
            throw;
        }
    }
    if (m_ctx.values.autoSend && m_hooks.sendToTarget)
        m_hooks.sendToTarget();
}

bool ScanDriver::obtainImage(const QString &path)
{
    if (!path.isEmpty())
        return loadImageIfExists(path);
    if (checked(m_hooks.fromFileChecked))
        return chooseAndLoadImage();
    return scanIntoView(ImageSet::Slot::Working);
}

bool ScanDriver::scanIntoView(ImageSet::Slot slot)
{
    m_ctx.status.showStatus(QStringLiteral("Kimlik Taranıyor..."));
    m_ctx.values.scannerName = ReadSetting(kSettingsBase, QStringLiteral("Common"),
                                           QStringLiteral("Default Scanner"), QString());
    const QString name = m_ctx.values.scannerName;
    if (name.isEmpty()) {
        const QString text = QStringLiteral("Lütfen Önce Tarayıcıyı Seçiniz");
        m_ctx.status.showStatus(text);
        m_ctx.prompts.showMessage(text);
        if (m_hooks.openScannerSettings)
            m_hooks.openScannerSettings();
        return false;
    }
    const int configured = SettingsStore::readInt(QStringLiteral("Scanner"),
                                                  QStringLiteral("Default Resolution"), 300);
    return scanConfigured(name, configured, slot);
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
        RaiseError(QStringLiteral("Bağlı Tarayıcı Bulunamadı!"));
    const QString vendor = ReadSetting(kSettingsBase, QStringLiteral("Common"),
                                       QStringLiteral("Default Scanner Vendor"), QString());
    const QString model = ReadSetting(kSettingsBase, QStringLiteral("Common"),
                                      QStringLiteral("Default Scanner Model"), QString());
    const ScannerChoice::Result choice = ScannerChoice::replacement(sources, name, vendor, model);
    const QString chosen = choice.source.name;
    switch (choice.reason) {
    case ScannerChoice::Reason::None:
        m_ctx.prompts.showMessage(
            name + QStringLiteral(" Adlı Tarayıcı Yüklü Değil ! Lütfen Önce Yükleyiniz."));
        return std::nullopt;
    case ScannerChoice::Reason::SameName:
        // Listed, yet it would not open: its own reason is the one to show.
        return chosen;
    case ScannerChoice::Reason::SameModel:
        // The same scanner under a new USB number: remembered, so that the
        // next scan opens it directly again.
        WriteSetting(kSettingsBase, QStringLiteral("Common"), QStringLiteral("Default Scanner"),
                     chosen);
        m_note = QStringLiteral("Tarayıcı yeni adıyla kullanılıyor : ") + chosen;
        break;
    case ScannerChoice::Reason::OnlyOne:
        m_note = name + QStringLiteral(" bulunamadı, bağlı tek tarayıcı kullanılıyor : ") + chosen;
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
        m_ctx.status.showStatus(QStringLiteral("Tarama iptal edildi."));
    else
        m_ctx.status.showStatus(QStringLiteral("Tarama yapılamadı : ") + m_scanner.lastError());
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
    m_ctx.values.scanResolution = ResolutionRule::choose(offered, configuredDpi);
    const QImage raw =
        m_scanner.acquire({device, m_ctx.values.scanResolution}, [this](int percent) {
            QString text = QStringLiteral("Kimlik Taranıyor... %%1").arg(percent);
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
        m_ctx.status.showStatus(QStringLiteral("Resim Bulunamadı..."));
        return false;
    }
    m_images.setImage(ImageSet::Slot::Working, image);
    m_ctx.status.showStatus(QStringLiteral("Resim Yüklendi..."));
    return true;
}

bool ScanDriver::loadImageIfExists(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    const ImageFile::Result file = ImageFile::read(path);
    if (!file.problem.isEmpty()) {
        // The path came for a new guest: the previous one must not stay in
        // the form for "&Kaydet" to write again.
        if (m_hooks.clearForm)
            m_hooks.clearForm();
        RaiseError(file.problem);
    }
    m_images.setImage(ImageSet::Slot::Working, file.image);
    return true;
}

QImage ScanDriver::readImage(const QString &path)
{
    return ImageFile::read(path).image;
}

void ScanDriver::showInFrontIfEmpty()
{
    if (m_images.isEmpty(ImageSet::Slot::Front))
        m_images.setImage(ImageSet::Slot::Front, m_images.image(ImageSet::Slot::Working));
}

void ScanDriver::saveOnlyScan()
{
    const auto page = m_hooks.activePage ? m_hooks.activePage() : ScanDriverHooks::Page::Front;
    if (page == ScanDriverHooks::Page::Front && m_hooks.clearForm)
        m_hooks.clearForm();
    m_ctx.form.setText(QStringLiteral("EDIT_BELGETIPI"), QStringLiteral("Sadece Kaydet !"));
    const QString path = ArchiveName::claimPath(m_ctx.values.archiveFolder, m_ctx.clock.now());
    if (path.isEmpty())
        RaiseError(QStringLiteral("Resim kaydedilemedi: ") + m_ctx.values.archiveFolder);
    const QImage &working = m_images.image(ImageSet::Slot::Working);
    if (!working.save(path, "JPG"))
        RaiseError(QStringLiteral("Resim kaydedilemedi: ") + path);
    const bool back = page == ScanDriverHooks::Page::Back;
    m_ctx.form.setText(back ? QStringLiteral("EDIT_ARKAYUZ") : QStringLiteral("EDIT_ONYUZ"), path);
    m_images.setImage(back ? ImageSet::Slot::Back : ImageSet::Slot::Front, working);
    if (m_hooks.saveRecord)
        m_hooks.saveRecord();
}

void ScanDriver::cancelScan()
{
    m_scanner.cancel();
}
