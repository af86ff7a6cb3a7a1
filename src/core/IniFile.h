#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// One INI file held as its lines, edited in place so that comments, order,
/// spelling of names and the file's encoding survive a rewrite.
///
/// Section and key names compare without regard to case. The key is the text
/// before the first '='; the value is the rest of the line, which may hold
/// '=', ';' and quotes. New files are UTF-8 without BOM; a file that is not
/// valid UTF-8 is Windows-1254 and is written back in it, unless some of its
/// lines hold UTF-8 letters: then each line is decoded as what it is and the
/// file is written back as UTF-8.
class IniFile
{
public:
    enum class Encoding { Utf8, Utf8Bom, Windows1254 };
    static constexpr qint64 kMaxBytes = 1024 * 1024;

    /// Reads `path`; a missing file reads as empty. Throws EException when the
    /// file exists but cannot be read, is no regular file, or is larger than
    /// kMaxBytes.
    static IniFile load(const QString &path);
    static IniFile fromBytes(const QByteArray &bytes);

    std::optional<QString> value(const QString &section, const QString &key) const;
    void setValue(const QString &section, const QString &key, const QString &value);

    /// Section names in file order.
    QStringList sections() const;
    /// Key/value pairs of a section in file order.
    QList<QPair<QString, QString>> entries(const QString &section) const;

    /// Writes through a temporary file and a rename, flushed to disk.
    /// Throws EException on failure.
    void save(const QString &path) const;
    QByteArray toBytes() const;

    Encoding encoding() const { return m_encoding; }
    /// The file held control characters no settings file holds (random
    /// bytes, a binary put in its place): it reads as empty, and the first
    /// save() copies it to "<path>.bozuk" (".bozuk2", … when taken) before
    /// writing a settings file in its place.
    bool isForeign() const { return m_foreign; }
    /// Where the copy of a foreign file at `path` would go.
    static QString foreignCopyPath(const QString &path);

private:
    struct Found {
        int sectionLine = -1; // line of the header, -1 when missing
        int keyLine = -1;
        int sectionEnd = -1; // line after the last line of the section
    };
    Found find(const QString &section, const QString &key) const;
    static bool isBinary(const QByteArray &bytes);
    static void keepForeignCopy(const QString &path);
    static bool hasUtf8Letters(const QByteArray &bytes);
    static QString decodeByLine(const QByteArray &bytes);
    static std::optional<QString> sectionName(const QString &line);
    static std::optional<QPair<QString, QString>> keyValue(const QString &line);

    QStringList m_lines;
    Encoding m_encoding = Encoding::Utf8;
    bool m_crlf = false;
    bool m_foreign = false;
};
