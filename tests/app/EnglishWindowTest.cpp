// The main window in English: chosen by [Common] "Dil", every caption the
// clerk sees comes from the translation, none is left in Turkish. Runs in a
// process of its own: the translators stay installed for the process's life.
#include "store/IdentityDatabase.h"
#include "store/IdentityStore.h"
#include "ManualClock.h"
#include "RecordingStatus.h"
#include "acquire/ImageFile.h"
#include "acquire/Scanner.h"
#include "acquire/ScannerSettings.h"
#include "acquire/ui/TFImageAyar.h"
#include "app/HandOffCheck.h"
#include "core/Box.h"
#include "core/EException.h"
#include "core/IdentityForm.h"
#include "core/RecordContent.h"
#include "HotelFixture.h"
#include "hotel/RegCardTemplate.h"
#include "hotel/ui/TFAktar.h"
#include "hotel/ReservationTableModel.h"
#include "hotel/ui/RegCardDesigner.h"
#include "hotel/ui/RegCardPreview.h"
#include "sendform/SimulatedWindowSystem.h"
#include "sendform/ui/TFFormAyar.h"
#include "recognize/TurkishCardNames.h"
#include "templates/FormSheet.h"
#include "templates/TemplateSession.h"
#include "templates/TemplateStore.h"
#include "templates/ui/TFKimlikSec.h"
#include "templates/ui/TFKimlikTanit.h"
#include "store/ui/RecordListPanel.h"
#include "ScriptedPrompts.h"
#include "core/SettingsStore.h"
#include "support/SupportLinks.h"
#include "support/ui/TFDestek.h"
#include "app/ui/TFKimlikTara2.h"
#include "hotel/ui/TFOtelBaglanti.h"
#include "TempHome.h"
#include "support/UrlOpener.h"
#include "app/ui/VesikonApplication.h"
#include "core/Settings.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTableWidget>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The Turkish texts the English translation replaces.
QSet<QString> translatedSources()
{
    QFile ts(QStringLiteral(VESIKON_EN_TS));
    EXPECT_TRUE(ts.open(QIODevice::ReadOnly)) << VESIKON_EN_TS;
    QXmlStreamReader xml(&ts);
    QSet<QString> sources;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && xml.readElementText() != source)
            sources.insert(source);
    }
    return sources;
}

// Every caption a visible widget of the window shows, with where it is.
QList<QPair<QString, QString>> shownCaptions(QWidget &window)
{
    QList<QPair<QString, QString>> shown;
    const auto add = [&shown](QObject *where, const QString &text) {
        if (!text.trimmed().isEmpty())
            shown.append({where->objectName() + QStringLiteral(" (") +
                              QString::fromLatin1(where->metaObject()->className()) +
                              QLatin1Char(')'),
                          text});
    };
    add(&window, window.windowTitle());
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window))
            continue;
        add(w, w->toolTip());
        if (auto *label = qobject_cast<QLabel *>(w))
            add(w, label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(w, button->text());
        if (auto *group = qobject_cast<QGroupBox *>(w))
            add(w, group->title());
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                add(w, tabs->tabText(i));
        if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model()) {
            QAbstractItemModel *model = view->model();
            for (int c = 0; c < model->columnCount(); ++c)
                add(w, model->headerData(c, Qt::Horizontal).toString());
        }
    }
    for (QAction *action : window.findChildren<QAction *>()) {
        add(action, action->text());
        add(action, action->toolTip());
    }
    for (QMenu *menu : window.findChildren<QMenu *>())
        add(menu, menu->title());
    for (QToolBar *bar : window.findChildren<QToolBar *>())
        add(bar, bar->windowTitle());
    return shown;
}

