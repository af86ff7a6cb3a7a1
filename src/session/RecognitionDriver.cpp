#include "session/RecognitionDriver.h"

#include "core/Box.h"
#include "core/AppValues.h"
#include "core/ArchiveName.h"
#include "core/ClearBeforeFront.h"
#include "core/Clock.h"
#include "core/DateText.h"
#include "core/EException.h"
#include "recognize/FieldTables.h"
#include "core/FormSnapshot.h"
#include "core/IdentityForm.h"
#include "core/ImageOps.h"
#include "core/PrivateFolder.h"
#include "core/RecordContent.h"
#include "core/Settings.h"
#include "core/StatusSink.h"
#include "core/UserPrompts.h"
#include "session/WorkingImageFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QTime>

namespace {

using Branch = DocumentDecision::Branch;

// Numbers in the status line are plain, whatever the system's language:
// a Turkish desk would otherwise read "1.100" as one point one.
QString plain(double value)
{
    return QString::number(qRound64(value));
}

} // namespace

RecognitionDriver::RecognitionDriver(AppContext context, ImageSet &images,
                                     const double &scanResolution, const FieldTables &tables,
                                     RecognitionHooks hooks, const ReadingView &view)
    : m_ctx(context), m_images(images), m_scanResolution(scanResolution), m_tables(tables),
      m_hooks(std::move(hooks)), m_view(view)
{
}

const ReadingView &RecognitionDriver::noView()
{
    static const ReadingView none;
    return none;
}

void RecognitionDriver::notify(const std::function<void()> &notice)
{
    if (notice)
        notice();
}

QString RecognitionDriver::workingFilePath() const
{
    return m_workingFile ? m_workingFile->fileName() : QString();
}

RecognitionResult RecognitionDriver::readWorkingImage()
{
    QElapsedTimer total;
    total.start();
    RecognitionResult result;
    result.minimum = m_ctx.values.minimumTypeScore;

    SWords words;
    OcrOutcome outcome;
    QDateTime t0, t1;
    try {
        recognise(result, words, outcome, t0, t1);
    } catch (const EException &e) {
        forgetGuestAfterFailure(e.message());
        throw;
    }

    // The keywords are searched in this run's listing: when nothing was
    // recognised the Debug page keeps an older one, which must not decide.
    const QString listing = outcome.listing.value_or(WordListing(words));
    const DocumentRecognizer recognition = recognizer();
    result.decision = recognition.decide(words, listing, result.minimum);
    if (result.decision.foundNoDocument(result.minimum))
        refuseEmptyPage(result);
    const Branch branch = result.decision.branch;
    if (branch == Branch::Unknown) {
        if (!readUnknown(words, result.archivePath))
            return declineUnknown(result);
    } else {
        if (recognition.startsNewGuest(result.decision, words))
            clearIfWanted();
        recognition.read(result, words, outcome.zoneDoubts);
        // In a re-read the front image is this very page, not its back.
        if (branch == Branch::TurkishChipFront && result.joinedOtherSide && !m_rereading)
            moveFrontToBack();
        // The new Turkish card's back read into its front's record shows as
        // the back side; every other zone document is a front.
        const bool chipBack = result.joinedOtherSide && DocumentDecision::isZone(branch);
        frameBranch(branch, branch != Branch::TurkishBack && !chipBack, result.archivePath,
                    result.typeText);
        // Writing the type dropped its mark; the zone's doubt about its
        // issuing state is about this very text.
        if (result.zoneRead && !result.zone.fields.value(Box::DocumentType, true))
            m_ctx.form.setDoubtful(
                Box::DocumentType, true,
                QCoreApplication::translate("RecognitionDriver", "Veren devletin kodu geçersiz"));
        if (DocumentDecision::isZone(branch) && m_ctx.values.nationalityAsBirthplace)
            nationalityToBirthplace();
    }

    result.expired = markExpiry();
    fillHotelDates();
    const QString saved = saveIfComplete();
    notify(m_view.defaultCursor);
    result.doubtful = m_ctx.form.anyDoubtful();
    QString text =
        finalStatus(t0.msecsTo(t1), result.decision.best, result.minimum, result.doubtful);
    if (result.expired)
        text += QCoreApplication::translate("RecognitionDriver", "  Belgenin süresi dolmuş.");
    status(text + markedPages(m_ctx.form) + saved);
    notify(m_view.readFinished);
    result.totalMs = total.elapsed();
    return result;
}

