#pragma once

#include "acquire/ScannerSource.h"

#include <QList>
#include <QString>

class Scanner;

/// What the scanner and settings dialog does, without its widgets: the
/// scanner list, and the settings file as text written back in its own encoding.
class ScannerSettings
{
public:
    explicit ScannerSettings(Scanner &scanner);

    /// The settings file's text. Raises an error when it cannot be read
    /// (it exists as soon as any setting has been read once).
    QString loadText() const;
    /// Every source in the system's order; raises "Bağlı Tarayıcı Bulunamadı!" when none.
    QList<ScannerSource> refreshList();
    /// Position of the first source named as the configured scanner, or -1.
    static int indexOfConfigured(const QList<ScannerSource> &sources);
    /// Writes `text` over the settings file in the file's own encoding, then
    /// the chosen device as the configured scanner (the list's choice wins
    /// over a line edited in the text) with its vendor and model as listed.
    void save(const QString &text, const QString &chosenDevice) const;

    /// "name — vendor model", how the list shows a source.
    static QString displayName(const ScannerSource &source);

private:
    Scanner &m_scanner;
    QList<ScannerSource> m_listed;
};
