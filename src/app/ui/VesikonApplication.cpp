#include "VesikonApplication.h"

#include "EException.h"
#include "UserPrompts.h"

VesikonApplication::VesikonApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Vesikon"));
    setApplicationVersion(QStringLiteral(VESIKON_VERSION));
    setDesktopFileName(QStringLiteral("vesikon"));
}

QString VesikonApplication::title()
{
    return QStringLiteral("Vesikon V1.5");
}

bool VesikonApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const EException &e) {
        if (m_prompts)
            m_prompts->showError(e.message());
        else
            qWarning("%s", e.what());
    }
    return false;
}
