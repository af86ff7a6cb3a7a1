#include "core/AppValues.h"
#include "CardWords.h"
#include "recognize/FieldTables.h"
#include "store/FormSaver.h"
#include "sendform/FormSending.h"
#include "core/IdentityForm.h"
#include "ManualClock.h"
#include "ProcessRunner.h"
#include "RecordingStatus.h"
#include "session/ReadingSession.h"
#include "acquire/ScanDriver.h"
#include "ScriptedPrompts.h"
#include "core/SettingsStore.h"
#include "TempHome.h"
#include "core/EException.h"
#include "acquire/sane/SaneScanner.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <memory>

#include <gtest/gtest.h>

namespace {

// The real SANE test backend (see sane-config/test.conf): 40 x 25 mm in colour.
SaneScanner &scanner()
{
    static SaneScanner instance;
    return instance;
}

// The reading session over the real scanner; what follows a scan is recorded.
struct ScanRun : public FormSaver, public FormSending {
    TempHome home;
    ScriptedPrompts prompts;
    RecordingStatus status;
    ManualClock clock;
    AppValues values;
    FieldTables tables;
    std::unique_ptr<ReadingSession> reading;
    ScanDriverHooks hooks;
    QStringList calls;
    bool readFails = false;

    /// Without `reads` the session scans and reads nothing.
    explicit ScanRun(const QByteArray &settings = {}, bool reads = true)
    {
        // A read that clears the form first would record it among the calls.
        home.writeFile(QStringLiteral("Vesikon.Ini"),
                       "[Otomatik]\nOnyuz ise Once Temizle=0\n" + settings);
        SettingsStore::setPrompts(&prompts);
        values = AppValues::readAtCreation(clock);
        reading = std::make_unique<ReadingSession>(prompts, status, clock, values);
        if (reads)
            reading->useWordSource(
                [this](const QString &, double &, SWords &words) {
                    calls << QStringLiteral("recognize");
                    if (readFails)
                        RaiseError(QStringLiteral("Belge okunamadı"));
                    words = turkishFront(420, 310);
                    return OcrOutcome();
                },
                tables);
        reading->keepRecordsIn(*this);
        reading->sendThrough(*this);
        ReadingView &view = reading->view();
        view.cleared = [this] { calls << QStringLiteral("clear"); };
        view.scanEnded = [this] { calls << QStringLiteral("cursor"); };
        hooks.openScannerSettings = [this] { calls << QStringLiteral("settings"); };
    }
    qint64 saveForm() override
    {
        calls << QStringLiteral("save");
        return 1;
    }
    void sendForm() override { calls << QStringLiteral("send"); }
    // The session scanning through `through` with the hooks as they stand.
    ReadingSession &session(Scanner &through = scanner())
    {
        reading->useScanner(through, hooks);
        return *reading;
    }
    IdentityForm &form() { return reading->form(); }
    ImageSet &images() { return reading->images(); }
    QString writeImage(const QString &name)
    {
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        image.save(home.file(name));
        return home.file(name);
    }
};

// The real backend, with a count of the slow device listings.
class CountingScanner : public Scanner
{
public:
    QList<ScannerSource> sources() override
    {
        ++listings;
        return scanner().sources();
    }
    QList<double> resolutions(const QString &device) override
    {
        return scanner().resolutions(device);
    }
    QImage acquire(const Request &request, const Progress &progress) override
    {
        return scanner().acquire(request, progress);
    }
    void cancel() override { scanner().cancel(); }
    QString lastError() const override { return scanner().lastError(); }
    Outcome lastOutcome() const override { return scanner().lastOutcome(); }

    int listings = 0;
};

// A separate process, for a SANE configuration of its own.
ProcessRunner::Result cliScan(const QString &saneConfig, const QString &output)
{
    return ProcessRunner::run(
        ProcessRunner::program(QStringLiteral("vesikon-cli")),
        {QStringLiteral("scan"), QStringLiteral("--verbose"), QStringLiteral("--output"), output},
        60000, {QStringLiteral("SANE_CONFIG_DIR=") + saneConfig});
}

QString saneConfig(const char *folder)
{
    return qEnvironmentVariable("VESIKON_SANE_CONFIGS") + QLatin1Char('/') + QLatin1String(folder);
}

} // namespace

