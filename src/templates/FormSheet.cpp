#include "templates/FormSheet.h"

#include "core/Cp1254.h"
#include "core/EException.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

FormSheet::FormSheet()
{
    clear();
}

void FormSheet::clear()
{
    m_rows = {Row()};
}

QString FormSheet::keyOf(const QString &boxName)
{
    return boxName.mid(boxName.indexOf(QLatin1Char('_')) + 1);
}

void FormSheet::addKeysOf(const QStringList &boxNames)
{
    for (const QString &name : boxNames) {
        const QString key = keyOf(name);
        const bool known = std::any_of(m_rows.cbegin(), m_rows.cend(),
                                       [&key](const Row &row) { return row.first == key; });
        if (!known)
            m_rows.append(Row(key, QString()));
    }
}

QString FormSheet::basePath(const QString &configFolder, const QString &name)
{
    // The name becomes a file name in the Config folder and nothing else.
    const bool plain = !name.isEmpty() && !name.startsWith(QLatin1Char('.')) &&
                       !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
                       std::none_of(name.begin(), name.end(),
                                    [](QChar c) { return c.category() == QChar::Other_Control; });
    if (!plain)
        RaiseError(QCoreApplication::translate("FormSheet", "Form adı bir klasör adı içeremez."));
    return QDir(configFolder).filePath(name);
}

QString FormSheet::baseOf(const QString &tnmPath)
{
    const int at = tnmPath.indexOf(QLatin1String(".tnm"));
    return at < 0 ? tnmPath : tnmPath.left(at);
}

void FormSheet::save(const QString &base) const
{
    QString text;
    for (const Row &row : m_rows)
        text += row.first + QLatin1Char('=') + row.second + QStringLiteral("\r\n");
    QSaveFile file(base + QStringLiteral(".tnm"));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        RaiseError(QCoreApplication::translate("FormSheet", "Form tanımı kaydedilemedi: ") +
                   file.fileName());
}

void FormSheet::load(const QString &tnmPath)
{
    QFile file(tnmPath);
    if (!file.open(QIODevice::ReadOnly))
        RaiseError(QCoreApplication::translate("FormSheet", "Form tanımı okunamadı: ") + tnmPath);
    const QByteArray bytes = file.readAll();
    QString text = Cp1254::isValidUtf8(bytes) ? QString::fromUtf8(bytes) : Cp1254::decode(bytes);
    text.remove(QLatin1Char('\r'));
    m_rows.clear();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i == lines.size() - 1 && lines[i].isEmpty())
            break; // the last line's ending
        const int eq = lines[i].indexOf(QLatin1Char('='));
        m_rows.append(eq < 0 ? Row(lines[i], QString())
                             : Row(lines[i].left(eq), lines[i].mid(eq + 1)));
    }
}
