#include "hotel/ui/TFAktar.h"

#include "core/AppValues.h"
#include "hotel/CheckIn.h"
#include "core/Clock.h"
#include "store/DatabaseConnection.h"
#include "hotel/DesignRequest.h"
#include "core/EException.h"
#include "hotel/GuestCardTransfer.h"
#include "store/IdentityStore.h"
#include "hotel/ui/RegCardUi.h"
#include "hotel/ReservationTableModel.h"
#include "core/UserPrompts.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QPushButton *button(QWidget *parent, const char *name, const QString &text, const QString &hint)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    // Enter in a filter box is the quick search, never a button press.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QLineEdit *filterBox(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

TFAktar::TFAktar(DatabaseConnection &hotel, IdentityStore &store, AppContext context,
                 QWidget *parent)
    : QDialog(parent), m_hotel(hotel), m_store(store), m_context(context),
      m_model(new ReservationTableModel(context.prompts, context.values.dateSeparator, this))
{
    setObjectName(QStringLiteral("TFAktar"));
    setWindowTitle(tr("Profile Aktar"));
    resize(715, 452);
    buildControls();
    buildLayout();
    connectControls();
    // Every key press of the dialog is seen first: Ctrl alone asks for the designer.
    qApp->installEventFilter(this);
}

TFAktar::~TFAktar()
{
    qApp->removeEventFilter(this);
}

void TFAktar::buildControls()
{
    m_room = filterBox(this, "EOdaNO");
    m_name = filterBox(this, "EAD");
    m_surname = filterBox(this, "ESOYAD");
    m_arrival = new QDateEdit(this);
    m_arrival->setObjectName(QStringLiteral("GelisD"));
    m_arrival->setCalendarPopup(true);
    m_arrival->setDisplayFormat(QStringLiteral("dd") + m_context.values.dateSeparator +
                                QStringLiteral("MM") + m_context.values.dateSeparator +
                                QStringLiteral("yyyy"));
    m_status = new QComboBox(this);
    m_status->setObjectName(QStringLiteral("EDURUMU"));
    m_status->setEditable(true);
    m_status->addItems({QStringLiteral("R"), QStringLiteral("I")});
    m_listButton = button(this, "SBOku", tr("&Listele"), QString());
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("dbg"));
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->verticalHeader()->hide();
    // The narrow last column (MID) takes the room left, so card numbers show whole.
    m_grid->horizontalHeader()->setStretchLastSection(true);
    for (int c = 0; c < ReservationTableModel::ColumnCount; ++c)
        m_grid->setColumnWidth(c, ReservationTableModel::columnWidth(c));
    m_transferButton =
        button(this, "SBAktar", tr("Aktar"), tr("Taranan Bilgilieri Misafir Kartına Aktar"));
    m_printButton = button(this, "SBYaz", tr("Yazdır"), tr("Dizayn Etmek İçin Önce Ctrl Basınız"));
    m_checkInButton =
        button(this, "SBCIn", tr("CheckIn Yap"), tr("Rezervasyon Kaydını CheckIn Yap"));
    m_closeButton = button(this, "SpeedButton1", tr("Kapat"), QString());
}

