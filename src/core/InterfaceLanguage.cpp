#include "core/InterfaceLanguage.h"

#include "core/HomeFolder.h"
#include "core/Settings.h"
#include "core/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

bool load(QCoreApplication &app, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(name, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

QLocale::Language InterfaceLanguage::wanted(const QString &setting, const QLocale &desktop)
{
    const QString asked = setting.trimmed();
    if (asked.isEmpty())
        return desktop.language();
    // A name ("English", "Türkçe") or a code ("en", "en_GB", "tr").
    const QLocale byCode(asked);
    if (byCode.language() != QLocale::C)
        return byCode.language();
    for (const QLocale::Language language : {QLocale::English, QLocale::Turkish})
        if (asked.compare(QLocale::languageToString(language), Qt::CaseInsensitive) == 0 ||
            asked.compare(QLocale(language).nativeLanguageName(), Qt::CaseInsensitive) == 0)
            return language;
    return QLocale::Turkish;
}

QString InterfaceLanguage::translationsFolder()
{
    const QString programs = QCoreApplication::applicationDirPath();
    const QString beside = programs + QStringLiteral("/translations");
    if (QFileInfo::exists(beside))
        return beside;
    return QDir::cleanPath(programs + QStringLiteral("/../share/vesikon/translations"));
}

QString InterfaceLanguage::install(QCoreApplication &app, const QString &folder)
{
    // Read only from a settings file that is there: choosing a language must
    // not make a home folder (a command's usage error leaves none behind).
    const QString settings = HomeFolder::homeFor(HomeFolder::executableDir()) + QLatin1Char('/') +
                             kSettingsBase + QStringLiteral(".Ini");
    const QString setting =
        QFileInfo::exists(settings) ? Settings::text(Setting::Language) : QString();
    const QLocale locale(wanted(setting, QLocale::system()));
    const QString code = locale.name().section(QLatin1Char('_'), 0, 0);
    // Turkish is the language the texts are written in; any language without
    // an installed translation falls back to it.
    const bool translated = locale.language() != QLocale::Turkish &&
                            load(app, QStringLiteral("vesikon_") + code, folder);
    if (!translated)
        return QStringLiteral("tr");
    load(app, QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return code;
}
