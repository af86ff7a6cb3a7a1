#include "core/SettingsStore.h"

#include "core/EException.h"
#include "core/HomeFolder.h"
#include "core/IniFile.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"

#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcSettings, "vesikon.settings")

UserPrompts *g_prompts = nullptr;
int g_unknownKeyUses = 0;
QString g_lastProblem; // the file's last error shown, until it reads again

// Two copies of the program may touch the file at once (a second start reads
// one key before it hands off); the lock keeps each read-modify-write whole so
// that each write replaces only its own key.
class FileLock
{
public:
    explicit FileLock(const QString &path) : m_lock(path + QStringLiteral(".lock"))
    {
        m_lock.setStaleLockTime(10000);
        m_lock.tryLock(5000); // go on without it rather than hang the desk
    }

private:
    QLockFile m_lock;
};

// Every key read runs into the same broken file: say it once.
void sayOnce(const QString &problem)
{
    if (g_prompts && problem != g_lastProblem)
        g_prompts->showMessage(problem);
    g_lastProblem = problem;
}

// A name the catalogue lacks is a key no administrator can look up.
void checkKnown(const QString &base, const QString &path, const QString &section,
                const QString &key)
{
    // The settings file's own name needs no second look at the home folder.
    const bool settingsFile = base == kSettingsBase || path == Settings::filePath();
    if (!settingsFile || Settings::find(section, key))
        return;
    ++g_unknownKeyUses;
    qCWarning(lcSettings).noquote()
        << QStringLiteral("settings key missing from the catalogue: [%1] %2").arg(section, key);
}

} // namespace

void SettingsStore::setPrompts(UserPrompts *prompts)
{
    g_prompts = prompts;
}

QString SettingsStore::pathFor(const QString &file)
{
    if (file.contains(QLatin1Char('/')))
        return file;
    return HomeFolder::file(file + QStringLiteral(".Ini"));
}

QString SettingsStore::read(const QString &base, const QString &section, const QString &key,
                            const QString &defaultValue)
{
    const QString path = pathFor(base);
    checkKnown(base, path, section, key);
    try {
        // Writes replace the file whole (rename), so a key that is there can
        // be read without the lock; only writing the default back needs it.
        const IniFile current = IniFile::load(path);
        if (current.isForeign())
            sayOnce(
                QStringLiteral("\"%1\" bir ayar dosyası değil; varsayılan ayarlar kullanılıyor. "
                               "Dosyanın kopyası \"%2\" olarak saklanıp yerine yeni bir ayar "
                               "dosyası yazılıyor.")
                    .arg(path, IniFile::foreignCopyPath(path)));
        else
            g_lastProblem.clear();
        const auto stored = current.value(section, key);
        if (stored && *stored != QLatin1String(Sentinel))
            return *stored;
        FileLock lock(path);
        IniFile ini = IniFile::load(path);
        if (const auto again = ini.value(section, key); again && *again != QLatin1String(Sentinel))
            return *again;
        ini.setValue(section, key, defaultValue);
        ini.save(path);
        return defaultValue;
    } catch (const EException &e) {
        sayOnce(e.message());
        return defaultValue;
    }
}

void SettingsStore::write(const QString &file, const QString &section, const QString &key,
                          const QString &value)
{
    const QString path = pathFor(file);
    checkKnown(file, path, section, key);
    try {
        FileLock lock(path);
        IniFile ini = IniFile::load(path);
        ini.setValue(section, key, value);
        ini.save(path);
    } catch (const EException &) {
        // Writing a setting is best effort; the caller goes on.
    }
}

int SettingsStore::unknownKeyUses()
{
    return g_unknownKeyUses;
}
