#include "session/ReadingSession.h"

#include "core/Box.h"
#include "core/AppValues.h"
#include "core/ArchiveName.h"
#include "core/Clock.h"
#include "core/EException.h"
#include "ocr/EngineLoader.h"
#include "store/FormSaver.h"
#include "acquire/ImageFile.h"
#include "session/ReadRunner.h"
#include "templates/RegionReader.h"
#include "acquire/ScanDriver.h"
#include "sendform/FormSending.h"
#include "core/StatusSink.h"
#include "templates/TemplateReading.h"
#include "templates/TemplateSession.h"
#include "templates/TemplateStore.h"
#include "ocr/WordExtraction.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>

ReadingSession::ReadingSession(UserPrompts &prompts, StatusSink &status, const Clock &clock,
                               AppValues &values)
    : m_prompts(prompts), m_status(status), m_clock(clock), m_values(values),
      m_resolution(values.defaultResolution)
{
}

ReadingSession::~ReadingSession() = default;

AppContext ReadingSession::context()
{
    return AppContext{m_form, m_values, m_prompts, m_status, m_clock};
}

void ReadingSession::showPage(bool front)
{
    m_page = front ? Page::Front : Page::Back;
    if (m_view.showPage)
        m_view.showPage(front);
}

ScanDriver &ReadingSession::useScanner(Scanner &scanner, ScanDriverHooks hooks)
{
    m_scan =
        std::make_unique<ScanDriver>(context(), scanner, m_images, m_resolution, std::move(hooks));
    return *m_scan;
}

void ReadingSession::useEngine(const EngineLoader &engine, const FieldTables &tables)
{
    useWordSource(
        [this, &engine](const QString &path, double &resolution, SWords &words) {
            return extractWords(engine, path, resolution, words);
        },
        tables);
    // An unknown layout is read through the template of the side in front.
    m_templates = std::make_unique<TemplateStore>(m_values.templateFile);
    m_templateSession = std::make_unique<TemplateSession>(*m_templates, m_status);
    m_regions = std::make_unique<RegionReader>(engine, m_images, m_values.tempFolder);
    m_regions->runEngineWorkThrough([this](const std::function<void()> &work) {
        if (!m_runner)
            work();
        else if (m_runner->isReading())
            // A region dropped while the page is being read.
            RaiseError(QCoreApplication::translate("ReadingSession",
                                                   "Okuma sürüyor; bitince tekrar deneyin."));
        else
            m_runner->runAndWait(work);
    });
    m_templateReading = std::make_unique<TemplateReading>(
        context(), *m_templates, *m_templateSession, *m_regions, m_images,
        [this] { return on(m_view.chooseTemplate); }, [this] { return m_page == Page::Front; });
}

OcrOutcome ReadingSession::extractWords(const EngineLoader &engine, const QString &path,
                                        double &resolution, SWords &words)
{
    const QString profile =
        ProfileFor(on(m_view.accurate), m_values.accurateProfile, m_values.fastProfile);
    if (!m_runner)
        return OcrFileToWords(engine.engine(), profile, path, resolution, words);
    // The worker writes into a read of its own: an abandoned read ends in
    // the background after this side has let go of its words.
    struct Read {
        double resolution;
        SWords words;
        OcrOutcome outcome;
    };
    auto read = std::make_shared<Read>(Read{resolution, {}, {}});
    m_runner->runAndWait([read, &engine, profile, path] {
        read->outcome =
            OcrFileToWords(engine.engine(), profile, path, read->resolution, read->words);
    });
    resolution = read->resolution;
    words.append(read->words);
    return read->outcome;
}

void ReadingSession::useWordSource(WordSource words, const FieldTables &tables)
{
    m_reader = std::make_unique<RecognitionDriver>(context(), m_images, m_resolution, tables,
                                                   readerHooks(std::move(words)), m_view);
}

RecognitionHooks ReadingSession::readerHooks(WordSource words)
{
    RecognitionHooks h;
    h.extractWords = std::move(words);
    h.clearForm = [this] { clear(); };
    h.frontPageActive = [this] { return m_page == Page::Front; };
    h.showPage = [this](bool front) { showPage(front); };
    h.saveRecord = [this] { save(); };
    h.readUnknownLayout = [this](const SWords &) {
        return m_templateReading && m_templateReading->readUnknownDocument();
    };
    return h;
}

void ReadingSession::scanAndRead(const QString &path)
{
    ++m_running;
    // However the run ends, also by an error.
    const auto ended = qScopeGuard([this] {
        --m_running;
        call(m_view.scanEnded);
    });
    if (!obtainImage(path))
        return;
    const bool frontWasEmpty = m_images.isEmpty(ImageSet::Slot::Front);
    showInFrontIfEmpty();
    if (on(m_view.saveOnly))
        keepUnread();
    else if (!readUnread(frontWasEmpty))
        return; // nothing read and nothing kept: nothing to send either
    if (m_values.autoSend && m_sender)
        m_sender->sendForm();
}

bool ReadingSession::obtainImage(const QString &path)
{
    if (!path.isEmpty())
        return loadGivenImage(path);
    if (!m_scan)
        return false;
    if (on(m_view.fromFile))
        return m_scan->chooseAndLoadImage();
    return m_scan->scanIntoView(ImageSet::Slot::Working);
}

