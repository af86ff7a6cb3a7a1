#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Clock;
class IdentityDatabase;
class StatusSink;
class UserPrompts;

/// The once-a-day copy of the embedded database into a folder per weekday
/// ("Pazar", "Pzt", …) under the backup root, offered when the main window
/// first shows. The copy is a consistent snapshot taken through SQLite, so a
/// desk writing at that moment cannot tear it. Servers are not backed up.
class DailyBackup
{
public:
    DailyBackup(IdentityDatabase &database, UserPrompts &prompts, StatusSink &status,
                const Clock &clock);

    /// [Yedekleme] "Acılısta Otomatik Yedekleme Atif" is "1" (the default).
    static bool enabledAtStart();
    /// Folder name of a weekday, Monday = 1 … Sunday = 7.
    static QString weekdayFolder(int dayOfWeek);

    /// Removes side files (".part" and its journal) left in the weekday
    /// folders by a copy that was stopped; returns the paths removed. Run at
    /// every start, the backup enabled or not.
    static QStringList removeLeftovers();

    /// Called with true when the copy starts (it blocks the window) and with
    /// false when it ends, however it ends: the window shows its hourglass.
    void setBusyIndicator(std::function<void(bool busy)> indicator)
    {
        m_busy = std::move(indicator);
    }

    /// Asks and copies when today's copy is missing. Errors of the copy are
    /// shown to the clerk; other failures raise EException.
    void run();
    /// Where today's copy goes: root + weekday + "/" + the file's name.
    QString targetFor(const QString &databasePath) const;

private:
    static QString backupRoot();
    bool copyNeeded(const QString &target) const;
    void copy(const QString &source, const QString &target);

    IdentityDatabase &m_database;
    UserPrompts &m_prompts;
    StatusSink &m_status;
    const Clock &m_clock;
    std::function<void(bool)> m_busy;
};
