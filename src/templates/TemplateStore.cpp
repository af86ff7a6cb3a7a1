#include "TemplateStore.h"

#include "EException.h"
#include "IniFile.h"
#include "SettingsStore.h"

TemplateStore::TemplateStore(QString path) : m_path(std::move(path))
{
}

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
    WriteSetting(m_path, name, box, coordinates);
}
