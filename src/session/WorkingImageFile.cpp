#include "session/WorkingImageFile.h"

#include "core/EException.h"
#include "core/PrivateFolder.h"
#include "core/Settings.h"

#include <QCoreApplication>

namespace {

constexpr double kInchesPerMetre = 39.3700787;

} // namespace

std::unique_ptr<QTemporaryFile> WorkingImageFile::write(QImage image, double resolution,
                                                        const QString &folder)
{
    if (image.isNull())
        RaiseError(QCoreApplication::translate("RecognitionDriver", "Okunacak resim yok"));
    // The engine takes the resolution from the file; without one it would
    // assume 300 dpi and misjudge the size of the print.
    const int dotsPerMetre = qRound((resolution > 0 ? resolution : 150) * kInchesPerMetre);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    const bool jpeg = Settings::flag(Setting::WorkingFileAsJpeg);
    PrivateFolder::make(folder);
    // A file of this run's own: two reads at once (the window and the
    // command line, or two commands) must never read each other's image.
    // The suffix names the format to Qt's writer, which otherwise loads
    // every image plugin in turn until one says it writes TIFF (a tenth of
    // a command's read); the engine tells the format by the content.
    auto file =
        std::make_unique<QTemporaryFile>(folder + (jpeg ? QStringLiteral("lastimage-XXXXXX.jpg")
                                                        : QStringLiteral("lastimage-XXXXXX.tif")));
    if (!file->open())
        RaiseError(
            QCoreApplication::translate("RecognitionDriver", "Çalışma dosyası yazılamadı: ") +
            file->fileTemplate());
    file->close();
    if (!image.save(file->fileName()))
        RaiseError(
            QCoreApplication::translate("RecognitionDriver", "Çalışma dosyası yazılamadı: ") +
            file->fileName());
    return file;
}
