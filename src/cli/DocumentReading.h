#pragma once

#include <QImage>
#include <QString>

#include <future>
#include <optional>

class CliBackends;

/// How `read` (and `scan --read`) reads and reports.
struct ReadOptions {
    bool json = false;
    bool save = true;
    std::optional<double> resolution; ///< the settings' scan resolution unless given
    bool front = true;                ///< the active page an unknown layout lands on
    bool accurate = false;            ///< the careful OCR profile ("Hassas Oku")
    bool verbose = false;             ///< status texts on stderr
    QString templateName;             ///< reads an unknown layout through this template
};

/// Reads images as the window reads a scan, each as a reading session of
/// its own (an empty form), and prints one result per image, over the
/// backends of the run (engine, field tables, identity database).
class DocumentReading
{
public:
    DocumentReading(ReadOptions options, CliBackends &backends);

    /// Starts decoding the file `path` on a thread of its own, so that it
    /// decodes while the engine loads; readFile() of the same path takes it.
    void decodeAhead(const QString &path);
    /// Loads the engine; the message to show, or empty when it started.
    QString startEngine();
    /// Reads a file: 0 done, 1 when it cannot be read (message on stderr).
    int readFile(const QString &path);
    /// Reads an image already taken; `label` names it in the output.
    int readImage(const QImage &image, const QString &label);

private:
    ReadOptions m_options;
    CliBackends &m_backends;
    QString m_aheadPath;
    std::future<std::optional<QImage>> m_ahead;
};
