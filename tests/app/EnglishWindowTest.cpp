// The main window in English: chosen by [Common] "Dil", every caption the
// clerk sees comes from the translation, none is left in Turkish. Runs in a
// process of its own: the translators stay installed for the process's life.
#include "store/IdentityDatabase.h"
#include "store/IdentityStore.h"
#include "ManualClock.h"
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
#include <QXmlStreamReader>

#include <gtest/gtest.h>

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
QStringList turkishLeft(QWidget &window)
{
    static const QSet<QString> turkish = translatedSources();
    EXPECT_FALSE(turkish.isEmpty());
    const QRegularExpression turkishLetters(QStringLiteral("[çğıöşüÇĞİÖŞÜ]"));
    const QList<QPair<QString, QString>> shown = shownCaptions(window);
    EXPECT_GT(shown.size(), 5) << "the window's captions were not found";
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
