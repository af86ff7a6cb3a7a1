#pragma once

#include "AppContext.h"
#include "DocumentDecision.h"
#include "ImageSet.h"
#include "RecognitionHooks.h"
#include "ZoneVerdict.h"

#include <QDateTime>

#include <memory>

class QTemporaryFile;

class FieldTables;
class IdentityForm;

/// What one run did, for the status line and vesikon-cli's report.
struct RecognitionResult {
    DocumentDecision decision;
    double minimum = 0;
    QString archivePath;          ///< the archive copy this run wrote
    qint64 ocrMs = 0;             ///< word extraction alone
    qint64 totalMs = 0;           ///< the whole run
    QString typeText;             ///< the document type the run wrote
    bool zoneRead = false;        ///< a machine-readable zone was read
    ZoneVerdict zone;             ///< its checks (when zoneRead)
    bool doubtful = false;        ///< boxes were marked for the clerk to check
    bool joinedOtherSide = false; ///< the new Turkish card: read into the other side's record
    /// An unknown layout whose template choice was called off: the form, the
    /// images and the stored record stay as they were, nothing is saved.
    bool declined = false;
    bool expired = false; ///< the document's expiry date has passed (marked)
    bool pageRead = true; ///< false when the zone alone was read (OcrPage::pageRead)
};

/// From the working image to a filled and saved identity form: keeps a
/// colour copy, writes the grey working file, has it recognised, turns both
/// images upright, archives the colour copy, decides the document kind,
/// reads it with its reader, frames the branch (type, image, archive name,
/// page), fills the hotel dates and saves. No widgets: the window and
/// vesikon-cli run the same code with their own hooks.
///
/// A failure of the recognition or of writing a file raises EException and
/// ends the run there: nothing classified, read or saved, and (unless it is a
/// re-read) the form emptied of the previous guest. A page on which no
/// document was found raises "Belge okunamadı ..." and leaves the form as it was.
class RecognitionDriver
{
public:
    /// `scanResolution` is the document's: the resolution its image was scanned at.
    RecognitionDriver(AppContext context, ImageSet &images, const double &scanResolution,
                      const FieldTables &tables, RecognitionHooks hooks);

    /// One run on the working image (which must hold an image).
    RecognitionResult readWorkingImage();

    /// "Tekrar Oku": reads again the side on the page in front of the clerk
    /// (the back image on the back page, else the front image) into the same
    /// record. The other side, its image and its archive file stay as they
    /// are, and the side read keeps its archive file. Raises "Yeniden OCR
    /// Yapmak İçin Resim Seçili Olmalıdır" when that side has no image.
    void reread();

    /// The hooks, for subsystems wired after the driver (the reading by template).
    RecognitionHooks &hooks() { return m_hooks; }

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
    std::unique_ptr<QTemporaryFile> writeWorkingFile(double resolution);
    QString writeArchiveCopy();
    void runReader(RecognitionResult &result, const SWords &words, const QStringList &zoneDoubts);
    void frameBranch(DocumentDecision::Branch branch, bool front, const QString &archivePath,
                     const QString &typeText);
    void moveFrontToBack();
    void nationalityToBirthplace();
    void fillHotelDates();
    void clearIfWanted();
    void status(const QString &text);
    void busy();

    AppContext m_ctx;
    ImageSet &m_images;
    const double &m_scanResolution;
    const FieldTables &m_tables;
    RecognitionHooks m_hooks;
    bool m_rereading = false;      ///< inside "Tekrar Oku": nothing is cleared
    bool m_rereadFront = true;     ///< the side "Tekrar Oku" reads
    QString m_keptArchive;         ///< its archive file, kept instead of a new copy
    bool m_archiveWritten = false; ///< this run wrote its own archive copy
    QTemporaryFile *m_workingFile = nullptr;
};
