#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TempHome::TempHome()
    : m_previous(qgetenv("VESIKON_HOME")), m_hadPrevious(qEnvironmentVariableIsSet("VESIKON_HOME"))
{
    qputenv("VESIKON_HOME", m_dir.path().toUtf8());
}

TempHome::~TempHome()
{
    if (m_hadPrevious)
        qputenv("VESIKON_HOME", m_previous);
    else
        qunsetenv("VESIKON_HOME");
}

QByteArray TempHome::readFile(const QString &relative) const
{
    QFile f(file(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TempHome::writeFile(const QString &relative, const QByteArray &bytes) const
{
    QDir().mkpath(QFileInfo(file(relative)).absolutePath());
    QFile f(file(relative));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QString TempHome::settingsText() const
{
    return QString::fromUtf8(readFile(QStringLiteral("Vesikon.Ini")));
}