TEST(Scanner, ListsTheTestDevicesWithTheirResolutions)
{
    const QList<ScannerSource> sources = scanner().sources();
    ASSERT_EQ(sources.size(), 2);
    EXPECT_EQ(sources[0].name, QStringLiteral("test:0"));
    EXPECT_EQ(sources[1].name, QStringLiteral("test:1"));
    EXPECT_EQ(sources[0].vendor, QStringLiteral("Noname"));
    EXPECT_EQ(scanner().resolutions(QStringLiteral("test:0")),
              QList<double>({75, 150, 225, 300, 375, 450, 525, 600}));
}

TEST(ScanDriver, ScansTheConfiguredDeviceCutTurnedAndShownInFront)
{
    ScanRun run("[Common]\nDefault Scanner=test:1\n[Scanner]\nDefault Resolution=200\n");
    QList<int> progress;
    run.hooks.scanProgress = [&](int p) { progress << p; };
    run.session().scanAndRead(QString());
    // 200 dpi is not offered: the first step above it, 225 dpi.
    EXPECT_EQ(run.reading->resolution(), 225);
    const QImage &image = run.images().image(ImageSet::Slot::Working);
    // 40 x 25 mm at 225 dpi is 354 x 221 pixels, turned a quarter.
    EXPECT_EQ(image.size(), QSize(221, 354));
    EXPECT_EQ(run.images().image(ImageSet::Slot::Front), image);
    // The read saves its record, as every read does.
    EXPECT_EQ(run.calls, QStringList({QStringLiteral("recognize"), QStringLiteral("save"),
                                      QStringLiteral("cursor")}));
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last(), 100);
    EXPECT_TRUE(run.prompts.messages.isEmpty());
}

TEST(ScanDriver, ASecondScanLeavesTheFrontSideAlone)
{
    // Unread: a read puts its own image on the side it reads.
    ScanRun run("[Common]\nDefault Scanner=test:0\n[Scanner]\nDefault Resolution=75\n", false);
    QImage earlier(5, 5, QImage::Format_RGB32);
    earlier.fill(Qt::red);
    run.images().setImage(ImageSet::Slot::Front, earlier);
    run.session().scanAndRead(QString());
    EXPECT_FALSE(run.images().isEmpty(ImageSet::Slot::Working));
    EXPECT_EQ(run.images().image(ImageSet::Slot::Front), earlier);
}

TEST(ScanDriver, NoScannerChosenAsksToChooseAndOpensTheSettings)
{
    ScanRun run;
    run.session().scanAndRead(QString());
    EXPECT_EQ(run.prompts.messages, QStringList(QStringLiteral("Lütfen Önce Tarayıcıyı Seçiniz")));
    EXPECT_EQ(run.status.last(), QStringLiteral("Lütfen Önce Tarayıcıyı Seçiniz"));
    EXPECT_EQ(run.calls, QStringList({QStringLiteral("settings"), QStringLiteral("cursor")}));
    EXPECT_TRUE(run.images().isEmpty(ImageSet::Slot::Working));
}

TEST(ScanDriver, UnknownScannerIsReportedByName)
{
    ScanRun run("[Common]\nDefault Scanner=epson2:libusb:001:004\n");
    run.session().scanAndRead(QString());
    EXPECT_EQ(run.prompts.messages,
              QStringList(QStringLiteral(
                  "epson2:libusb:001:004 Adlı Tarayıcı Yüklü Değil ! Lütfen Önce Yükleyiniz.")));
    // A name that only differs in case is another device.
    ScanRun other("[Common]\nDefault Scanner=TEST:0\n");
    other.session().scanAndRead(QString());
    EXPECT_EQ(other.prompts.messages.size(), 1);
}

