#include "templates/RegionReader.h"

#include "core/EException.h"
#include "ocr/EngineLoader.h"
#include "core/ImageSet.h"
#include "ocr/OcrEngine.h"
#include "core/PrivateFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>

namespace {

QString engineError(const OcrEngine &engine, const QString &fallback)
{
    const QString text = QString::fromStdString(engine.lastError());
    return text.isEmpty() ? fallback : text;
}

// A box holds one line: the engine's line breaks become single blanks.
QString oneLine(const QString &text)
{
    return text.simplified();
}

void readWithEngine(OcrEngine &engine, const QString &path, QString &text, QString &error)
{
    const QByteArray name = QFile::encodeName(path);
    OcrDocument *document = engine.openImageDocument(name.constData());
    if (!document) {
        error = engineError(
            engine, QCoreApplication::translate("RegionReader", "Seçim dosyası açılamadı."));
        return;
    }
    if (document->process())
        text = QString::fromStdString(document->plainText());
    else
        error =
            engineError(engine, QCoreApplication::translate("RegionReader", "Seçim okunamadı."));
    document->close();
}

} // namespace

RegionReader::RegionReader(const EngineLoader &loader, ImageSet &images, QString tempFolder)
    : m_loader(loader), m_images(images), m_tempFolder(std::move(tempFolder))
{
}

RegionReader::~RegionReader() = default;

QString RegionReader::selectionFile() const
{
    return m_selection ? m_selection->fileName() : QString();
}

void RegionReader::saveSelection(const QImage &image, const QRect &rect)
{
    const QRect cut = rect.normalized().intersected(image.rect());
    m_lastCutEmpty = cut.isEmpty();
    // An empty cut still replaces the file, so that nothing older is read.
    const QImage part = m_lastCutEmpty ? QImage(1, 1, QImage::Format_Grayscale8) : image.copy(cut);
    m_images.setImage(ImageSet::Slot::Working, part);
    PrivateFolder::make(m_tempFolder);
    if (!m_selection) {
        m_selection = std::make_unique<QTemporaryFile>(
            QDir(m_tempFolder).filePath(QStringLiteral("selection-XXXXXX.tiff")));
        if (!m_selection->open())
            RaiseError(QCoreApplication::translate("RegionReader", "Seçim dosyası yazılamadı: ") +
                       m_selection->fileTemplate());
        m_selection->close();
    }
    if (!part.save(selectionFile(), "TIFF"))
        RaiseError(QCoreApplication::translate("RegionReader", "Seçim dosyası yazılamadı: ") +
                   selectionFile());
}

QString RegionReader::readSelection() const
{
    OcrEngine *engine = m_loader.engine();
    if (!engine)
        RaiseError(QCoreApplication::translate("RegionReader", "OCR motoru yüklü değil."));
    if (m_lastCutEmpty)
        return QString();
    // The work owns what it reads: a region read that is abandoned ends in
    // the background after this side has let go.
    struct Reading {
        QString text;
        QString error;
    };
    auto reading = std::make_shared<Reading>();
    const std::function<void()> work = [reading, engine, path = selectionFile()] {
        readWithEngine(*engine, path, reading->text, reading->error);
    };
    if (m_turn)
        m_turn(work);
    else
        work();
    if (!reading->error.isEmpty())
        RaiseError(reading->error);
    return oneLine(reading->text);
}
