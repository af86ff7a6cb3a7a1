#include "HotelFixture.h"

#include "hotel/DesignRequest.h"
#include "core/HomeFolder.h"
#include "hotel/HotelConnection.h"
#include "hotel/ui/HotelUi.h"
#include "hotel/ui/RegCardDesigner.h"
#include "hotel/RegCardTemplate.h"
#include "hotel/ui/TFOtelBaglanti.h"
#include "hotel/ReservationTableModel.h"
#include "hotel/ui/TFAktar.h"
#include "TestText.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

const QString kToday = QStringLiteral("2026-03-14 00:00:00"); // the fixture clock's day

// Closes every modal dialog that opens (after `act` on it, when given) and
// remembers their objectNames.
class ModalCloser
{
public:
    explicit ModalCloser(std::function<void(QWidget *)> act = {})
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this, act] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                seen.append(modal->objectName());
                if (act)
                    act(modal);
                modal->close();
            }
        });
        m_timer.start();
    }
    QStringList seen;

private:
    QTimer m_timer;
};

} // namespace

class HotelDialogTest : public HotelFixture
{
protected:
    std::unique_ptr<TFAktar> openDialog()
    {
        auto dialog = std::make_unique<TFAktar>(*hotel, *store,
                                                AppContext{form, values, prompts, status, clock});
        dialog->show();
        QApplication::processEvents();
        return dialog;
    }
    template <typename T> T *child(TFAktar &dialog, const char *name)
    {
        T *widget = dialog.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QStringList listedNames(TFAktar &dialog)
    {
        QStringList names;
        for (const Reservation &row : dialog.model().rows())
            names.append(row.name);
        return names;
    }
};

TEST_P(HotelDialogTest, OpensOnTodaysReservedArrivalsAndSearchesQuickly)
{
    addReservation(1, s("101"), s("R"), kToday, s("AYSE"), s("KAYA"));
    addReservation(2, s("102"), s("I"), kToday, s("ALI"), s("DEMIR"));
    addReservation(3, s("103"), s("R"), s("2026-03-15 00:00:00"), s("CAN"), s("ERTESI"));
    addReservation(4, s("104"), s("R"), kToday, s("BURAK"), s("AKIN"));
    auto dialog = openDialog();
    EXPECT_EQ(dialog->windowTitle(), s("Profile Aktar"));
    EXPECT_EQ(child<QComboBox>(*dialog, "EDURUMU")->currentText(), s("R"));
    EXPECT_EQ(listedNames(*dialog), (QStringList{s("AYSE"), s("BURAK")}));
    EXPECT_EQ(dialog->model().index(0, ReservationTableModel::Arrival).data().toString(),
              s("14.03.2026"));

    // Enter in the surname box moves to the first row beginning with it, any case.
    auto *surname = child<QLineEdit>(*dialog, "ESOYAD");
    surname->setFocus();
    QTest::keyClicks(surname, s("kay"));
    QTest::keyClick(surname, Qt::Key_Return);
    EXPECT_EQ(dialog->currentReservation()->surname, s("KAYA"));
    EXPECT_EQ(dialog->model().rowCount(), 2) << "the quick search must not list again";

    // An empty status lists every status of the day.
    child<QComboBox>(*dialog, "EDURUMU")->setEditText(QString());
    surname->clear();
    QTest::mouseClick(child<QPushButton>(*dialog, "SBOku"), Qt::LeftButton);
    EXPECT_EQ(listedNames(*dialog).size(), 3);
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(s("; ")).toStdString();
}

TEST_P(HotelDialogTest, ListRefusesChangesAndDeletions)
{
    addReservation(1, s("101"), s("R"), kToday, s("AYSE"), s("KAYA"));
    auto dialog = openDialog();
    ReservationTableModel &model = dialog->model();
    EXPECT_FALSE(
        model.setData(model.index(0, ReservationTableModel::Surname), s("DEMIR"), Qt::EditRole));
    auto *grid = child<QTableView>(*dialog, "dbg");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(prompts.errors, (QStringList{s("Değiştirilemez"), s("Silinemez")}));
    EXPECT_EQ(hotelScalar(s("SELECT SOYAD FROM REZKISI WHERE KNO=1")).toString(), s("KAYA"));
    EXPECT_EQ(hotelScalar(s("SELECT COUNT(*) FROM REZKISI")).toInt(), 1);
    // Alternating rows: window colour first, then light red.
    addReservation(2, s("102"), s("R"), kToday, s("ALI"), s("KAYA"));
    dialog->SBOkuClick();
    EXPECT_EQ(model.data(model.index(1, 0), Qt::BackgroundRole).value<QColor>(),
              QColor(255, 196, 196));
    EXPECT_NE(model.data(model.index(0, 0), Qt::BackgroundRole).value<QColor>(),
              QColor(255, 196, 196));
}

TEST_P(HotelDialogTest, TransfersTheSelectedRecordAndKeepsThePersonSelected)
{
    addReservation(1, s("101"), s("R"), kToday, s("AYSE"), s("KAYA"));
    const Reservation person = addReservation(2, s("102"), s("R"), kToday, s("MEHMET"), s("OZ"));
    const qint64 id = identityRecord({{s("ADI"), s("MEHMET ALİ")}, {s("SOYADI"), s("ÖZ")}});
    store->list().open();
    ASSERT_TRUE(store->list().selectId(id));
    auto dialog = openDialog();

    prompts.answer(false);
    QTest::mouseClick(child<QPushButton>(*dialog, "SBAktar"), Qt::LeftButton);
    EXPECT_EQ(prompts.errors, QStringList{s("Aktarım İptal Edildi")});
    EXPECT_EQ(hotelScalar(s("SELECT COUNT(*) FROM MISAFIR")).toInt(), 0);
    prompts.errors.clear();

    // The second row selected, then Yes.
    dialog->findChild<QTableView *>(s("dbg"))->selectRow(1);
    prompts.answer(true);
    QTest::mouseClick(child<QPushButton>(*dialog, "SBAktar"), Qt::LeftButton);
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(s("; ")).toStdString();
    EXPECT_EQ(prompts.questions.last(),
              s("MEHMET OZ ait misafir kartı yaratılıp kimlik bilgileri aktarılacak ?"));
    EXPECT_EQ(prompts.messages, QStringList{s("Profil Bilgileri Aktarıldı")});
    ASSERT_TRUE(dialog->currentReservation());
    EXPECT_EQ(dialog->currentReservation()->personId, person.personId);
    EXPECT_EQ(dialog->currentReservation()->cardId, s("500"));
    EXPECT_EQ(dialog->currentReservation()->name, s("MEHMET ALİ"));
    EXPECT_EQ(hotelScalar(s("SELECT SOYAD FROM MISAFIR WHERE MID=500")).toString(), s("ÖZ"));
    EXPECT_EQ(dialog->cardRecordId(), id);
}

TEST_P(HotelDialogTest, ChecksInTheSelectedReservationOnce)
{
    addReservation(1, s("101"), s("R"), kToday, s("AYSE"), s("KAYA"));
    addReservation(2, QString(), s("R"), kToday, s("ODASIZ"), s("MISAFIR"));
    auto dialog = openDialog();
    auto *grid = child<QTableView>(*dialog, "dbg");
    auto *checkIn = child<QPushButton>(*dialog, "SBCIn");
    // Where a missing room sorts is the server's choice.
    const int roomless = dialog->model().rows().first().room.isEmpty() ? 0 : 1;
    grid->selectRow(roomless);
    QTest::mouseClick(checkIn, Qt::LeftButton);
    EXPECT_EQ(prompts.errors, QStringList{s("Oda Tanımlı Olmadığı İçin CheckIn Yapılamaz !")});
    grid->selectRow(1 - roomless);
    QTest::mouseClick(checkIn, Qt::LeftButton);
    QTest::mouseClick(checkIn, Qt::LeftButton); // the row still shows R: no row changes
    EXPECT_EQ(prompts.messages, QStringList{s("Oda CheckIn Yapıldı")});
    EXPECT_EQ(hotelScalar(s("SELECT DURUM FROM RES WHERE KNO=1")).toString(), s("I"));
}

TEST_P(HotelDialogTest, CtrlBeforeYazdirOpensTheDesignerOnce)
{
    addReservation(1, s("101"), s("R"), kToday, s("AYSE"), s("KAYA"));
    auto dialog = openDialog();
    auto *print = child<QPushButton>(*dialog, "SBYaz");
    ModalCloser closer;
    QTest::keyClick(child<QTableView>(*dialog, "dbg"), Qt::Key_Control, Qt::ControlModifier);
    QTest::mouseClick(print, Qt::LeftButton);
    QTest::mouseClick(print, Qt::LeftButton);
    // Ctrl, then a letter in a filter box: the letter clears the request.
    QTest::keyClick(child<QTableView>(*dialog, "dbg"), Qt::Key_Control, Qt::ControlModifier);
    QTest::keyClicks(child<QLineEdit>(*dialog, "EAD"), s("a"));
    QTest::mouseClick(print, Qt::LeftButton);
    EXPECT_EQ(closer.seen,
              (QStringList{s("RegCardDesigner"), s("RegCardPreview"), s("RegCardPreview")}));
    EXPECT_TRUE(QFileInfo::exists(HomeFolder::file(s("Forms/RegCard.json"))));
    EXPECT_FALSE(DesignRequest::isSet());
}

TEST_P(HotelDialogTest, ConnectionSettingsTestForRealAndStoreOnlyAResult)
{
    const QString unreachable = s("Provider=PostgreSQL;Server=127.0.0.1;Port=1;Database=otel;"
                                  "User ID=clerk;Password=gizli-123");
    TFOtelBaglanti dialog(prompts);
    dialog.findChild<QLineEdit *>(s("EConnectionString"))->setText(hotel->connectionString());
    EXPECT_TRUE(dialog.testConnection());
    EXPECT_EQ(prompts.messages, QStringList{s("Bağlantı başarılı.")});
    dialog.findChild<QLineEdit *>(s("EConnectionString"))->setText(unreachable);
    EXPECT_FALSE(dialog.testConnection());
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_FALSE(prompts.errors.first().contains(s("gizli-123"))) << "the password was shown";

    // The menu's dialog starts empty; cancelled or left empty, nothing is stored.
    HotelConnection connection(nullptr);
    connection.setConnectionString(unreachable);
    QStringList startTexts;
    {
        ModalCloser closer([&](QWidget *modal) {
            for (QLineEdit *box : modal->findChildren<QLineEdit *>())
                startTexts.append(box->text());
            static_cast<QDialog *>(modal)->accept();
        });
        HotelUi::editConnection(nullptr, connection, prompts);
    }
    EXPECT_EQ(startTexts.join(QString()), QString());
    EXPECT_EQ(connection.connectionString(), unreachable);
    {
        ModalCloser closer([&](QWidget *modal) {
            modal->findChild<QLineEdit *>(s("EConnectionString"))
                ->setText(hotel->connectionString());
            static_cast<QDialog *>(modal)->accept();
        });
        HotelUi::editConnection(nullptr, connection, prompts);
    }
    EXPECT_EQ(connection.connectionString(), hotel->connectionString());
}

TEST_P(HotelDialogTest, OpenHotelTransferShowsTheDialogOnlyOverAnOpenConnection)
{
    addReservation(1, s("101"), s("R"), kToday, s("AYSE"), s("KAYA"));
    HotelConnection connection(nullptr);
    const AppContext context{form, values, prompts, status, clock};
    connection.setConnectionString(
        s("Provider=PostgreSQL;Server=127.0.0.1;Port=1;Database=otel;User ID=clerk;Password=x"));
    ModalCloser closer([](QWidget *modal) {
        // Braced: EXPECT_EQ is itself an if/else.
        if (auto *dialog = qobject_cast<TFAktar *>(modal)) {
            EXPECT_EQ(dialog->model().rowCount(), 1);
        }
    });
    HotelUi::openHotelTransfer(nullptr, connection, *store, context);
    EXPECT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(closer.seen.isEmpty());
    EXPECT_FALSE(connection.isOpen());

    connection.setConnectionString(hotel->connectionString());
    HotelUi::openHotelTransfer(nullptr, connection, *store, context);
    EXPECT_EQ(closer.seen, QStringList{s("TFAktar")});
    EXPECT_FALSE(connection.isOpen())
        << "the hotel connection stays open only while the dialog is shown";
}

TEST_P(HotelDialogTest, DesignerMovesEditsAndSavesToTheSameFile)
{
    const QString path = RegCardTemplate::ensureFile();
    RegCardDesigner designer(RegCardTemplate::load(path), path, {}, prompts);
    designer.show();
    QApplication::processEvents();
    // Drag the title 10 mm to the right and 4 mm down on the preview (2 dots a millimetre).
    auto *preview = designer.findChild<QLabel *>(s("designPreview"));
    const double left = (preview->width() - 210 * 2.0) / 2.0;
    const QPointF grab(left + (10 + 95) * 2.0, (10 + 9) * 2.0);
    const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, preview->mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(preview, &event);
    };
    send(QEvent::MouseButtonPress, grab, Qt::LeftButton);
    send(QEvent::MouseMove, grab + QPointF(20, 8), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, grab + QPointF(20, 8), Qt::NoButton);
    auto *table = designer.findChild<QTableWidget *>(s("boxes"));
    table->item(0, 2)->setText(s("Kayıt Kartı"));
    ASSERT_TRUE(designer.save());

    const RegCardTemplate saved = RegCardTemplate::load(path);
    EXPECT_EQ(saved.boxes.first().text, s("Kayıt Kartı"));
    EXPECT_DOUBLE_EQ(saved.boxes.first().x, 10);
    EXPECT_DOUBLE_EQ(saved.boxes.first().y, 9);
    EXPECT_EQ(saved.boxes.size(), RegCardTemplate::builtIn().boxes.size());
}

INSTANTIATE_TEST_SUITE_P(Backends, HotelDialogTest,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL), backendName);
