#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

/// The language the clerk reads: Turkish (the texts in the code) unless the
/// setting [Common] "Dil" or, when that is empty, the desktop's language asks
/// for another one whose translation was installed with the program.
class InterfaceLanguage
{
public:
    /// Chooses the language and, when it is not Turkish, installs its
    /// translators (the program's and Qt's own, for the standard buttons) on
    /// `app`. Returns the language chosen, "tr" when the texts stay as written.
    static QString install(QCoreApplication &app, const QString &folder = translationsFolder());
    /// The language asked for: "Dil" when set ("en", "English", "en_GB" all
    /// mean English), else the desktop's.
    static QLocale::Language wanted(const QString &setting, const QLocale &desktop);
    /// Where the program's .qm files are: beside the executable in a build
    /// tree, under share/vesikon in an install.
    static QString translationsFolder();
};
