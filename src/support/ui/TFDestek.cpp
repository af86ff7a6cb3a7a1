#include "support/ui/TFDestek.h"

#include "support/SupportLinks.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QLabel *link(const QString &text, bool underlined, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("<span style=\"color:#0000ff;%1\">%2</span>")
                       .arg(underlined ? QStringLiteral("text-decoration:underline;") : QString(),
                            text.toHtmlEscaped()));
    label->setCursor(Qt::PointingHandCursor);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A label that reports clicks; QLabel's own link handling would need a URL.
class ClickFilter : public QObject
{
public:
    ClickFilter(QObject *parent, std::function<void()> onClick)
        : QObject(parent), m_onClick(std::move(onClick))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            m_onClick();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onClick;
};

} // namespace

TFDestek::TFDestek(SupportLinks &links, QWidget *parent) : QDialog(parent), m_links(links)
{
    setObjectName(QStringLiteral("TFDestek"));
    setWindowTitle(tr("Tanitim ve Destek"));
    const VendorInfo &vendor = m_links.vendor();
    const QString unset = tr("(ayarlanmamış)");

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    auto *name = new QLabel(vendor.companyName, this);
    QFont big = name->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.5);
    name->setFont(big);
    name->setAlignment(Qt::AlignCenter);
    column->addWidget(name);

    auto *offices = new QGroupBox(tr("Bölge Ofisleri"), this);
    auto *officeLines = new QVBoxLayout(offices);
    officeLines->setSpacing(1);
    bool anyOffice = false;
    for (const auto &office : vendor.offices) {
        if (office.place.isEmpty() && office.phone.isEmpty())
            continue;
        anyOffice = true;
        officeLines->addWidget(new QLabel(office.place + tr(" Tel : ") +
                                              (office.phone.isEmpty() ? unset : office.phone),
                                          offices));
    }
    if (!anyOffice)
        officeLines->addWidget(new QLabel(tr("Telefon ") + unset, offices));
    column->addWidget(offices);

    auto *web = new QGroupBox(QStringLiteral("Web"), this);
    auto *webLines = new QVBoxLayout(web);
    QLabel *site =
        link(vendor.webSite.isEmpty() ? tr("Web sitesi ") + unset : vendor.webSite, true, web);
    site->setObjectName(QStringLiteral("Label3"));
    site->installEventFilter(new ClickFilter(site, [this] { m_links.openWebSite(); }));
    QLabel *mail = link(vendor.infoAddress.isEmpty() ? tr("E-posta ") + unset : vendor.infoAddress,
                        false, web);
    mail->setObjectName(QStringLiteral("Label9"));
    mail->installEventFilter(new ClickFilter(mail, [this] { m_links.openSupportMail(); }));
    webLines->addWidget(site);
    webLines->addWidget(mail);
    column->addWidget(web);

    if (!vendor.contactsComplete()) {
        auto *hint = new QLabel(VendorInfo::settingsHint(), this);
        hint->setObjectName(QStringLiteral("LDestekAyar"));
        hint->setWordWrap(true);
        column->addWidget(hint);
    }
    setFixedWidth(261);
    setFixedHeight(qMax(259, sizeHint().height()));

    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFDestek::keyPressEvent(QKeyEvent *event)
{
    // Esc closes; every other key does nothing.
    if (event->key() == Qt::Key_Escape)
        reject();
    else
        event->accept();
}
