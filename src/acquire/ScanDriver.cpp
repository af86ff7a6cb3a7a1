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

void ScanDriver::TaraAlgila(const QString &path)
{
    CursorReset cursor(m_hooks.resetCursor);
    if (!obtainImage(path))
        return;
    ShowInFrontIfEmpty();
    if (checked(m_hooks.saveOnlyChecked))
        SaveOnlyScan();
    else if (m_hooks.recognize)
        m_hooks.recognize();
    if (m_ctx.values.autoSend && m_hooks.sendToTarget)
        m_hooks.sendToTarget();
}

bool ScanDriver::obtainImage(const QString &path)
{
    if (!path.isEmpty())
        return LoadImageIfExists(path);
    if (checked(m_hooks.fromFileChecked))
        return ResmiDosyadanYukle();
    return ScanIntoView(ImageSet::Slot::Working);
}

bool ScanDriver::ScanIntoView(ImageSet::Slot slot)
{
    m_ctx.status.showStatus(QStringLiteral("Kimlik Taranıyor..."));
    m_ctx.values.scannerName =
        ReadSetting(kSettingsBase, QStringLiteral("Common"), QStringLiteral("Default Scanner"), QString());
    const QString name = m_ctx.values.scannerName;
    if (name.isEmpty()) {
        const QString text = QStringLiteral("Lütfen Önce Tarayıcıyı Seçiniz");
        m_ctx.status.showStatus(text);
        m_ctx.prompts.showMessage(text);
        if (m_hooks.openScannerSettings)
            m_hooks.openScannerSettings();
        return false;
    }
    const QList<ScannerSource> sources = m_scanner.sources();
    if (sources.isEmpty())
        RaiseError(QStringLiteral("Bağlı Tarayıcı Bulunamadı!"));
    // The last source of that exact name is the one used.
    QString selected;
    for (const ScannerSource &source : sources)
        if (source.name == name)
            selected = source.name;
    if (selected != name) {
        m_ctx.prompts.showMessage(name + QStringLiteral(" Adlı Tarayıcı Yüklü Değil ! Lütfen Önce Yükleyiniz."));
        return false;
    }
    const int configured = SettingsStore::readInt(QStringLiteral("Scanner"),
                                                  QStringLiteral("Default Resolution"), 300);
    return scanFrom(name, configured, slot);
}

bool ScanDriver::scanFrom(const QString &device, int configuredDpi, ImageSet::Slot slot)
{
    m_ctx.values.scanResolution = ResolutionRule::choose(m_scanner.resolutions(device), configuredDpi);
    const QImage raw = m_scanner.acquire({device, m_ctx.values.scanResolution}, [this](int percent) {
        m_ctx.status.showStatus(QStringLiteral("Kimlik Taranıyor... %%1").arg(percent));
        if (m_hooks.scanProgress)
            m_hooks.scanProgress(percent);
    });
    if (raw.isNull())
        return false; // failed or cancelled: the run ends quietly
    m_images.setImage(slot, prepareScan(raw));
    return true;
}

QImage ScanDriver::prepareScan(const QImage &raw)
{
    return ImageOps::rotate(ImageOps::autoCropWhite(raw), 90);
}

bool ScanDriver::ResmiDosyadanYukle()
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

bool ScanDriver::LoadImageIfExists(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    const ImageFile::Result file = ImageFile::read(path);
    if (!file.problem.isEmpty())
        RaiseError(file.problem);
    m_images.setImage(ImageSet::Slot::Working, file.image);
    return true;
}

QImage ScanDriver::readImage(const QString &path)
{
    return ImageFile::read(path).image;
}

void ScanDriver::ShowInFrontIfEmpty()
{
    if (m_images.isEmpty(ImageSet::Slot::Front))
        m_images.setImage(ImageSet::Slot::Front, m_images.image(ImageSet::Slot::Working));
}

void ScanDriver::SaveOnlyScan()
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
