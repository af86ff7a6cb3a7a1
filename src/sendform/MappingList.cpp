#include "sendform/MappingList.h"

#include "core/Cp1254.h"
#include "core/EException.h"
#include "core/IdentityForm.h"

#include <QFile>
#include <QSaveFile>

MappingList MappingList::initial()
{
    MappingList list;
    list.m_rows.append(Row{});
    return list;
}

MappingList MappingList::load(const QString &path)
{
    MappingList list;
    QFile file(path);
    if (!file.exists())
        return list;
    if (!file.open(QIODevice::ReadOnly))
        RaiseError(file.errorString() + QStringLiteral(": ") + path);
    const QByteArray bytes = file.readAll();
    list.m_cp1254 = !Cp1254::isValidUtf8(bytes);
    QString text = list.m_cp1254 ? Cp1254::decode(bytes) : QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the line end of the last row
    for (const QString &line : std::as_const(lines)) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            list.m_rows.append(Row{line, QString()});
        else
            list.m_rows.append(Row{line.left(eq), line.mid(eq + 1)});
    }
    return list;
}

void MappingList::save(const QString &path) const
{
    QString text;
    for (const Row &row : m_rows)
        text += row.key + QLatin1Char('=') + row.value + QStringLiteral("\r\n");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        RaiseError(file.errorString() + QStringLiteral(": ") + path);
    file.write(m_cp1254 ? Cp1254::encode(text) : text.toUtf8());
    if (!file.commit())
        RaiseError(file.errorString() + QStringLiteral(": ") + path);
}

QString MappingList::keyForBox(const QString &boxName)
{
    const qsizetype underscore = boxName.indexOf(QLatin1Char('_'));
    return underscore < 0 ? boxName : boxName.mid(underscore + 1);
}

void MappingList::appendMissingBoxes(const IdentityForm &form)
{
    for (const IdentityForm::Box &box : form.boxes()) {
        const QString key = keyForBox(box.name);
        if (indexOf(key, Qt::CaseInsensitive) < 0)
            m_rows.append(Row{key, QString()});
    }
}

QString MappingList::valueOf(const QString &key) const
{
    const int i = indexOf(key, Qt::CaseInsensitive);
    return i < 0 ? QString() : m_rows.at(i).value;
}

int MappingList::indexOf(const QString &key, Qt::CaseSensitivity cs) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).key.compare(key, cs) == 0)
            return i;
    return -1;
}
