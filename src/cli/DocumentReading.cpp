#include "cli/DocumentReading.h"

#include "core/Box.h"
#include "cli/CliBackends.h"
#include "cli/CliContext.h"
#include "cli/CliIo.h"
#include "core/EException.h"
#include "ocr/EngineStartup.h"
#include "store/IdentityStore.h"
#include "session/ReadingSession.h"
#include "templates/TemplateSession.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <optional>

namespace {

QString shortName(const QString &box)
{
    return box.mid(box.indexOf(u'_') + 1);
}

// Box names less everything through the first underscore: "TCNO", "PASS_NO".
QJsonObject fieldsOf(const IdentityForm &form)
{
    QJsonObject fields;
    for (const IdentityForm::Box &box : form.boxes())
        fields.insert(shortName(box.name), box.text);
    return fields;
}

// The zone's checks per box, and any other box the read marked.
QJsonObject checksOf(const IdentityForm &form, const RecognitionResult &r)
{
    QJsonObject checks;
    if (r.zoneRead)
        for (auto it = r.zone.fields.cbegin(); it != r.zone.fields.cend(); ++it)
            checks.insert(shortName(it.key()), it.value());
    for (const IdentityForm::Box &box : form.boxes())
        if (box.doubtful)
            checks.insert(shortName(box.name), false);
    return checks;
}

// Why each marked box is marked, for the clerk's tooltip: the failed check
// or the characters the reading could not tell apart.
QJsonObject doubtsOf(const IdentityForm &form)
{
    QJsonObject doubts;
    for (const IdentityForm::Box &box : form.boxes())
        if (box.doubtful)
            doubts.insert(shortName(box.name), box.doubtReason);
    return doubts;
}

void report(const QString &label, const IdentityForm &form, const RecognitionResult &r, bool json)
{
    const QString type = form.text(Box::DocumentType);
    const double score = r.decision.best * 100;
    if (json) {
        QJsonObject o;
        o.insert(QStringLiteral("file"), label);
        o.insert(QStringLiteral("type"), type);
        o.insert(QStringLiteral("score"), score);
        o.insert(QStringLiteral("fields"), fieldsOf(form));
        o.insert(QStringLiteral("timings_ms"), QJsonObject{{QStringLiteral("ocr"), r.ocrMs},
                                                           {QStringLiteral("total"), r.totalMs}});
        o.insert(QStringLiteral("checks"), checksOf(form, r));
        o.insert(QStringLiteral("doubts"), doubtsOf(form));
        // Which reading gave the fields: the page's, or its zone's alone.
        o.insert(QStringLiteral("path"),
                 r.pageRead ? QStringLiteral("page") : QStringLiteral("zone"));
        // A read without a zone has none to vouch for it.
        o.insert(QStringLiteral("zone_valid"), r.zoneRead && r.zone.valid());
        CliIo::out(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
        return;
    }
    CliIo::out(QStringLiteral("%1: %2 (score %3, OCR %4 ms, total %5 ms)")
                   .arg(label, type)
                   .arg(score, 0, 'f', 0)
                   .arg(r.ocrMs)
                   .arg(r.totalMs));
    for (const IdentityForm::Box &box : form.boxes())
        if (!box.text.isEmpty())
            CliIo::out(QStringLiteral("  %1 = %2").arg(box.name, box.text));
}

} // namespace

DocumentReading::DocumentReading(ReadOptions options, CliBackends &backends)
    : m_options(options), m_backends(backends)
{
}

QString DocumentReading::startEngine()
{
    CliContext cli;
    // A read that keeps nothing keeps no log of what it read either.
    QString warning;
    const QString problem =
        StartEngine(m_backends.engine(), 0, QStringLiteral("vesikon-cli"),
                    m_options.save ? cli.values().engineLogFile : QString(), &warning);
    if (!warning.isEmpty())
        CliIo::err(warning);
    return problem;
}

void DocumentReading::decodeAhead(const QString &path)
{
    m_aheadPath = path;
    m_ahead = std::async(std::launch::async, [path] { return ReadingSession::givenImage(path); });
}

int DocumentReading::readFile(const QString &path)
{
    std::optional<QImage> image;
    try {
        if (m_ahead.valid() && path == m_aheadPath)
            image = m_ahead.get();
        else
            image = ReadingSession::givenImage(path);
    } catch (const EException &e) {
        CliIo::err(e.message());
        return 1;
    }
    if (!image) {
        CliIo::err(QCoreApplication::translate("Cli", "Resim Bulunamadı: ") + path);
        return 1;
    }
    return readImage(*image, path);
}

int DocumentReading::readImage(const QImage &image, const QString &label)
{
    CliContext cli(false, m_options.verbose); // each image from an empty form
    AppValues &values = cli.values();
    // A read that saves nothing keeps nothing of the guest: its archive copy
    // and working files go to a folder of its own, removed at the end.
    std::optional<QTemporaryDir> scratch;
    if (!m_options.save) {
        scratch.emplace(values.tempFolder + QStringLiteral("read-XXXXXX"));
        if (!scratch->isValid()) {
            CliIo::err(QCoreApplication::translate("Cli", "Geçici klasör açılamadı: ") +
                       values.tempFolder);
            return 1;
        }
        values.archiveFolder = scratch->path() + QLatin1Char('/');
        values.tempFolder = values.archiveFolder;
    }
    ReadingSession session(cli.prompts(), cli.status(), cli.clock(), values);
    session.setResolution(m_options.resolution.value_or(values.defaultResolution));
    session.setPage(m_options.front ? ReadingSession::Page::Front : ReadingSession::Page::Back);
    session.useEngine(m_backends.engine(), m_backends.fieldTables());
    if (!m_options.save)
        session.recognition()->keepNoArchiveCopies();
    std::optional<IdentityStore> store;
    if (m_options.save) {
        store.emplace(m_backends.identityDatabase(), session.context());
        session.keepRecordsIn(*store);
    }
    // An unknown layout is read through the named template of the side in front.
    if (!m_options.templateName.isEmpty())
        session.view().chooseTemplate = [this, &session] {
            session.templateSession()->choose(m_options.templateName,
                                              session.page() == ReadingSession::Page::Front
                                                  ? TemplateSession::FrontSide
                                                  : TemplateSession::BackSide);
            return true;
        };
    IdentityForm &form = session.form();
    try {
        const RecognitionResult result = session.readImage(image);
        // An unknown layout with no template is still answered as scripts
        // expect it (type "KIMLIK", no fields); nothing of it was kept.
        if (result.declined) {
            CliIo::err(label + QCoreApplication::translate(
                                   "Cli", ": Belge tanınmadı ; okumak için bir şablon "
                                          "verin (--template)."));
            if (form.text(Box::DocumentType).isEmpty())
                form.setText(Box::DocumentType, QStringLiteral("KIMLIK"));
        }
        if (!m_options.save) { // nothing of the guest is kept
            form.setText(Box::FrontImage, QString());
            form.setText(Box::BackImage, QString());
        }
        report(label, form, result, m_options.json);
        return 0;
    } catch (const EException &e) {
        CliIo::err(label + QStringLiteral(": ") + e.message());
        return 1;
    }
}