std::optional<QImage> ReadingSession::givenImage(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const ImageFile::Result file = ImageFile::read(path);
    if (!file.problem.isEmpty())
        RaiseError(file.problem);
    return file.image;
}

bool ReadingSession::loadGivenImage(const QString &path)
{
    std::optional<QImage> image;
    try {
        image = givenImage(path);
    } catch (const EException &) {
        // The path came for a new guest: the previous one must not stay in
        // the form for "&Kaydet" to write again.
        startNewGuest();
        throw;
    }
    if (!image)
        return false;
    m_images.setImage(ImageSet::Slot::Working, *image);
    return true;
}

void ReadingSession::showInFrontIfEmpty()
{
    if (m_images.isEmpty(ImageSet::Slot::Front))
        m_images.setImage(ImageSet::Slot::Front, m_images.image(ImageSet::Slot::Working));
}

bool ReadingSession::readUnread(bool frontWasEmpty)
{
    if (!m_reader)
        return false;
    const qint64 shownUnread = m_images.image(ImageSet::Slot::Front).cacheKey();
    // A page that was not read is not shown as the guest's front side.
    const auto hideUnread = [&] {
        if (frontWasEmpty && m_images.image(ImageSet::Slot::Front).cacheKey() == shownUnread)
            m_images.blank(ImageSet::Slot::Front);
    };
    try {
        if (!m_reader->readWorkingImage().declined)
            return true;
    } catch (...) { // failed or abandoned
        hideUnread();
        throw;
    }
    hideUnread();
    return false;
}

void ReadingSession::keepUnread()
{
    const Page page = m_page;
    if (page == Page::Front)
        startNewGuest();
    m_form.setText(Box::DocumentType, QStringLiteral("Sadece Kaydet !"));
    const QString path = ArchiveName::claimPath(m_values.archiveFolder, m_clock.now());
    if (path.isEmpty())
        RaiseError(QCoreApplication::translate("ReadingSession", "Resim kaydedilemedi: ") +
                   m_values.archiveFolder);
    const QImage &working = m_images.image(ImageSet::Slot::Working);
    if (!working.save(path, "JPG"))
        RaiseError(QCoreApplication::translate("ReadingSession", "Resim kaydedilemedi: ") + path);
    const bool back = page == Page::Back;
    m_form.setText(back ? Box::BackImage : Box::FrontImage, path);
    m_images.setImage(back ? ImageSet::Slot::Back : ImageSet::Slot::Front, working);
    save();
}

RecognitionResult ReadingSession::readImage(const QImage &image)
{
    if (!m_reader)
        RaiseError(QCoreApplication::translate("ReadingSession", "OCR motoru yüklü değil"));
    m_images.setImage(ImageSet::Slot::Working, image);
    m_images.setImage(ImageSet::Slot::Front, image); // as a scan shows it before reading
    return m_reader->readWorkingImage();
}

void ReadingSession::reread()
{
    ++m_running;
    const auto ended = qScopeGuard([this] { --m_running; });
    if (m_reader)
        m_reader->reread();
}

QImage ReadingSession::scanSample()
{
    if (!m_scan || !m_scan->scanIntoView(ImageSet::Slot::Working))
        return QImage();
    return m_images.image(ImageSet::Slot::Working);
}

void ReadingSession::save()
{
    if (m_saver)
        m_saver->saveForm();
}

void ReadingSession::takeStoredImages()
{
    const auto stored = [this](const QString &box) {
        const QString path = m_form.text(box);
        return path.isEmpty() ? QImage() : QImage(path);
    };
    m_images.blank(ImageSet::Slot::Working);
    m_images.blank(ImageSet::Slot::ColourCopy);
    m_images.setImage(ImageSet::Slot::Front, stored(Box::FrontImage));
    m_images.setImage(ImageSet::Slot::Back, stored(Box::BackImage));
}

void ReadingSession::clear()
{
    dropUnsavedCopies();
    m_images.blank(ImageSet::Slot::Front);
    m_images.blank(ImageSet::Slot::Back);
    m_form.clear();
    call(m_view.cleared);
    m_status.showStatus(QString());
}

void ReadingSession::dropUnsavedCopies()
{
    // A guest cleared away unsaved (the clerk's "Hayır" to a second record
    // of one document, a read that gave no name, typing given up) leaves no
    // copy of their document in the archive: no record names it.
    if (!m_reader || !m_form.text(Box::RecordId).isEmpty())
        return;
    for (const QString &box : {Box::FrontImage, Box::BackImage})
        m_reader->dropUnsavedCopy(m_form.text(box));
}

void ReadingSession::startNewGuest()
{
    clear();
    showPage(true);
    m_status.showStatus(scannerStatusText());
}

QString ReadingSession::scannerStatusText() const
{
    // Shortest plain form, whatever the system's language: 1200 gives "1200".
    const QString dpi = QString::number(m_resolution, 'g', 15);
    return QCoreApplication::translate("ReadingSession", "Seçili Tarayıcı : ") +
           m_values.scannerName + QCoreApplication::translate("ReadingSession", " Çözünürlük : ") +
           dpi;
}

void ReadingSession::call(const std::function<void()> &notice)
{
    if (notice)
        notice();
}