void TFAktar::buildLayout()
{
    auto *title = new QLabel(tr("Misafir Listesi"), this);
    title->setObjectName(QStringLiteral("TitlePanel"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral(
        "QLabel { background: #1f3a68; color: white; font-weight: bold; padding: 6px; }"));
    auto *filters = new QGridLayout;
    const QList<QPair<QString, QWidget *>> fields = {{tr("&Oda No"), m_room},
                                                     {tr("A&dı"), m_name},
                                                     {tr("&Soyadı"), m_surname},
                                                     {tr("&Geliş"), m_arrival},
                                                     {tr("D&urumu"), m_status}};
    for (int i = 0; i < fields.size(); ++i) {
        auto *label = new QLabel(fields.at(i).first, this);
        label->setBuddy(fields.at(i).second);
        filters->addWidget(label, 0, i);
        filters->addWidget(fields.at(i).second, 1, i);
    }
    filters->addWidget(m_listButton, 1, int(fields.size()));
    filters->setColumnStretch(1, 2);
    filters->setColumnStretch(2, 2);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_transferButton, m_printButton, m_checkInButton})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(m_closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(title);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(8, 4, 8, 0);
    body->addLayout(filters);
    body->addWidget(m_grid, 1);
    body->addLayout(buttons);
    layout->addLayout(body, 1);
    QWidget *order[] = {m_room,        m_name,          m_surname,    m_arrival,
                        m_status,      m_listButton,    m_grid,       m_transferButton,
                        m_printButton, m_checkInButton, m_closeButton};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TFAktar::connectControls()
{
    connect(m_listButton, &QPushButton::clicked, this, [this] { SBOkuClick(); });
    connect(m_transferButton, &QPushButton::clicked, this, [this] { SBAktarClick(); });
    connect(m_printButton, &QPushButton::clicked, this, [this] { SBYazClick(); });
    connect(m_checkInButton, &QPushButton::clicked, this, [this] { SBCInClick(); });
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TFAktar::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    if (QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    FormShow();
}

void TFAktar::FormShow()
{
    m_arrival->setDate(m_context.clock.now().date());
    m_status->setCurrentIndex(0);
    m_status->setEditText(QStringLiteral("R"));
    SBOkuClick();
    m_room->setFocus();
}

ReservationFilter TFAktar::filter() const
{
    ReservationFilter f;
    f.arrival = m_arrival->date();
    f.room = m_room->text();
    f.name = m_name->text();
    f.surname = m_surname->text();
    f.status = m_status->currentText().trimmed();
    return f;
}

void TFAktar::SBOkuClick()
{
    list();
}

void TFAktar::list(const QString &selectPersonId)
{
    m_model->setRows({});
    RunShowingError(m_context.prompts,
                    [&] { m_model->setRows(ReservationList::read(m_hotel, filter())); });
    const int row = selectPersonId.isEmpty()
                        ? 0
                        : ReservationList::indexOfPerson(m_model->rows(), selectPersonId);
    selectRow(row < 0 ? 0 : row);
}

void TFAktar::selectRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    m_grid->selectRow(row);
    m_grid->setCurrentIndex(m_model->index(row, 0));
    m_grid->scrollTo(m_model->index(row, 0));
}

std::optional<Reservation> TFAktar::currentReservation() const
{
    const int row = m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() : -1;
    if (row < 0 || row >= m_model->rowCount())
        return std::nullopt;
    return m_model->rows().at(row);
}

std::optional<qint64> TFAktar::cardRecordId() const
{
    return m_lastTransferred ? m_lastTransferred : m_store.list().currentId();
}

void TFAktar::quickSearch(QLineEdit *box)
{
    const ReservationList::Column column = box == m_room   ? ReservationList::Column::Room
                                           : box == m_name ? ReservationList::Column::Name
                                                           : ReservationList::Column::Surname;
    const int row = ReservationList::quickSearch(m_model->rows(), column, box->text());
    if (row >= 0)
        selectRow(row);
}

bool TFAktar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == this) {
        const auto *key = static_cast<QKeyEvent *>(event);
        Qt::KeyboardModifiers modifiers = key->modifiers();
        if (key->key() == Qt::Key_Control)
            modifiers |= Qt::ControlModifier;
        DesignRequest::keyPressed(modifiers, QGuiApplication::mouseButtons());
        if (watched == m_grid && key->key() == Qt::Key_Delete && currentReservation()) {
            m_model->removeRows(m_grid->currentIndex().row(), 1);
            return true;
        }
    }
    if (event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (box && (box == m_room || box == m_name || box == m_surname) &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !box->text().isEmpty())
            quickSearch(box);
    }
    return QDialog::eventFilter(watched, event);
}

void TFAktar::SBAktarClick()
{
    RunShowingError(m_context.prompts, [this] {
        const std::optional<Reservation> person = currentReservation();
        // Without a selected person the card would be written for nobody.
        if (!person)
            RaiseError(tr("Listede seçili misafir yok ; önce misafiri seçiniz."));
        const std::optional<qint64> recordId = m_store.list().currentId();
        if (!recordId)
            RaiseError(tr("Aktarılacak kimlik kaydı seçili değil ; önce kaydı "
                          "kimlik listesinden seçiniz."));
        GuestCardTransfer transfer(m_hotel, m_store, m_context.prompts);
        transfer.setWrittenHook([this, &person] { list(person->personId); });
        transfer.transfer(*person, *recordId);
        m_lastTransferred = recordId;
    });
}

void TFAktar::SBCInClick()
{
    const std::optional<Reservation> reservation = currentReservation();
    if (!reservation)
        return;
    RunShowingError(m_context.prompts, [&] {
        CheckIn checkIn(m_hotel, m_context.prompts);
        checkIn.run(*reservation);
    });
}

void TFAktar::SBYazClick()
{
    const bool design = DesignRequest::take();
    RunShowingError(m_context.prompts,
                    [&] { RegCardUi::print(this, m_store, cardRecordId(), design, m_context); });
}
