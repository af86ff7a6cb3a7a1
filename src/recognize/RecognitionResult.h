#pragma once

#include "recognize/DocumentDecision.h"
#include "recognize/ZoneVerdict.h"

#include <QString>

/// What one read found, for the status line and vesikon-cli's report. The
/// recognition fills the document's kind and what its reader saw; the
/// reading session adds the files and times of the run around it.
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
