#pragma once

#include "core/AppContext.h"
#include "core/ImageSet.h"
#include "acquire/ScanDriverHooks.h"

#include <optional>

class Scanner;

/// Obtains a document's image in one of its slots: from the configured
/// scanner (or the one standing in for it), a named device or the picture
/// chooser. The scan's resolution is written into `resolution`, the
/// document's own. What follows a scan is the reading session's.
class ScanDriver
{
public:
    ScanDriver(AppContext context, Scanner &scanner, ImageSet &images, double &resolution,
               ScanDriverHooks hooks);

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
    /// Stops a running scan; the run ends quietly.
    void cancelScan();
    /// Reads an image file, turned as its EXIF orientation says.
    static QImage readImage(const QString &path);
    /// The scanner's own way of delivering an image: margin cut, turned +90°.
    static QImage prepareScan(const QImage &raw);

private:
    /// The attached device to use when the configured name does not answer.
    std::optional<QString> standIn(const QString &name);
    bool scanWith(const QString &device, const QList<double> &offered, int configuredDpi,
                  ImageSet::Slot slot);
    void reportFailure();

    AppContext m_ctx;
    Scanner &m_scanner;
    ImageSet &m_images;
    double &m_resolution;
    ScanDriverHooks m_hooks;
    QString m_note; // which device stands in for the configured one
};
