// The assembled chain in one process, as the desk runs it: the reading
// session scans through the real SANE test backend, reads with the real
// engine plugin, saves into a real SQLite file, and the record list shows
// the guest.

#include "core/AppValues.h"
#include "core/EException.h"
#include "ocr/EngineLoader.h"
#include "ocr/EngineStartup.h"
#include "recognize/FieldTables.h"
#include "store/IdentityDatabase.h"
#include "store/IdentityStore.h"
#include "core/ImageOps.h"
#include "ManualClock.h"
#include "session/ReadRunner.h"
#include "session/ReadingSession.h"
#include "RecordingStatus.h"
#include "templates/RegionReader.h"
#include "RenderedDocuments.h"
#include "acquire/ScanDriver.h"
#include "ScriptedPrompts.h"
#include "core/SettingsStore.h"
#include "TempHome.h"
#include "acquire/sane/SaneScanner.h"

#include <QFileInfo>
#include <QPainter>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

namespace {

// The SANE test backend can only deliver its own pictures: its white page
// is the glass, and the card lies on it as a clerk lays it, turned a
// quarter. Everything else of the scan (device, resolution, options, the
// reading of the frames) is SANE's own.
class CardOnGlass : public Scanner
{
public:
    explicit CardOnGlass(QImage card) : m_card(ImageOps::rotate(card, -90)) {}

    QList<ScannerSource> sources() override { return m_sane.sources(); }
    QList<double> resolutions(const QString &device) override { return m_sane.resolutions(device); }
    QImage acquire(const Request &request, const Progress &progress) override
    {
        QImage glass = m_sane.acquire(request, progress);
        if (!glass.isNull()) {
            QPainter painter(&glass);
            painter.drawImage(QPoint(0, 0), m_card);
        }
        return glass;
    }
    void cancel() override { m_sane.cancel(); }
    QString lastError() const override { return m_sane.lastError(); }
    Outcome lastOutcome() const override { return m_sane.lastOutcome(); }

private:
    SaneScanner m_sane;
    QImage m_card;
};

RenderedDocuments::TurkishFront guestCard()
{
    return {QStringLiteral("10000000146"), QStringLiteral("KILIÇ"), QStringLiteral("GÜL"),
            QStringLiteral("HASAN"),       QStringLiteral("AYSE"),  QStringLiteral("BURSA"),
            QStringLiteral("21.06.1979"),  QStringLiteral("B04"),   QStringLiteral("54321")};
}

// A reading session on the real engine, in a home of its own.
class SessionOnEngine : public testing::Test
{
protected:
    void SetUp() override
    {
        SettingsStore::setPrompts(&prompts);
        values = AppValues::readAtCreation(clock);
        ASSERT_TRUE(StartEngine(engine, 0, QStringLiteral("test"), values.engineLogFile).isEmpty());
        session = std::make_unique<ReadingSession>(prompts, status, clock, values);
        session->useEngine(engine, tables);
    }
    void TearDown() override { SettingsStore::setPrompts(nullptr); }

    TempHome home;
    ScriptedPrompts prompts;
    RecordingStatus status;
    ManualClock clock{QDateTime(QDate(2026, 12, 16), QTime(7, 0))};
    AppValues values;
    EngineLoader engine;
    const FieldTables tables;
    std::unique_ptr<ReadingSession> session;
};

} // namespace