// The captions of `window` left in Turkish: a source text the translation
// replaces, or a letter English never uses. The controls' own names are
// object names, never shown, so they are not looked at.
QStringList turkishLeft(QWidget &window, int atLeast = 6)
{
    static const QSet<QString> turkish = translatedSources();
    EXPECT_FALSE(turkish.isEmpty());
    const QRegularExpression turkishLetters(QStringLiteral("[çğıöşüÇĞİÖŞÜ]"));
    const QList<QPair<QString, QString>> shown = shownCaptions(window);
    EXPECT_GE(shown.size(), atLeast) << "the window's captions were not found";
    QStringList left;
    for (const auto &[where, text] : shown)
        if (turkish.contains(text) || text.contains(turkishLetters))
            left.append(where + QStringLiteral(": ") + text);
    return left;
}

// [Common] "Dil" asks for English; the translators stay for the process.
class EnglishWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        home.writeFile(QStringLiteral("Vesikon.Ini"), "[Common]\nDil=English\n");
        auto *app = qobject_cast<VesikonApplication *>(QCoreApplication::instance());
        app->chooseLanguage(QStringLiteral(VESIKON_TRANSLATIONS));
        ASSERT_EQ(TFKimlikTara2::tr("Tanımlamalar"), QStringLiteral("Settings"))
            << "the English translation was not installed";
        SettingsStore::setPrompts(&prompts);
    }
    void TearDown() override { SettingsStore::setPrompts(nullptr); }

    TempHome home;
    ScriptedPrompts prompts;
};

struct NoOpener : UrlOpener {
    void open(const QUrl &) override {}
};

// A system with no scanner: the settings dialog opens with an empty list.
struct NoScanners : Scanner {
    QList<ScannerSource> sources() override { return {}; }
    QList<double> resolutions(const QString &) override { return {}; }
    QImage acquire(const Request &, const Progress &) override { return QImage(); }
    void cancel() override {}
    QString lastError() const override { return QString(); }
    Outcome lastOutcome() const override { return Outcome::NotFound; }
};

void expectNoTurkishCaption(QDialog &dialog)
{
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The smallest, the template choice, shows a title, a prompt and two buttons.
    const QStringList left = turkishLeft(dialog, 4);
    EXPECT_TRUE(left.isEmpty()) << dialog.metaObject()->className() << "\n"
                                << left.join(QLatin1Char('\n')).toStdString();
}

} // namespace

TEST_F(EnglishWindow, MainWindowShowsNoTurkishCaption)
{

    ManualClock clock{QDateTime(QDate(2026, 12, 15), QTime(21, 0))};
    IdentityDatabase database;
    TFKimlikTara2 window(prompts, clock, QStringList());
    IdentityStore store(database, window.context());
    window.session().keepRecordsIn(store);
    RecordListPanel::install(window, store);
    window.resize(1366, 768);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_GT(shownCaptions(window).size(), 50);
    const QStringList left = turkishLeft(window);
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char('\n')).toStdString();

    // The form's captions and the list's titles are the English ones.
    QStringList labels;
    for (const QLabel *label : window.findChildren<QLabel *>())
        labels.append(label->text());
    for (const char *english : {"Surname", "Name", "Date of Birth", "Nationality", "Room No"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(english))) << english;
}

