#include "templates/ui/TFKimlikSec.h"

#include "templates/TemplateSession.h"
#include "templates/TemplateStore.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFKimlikSec::TFKimlikSec(Use use, const TemplateStore &store, TemplateSession &session,
                         QString activePageCaption, QWidget *parent)
    : QDialog(parent), m_session(session), m_activePage(std::move(activePageCaption))
{
    setObjectName(QStringLiteral("TFKimlikSec"));
    setWindowTitle(tr("Kimlik Seçimi"));
    auto *column = new QVBoxLayout(this);
    column->addWidget(new QLabel(tr("Lütfen okunacak kimliği seçiniz veya yazınız"), this));
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("cbKimlik"));
    m_combo->setEditable(use == Use::Define);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->addItems(store.names());
    m_combo->setCurrentIndex(m_combo->count() > 0 ? 0 : -1);
    m_combo->setMinimumWidth(280);
    column->addWidget(m_combo);
    if (use == Use::Read && m_combo->count() == 0) {
        // Otherwise the clerk faces an empty list with no way on.
        auto *hint = new QLabel(tr("Tanımlı kimlik yok. Yeni bir kimliği \"Tanıtma Aktif\" "
                                   "ile tanımlayabilirsiniz."),
                                this);
        hint->setObjectName(QStringLiteral("LBosListe"));
        hint->setWordWrap(true);
        column->addWidget(hint);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(tr("Devam"), this);
    ok->setObjectName(QStringLiteral("SBOk"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("Vazgeç"), this);
    cancel->setObjectName(QStringLiteral("SBVazgec"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    column->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TFKimlikSec::SBOkClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_combo->setFocus();
}

void TFKimlikSec::SBOkClick()
{
    const QString text = m_combo->currentText().trimmed();
    // Reading with no template to choose reads nothing; go on as "Vazgeç".
    if (text.isEmpty() && !m_combo->isEditable()) {
        reject();
        return;
    }
    if (text.isEmpty())
        return; // a template needs a name; the clerk types one or cancels
    m_session.choose(text, m_activePage);
    accept();
}
