#pragma once

#include <QDate>
#include <QString>

class Clock;

/// How long the desk keeps guests' identity data ([Gizlilik]); 0 keeps it,
/// as every desk did before, and is the default.
struct RetentionSettings {
    int imageDays = 0;   ///< "Resim Saklama Gunu": archived images, from the day of the save
    int deletedDays = 0; ///< "Silinen Kayit Saklama Gunu": records marked deleted
    int recordYears = 0; ///< "Kayit Saklama Yili": every record, from its arrival

    /// Reads the three keys; a missing key is written with "0".
    static RetentionSettings read();
    /// A sentence per key on what it does, for the settings dialog.
    static QString explanation();
    bool any() const { return imageDays > 0 || deletedDays > 0 || recordYears > 0; }

    /// The purge at start runs once a day: not yet today.
    static bool dueAtStart(const Clock &clock);
    static void markRun(const Clock &clock);
};
