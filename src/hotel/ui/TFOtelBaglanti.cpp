#include "hotel/ui/TFOtelBaglanti.h"

#include "store/DatabaseConnection.h"
#include "core/EException.h"
#include "core/UserPrompts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit *edit(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

TFOtelBaglanti::TFOtelBaglanti(UserPrompts &prompts, QWidget *parent)
    : QDialog(parent), m_prompts(prompts), m_provider(new QComboBox(this)),
      m_server(edit(this, "EServer")), m_port(edit(this, "EPort")),
      m_database(edit(this, "EDatabase")), m_user(edit(this, "EUser")),
      m_password(edit(this, "EPassword")), m_pasted(edit(this, "EConnectionString"))
{
    setObjectName(QStringLiteral("TFOtelBaglanti"));
    setWindowTitle(tr("Otel Veritabanı Bağlantı Ayarı"));
    m_provider->setObjectName(QStringLiteral("CBProvider"));
    m_provider->addItem(QStringLiteral("SQL Server"),
                        int(HotelConnectionForm::Provider::SqlServer));
    m_provider->addItem(QStringLiteral("PostgreSQL"),
                        int(HotelConnectionForm::Provider::PostgreSql));
    m_provider->addItem(tr("SQLite (dosya)"), int(HotelConnectionForm::Provider::SQLite));
    m_password->setEchoMode(QLineEdit::Password);
    m_pasted->setPlaceholderText(QStringLiteral("Provider=...;Data Source=...;"));

    auto *form = new QFormLayout;
    form->addRow(tr("&Sağlayıcı"), m_provider);
    form->addRow(tr("Sun&ucu"), m_server);
    form->addRow(QStringLiteral("&Port"), m_port);
    form->addRow(tr("&Veritabanı"), m_database);
    form->addRow(tr("&Kullanıcı"), m_user);
    form->addRow(tr("Ş&ifre"), m_password);
    auto *or_ = new QLabel(tr("veya hazır bağlantı cümlesi:"), this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Tamam"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("İptal"));
    QPushButton *test = buttons->addButton(QStringLiteral("&Test"), QDialogButtonBox::ActionRole);
    test->setObjectName(QStringLiteral("SBTest"));
    connect(test, &QPushButton::clicked, this, [this] { testConnection(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_provider, &QComboBox::currentIndexChanged, this, [this] { providerChanged(); });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(or_);
    layout->addWidget(m_pasted);
    layout->addWidget(buttons);
    resize(460, height());
    providerChanged();
}

void TFOtelBaglanti::providerChanged()
{
    const auto provider = HotelConnectionForm::Provider(m_provider->currentData().toInt());
    const bool server = provider != HotelConnectionForm::Provider::SQLite;
    for (QLineEdit *box : {m_server, m_port, m_user, m_password})
        box->setEnabled(server);
    m_port->setPlaceholderText(provider == HotelConnectionForm::Provider::PostgreSql
                                   ? QStringLiteral("5432")
                                   : QStringLiteral("1433"));
    m_database->setPlaceholderText(server ? QString() : tr("/yol/otel.db"));
}

QString TFOtelBaglanti::connectionString() const
{
    if (!m_pasted->text().trimmed().isEmpty())
        return m_pasted->text().trimmed();
    HotelConnectionForm form;
    form.provider = HotelConnectionForm::Provider(m_provider->currentData().toInt());
    form.server = m_server->text();
    form.port = m_port->text();
    form.database = m_database->text();
    form.user = m_user->text();
    form.password = m_password->text();
    return form.toConnectionString();
}

bool TFOtelBaglanti::testConnection()
{
    const QString text = connectionString();
    if (text.isEmpty()) {
        m_prompts.showWarning(tr("Bağlantı bilgileri eksik : sunucu ve veritabanı "
                                 "giriniz ya da bağlantı cümlesini yapıştırınız."));
        return false;
    }
    try {
        DatabaseConnection connection(text, DatabaseConnection::Missing::Refuse);
        connection.open();
        connection.close();
    } catch (const EException &e) {
        m_prompts.showError(tr("Bağlantı kurulamadı : ") + e.message());
        return false;
    }
    m_prompts.showMessage(tr("Bağlantı başarılı."));
    return true;
}
