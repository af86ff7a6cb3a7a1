#include "templates/TemplateReading.h"

#include "core/Box.h"
#include "templates/CoordinateText.h"
#include "core/IdentityForm.h"
#include "core/ImageSet.h"
#include "core/MessageText.h"
#include "templates/RegionReader.h"
#include "core/StatusSink.h"
#include "templates/TemplateSession.h"
#include "templates/TemplateStore.h"
#include "core/UserPrompts.h"

#include <QCoreApplication>
#include <QSet>

TemplateReading::TemplateReading(AppContext context, TemplateStore &store, TemplateSession &session,
                                 RegionReader &reader, ImageSet &images,
                                 std::function<bool()> choose,
                                 std::function<bool()> frontPageActive)
    : m_ctx(context), m_store(store), m_session(session), m_reader(reader), m_images(images),
      m_choose(std::move(choose)), m_frontPageActive(std::move(frontPageActive))
{
}

bool TemplateReading::readUnknownDocument()
{
    if (!m_choose || !m_choose())
        return false;
    const QString name = m_session.SeciliTanim();
    m_ctx.status.showStatus(
        name + QCoreApplication::translate("TemplateReading", " tanımına göre okunuyor..."));
    const bool front = !m_frontPageActive || m_frontPageActive();
    const auto side = front ? ImageSet::Slot::Front : ImageSet::Slot::Back;
    QStringList ignored;
    QSet<QString> done;
    for (const auto &[key, value] : m_store.entries(name)) {
        // Only a form box is read, each once (its first line, as a lookup
        // finds it); the image paths name the archive copies, never text.
        if (!isTarget(key)) {
            ignored.append(key);
            continue;
        }
        if (done.contains(key))
            continue;
        done.insert(key);
        const QRect rect = CoordinateText::parse(value);
        // The side image is taken again for each rectangle: the cut goes to
        // the working image, never back into the side.
        m_reader.saveSelection(m_images.image(side), rect);
        const QString text = m_reader.readSelection();
        m_ctx.form.setText(key, text);
    }
    if (!ignored.isEmpty())
        m_ctx.prompts.showWarning(
            QCoreApplication::translate(
                "TemplateReading",
                "\"%1\" şablonunda okunacak bir kutu olmayan %2 satır yok sayıldı: %3")
                .arg(MessageText::oneLine(name))
                .arg(ignored.size())
                .arg(MessageText::oneLine(ignored.join(QStringLiteral(", ")))));
    m_ctx.status.showStatus(
        name + QCoreApplication::translate("TemplateReading", " tanımına göre okuma tamamlandı."));
    return true;
}

bool TemplateReading::isTarget(const QString &key) const
{
    return m_ctx.form.contains(key) && key != Box::FrontImage && key != Box::BackImage;
}