TEST(ScanDriver, ConfiguredScannerIsOpenedWithoutListingEveryDevice)
{
    ScanRun run("[Common]\nDefault Scanner=test:1\n[Scanner]\nDefault Resolution=75\n");
    CountingScanner counting;
    run.session(counting).scanAndRead(QString());
    EXPECT_FALSE(run.images().isEmpty(ImageSet::Slot::Working));
    EXPECT_EQ(counting.listings, 0);
}

TEST(ScanDriver, RenumberedScannerIsFoundByItsVendorAndModelAndRemembered)
{
    // The name the device had before a replug; vendor and model as the list showed them.
    ScanRun run("[Common]\nDefault Scanner=test:7\nDefault Scanner Vendor=Noname\n"
                "Default Scanner Model=frontend-tester\n[Scanner]\nDefault Resolution=75\n");
    CountingScanner counting;
    run.session(counting).scanAndRead(QString());
    EXPECT_FALSE(run.images().isEmpty(ImageSet::Slot::Working));
    EXPECT_TRUE(run.prompts.messages.isEmpty());
    EXPECT_TRUE(
        run.status.texts.contains(QStringLiteral("Tarayıcı yeni adıyla kullanılıyor : test:0")));
    EXPECT_EQ(run.values.scannerName, QStringLiteral("test:0"));
    EXPECT_TRUE(run.home.settingsText().contains(QStringLiteral("Default Scanner=test:0\n")));
    EXPECT_EQ(counting.listings, 1);
    // The next scan opens it directly again.
    run.session(counting).scanAndRead(QString());
    EXPECT_EQ(counting.listings, 1);
}

TEST(ScanDriver, OnlyAttachedScannerStandsInForAGoneOne)
{
    TempHome home;
    home.writeFile(QStringLiteral("Vesikon.Ini"),
                   "[Common]\nDefault Scanner=epson2:libusb:001:004\n[Scanner]\n"
                   "Default Resolution=75\n");
    const QString out = home.file(QStringLiteral("x.png"));
    const auto result = cliScan(saneConfig("one-device-sane-config"), out);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(QStringLiteral(
        "epson2:libusb:001:004 bulunamadı, bağlı tek tarayıcı kullanılıyor : test:0")))
        << result.err.toStdString();
    EXPECT_FALSE(QImage(out).isNull());
    // Another model: the configured name stays for when the scanner comes back.
    EXPECT_TRUE(
        home.settingsText().contains(QStringLiteral("Default Scanner=epson2:libusb:001:004")));
}

TEST(ScanDriver, JammedFeederIsShownWithTheDriversReason)
{
    TempHome home;
    home.writeFile(QStringLiteral("Vesikon.Ini"), "[Common]\nDefault Scanner=test:0\n");
    const QString out = home.file(QStringLiteral("x.png"));
    const auto result = cliScan(saneConfig("jammed-sane-config"), out);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(
        QStringLiteral("Tarama yapılamadı : Kağıt sıkıştı (Document feeder jammed)")))
        << result.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out));
}

TEST(ScanDriver, CancelledScanEndsQuietly)
{
    ScanRun run("[Common]\nDefault Scanner=test:0\n[Scanner]\nDefault Resolution=600\n");
    ScanDriver *self = nullptr;
    int lastProgress = -1;
    run.hooks.scanProgress = [&](int percent) {
        lastProgress = percent;
        if (percent > 0)
            self->cancelScan();
    };
    ReadingSession &session = run.session();
    self = session.scanDriver();
    session.scanAndRead(QString());
    EXPECT_GT(lastProgress, 0);
    EXPECT_LT(lastProgress, 100);
    EXPECT_TRUE(run.images().isEmpty(ImageSet::Slot::Working));
    EXPECT_EQ(run.calls, QStringList(QStringLiteral("cursor")));
    EXPECT_TRUE(run.prompts.messages.isEmpty());
    EXPECT_EQ(run.status.last(), QStringLiteral("Tarama iptal edildi."));
    // The scanner is usable again afterwards.
    run.hooks.scanProgress = {};
    run.session().scanAndRead(QString());
    EXPECT_FALSE(run.images().isEmpty(ImageSet::Slot::Working));
}

