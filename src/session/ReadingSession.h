#pragma once

#include "core/AppContext.h"
#include "core/IdentityForm.h"
#include "core/ImageSet.h"
#include "session/ReadingView.h"
#include "session/RecognitionDriver.h"
#include "acquire/ScanDriverHooks.h"

#include <memory>
#include <optional>

class EngineLoader;
class FieldTables;
class FormSaver;
class FormSending;
class ReadRunner;
class RegionReader;
class ScanDriver;
class Scanner;
class TemplateReading;
class TemplateSession;
class TemplateStore;
struct AppValues;

/// One guest's document and the way it is read: the identity form, the
/// images, the resolution it was scanned at and the side in front. It runs
/// scan → read (→ template for an unknown layout) → save → send, so that the
/// window and vesikon-cli read a document the same way. The parts it runs
/// are handed over once by the program's composition; a part not given is
/// a step left out (no scanner: no scan, no saver: nothing kept).
class ReadingSession
{
public:
    /// The page in front: a new document's first side goes to the front page.
    enum class Page { Front, Back, Other };
    using WordSource = RecognitionHooks::ExtractWords;

    ReadingSession(UserPrompts &prompts, StatusSink &status, const Clock &clock, AppValues &values);
    ~ReadingSession();
    ReadingSession(const ReadingSession &) = delete;
    ReadingSession &operator=(const ReadingSession &) = delete;

    IdentityForm &form() { return m_form; }
    const IdentityForm &form() const { return m_form; }
    ImageSet &images() { return m_images; }
    /// The form, the values and the seams, for the parts that work on the form.
    AppContext context();
    /// What the screen answers and shows; fill before the first scan.
    ReadingView &view() { return m_view; }

    /// The resolution of the document's image: the scan's, or the configured
    /// one before any scan (a file carries none of its own).
    double resolution() const { return m_resolution; }
    void setResolution(double dpi) { m_resolution = dpi; }
    Page page() const { return m_page; }
    /// The screen changed its page; nothing is shown again.
    void setPage(Page page) { m_page = page; }
    /// Brings the front (true) or back page to the front.
    void showPage(bool front);

    /// Scans through `scanner`; `hooks` are the scan's own screen parts.
    ScanDriver &useScanner(Scanner &scanner, ScanDriverHooks hooks = {});
    /// Reads with the engine (profile by "Hassas Oku") and `tables`; also
    /// reads unknown layouts by template.
    void useEngine(const EngineLoader &engine, const FieldTables &tables);
    /// Reads with `words` instead of an engine (no templates then).
    void useWordSource(WordSource words, const FieldTables &tables);
    /// Keeps every read or save-only scan as a record.
    void keepRecordsIn(FormSaver &saver) { m_saver = &saver; }
    /// Sends the form on after a scan when automatic sending is on.
    void sendThrough(FormSending &sender) { m_sender = &sender; }
    /// The engine reads on `runner`'s worker while this thread handles its
    /// events; without a runner it reads on this thread (the command line).
    void readThrough(ReadRunner &runner) { m_runner = &runner; }

    /// "&Tara": an empty path scans (or opens the chooser when "Dosyadan
    /// Seç" is on), a path reads that file when it exists; then the image is
    /// read (or, "Sadece Kaydet", archived unread), saved and sent on.
    void scanAndRead(const QString &path);
    /// Reads `image` as a scan of it is read, shown on the front first.
    RecognitionResult readImage(const QImage &image);
    /// The image of a file given by path (a hand-off, the command line):
    /// nothing when there is no such file; an EException saying why when it
    /// cannot be read whole.
    static std::optional<QImage> givenImage(const QString &path);
    /// "Tekrar Oku": the side on the page shown read again into the same record.
    void reread();
    /// Scans one image into the working slot: empty when there is none.
    QImage scanSample();
    /// A scan-and-read or a re-read is under way (its dialogs and its read
    /// on the worker let events through): a hand-off must wait for it.
    bool isRunning() const { return m_running > 0; }

    /// The stored record now in the form becomes the guest at the desk: its
    /// archived sides fill the front and back slots (a moved or unreadable
    /// file leaves its side empty) and nothing of the previous scan stays,
    /// so "Kes", "Döndür" and "Tekrar Oku" work on the record shown.
    void takeStoredImages();
    /// An empty document: no image, every box empty, the status line clear.
    void clear();
    /// "Te&mizle": empty, the front page shown, the scanner on the status line.
    void startNewGuest();
    /// "Seçili Tarayıcı : <name> Çözünürlük : <dpi>".
    QString scannerStatusText() const;

    /// The parts, for the screens that show them; the reader and the
    /// template parts exist once an engine or word source is given.
    ScanDriver *scanDriver() { return m_scan.get(); }
    RecognitionDriver *recognition() { return m_reader.get(); }
    TemplateStore *templates() { return m_templates.get(); }
    TemplateSession *templateSession() { return m_templateSession.get(); }
    RegionReader *regions() { return m_regions.get(); }

private:
    void dropUnsavedCopies();
    bool obtainImage(const QString &path);
    bool loadGivenImage(const QString &path);
    void showInFrontIfEmpty();
    /// False when the read kept nothing (no template chosen).
    bool readUnread(bool frontWasEmpty);
    void keepUnread();
    void save();
    RecognitionHooks readerHooks(WordSource words);
    OcrOutcome extractWords(const EngineLoader &engine, const QString &path, double &resolution,
                            SWords &words);
    bool on(const std::function<bool()> &flag) const { return flag && flag(); }
    static void call(const std::function<void()> &notice);

    UserPrompts &m_prompts;
    StatusSink &m_status;
    const Clock &m_clock;
    AppValues &m_values;
    IdentityForm m_form;
    ImageSet m_images;
    double m_resolution;
    Page m_page = Page::Front;
    ReadingView m_view;
    FormSaver *m_saver = nullptr;
    FormSending *m_sender = nullptr;
    ReadRunner *m_runner = nullptr;
    int m_running = 0;
    std::unique_ptr<ScanDriver> m_scan;
    std::unique_ptr<RecognitionDriver> m_reader;
    std::unique_ptr<TemplateStore> m_templates;
    std::unique_ptr<TemplateSession> m_templateSession;
    std::unique_ptr<RegionReader> m_regions;
    std::unique_ptr<TemplateReading> m_templateReading;
};
