#include "app/ui/VesikonApplication.h"

#include "core/EException.h"
#include "session/ReadAbandoned.h"
#include "core/UserPrompts.h"

#include <QLibraryInfo>
#include <QTranslator>

VesikonApplication::VesikonApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Vesikon"));
    setApplicationVersion(QStringLiteral(VESIKON_VERSION));
    setDesktopFileName(QStringLiteral("tr.vesikon.vesikon"));
    // The program speaks Turkish: so do the standard buttons (Evet, Hayır, İptal).
    m_qtTurkish = new QTranslator(this);
    if (m_qtTurkish->load(QStringLiteral("qtbase_tr"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(m_qtTurkish);
}

void VesikonApplication::chooseLanguage(const QString &translations)
{
    if (InterfaceLanguage::install(*this, translations) != QStringLiteral("tr"))
        removeTranslator(m_qtTurkish);
}

QString VesikonApplication::title()
{
    // "V" and the major and minor version: 1.5.0 shows as "Vesikon V1.5".
    const QStringList parts = QStringLiteral(VESIKON_VERSION).split(QLatin1Char('.'));
    return QStringLiteral("Vesikon V") + parts.mid(0, 2).join(QLatin1Char('.'));
}

bool VesikonApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const ReadAbandoned &) {
        // The clerk's own choice, already on the status line: no message.
    } catch (const EException &e) {
        if (m_prompts)
            m_prompts->showError(e.message());
        else
            qWarning("%s", e.what());
    }
    return false;
}