TEST(ScanDriver, ChooserPaths)
{
    ScanRun run("[Common]\nDefault Scanner=test:0\n");
    const QString picture = run.writeImage(QStringLiteral("kart.png"));
    QString chosen;
    run.reading->view().fromFile = [] { return true; };
    run.hooks.chooseImageFile = [&] { return chosen; };

    run.session().scanAndRead(QString()); // chooser cancelled
    EXPECT_TRUE(run.status.texts.isEmpty());
    EXPECT_TRUE(run.prompts.messages.isEmpty());
    EXPECT_EQ(run.calls, QStringList(QStringLiteral("cursor")));

    chosen = run.home.file(QStringLiteral("yok.png"));
    run.session().scanAndRead(QString());
    EXPECT_EQ(run.status.last(), QStringLiteral("Resim Bulunamadı..."));

    chosen = picture;
    run.session().scanAndRead(QString());
    EXPECT_TRUE(run.status.texts.contains(QStringLiteral("Resim Yüklendi...")));
    EXPECT_EQ(run.images().image(ImageSet::Slot::Working).size(), QSize(30, 20));
    EXPECT_EQ(run.calls.count(QStringLiteral("recognize")), 1);

    // A picture whose suffix lies is still read, by its contents.
    chosen = run.home.file(QStringLiteral("kart.tif"));
    ASSERT_TRUE(QFile::copy(picture, chosen));
    run.status.texts.clear();
    run.session().scanAndRead(QString());
    EXPECT_TRUE(run.status.texts.contains(QStringLiteral("Resim Yüklendi...")));
    EXPECT_EQ(run.images().image(ImageSet::Slot::Working).size(), QSize(30, 20));
}

TEST(ScanDriver, GivenPathIsReadOnlyWhenItExistsAndSendingFollowsWhenOn)
{
    ScanRun run("[Tarama Sonrası]\nOtomatik Forma Gonder=1\n");
    run.session().scanAndRead(run.home.file(QStringLiteral("yok ş.jpg")));
    EXPECT_EQ(run.calls, QStringList(QStringLiteral("cursor")));
    EXPECT_TRUE(run.prompts.messages.isEmpty());

    run.calls.clear();
    run.session().scanAndRead(run.writeImage(QStringLiteral("Müşteri İ.png")));
    EXPECT_EQ(run.calls, QStringList({QStringLiteral("recognize"), QStringLiteral("save"),
                                      QStringLiteral("send"), QStringLiteral("cursor")}));

    // A file that is no image is an error; the cursor is reset all the same,
    // and the previous guest is not left for "&Kaydet" to write again.
    run.calls.clear();
    run.form().setText(QStringLiteral("EDIT_KIMLIKID"), QStringLiteral("7"));
    run.form().setText(QStringLiteral("EDIT_SOYADI"), QStringLiteral("KILIÇ"));
    run.home.writeFile(QStringLiteral("bozuk.jpg"), "not an image");
    EXPECT_THROW(run.session().scanAndRead(run.home.file(QStringLiteral("bozuk.jpg"))), EException);
    EXPECT_EQ(run.calls, QStringList({QStringLiteral("clear"), QStringLiteral("cursor")}));
    EXPECT_TRUE(run.form().text(QStringLiteral("EDIT_KIMLIKID")).isEmpty());
    EXPECT_TRUE(run.form().text(QStringLiteral("EDIT_SOYADI")).isEmpty());
}

TEST(ScanDriver, APageThatWasNotReadIsNotLeftAsTheFrontSide)
{
    ScanRun run;
    run.readFails = true;
    EXPECT_THROW(run.session().scanAndRead(run.writeImage(QStringLiteral("bos.png"))), EException);
    EXPECT_TRUE(run.images().isEmpty(ImageSet::Slot::Front));
}

