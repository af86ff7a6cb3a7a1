#pragma once

#include "recognize/RecognitionResult.h"
#include "ocr/SWord.h"

#include <QString>
#include <QStringList>

enum class MrzKind;

#include <functional>
#include <optional>

class Clock;
class FieldTables;
class IdentityForm;

/// Recognition alone: a page's words in, the document's kind decided and
/// its reader run over the identity form, a RecognitionResult out. It knows
/// no file, record, settings file or screen; its only seam is progress. It
/// never empties the form: startsNewGuest() tells the caller whether the
/// page begins a new record, and the caller clears before read() if its
/// rule says so. The zone's lines are placed among a page's words once and
/// kept for the later steps of the same words.
class DocumentRecognizer
{
public:
    /// A step's text for the status line; an empty text only says the
    /// work goes on (a long scoring step follows).
    using Progress = std::function<void(const QString &text)>;
    DocumentRecognizer(IdentityForm &form, const FieldTables &tables, QString dateSeparator,
                       const Clock &clock, Progress progress);

    /// The kind of document the words show; `listing` is this run's text. A
    /// two-line zone in a layout of its own is no zone document: unknown.
    DocumentDecision decide(const SWords &words, const QString &listing, double minimum) const;
    /// False when the page is the other side of the card already in the
    /// form (the new card's back or front joining its record), or an old
    /// card's back, which adds to the form; true for every other document.
    bool startsNewGuest(const DocumentDecision &decision, const SWords &words) const;
    /// Runs the reader of `result.decision`'s branch (none for an unknown
    /// layout) and notes its type text and what it saw in `result`.
    /// `zoneDoubts` are the engine's unsure zone characters, marked on their boxes.
    void read(RecognitionResult &result, const SWords &words,
              const QStringList &zoneDoubts = {}) const;

private:
    static MrzKind zoneLayout(DocumentDecision::Branch branch);
    void progress(const QString &text) const;
    bool twoLineZoneFollowsFormat(const SWords &words) const;
    static bool twoZoneLines(const SWords &words);
    /// ZoneReader::placedLines, placed once per word list and layout.
    const QStringList &placedZone(MrzKind layout, const SWords &words) const;

    struct PlacedZone {
        MrzKind layout;
        SWords words;
        QStringList lines;
    };

    IdentityForm &m_form;
    const FieldTables &m_tables;
    QString m_dateSeparator;
    const Clock &m_clock;
    Progress m_progress;
    mutable std::optional<PlacedZone> m_placed;
};