// The dialogs the clerk and the administrator open from the menu.
TEST_F(EnglishWindow, DialogsShowNoTurkishCaption)
{
    TFOtelBaglanti connection(prompts);
    NoOpener opener;
    SupportLinks links(opener, prompts, VendorInfo::fromSettings());
    TFDestek contact(links);
    for (QDialog *dialog : std::initializer_list<QDialog *>{&connection, &contact}) {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        const QStringList left = turkishLeft(*dialog);
        EXPECT_TRUE(left.isEmpty()) << dialog->metaObject()->className() << "\n"
                                    << left.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(connection.windowTitle(), QStringLiteral("Hotel Database Connection"));
    EXPECT_EQ(contact.windowTitle(), QStringLiteral("About and Support"));
}

// The dialogs an administrator opens to define documents, the target form,
// the scanner and the registration card, and the clerk's choice of a template.
TEST_F(EnglishWindow, DefinitionDialogsShowNoTurkishCaption)
{
    const QString config = home.file(QStringLiteral("Config"));
    QDir().mkpath(config);
    const QStringList boxes = {QStringLiteral("EDIT_ADI"), QStringLiteral("EDIT_SOYADI")};
    RecordingStatus status;
    TemplateStore store(config + QStringLiteral("/KimlikTanim.cfg"));
    TemplateSession session(store, status);
    IdentityForm form;
    SimulatedWindowSystem windows;
    NoScanners noScanners;
    ScannerSettings scannerSettings(noScanners);
    const QString cardPath = RegCardTemplate::ensureFile();
    const RegCardTemplate card = RegCardTemplate::load(cardPath);

    std::vector<std::unique_ptr<QDialog>> dialogs;
    dialogs.push_back(
        std::make_unique<TFKimlikTanit>(config, boxes, prompts, [] { return QImage(); }));
    // Reading with no template defined shows the hint; defining shows none.
    dialogs.push_back(std::make_unique<TFKimlikSec>(TFKimlikSec::Use::Read, store, session,
                                                    TemplateSession::FrontSide));
    dialogs.push_back(std::make_unique<TFKimlikSec>(TFKimlikSec::Use::Define, store, session,
                                                    TemplateSession::FrontSide));
    dialogs.push_back(std::make_unique<TFFormAyar>(windows, prompts, form,
                                                   home.file(QStringLiteral("form.ini"))));
    dialogs.push_back(std::make_unique<TFImageAyar>(scannerSettings, prompts));
    dialogs.push_back(
        std::make_unique<RegCardDesigner>(card, cardPath, RegCardRenderer::Values(), prompts));
    dialogs.push_back(std::make_unique<RegCardPreview>(card, RegCardRenderer::Values(), prompts));
    for (const std::unique_ptr<QDialog> &dialog : dialogs) {
        expectNoTurkishCaption(*dialog);
        dialog->hide();
    }
    EXPECT_EQ(dialogs[0]->windowTitle(), QStringLiteral("Define Documents"));
    EXPECT_EQ(dialogs[1]->windowTitle(), QStringLiteral("Document Choice"));
    QStringList choiceTexts;
    for (const QLabel *label : dialogs[1]->findChildren<QLabel *>())
        choiceTexts.append(label->text());
    EXPECT_TRUE(choiceTexts.contains(
        QStringLiteral("No document is defined. You can define a new one with \"Define Mode\".")))
        << choiceTexts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dialogs[3]->windowTitle(), QStringLiteral("Target Form Settings"));
}

// The registration card designer shows a box's kind in English; saving reads
// it back, so the card's fields stay fields and its texts stay texts.
TEST_F(EnglishWindow, CardDesignerKeepsTheKindOfEachBox)
{
    const QString cardPath = RegCardTemplate::ensureFile();
    const RegCardTemplate card = RegCardTemplate::load(cardPath);
    ASSERT_TRUE(std::any_of(card.boxes.begin(), card.boxes.end(),
                            [](const RegCardTemplate::Box &box) { return box.isField; }));
    ASSERT_TRUE(std::any_of(card.boxes.begin(), card.boxes.end(),
                            [](const RegCardTemplate::Box &box) { return !box.isField; }));
    RegCardDesigner designer(card, cardPath, RegCardRenderer::Values(), prompts);
    auto *table = designer.findChild<QTableWidget *>();
    ASSERT_NE(table, nullptr);
    QStringList kinds;
    for (int row = 0; row < table->rowCount(); ++row)
        kinds.append(table->item(row, 1)->text());
    EXPECT_TRUE(kinds.contains(QStringLiteral("Field")) && kinds.contains(QStringLiteral("Text")))
        << kinds.join(QLatin1Char(',')).toStdString();

    const RegCardTemplate shown = designer.currentTemplate();
    ASSERT_EQ(shown.boxes.size(), card.boxes.size());
    for (int i = 0; i < card.boxes.size(); ++i)
        EXPECT_EQ(shown.boxes[i].isField, card.boxes[i].isField)
            << card.boxes[i].name.toStdString();
}

