#pragma once

#include <QString>

class Clock;

/// The process-wide values read from the settings when the main window is
/// created (and partly again after the settings dialog). Folder paths end with '/'.
struct AppValues {
    QString tempFolder;
    QString configFolder;
    QString archiveFolder;
    QString mappingFile;
    QString templateFile;
    QString engineLogFile;

    QString scannerName;
    QString dateSeparator = QStringLiteral(".");
    /// [Scanner] "Default Resolution": what a scan asks for, not what it got.
    int defaultResolution = 300;

    bool showColourCopy = false;
    bool autoSend = false;
    bool nationalityAsBirthplace = true;
    QString accurateProfile;
    QString fastProfile;
    double minimumTypeScore = 0.65;

    /// Folders (created when missing) and every value above, as window creation reads them.
    static AppValues readAtCreation(const Clock &clock);
    /// The values the settings dialog may have changed.
    void rereadAfterSettings();

    static QString readDateSeparator();
    /// [Scanner] "Default Resolution", read anew: what a scan asks for.
    static int configuredResolution();
    static QString archiveFolderFor(const Clock &clock);
    /// [Common] "ArchivePath": the archive without the dated sub-folders, ending with '/'.
    static QString archiveRoot();
};