void RecognitionDriver::recognise(RecognitionResult &result, SWords &words, OcrOutcome &outcome,
                                  QDateTime &t0, QDateTime &t1)
{
    busy();
    status(QCoreApplication::translate("RecognitionDriver", "Resim İşleniyor..."));
    m_images.setImage(ImageSet::Slot::ColourCopy, m_images.image(ImageSet::Slot::Working));
    m_images.setImage(
        ImageSet::Slot::Working,
        m_images.image(ImageSet::Slot::Working).convertToFormat(QImage::Format_Grayscale8));
    double resolution = m_scanResolution;
    // Removed when the run ends, however it ends.
    const std::unique_ptr<QTemporaryFile> working = WorkingImageFile::write(
        m_images.image(ImageSet::Slot::Working), resolution, m_ctx.values.tempFolder);
    m_workingFile = working.get();
    const auto forget = qScopeGuard([this] { m_workingFile = nullptr; });

    t0 = m_ctx.clock.now();
    QElapsedTimer ocr;
    ocr.start();
    status(QCoreApplication::translate("RecognitionDriver", "Karekterler Okunuyor (OCR) ..."));
    if (!m_hooks.extractWords)
        RaiseError(QCoreApplication::translate("RecognitionDriver", "OCR motoru yüklü değil"));
    outcome = m_hooks.extractWords(workingFilePath(), resolution, words);
    result.ocrMs = ocr.elapsed();
    result.pageRead = outcome.pageRead;
    t1 = m_ctx.clock.now();
    status(QCoreApplication::translate("RecognitionDriver", "Okuma Tamamlandı ..."));
    if (m_view.showOutcome)
        m_view.showOutcome(outcome);

    // The word rectangles stay as the engine reported them (upright page).
    m_images.setImage(
        ImageSet::Slot::Working,
        ImageOps::rotateByCode(m_images.image(ImageSet::Slot::Working), outcome.rotationCode));
    m_images.setImage(
        ImageSet::Slot::ColourCopy,
        ImageOps::rotateByCode(m_images.image(ImageSet::Slot::ColourCopy), outcome.rotationCode));
    m_archiveWritten = m_keepArchiveCopies && !(m_rereading && QFileInfo(m_keptArchive).isFile());
    result.archivePath = m_archiveWritten      ? writeArchiveCopy()
                         : m_keepArchiveCopies ? m_keptArchive
                                               : QString();
}

void RecognitionDriver::forgetGuestAfterFailure(const QString &message)
{
    // A new scan that could not be read must not leave the previous guest
    // and its record number in the form: "&Kaydet" would write that guest
    // again, or the clerk's typing for the new one over its record. A
    // re-read keeps the guest it reads again.
    if (m_rereading || !m_hooks.clearForm)
        return;
    m_hooks.clearForm();
    status(QCoreApplication::translate("RecognitionDriver", "Okuma başarısız : ") + message);
}

QString RecognitionDriver::saveIfComplete()
{
    if (!m_hooks.saveRecord)
        return QString();
    // A read that gave neither a name nor a number names nobody: the clerk
    // types them and saves, or scans again.
    const QString missing = RecordContent::missing(m_ctx.form);
    if (!missing.isEmpty())
        return QStringLiteral("   Kaydedilmedi : ") + missing;
    m_hooks.saveRecord();
    // The save's own confirmation would be overwritten by the final status.
    // No number: the saver kept nothing (the clerk's "Hayır" to a second
    // record of the same document), which the line must not hide.
    const QString id = m_ctx.form.text(Box::RecordId);
    if (id.isEmpty())
        return QCoreApplication::translate("RecognitionDriver", "   Kaydedilmedi");
    return QCoreApplication::translate("RecognitionDriver", "   Kaydedildi (No ") + id +
           QLatin1Char(')');
}

bool RecognitionDriver::markExpiry()
{
    const std::optional<QDate> expiry =
        DateText::parse(m_ctx.form.text(Box::PassportExpiry), m_ctx.values.dateSeparator);
    if (!expiry || *expiry >= m_ctx.clock.today())
        return false;
    m_ctx.form.setDoubtful(
        Box::PassportExpiry, true,
        QCoreApplication::translate("RecognitionDriver", "Belgenin süresi dolmuş"));
    return true;
}

QString RecognitionDriver::markedPages(const IdentityForm &form)
{
    QStringList pages;
    for (const QString &box : form.doubtfulBoxes()) {
        const QString page = form.page(box) == IdentityForm::Page::Back
                                 ? QCoreApplication::translate("RecognitionDriver", "Arka Yüz")
                                 : QCoreApplication::translate("RecognitionDriver", "Ön Yüz");
        if (!pages.contains(page))
            pages.append(page);
    }
    if (pages.isEmpty())
        return QString();
    return QCoreApplication::translate("RecognitionDriver", "   işaretli alanlar: ") +
           pages.join(QStringLiteral(", "));
}

