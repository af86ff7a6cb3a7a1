#pragma once

#include "AppContext.h"
#include "ImageSet.h"
#include "ScanDriverHooks.h"

#include <optional>

class Scanner;

/// The one entry to reading a document: obtains an image (scanner, chooser
/// or a given path) in the working slot, shows it as the front side when
/// that is empty, then stores it unread or has it recognised, and sends the
/// fields on when automatic sending is on.
class ScanDriver
{
public:
    ScanDriver(AppContext context, Scanner &scanner, ImageSet &images, ScanDriverHooks hooks);

    /// An empty path scans (or opens the chooser when "Dosyadan Seç" is
    /// checked); a path reads that file when it exists.
    void scanAndRead(const QString &path);

    /// Scans one image into `slot`; false when there is none (each reason
    /// reported as the clerk expects).
    bool scanIntoView(ImageSet::Slot slot);
    /// Scans from `device` at the resolution the rule picks for `configuredDpi`
    /// into `slot`, margin cut and turned; false when failed or cancelled
    /// (the driver's reason on the status line, a cancel without one).
    bool scanFrom(const QString &device, int configuredDpi, ImageSet::Slot slot);
    /// The same from the configured scanner `name`: opened directly; when that
    /// name no longer answers, the attached device of the stored vendor and
    /// model, or the only one attached, said on the status line. Raises
    /// "Bağlı Tarayıcı Bulunamadı!" when none is attached.
    bool scanConfigured(const QString &name, int configuredDpi, ImageSet::Slot slot);
    bool chooseAndLoadImage();
    bool loadImageIfExists(const QString &path);
    void showInFrontIfEmpty();
    void saveOnlyScan();
    /// Stops a running scan; the run ends quietly.
    void cancelScan();
    /// The hooks, for the subsystems wired after the driver (the store's save).
    ScanDriverHooks &hooks() { return m_hooks; }

    /// Reads an image file, turned as its EXIF orientation says.
    static QImage readImage(const QString &path);
    /// The scanner's own way of delivering an image: margin cut, turned +90°.
    static QImage prepareScan(const QImage &raw);

private:
    bool obtainImage(const QString &path);
    /// The attached device to use when the configured name does not answer.
    std::optional<QString> standIn(const QString &name);
    bool scanWith(const QString &device, const QList<double> &offered, int configuredDpi,
                  ImageSet::Slot slot);
    void reportFailure();
    bool checked(const std::function<bool()> &hook) const { return hook && hook(); }

    AppContext m_ctx;
    Scanner &m_scanner;
    ImageSet &m_images;
    ScanDriverHooks m_hooks;
    QString m_note; // which device stands in for the configured one
};
