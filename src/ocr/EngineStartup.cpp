#include "ocr/EngineStartup.h"

#include "core/EException.h"
#include "ocr/EngineLoader.h"
#include "ocr/OcrEngine.h"
#include "core/Settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

QString MissingEngineMessage(const QString &libraryPath)
{
    // "#13#10" is part of the text the clerks know, kept as it always was.
    return libraryPath +
           QCoreApplication::translate(
               "EngineStartup", " Geçersiz Yol #13#10 Lütfen Vesikon OCR Motoru Eklentisini (") +
           QString::fromLatin1(kOcrPluginFileName) +
           QCoreApplication::translate("EngineStartup", ") Kurunuz veya Dosya Yolunu Düzeltiniz.");
}

namespace {

// The log holds what was read (names, identity numbers): the owner's alone,
// in a folder closed to others, as the archive is. Made before the engine
// opens it, which keeps the rights.
bool prepareLog(const QString &logFile)
{
    const QString folder = QFileInfo(logFile).absolutePath();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile file(logFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append, QFile::ReadOwner | QFile::WriteOwner))
        return false;
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

QString StartEngine(EngineLoader &loader, std::uint64_t windowId, const QString &title,
                    const QString &logFile, QString *warning)
{
    const EngineLoader::LibraryChoice choice = EngineLoader::chooseLibrary();
    const QString &path = choice.path;
    if (warning)
        *warning = choice.warning;
    // Read even without an engine, so that a fresh settings file shows the key.
    const bool keepLog = Settings::flag(Setting::EngineLog);
    if (!QFileInfo(path).isFile())
        return MissingEngineMessage(path);
    try {
        loader.loadEngine(path);
        loader.engine()->setParentWindow(windowId);
        loader.engine()->setApplicationTitle(title.toUtf8().constData());
        loader.setUpLanguage(QStringLiteral("Turkish"));
    } catch (const EException &e) {
        // A half set-up engine would read in the wrong language: none at all is clearer.
        try {
            loader.unloadEngine();
        } catch (const EException &) {
        }
        return QCoreApplication::translate("EngineStartup", "OCR motoru başlatılamadı : ") +
               e.message();
    }
    if (keepLog && !logFile.isEmpty() && !prepareLog(logFile))
        return QCoreApplication::translate("EngineStartup",
                                           "OCR motorunun log dosyası açılamadı : ") +
               logFile;
    if (keepLog && !logFile.isEmpty() &&
        !loader.engine()->beginLogging(QFile::encodeName(logFile).constData(), false))
        return QCoreApplication::translate("EngineStartup",
                                           "OCR motorunun log dosyası açılamadı : ") +
               QString::fromStdString(loader.engine()->lastError());
    return QString();
}