RecognitionResult RecognitionDriver::declineUnknown(RecognitionResult &result)
{
    // "Vazgeç" in the template choice: nothing of this page is kept.
    dropArchiveCopy(result.archivePath);
    result.archivePath.clear();
    result.declined = true;
    notify(m_view.defaultCursor);
    status(QCoreApplication::translate("RecognitionDriver",
                                       "Belge tanınmadı ; şablon seçilmedi, kayıt yapılmadı."));
    notify(m_view.readFinished); // the clerk goes on from the form, as after any read
    return result;
}

void RecognitionDriver::dropArchiveCopy(const QString &path)
{
    // A re-read's side keeps its own file, which the record names.
    if (m_archiveWritten)
        dropUnsavedCopy(path);
}

void RecognitionDriver::refuseEmptyPage(const RecognitionResult &result)
{
    // Nothing to keep: no record, no archive copy, and the form as it was.
    dropArchiveCopy(result.archivePath);
    notify(m_view.defaultCursor);
    const QString text = noDocumentMessage(result.decision.best, result.minimum);
    status(text);
    RaiseError(text);
}

QString RecognitionDriver::noDocumentMessage(double best, double minimum)
{
    return QCoreApplication::translate(
               "RecognitionDriver",
               "Belge okunamadı ; taranan sayfada bir kimlik bulunamadı (Score : ") +
           plain(best * 100) + QStringLiteral(" Min : ") + plain(minimum * 100) +
           QCoreApplication::translate("RecognitionDriver",
                                       "). Belgeyi yerleştirip tekrar tarayınız.");
}

bool RecognitionDriver::readUnknown(const SWords &words, const QString &archivePath)
{
    const FormSnapshot before(m_ctx.form);
    const QImage frontBefore = m_images.image(ImageSet::Slot::Front);
    const QImage backBefore = m_images.image(ImageSet::Slot::Back);
    const bool frontPage = !m_hooks.frontPageActive || m_hooks.frontPageActive();
    bool front = frontPage;
    // The back page may only still be showing from the previous guest's
    // card: an unrecognised scan joins that stored record only when the
    // clerk says so, and a stray Enter ("Hayır", the default) keeps the
    // record as it is.
    if (!front && !m_rereading && !m_ctx.form.text(Box::RecordId).isEmpty()) {
        front = !m_ctx.prompts.askYesNoDefaultNo(
            QCoreApplication::translate(
                "RecognitionDriver",
                "Okunan belge tanınmadı. Ekrandaki kaydın (No %1) arka yüzü olarak "
                "kaydedilsin mi ?\n\n\"Hayır\" : yeni bir belge olarak okunur.")
                .arg(m_ctx.form.text(Box::RecordId)));
        if (front && m_hooks.showPage)
            m_hooks.showPage(true);
    }
    // A new front side is a new guest, as with the known layouts: left
    // filled, the previous guest's record number would make the save
    // overwrite that guest's record with this card.
    if (front)
        clearIfWanted();
    status(QCoreApplication::translate(
        "RecognitionDriver", "Bilinmeyen Kimlik Formati ...")); // after the clear, which empties it
    frameBranch(Branch::Unknown, front, archivePath, DocumentDecision::typeText(Branch::Unknown));
    if (m_hooks.readUnknownLayout && m_hooks.readUnknownLayout(words))
        return true;
    // No template: the form, both images and the page as they were.
    before.restore(m_ctx.form);
    m_images.setImage(ImageSet::Slot::Front, frontBefore);
    m_images.setImage(ImageSet::Slot::Back, backBefore);
    if (front != frontPage && m_hooks.showPage)
        m_hooks.showPage(frontPage);
    return false;
}

void RecognitionDriver::reread()
{
    // The side in front of the clerk: the back page reads the back image,
    // every other page the front image.
    const bool front = !m_hooks.frontPageActive || m_hooks.frontPageActive() ||
                       m_images.isEmpty(ImageSet::Slot::Back);
    const ImageSet::Slot side = front ? ImageSet::Slot::Front : ImageSet::Slot::Back;
    if (m_images.isEmpty(side))
        RaiseError(QCoreApplication::translate("RecognitionDriver",
                                               "Yeniden OCR Yapmak İçin Resim Seçili Olmalıdır"));
    // The side belongs to the record in the form: nothing is cleared, so the
    // other side, its image and the record number stay and the save updates
    // it; the side keeps the archive file the record names.
    m_rereading = true;
    m_rereadFront = front;
    m_keptArchive = m_ctx.form.text(front ? Box::FrontImage : Box::BackImage);
    const auto done = qScopeGuard([this] {
        m_rereading = false;
        m_keptArchive.clear();
    });
    m_images.setImage(ImageSet::Slot::Working, m_images.image(side));
    if (m_hooks.showPage)
        m_hooks.showPage(front);
    readWorkingImage();
}

