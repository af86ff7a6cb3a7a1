#include "store/ui/RecordSearchPanel.h"

#include "store/RecordList.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QDateEdit *dateBox(const char *objectName, const QString &separator, QWidget *parent)
{
    auto *box = new QDateEdit(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("dd") + separator + QStringLiteral("MM") + separator +
                          QStringLiteral("yyyy"));
    return box;
}

QPushButton *button(const char *objectName, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(objectName));
    return b;
}

} // namespace

RecordSearchPanel::RecordSearchPanel(RecordList &list, const QString &dateSeparator,
                                     QWidget *parent)
    : QWidget(parent), m_list(list)
{
    setObjectName(QStringLiteral("PArama"));
    // Two rows: the criteria, then the check boxes and commands, so that
    // every control stays visible in a window of desk size.
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(2, 2, 2, 2);
    rows->setSpacing(2);
    m_row = new QHBoxLayout;
    auto *commands = new QHBoxLayout;
    rows->addLayout(m_row);
    rows->addLayout(commands);
    m_row->addWidget(new QLabel(tr("Kayıt İlk"), this));
    m_first = dateBox("dtp1", dateSeparator, this);
    m_row->addWidget(m_first);
    m_row->addWidget(new QLabel(tr("Kayıt Son"), this));
    m_last = dateBox("dtp2", dateSeparator, this);
    m_row->addWidget(m_last);
    m_name = addBox("AraEditAd", tr("Adı"));
    m_surname = addBox("AraEditSoyad", tr("Soyadı"));
    m_tcNo = addBox("AraEditTCNo", tr("TC No"));
    m_passNo = addBox("AraEditPassNo", tr("Belge No"));
    m_room = addBox("AraEditOdaNo", tr("Oda No"));
    m_pending = new QCheckBox(tr("Sadece Aktarılacaklar"), this);
    m_pending->setObjectName(QStringLiteral("CBAKTAR"));
    m_row->addStretch();
    commands->addWidget(m_pending);
    m_deleted = new QCheckBox(tr("Silinenleri Göster"), this);
    m_deleted->setObjectName(QStringLiteral("CBEKSIK"));
    commands->addWidget(m_deleted);
    QPushButton *search = button("SBAra", tr("Ara"), this);
    QPushButton *clear = button("SBAraTemizle", tr("Kriter Sil"), this);
    QPushButton *show = button("SBEdit", tr("Kaydı Seç"), this);
    QPushButton *remove = button("SBKayitSil", tr("Kimlik Sil"), this);
    for (QPushButton *b : {search, clear, show, remove})
        commands->addWidget(b);
    commands->addStretch();

    showCriteria();
    connect(&m_list, &RecordList::criteriaChanged, this, &RecordSearchPanel::showCriteria);
    connect(search, &QPushButton::clicked, this, [this] {
        takeCriteria();
        Q_EMIT searchRequested();
    });
    // A click on either box searches at once.
    for (QCheckBox *box : {m_pending, m_deleted})
        connect(box, &QCheckBox::clicked, this, [this] {
            takeCriteria();
            Q_EMIT searchRequested();
        });
    connect(clear, &QPushButton::clicked, this, &RecordSearchPanel::clearRequested);
    connect(show, &QPushButton::clicked, this, &RecordSearchPanel::showRequested);
    // The list's criteria follow every edit, so that a reset (also the one of
    // the duplicate check) always shows in the boxes.
    for (QDateEdit *box : {m_first, m_last})
        connect(box, &QDateEdit::dateChanged, this, &RecordSearchPanel::takeCriteria);
    for (QLineEdit *box : {m_name, m_surname, m_tcNo, m_passNo, m_room})
        connect(box, &QLineEdit::textEdited, this, &RecordSearchPanel::takeCriteria);
    connect(remove, &QPushButton::clicked, this, &RecordSearchPanel::deleteRequested);
}

QLineEdit *RecordSearchPanel::addBox(const char *objectName, const QString &label)
{
    m_row->addWidget(new QLabel(label, this));
    auto *box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setMinimumWidth(60);
    box->setMaximumWidth(120);
    connect(box, &QLineEdit::returnPressed, this, [this] {
        takeCriteria();
        Q_EMIT searchRequested();
    });
    m_row->addWidget(box);
    return box;
}

void RecordSearchPanel::showCriteria()
{
    m_showing = true;
    const SearchCriteria c = m_list.criteria();
    m_first->setDate(c.first);
    m_last->setDate(c.last);
    m_name->setText(c.name);
    m_surname->setText(c.surname);
    m_tcNo->setText(c.tcNo);
    m_passNo->setText(c.passNo);
    m_room->setText(c.room);
    m_pending->setChecked(c.onlyPending);
    m_deleted->setChecked(c.withDeleted);
    m_showing = false;
}

void RecordSearchPanel::takeCriteria()
{
    if (m_showing)
        return;
    SearchCriteria c;
    c.first = m_first->date();
    c.last = m_last->date();
    c.name = m_name->text();
    c.surname = m_surname->text();
    c.tcNo = m_tcNo->text();
    c.passNo = m_passNo->text();
    c.room = m_room->text();
    c.onlyPending = m_pending->isChecked();
    c.withDeleted = m_deleted->isChecked();
    m_list.setCriteria(c);
}
