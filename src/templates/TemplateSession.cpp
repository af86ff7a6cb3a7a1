#include "templates/TemplateSession.h"

#include "templates/CoordinateText.h"
#include "core/StatusSink.h"
#include "templates/TemplateStore.h"

#include <QCoreApplication>

const QString TemplateSession::FrontSide = QStringLiteral("Ön Yüz");
const QString TemplateSession::BackSide = QStringLiteral("Arka Yüz");

TemplateSession::TemplateSession(TemplateStore &store, StatusSink &status)
    : m_store(store), m_status(status)
{
}

QString TemplateSession::withSide(const QString &typed, const QString &activePageCaption)
{
    if (typed.contains(FrontSide) || typed.contains(BackSide))
        return typed;
    return typed + QLatin1Char('-') + activePageCaption;
}

void TemplateSession::choose(const QString &typed, const QString &activePageCaption)
{
    m_chosen = withSide(typed, activePageCaption);
}

void TemplateSession::selected(const QRect &rect)
{
    m_pending = CoordinateText::format(rect);
}

bool TemplateSession::recordDrop(const QString &ownBox)
{
    if (!m_defining || m_pending.isEmpty() || m_chosen.isEmpty() || ownBox.isEmpty())
        return false;
    m_store.record(m_chosen, ownBox, m_pending);
    m_status.showStatus(
        m_chosen + QCoreApplication::translate("TemplateSession", " formunda ") + ownBox +
        QCoreApplication::translate("TemplateSession", " alanı koordinatları ") + m_pending +
        QCoreApplication::translate("TemplateSession", " olarak ayarlandı."));
    m_pending.clear();
    return true;
}