QString RecognitionDriver::finalStatus(qint64 ocrMilliseconds, double best, double minimum,
                                       bool doubtful)
{
    const QString duration = QTime(0, 0)
                                 .addMSecs(int(qMax<qint64>(0, ocrMilliseconds)))
                                 .toString(QStringLiteral("HH:mm:ss"));
    // A score under the minimum means no layout matched well enough to
    // trust the read as a whole, whatever was marked.
    const QString opening =
        doubtful ? QCoreApplication::translate("RecognitionDriver",
                                               "Okuma şüpheli – işaretli alanları kontrol edin.")
        : best < minimum
            ? QCoreApplication::translate("RecognitionDriver",
                                          "Okuma şüpheli – skor düşük, alanları kontrol edin.")
            : QCoreApplication::translate("RecognitionDriver", "Okuma tamamlandı.");
    return opening + QCoreApplication::translate("RecognitionDriver", "  Süre : ") + duration +
           QCoreApplication::translate("RecognitionDriver", "   Score : ") + plain(best * 100) +
           QStringLiteral(" Min : ") + plain(minimum * 100);
}

QString RecognitionDriver::writeArchiveCopy()
{
    PrivateFolder::make(m_ctx.values.archiveFolder);
    const QString path = ArchiveName::claimPath(m_ctx.values.archiveFolder, m_ctx.clock.now());
    if (path.isEmpty())
        RaiseError(QCoreApplication::translate("RecognitionDriver", "Arşiv resmi yazılamadı: ") +
                   m_ctx.values.archiveFolder);
    if (!m_images.image(ImageSet::Slot::ColourCopy).save(path, "JPG"))
        RaiseError(QCoreApplication::translate("RecognitionDriver", "Arşiv resmi yazılamadı: ") +
                   path);
    m_copiesWritten.insert(path);
    return path;
}

void RecognitionDriver::dropUnsavedCopy(const QString &path)
{
    // Only a copy of this session's own: an older file named in the form
    // may belong to a stored record.
    if (!path.isEmpty() && m_copiesWritten.remove(path))
        QFile::remove(path);
}

DocumentRecognizer RecognitionDriver::recognizer()
{
    return DocumentRecognizer(m_ctx.form, m_tables, m_ctx.values.dateSeparator, m_ctx.clock,
                              [this](const QString &text) {
                                  if (text.isEmpty())
                                      busy();
                                  else
                                      status(text);
                              });
}

void RecognitionDriver::frameBranch(Branch branch, bool front, const QString &archivePath,
                                    const QString &typeText)
{
    // A re-read puts what it read back on its own side, whatever the page
    // turned out to be: the other side is never overwritten.
    if (m_rereading)
        front = m_rereadFront;
    m_ctx.form.setText(Box::DocumentType, typeText);
    const ImageSet::Slot shown =
        m_ctx.values.showColourCopy ? ImageSet::Slot::ColourCopy : ImageSet::Slot::Working;
    m_images.setImage(front ? ImageSet::Slot::Front : ImageSet::Slot::Back, m_images.image(shown));
    m_ctx.form.setText(front ? Box::FrontImage : Box::BackImage, archivePath);
    if (branch != Branch::Unknown && m_hooks.showPage)
        m_hooks.showPage(front);
}

void RecognitionDriver::moveFrontToBack()
{
    // The card's back was read first and shown as the front; now that its
    // front has come, it moves to its own side with its archive name.
    m_images.setImage(ImageSet::Slot::Back, m_images.image(ImageSet::Slot::Front));
    m_ctx.form.setText(Box::BackImage, m_ctx.form.text(Box::FrontImage));
}

void RecognitionDriver::nationalityToBirthplace()
{
    const QString code = m_ctx.form.text(Box::Nationality);
    // An empty code would add a nameless key to the settings file.
    const QString place =
        code.isEmpty() ? code
                       : Settings::familyText(Setting::ValueReplacement, {Box::Nationality, code});
    m_ctx.form.setText(Box::BirthPlace, place);
}

void RecognitionDriver::fillHotelDates()
{
    const QDate today = m_ctx.clock.today();
    m_ctx.form.setText(Box::ArrivalDate, DateText::format(today, m_ctx.values.dateSeparator));
    m_ctx.form.setText(Box::DepartureDate,
                       DateText::format(today.addDays(1), m_ctx.values.dateSeparator));
}

void RecognitionDriver::clearIfWanted()
{
    if (m_rereading)
        return; // a re-read keeps the other side and the record number
    if (ClearBeforeFront::wanted(m_ctx.form) && m_hooks.clearForm)
        m_hooks.clearForm();
}

void RecognitionDriver::status(const QString &text)
{
    m_ctx.status.showStatus(text);
}

void RecognitionDriver::busy()
{
    notify(m_view.busyCursor);
}