TEST(ReadingChain, AScanIsReadSavedAndListed)
{
    TempHome home;
    home.writeFile(QStringLiteral("Vesikon.Ini"),
                   "[Common]\nDefault Scanner=test:0\n[Scanner]\nDefault Resolution=300\n");
    ScriptedPrompts prompts;
    RecordingStatus status;
    ManualClock clock{QDateTime(QDate(2026, 12, 16), QTime(7, 0))};
    SettingsStore::setPrompts(&prompts);
    AppValues values = AppValues::readAtCreation(clock);

    // The backends, built once, as the programs build them.
    const RenderedDocuments::TurkishFront guest = guestCard();
    CardOnGlass scanner(RenderedDocuments::turkishFront(guest));
    EngineLoader engine;
    ASSERT_TRUE(StartEngine(engine, 0, QStringLiteral("test"), values.engineLogFile).isEmpty());
    const FieldTables tables;
    IdentityDatabase database;

    ReadingSession session(prompts, status, clock, values);
    session.useScanner(scanner);
    session.useEngine(engine, tables);
    IdentityStore store(database, session.context());
    session.keepRecordsIn(store);

    session.scanAndRead(QString());

    EXPECT_EQ(session.resolution(), 300);
    const IdentityForm &form = session.form();
    EXPECT_EQ(form.text(QStringLiteral("EDIT_BELGETIPI")), QStringLiteral("NÜFUS CUZDANI"));
    EXPECT_EQ(form.text(QStringLiteral("EDIT_TCNO")), guest.tcno);
    EXPECT_EQ(form.text(QStringLiteral("EDIT_SOYADI")), guest.surname);
    const QString id = form.text(QStringLiteral("EDIT_KIMLIKID"));
    ASSERT_FALSE(id.isEmpty()) << qPrintable(status.texts.join(QLatin1Char('\n')));
    EXPECT_TRUE(status.last().endsWith(QStringLiteral("Kaydedildi (No ") + id + QLatin1Char(')')))
        << qPrintable(status.last());
    EXPECT_TRUE(QFileInfo::exists(home.file(QStringLiteral("db/NOVRAKIMLIK.db"))));
    EXPECT_TRUE(QFileInfo::exists(form.text(QStringLiteral("EDIT_ONYUZ"))));

    // The day's list, as the window opens it, shows the guest.
    RecordList &list = store.list();
    list.open();
    ASSERT_EQ(list.rowCount(), 1);
    EXPECT_EQ(list.value(0, QStringLiteral("TCNO")).toString(), guest.tcno);
    EXPECT_EQ(list.value(0, QStringLiteral("SOYADI")).toString(), guest.surname);
    EXPECT_TRUE(prompts.errors.isEmpty()) << qPrintable(prompts.errors.join(QLatin1Char('\n')));
    SettingsStore::setPrompts(nullptr);
}

// The engine reads one image at a time. A region dropped onto a box while
// the engine still loads (or while an abandoned read still ends) waits its
// turn on the worker; one dropped during a read is refused with a word.
TEST_F(SessionOnEngine, ARegionReadTakesItsTurnOnTheEngine)
{
    ReadRunner runner;
    session->readThrough(runner);

    QImage page(900, 160, QImage::Format_Grayscale8);
    page.fill(255);
    {
        QPainter painter(&page);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 40));
        painter.drawText(QRect(20, 20, 860, 120), Qt::AlignCenter, QStringLiteral("KARAKAYA"));
    }
    RegionReader &regions = *session->regions();
    regions.saveSelection(page, page.rect());

    std::atomic<bool> earlierWorkEnded{false};
    runner.startInBackground([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        earlierWorkEnded = true;
    });
    EXPECT_EQ(regions.readSelection(), QStringLiteral("KARAKAYA"));
    EXPECT_TRUE(earlierWorkEnded);

    QString refusal;
    runner.runAndWait([&] {
        QMetaObject::invokeMethod(
            &runner,
            [&] {
                try {
                    regions.readSelection();
                } catch (const EException &e) {
                    refusal = e.message();
                }
            },
            Qt::QueuedConnection);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    });
    EXPECT_EQ(refusal, QStringLiteral("Okuma sürüyor; bitince tekrar deneyin."));
}

// A guest cleared away unsaved leaves no copy of their document in the
// archive; a saved guest's copy stays whatever is cleared after it.
TEST_F(SessionOnEngine, AGuestClearedUnsavedLeavesNoArchiveCopy)
{
    IdentityDatabase database;
    IdentityStore store(database, session->context());
    session->keepRecordsIn(store);
    const QString card = home.file(QStringLiteral("card.png"));
    ASSERT_TRUE(RenderedDocuments::turkishFront(guestCard()).save(card));
    const IdentityForm &form = session->form();

    session->scanAndRead(card);
    const QString saved = form.text(QStringLiteral("EDIT_ONYUZ"));
    ASSERT_FALSE(form.text(QStringLiteral("EDIT_KIMLIKID")).isEmpty());
    session->startNewGuest();
    EXPECT_TRUE(QFileInfo::exists(saved));

    // The same card again the same day: Enter keeps "Hayır", no second record.
    prompts.pressEnter();
    session->scanAndRead(card);
    const QString unsaved = form.text(QStringLiteral("EDIT_ONYUZ"));
    ASSERT_TRUE(form.text(QStringLiteral("EDIT_KIMLIKID")).isEmpty());
    ASSERT_TRUE(QFileInfo::exists(unsaved));
    ASSERT_NE(unsaved, saved);
    session->startNewGuest();
    EXPECT_FALSE(QFileInfo::exists(unsaved));
    EXPECT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(prompts.pendingAnswers(), 0);
}