// The hotel transfer's reservation list names its columns in English.
TEST_F(EnglishWindow, ReservationColumnsAreEnglish)
{
    ReservationTableModel model(prompts, QStringLiteral("."));
    QStringList titles;
    for (int c = 0; c < model.columnCount(); ++c)
        titles.append(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    EXPECT_EQ(titles.mid(0, 7), (QStringList{QStringLiteral("Room No"), QStringLiteral("Order"),
                                             QStringLiteral("Name"), QStringLiteral("Surname"),
                                             QStringLiteral("Arrival"), QStringLiteral("Status"),
                                             QStringLiteral("Departure")}));
}

// The messages the logic gives the clerk (status line, errors) come in
// English too, with the outside value kept as it was.
TEST_F(EnglishWindow, LogicMessagesAreEnglish)
{
    const QString missing = home.file(QStringLiteral("yok.jpg"));
    EXPECT_EQ(ImageFile::read(missing).problem,
              QStringLiteral("The image could not be read: ") + missing);
    EXPECT_EQ(ImageFile::truncation(QByteArray("\x89PNG\r\n\x1A\n") + QByteArray(200, 'x')),
              QStringLiteral("PNG file incomplete (no end)"));
    EXPECT_EQ(HandOffCheck::problem(missing),
              QStringLiteral("The file handed over was not found : ") + missing);
    // A read's doubt, shown beside the value it marks.
    IdentityForm card;
    TurkishCardNames::merge(card, QStringLiteral("ÖZDEMİR"), QStringLiteral("ÇİĞDEM"),
                            QStringLiteral("OZDEMIR"), QStringLiteral("CIGDEN"));
    EXPECT_FALSE(card.doubtful(Box::Surname));
    EXPECT_EQ(card.doubtReason(Box::GivenName),
              QStringLiteral("The spelling on the front differs from the zone's"));
    EXPECT_EQ(
        RecordContent::missing(IdentityForm()),
        QStringLiteral("No surname or document number (TR ID No, Passport No, Card Serial No)"));
    try {
        FormSheet::basePath(home.path(), QStringLiteral("../Pasaport"));
        ADD_FAILURE() << "a name leaving the folder was taken";
    } catch (const EException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("A form name cannot contain a folder name."));
    }

    // The template's name keeps the side in the program's own words: it is
    // the key in the store, whatever language the window shows.
    RecordingStatus status;
    TemplateStore store(home.file(QStringLiteral("KimlikTanim.cfg")));
    TemplateSession session(store, status);
    session.setDefineMode(true);
    session.choose(QStringLiteral("Pasaport"), TemplateSession::FrontSide);
    session.selected(QRect(1, 2, 30, 40));
    ASSERT_TRUE(session.recordDrop(QStringLiteral("EDIT_ADI")));
    EXPECT_TRUE(status.last().startsWith(
        QStringLiteral("Pasaport-Ön Yüz form: the coordinates of the EDIT_ADI field were set to ")))
        << status.last().toStdString();
    EXPECT_EQ(store.names(), QStringList{QStringLiteral("Pasaport-Ön Yüz")});
}

// The hotel transfer in English, over a hotel database with one guest due.
class EnglishTransfer : public HotelFixture
{
protected:
    void SetUp() override
    {
        HotelFixture::SetUp();
        if (IsSkipped())
            return;
        Settings::write(Setting::Language, QStringLiteral("English"));
        qobject_cast<VesikonApplication *>(QCoreApplication::instance())
            ->chooseLanguage(QStringLiteral(VESIKON_TRANSLATIONS));
    }
};

TEST_P(EnglishTransfer, DialogShowsNoTurkishCaption)
{
    addReservation(1, QStringLiteral("101"), QStringLiteral("R"),
                   QStringLiteral("2026-03-14 00:00:00"), QStringLiteral("AYSE"),
                   QStringLiteral("KAYA"));
    TFAktar dialog(*hotel, *store, AppContext{form, values, prompts, status, clock});
    expectNoTurkishCaption(dialog);
    EXPECT_EQ(dialog.model().rowCount(), 1);
}

// The captions do not depend on the hotel's database server.
INSTANTIATE_TEST_SUITE_P(Backends, EnglishTransfer, ::testing::Values(Backend::SQLite),
                         backendName);
