#pragma once

#include "AppContext.h"
#include "ImageSet.h"
#include "ScanDriverHooks.h"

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
    void TaraAlgila(const QString &path);

    /// Scans one image into `slot`; false when there is none (each reason
    /// reported as the clerk expects).
    bool ScanIntoView(ImageSet::Slot slot);
    /// Scans from `device` at the resolution the rule picks for `configuredDpi`
    /// into `slot`, margin cut and turned; false when failed or cancelled.
    bool scanFrom(const QString &device, int configuredDpi, ImageSet::Slot slot);
    bool ResmiDosyadanYukle();
    bool LoadImageIfExists(const QString &path);
    void ShowInFrontIfEmpty();
    void SaveOnlyScan();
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
    bool checked(const std::function<bool()> &hook) const { return hook && hook(); }

    AppContext m_ctx;
    Scanner &m_scanner;
    ImageSet &m_images;
    ScanDriverHooks m_hooks;
};