TEST(ScanDriver, SaveOnlyOnTheFrontPageClearsAndFillsTheFrontFileName)
{
    ScanRun run;
    run.reading->view().saveOnly = [] { return true; };
    run.reading->setPage(ReadingSession::Page::Front);
    run.form().setText(QStringLiteral("EDIT_SOYADI"), QStringLiteral("ÖNCEKİ"));
    run.session().scanAndRead(run.writeImage(QStringLiteral("on.png")));

    EXPECT_EQ(run.calls, QStringList({QStringLiteral("clear"), QStringLiteral("save"),
                                      QStringLiteral("cursor")}));
    EXPECT_TRUE(run.form().text(QStringLiteral("EDIT_SOYADI")).isEmpty());
    EXPECT_EQ(run.form().text(QStringLiteral("EDIT_BELGETIPI")), QStringLiteral("Sadece Kaydet !"));
    const QString file = run.form().text(QStringLiteral("EDIT_ONYUZ"));
    EXPECT_EQ(QFileInfo(file).absolutePath() + QLatin1Char('/'), run.values.archiveFolder);
    EXPECT_EQ(QImageReader(file).format(), QByteArray("jpeg"));
    EXPECT_EQ(run.images().image(ImageSet::Slot::Front).size(), QSize(30, 20));
}

TEST(ScanDriver, SaveOnlyOnTheBackPageKeepsTheFrontAndNeverOverwritesAnImage)
{
    ScanRun run;
    run.reading->view().saveOnly = [] { return true; };
    run.reading->setPage(ReadingSession::Page::Back);
    run.form().setText(QStringLiteral("EDIT_SOYADI"), QStringLiteral("YILMAZ"));
    const QString picture = run.writeImage(QStringLiteral("arka.png"));
    run.session().scanAndRead(picture);
    const QString first = run.form().text(QStringLiteral("EDIT_ARKAYUZ"));
    run.session().scanAndRead(picture); // same clock: same two-second step
    const QString second = run.form().text(QStringLiteral("EDIT_ARKAYUZ"));

    EXPECT_EQ(run.form().text(QStringLiteral("EDIT_SOYADI")), QStringLiteral("YILMAZ"));
    EXPECT_TRUE(run.form().text(QStringLiteral("EDIT_ONYUZ")).isEmpty());
    EXPECT_NE(first, second);
    EXPECT_TRUE(QFileInfo::exists(first));
    EXPECT_TRUE(second.endsWith(QStringLiteral("-1.jpg")));
    EXPECT_FALSE(run.images().isEmpty(ImageSet::Slot::Back));
    EXPECT_FALSE(run.calls.contains(QStringLiteral("clear")));
    EXPECT_EQ(run.calls.count(QStringLiteral("save")), 2);
}

TEST(Scanner, NoSourcesAtAllIsAnError)
{
    const auto result = ProcessRunner::run(
        ProcessRunner::program(QStringLiteral("vesikon-cli")), {QStringLiteral("scanners")}, 60000,
        {QStringLiteral("SANE_CONFIG_DIR=") + qEnvironmentVariable("VESIKON_EMPTY_SANE_CONFIG")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("Bağlı Tarayıcı Bulunamadı!")));
}

TEST(Scanner, CommandLineScanWritesTheTurnedImage)
{
    TempHome home;
    const QString out = home.file(QStringLiteral("x.png"));
    const auto result = ProcessRunner::run(
        ProcessRunner::program(QStringLiteral("vesikon-cli")),
        {QStringLiteral("scan"), QStringLiteral("--device"), QStringLiteral("test:0"),
         QStringLiteral("--resolution"), QStringLiteral("300"), QStringLiteral("--output"), out});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(QImage(out).size(), QSize(295, 472));
    const auto listing = ProcessRunner::run(ProcessRunner::program(QStringLiteral("vesikon-cli")),
                                            {QStringLiteral("scanners")});
    EXPECT_TRUE(listing.out.startsWith(QStringLiteral("test:0\tNoname\t")));
}
