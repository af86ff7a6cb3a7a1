#include "core/IniFile.h"

#include "core/Cp1254.h"
#include "core/EException.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

IniFile IniFile::load(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return IniFile();
    // A link to a device or a pipe would be read for ever (or block at open);
    // a settings file is a small regular file.
    if (!info.isFile())
        RaiseError(QCoreApplication::translate(
                       "IniFile", "Ayar dosyası okunamadı: \"%1\" sıradan bir dosya değil.")
                       .arg(path));
    if (info.size() > kMaxBytes)
        RaiseError(QCoreApplication::translate(
                       "IniFile", "Ayar dosyası okunamadı: \"%1\" çok büyük (%2 bayt, en çok %3).")
                       .arg(path)
                       .arg(info.size())
                       .arg(kMaxBytes));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        RaiseError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    const QByteArray bytes = file.read(kMaxBytes + 1);
    if (bytes.size() > kMaxBytes)
        RaiseError(
            QCoreApplication::translate("IniFile", "Ayar dosyası okunamadı: \"%1\" çok büyük.")
                .arg(path));
    return fromBytes(bytes);
}

bool IniFile::isBinary(const QByteArray &bytes)
{
    // Text typed in any editor holds no control characters but tabs, line
    // breaks and an old end-of-file mark; random bytes hold them at once.
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != 0x1A;
    });
}

IniFile IniFile::fromBytes(const QByteArray &rawBytes)
{
    IniFile ini;
    if (isBinary(rawBytes)) {
        // Not a settings file: read as empty; save() keeps a copy of it
        // before it writes a settings file in its place.
        ini.m_foreign = true;
        return ini;
    }
    QByteArray bytes = rawBytes;
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        ini.m_encoding = Encoding::Utf8Bom;
        text = QString::fromUtf8(bytes.mid(3));
    } else if (Cp1254::isValidUtf8(bytes)) {
        text = QString::fromUtf8(bytes);
    } else if (hasUtf8Letters(bytes)) {
        // A UTF-8 file with a line typed in an old editor: deciding for the
        // whole file would misspell every path and section in it.
        text = decodeByLine(bytes);
    } else {
        ini.m_encoding = Encoding::Windows1254;
        text = Cp1254::decode(bytes);
    }
    ini.m_crlf = text.contains(QLatin1String("\r\n"));
    text.remove(QLatin1Char('\r'));
    ini.m_lines = text.split(QLatin1Char('\n'));
    if (!ini.m_lines.isEmpty() && ini.m_lines.last().isEmpty())
        ini.m_lines.removeLast();
    return ini;
}

bool IniFile::hasUtf8Letters(const QByteArray &bytes)
{
    for (const QByteArray &line : bytes.split('\n')) {
        const bool ascii =
            std::all_of(line.begin(), line.end(), [](char c) { return (c & 0x80) == 0; });
        if (!ascii && Cp1254::hasUtf8Sequence(line))
            return true;
    }
    return false;
}

QString IniFile::decodeByLine(const QByteArray &bytes)
{
    QStringList lines;
    for (const QByteArray &line : bytes.split('\n'))
        // A line that holds UTF-8 letters keeps them, also beside a stray
        // byte of the old code page; only a line with none is Windows-1254.
        lines.append(Cp1254::hasUtf8Sequence(line) ? Cp1254::decodeMixed(line)
                                                   : Cp1254::decode(line));
    return lines.join(QLatin1Char('\n'));
}

std::optional<QString> IniFile::sectionName(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const int close = trimmed.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

std::optional<QPair<QString, QString>> IniFile::keyValue(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')))
        return std::nullopt;
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return std::nullopt;
    return qMakePair(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
}

IniFile::Found IniFile::find(const QString &section, const QString &key) const
{
    Found found;
    bool inSection = false;
    for (int i = 0; i < m_lines.size(); ++i) {
        if (const auto name = sectionName(m_lines[i])) {
            if (inSection)
                return found; // the section ended without the key
            inSection = name->compare(section, Qt::CaseInsensitive) == 0;
            if (inSection) {
                found.sectionLine = i;
                found.sectionEnd = i + 1;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (!m_lines[i].trimmed().isEmpty())
            found.sectionEnd = i + 1;
        const auto kv = keyValue(m_lines[i]);
        if (kv && kv->first.compare(key, Qt::CaseInsensitive) == 0) {
            found.keyLine = i;
            return found;
        }
    }
    return found;
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    const Found found = find(section, key);
    if (found.keyLine < 0)
        return std::nullopt;
    return keyValue(m_lines[found.keyLine])->second;
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    const Found found = find(section, key);
    if (found.keyLine >= 0) {
        // Keep the key as the file spells it.
        const QString existingKey = keyValue(m_lines[found.keyLine])->first;
        m_lines[found.keyLine] = existingKey + QLatin1Char('=') + value;
        return;
    }
    const QString line = key + QLatin1Char('=') + value;
    if (found.sectionLine >= 0) {
        m_lines.insert(found.sectionEnd, line);
        return;
    }
    if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
        m_lines.append(QString());
    m_lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
    m_lines.append(line);
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const QString &line : m_lines)
        if (const auto name = sectionName(line))
            names.append(*name);
    return names;
}

QList<QPair<QString, QString>> IniFile::entries(const QString &section) const
{
    QList<QPair<QString, QString>> result;
    bool inSection = false;
    for (const QString &line : m_lines) {
        if (const auto name = sectionName(line)) {
            inSection = name->compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (inSection)
            if (const auto kv = keyValue(line))
                result.append(*kv);
    }
    return result;
}

QByteArray IniFile::toBytes() const
{
    const QString newline = m_crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text;
    for (const QString &line : m_lines)
        text += line + newline;
    switch (m_encoding) {
    case Encoding::Windows1254:
        return Cp1254::encode(text);
    case Encoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case Encoding::Utf8:
        break;
    }
    return text.toUtf8();
}

QString IniFile::foreignCopyPath(const QString &path)
{
    QString copy = path + QStringLiteral(".bozuk");
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = path + QStringLiteral(".bozuk%1").arg(n);
    return copy;
}

void IniFile::keepForeignCopy(const QString &path)
{
    if (!QFileInfo::exists(path))
        return;
    const QString copy = foreignCopyPath(path);
    if (!QFile::copy(path, copy))
        RaiseError(QCoreApplication::translate(
                       "IniFile", "Ayar dosyası yazılmadı: \"%1\" bir ayar dosyası değil ve "
                                  "kopyası \"%2\" olarak saklanamadı.")
                       .arg(path, copy));
}

void IniFile::save(const QString &path) const
{
    // A rename over the old file: a process that dies mid-write leaves the
    // old file whole rather than half a file.
    if (m_foreign)
        keepForeignCopy(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        RaiseError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, file.errorString()));
    file.write(toBytes());
    if (!file.commit())
        RaiseError(QStringLiteral("Cannot write file \"%1\". %2").arg(path, file.errorString()));
}
