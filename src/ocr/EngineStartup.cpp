#include "EngineStartup.h"

#include "EException.h"
#include "EngineLoader.h"
#include "OcrEngine.h"
#include "SettingsStore.h"

#include <QFileInfo>

QString MissingEngineMessage(const QString &libraryPath)
{
    // "#13#10" is part of the text the clerks know, kept as it always was.
    return libraryPath +
           QStringLiteral(" Geçersiz Yol #13#10 Lütfen Vesikon OCR Motoru Eklentisini (") +
           QString::fromLatin1(kOcrPluginFileName) +
           QStringLiteral(") Kurunuz veya Dosya Yolunu Düzeltiniz.");
}

QString StartEngine(EngineLoader &loader, std::uint64_t windowId, const QString &title,
                    const QString &logFile)
{
    const QString path = EngineLoader::configuredLibraryPath();
    // Read even without an engine, so that a fresh settings file shows the key.
    const bool keepLog = SettingsStore::readFlag(QStringLiteral("Engine"),
                                                 QStringLiteral("OCR Loglarini Tut"), false);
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
        return QStringLiteral("OCR motoru başlatılamadı : ") + e.message();
    }
    if (keepLog && !loader.engine()->beginLogging(QFile::encodeName(logFile).constData(), false))
        return QStringLiteral("OCR motorunun log dosyası açılamadı : ") +
               QString::fromStdString(loader.engine()->lastError());
    return QString();
}
