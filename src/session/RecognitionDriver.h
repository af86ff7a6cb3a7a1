#pragma once

#include "core/AppContext.h"
#include "recognize/DocumentRecognizer.h"
#include "core/ImageSet.h"
#include "session/ReadingView.h"
#include "session/RecognitionHooks.h"
#include "recognize/RecognitionResult.h"

#include <QDateTime>
#include <QSet>

#include <memory>

class QTemporaryFile;

class FieldTables;
class IdentityForm;

/// The reading session's run from the working image to a filled and saved
/// identity form: keeps a colour copy, writes the grey working file, has its
/// words extracted, turns both images upright, archives the colour copy,
/// has the words recognised (DocumentRecognizer: the kind and its reader),
/// reads an unknown layout by template, frames the branch (type, image,
/// archive name, page), fills the hotel dates and saves. No widgets: the
/// window and vesikon-cli run the same code with their own hooks.
///
/// A failure of the recognition or of writing a file raises EException and
/// ends the run there: nothing classified, read or saved, and (unless it is a
/// re-read) the form emptied of the previous guest. A page on which no
/// document was found raises "Belge okunamadı ..." and leaves the form as it was.
class RecognitionDriver
{
public:
    /// `scanResolution` is the document's: the resolution its image was
    /// scanned at. `view` is the session's screen (cursor, Debug page, the
    /// box to check); none without one.
    RecognitionDriver(AppContext context, ImageSet &images, const double &scanResolution,
                      const FieldTables &tables, RecognitionHooks hooks,
                      const ReadingView &view = noView());
    /// Removes the archive copy at `path` when this run of the session wrote
    /// it: the guest it shows is cleared away unsaved, so no record names it.
    void dropUnsavedCopy(const QString &path);

    /// Runs from now on write no archive copy: a read that keeps nothing
    /// (`vesikon-cli read --no-save`) would only remove it again.
    void keepNoArchiveCopies() { m_keepArchiveCopies = false; }

    /// One run on the working image (which must hold an image).
    RecognitionResult readWorkingImage();

    /// "Tekrar Oku": reads again the side on the page in front of the clerk
    /// (the back image on the back page, else the front image) into the same
    /// record. The other side, its image and its archive file stay as they
    /// are, and the side read keeps its archive file. Raises "Yeniden OCR
    /// Yapmak İçin Resim Seçili Olmalıdır" when that side has no image.
    void reread();

    /// The working file of the run under way: "lastimage-" and a unique
    /// tail in the temp folder, removed when the run ends; empty between runs.
    QString workingFilePath() const;

    /// "Okuma tamamlandı.  Süre : 00:00:03   Score : 87 Min : 65"; a read
    /// with marked boxes begins "Okuma şüpheli – işaretli alanları kontrol edin".
    /// A read under the minimum score is never "tamamlandı": it begins
    /// "Okuma şüpheli – skor düşük".
    static QString finalStatus(qint64 ocrMilliseconds, double best, double minimum,
                               bool doubtful = false);
    /// "   işaretli alanlar: Ön Yüz, Arka Yüz": the pages holding marked boxes;
    /// empty when no box is marked.
    static QString markedPages(const IdentityForm &form);
    /// What the clerk is told when a read found no document ("Belge okunamadı ...").
    static QString noDocumentMessage(double best, double minimum);

private:
    void recognise(RecognitionResult &result, SWords &words, OcrOutcome &outcome, QDateTime &t0,
                   QDateTime &t1);
    void forgetGuestAfterFailure(const QString &message);
    [[noreturn]] void refuseEmptyPage(const RecognitionResult &result);
    bool readUnknown(const SWords &words, const QString &archivePath);
    RecognitionResult declineUnknown(RecognitionResult &result);
    QString saveIfComplete();
    bool markExpiry();
    void dropArchiveCopy(const QString &path);
    QString writeArchiveCopy();
    DocumentRecognizer recognizer();
    void frameBranch(DocumentDecision::Branch branch, bool front, const QString &archivePath,
                     const QString &typeText);
    void moveFrontToBack();
    void nationalityToBirthplace();
    void fillHotelDates();
    void clearIfWanted();
    void status(const QString &text);
    void busy();
    static void notify(const std::function<void()> &notice);
    static const ReadingView &noView();

    AppContext m_ctx;
    ImageSet &m_images;
    const double &m_scanResolution;
    const FieldTables &m_tables;
    RecognitionHooks m_hooks;
    const ReadingView &m_view;
    bool m_rereading = false;      ///< inside "Tekrar Oku": nothing is cleared
    bool m_rereadFront = true;     ///< the side "Tekrar Oku" reads
    QString m_keptArchive;         ///< its archive file, kept instead of a new copy
    bool m_archiveWritten = false; ///< this run wrote its own archive copy
    bool m_keepArchiveCopies = true;
    QSet<QString> m_copiesWritten; ///< archive copies written and not dropped
    QTemporaryFile *m_workingFile = nullptr;
};
