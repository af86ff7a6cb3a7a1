#include "templates/TemplateStore.h"

#include "core/EException.h"
#include "core/IniFile.h"
#include "core/SettingsStore.h"

#include <QDir>
#include <QFileInfo>

TemplateStore::TemplateStore(QString path) : m_path(std::move(path)) {}

QStringList TemplateStore::names() const
{
    try {
        return IniFile::load(m_path).sections();
    } catch (const EException &) {
        return {}; // an unreadable store offers nothing to choose
    }
}

QList<QPair<QString, QString>> TemplateStore::entries(const QString &name) const
{
    // A template that cannot be read must not look like an empty one: the
    // reading would then quietly fill nothing.
    return IniFile::load(m_path).entries(name);
}

void TemplateStore::record(const QString &name, const QString &box,
                           const QString &coordinates) const
{
    // Start-up makes the Config folder; a folder removed since is made again
    // rather than losing the clerk's recording.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    SettingsStore::write(m_path, name, box, coordinates);
}
