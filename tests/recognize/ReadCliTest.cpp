#include "ProcessRunner.h"
#include "RenderedDocuments.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using Expected = QList<std::pair<const char *, QString>>;

// `vesikon-cli read --json --no-save` on rendered documents: the real plugin,
// the real word extraction and the same driver as the window.
class ReadCli : public ::testing::Test
{
protected:
    TempHome home;
    int m_kept = 0;

    enum class Save { No, Yes };

    // Saved reads show where the side's archive copy went; the others keep
    // nothing of the guest.
    QJsonObject read(const QImage &image, const QStringList &options = {}, Save save = Save::No)
    {
        const QString path = home.file(QStringLiteral("document.png"));
        EXPECT_TRUE(image.save(path));
        // For a look at what was read: VESIKON_KEEP_RENDERED=/some/folder.
        if (const QByteArray keep = qgetenv("VESIKON_KEEP_RENDERED"); !keep.isEmpty())
            image.save(QString::fromLocal8Bit(keep) + QStringLiteral("/%1.png").arg(++m_kept));
        const ProcessRunner::Result r = ProcessRunner::run(
            ProcessRunner::program(QStringLiteral("vesikon-cli")),
            QStringList{QStringLiteral("read"), QStringLiteral("--json")} +
                (save == Save::No ? QStringList{QStringLiteral("--no-save")} : QStringList()) +
                options + QStringList{path},
            120000);
        EXPECT_EQ(r.exitCode, 0) << qPrintable(r.err);
        if (save == Save::Yes)
            return QJsonDocument::fromJson(r.out.toUtf8()).object();
        for (const char *folder : {"Archive", "temp"}) {
            const QStringList left =
                QDir(home.file(QString::fromLatin1(folder)))
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            EXPECT_TRUE(left.isEmpty()) << folder << ": " << left.join(u' ').toStdString();
        }
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
        EXPECT_EQ(
            o.value(QStringLiteral("fields")).toObject().value(QStringLiteral("ONYUZ")).toString(),
            QString());
        return o;
    }

    static void expectFields(const QJsonObject &o, const Expected &expected)
    {
        const QJsonObject fields = o.value(QStringLiteral("fields")).toObject();
        for (const auto &[name, value] : expected)
            EXPECT_EQ(fields.value(QString::fromLatin1(name)).toString(), value) << name;
    }
};

} // namespace

// Long runs of fillers are where Tesseract's line model fails on its own.
TEST_F(ReadCli, PassportZone)
{
    const QJsonObject o = read(RenderedDocuments::zonePage(
        QStringLiteral("UTOPIA PASSPORT"),
        {QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<"),
         QStringLiteral("L898902C36UTO7408122F1204159ZE184226B<<<<<10")},
        false));
    EXPECT_EQ(o.value(QStringLiteral("type")).toString(), QStringLiteral("PASAPORT"));
    EXPECT_GT(o.value(QStringLiteral("score")).toDouble(), 65.0);
    expectFields(o, {{"SOYADI", QStringLiteral("ERIKSSON")},
                     {"ADI", QStringLiteral("ANNA MARIA")},
                     {"PASS_NO", QStringLiteral("L898902C3")},
                     {"PASS_UYRUK", QStringLiteral("UTO")},
                     {"DOGUMYERI", QStringLiteral("UTO")},
                     {"DOGUMTARIHI", QStringLiteral("12.08.1974")},
                     {"PASS_EXPIRE", QStringLiteral("15.04.2012")},
                     {"BELGETIPI", QStringLiteral("PASAPORT")}});
    const QJsonObject timings = o.value(QStringLiteral("timings_ms")).toObject();
    EXPECT_GT(timings.value(QStringLiteral("total")).toDouble(),
              timings.value(QStringLiteral("ocr")).toDouble() - 1);
    EXPECT_TRUE(o.value(QStringLiteral("fields")).toObject().contains(QStringLiteral("NULL")));
}

TEST_F(ReadCli, GermanCard)
{
    const QJsonObject o =
        read(RenderedDocuments::zonePage(QStringLiteral("BUNDESREPUBLIK DEUTSCHLAND"),
                                         {QStringLiteral("IDD<<MUSTERMANN<<ERIKA<<<<<<<<<<<<<<"),
                                          QStringLiteral("1220001297D<<6408125<1010315<<<<<<<4")},
                                         true));
    EXPECT_EQ(o.value(QStringLiteral("type")).toString(), QStringLiteral("Alman Kimliği"));
    EXPECT_GT(o.value(QStringLiteral("score")).toDouble(), 1000.0);
    expectFields(o, {{"PASS_NO", QStringLiteral("122000129")},
                     {"DOGUMTARIHI", QStringLiteral("12.08.1964")},
                     {"PASS_UYRUK", QStringLiteral("DEU")}});
}

// The trailing fillers of line 1 must all be there, or the aligner moves the
// name (SOYADI "________IDD").
TEST_F(ReadCli, GermanCardName)
{
    const QJsonObject o =
        read(RenderedDocuments::zonePage(QStringLiteral("BUNDESREPUBLIK DEUTSCHLAND"),
                                         {QStringLiteral("IDD<<MUSTERMANN<<ERIKA<<<<<<<<<<<<<<"),
                                          QStringLiteral("1220001297D<<6408125<1010315<<<<<<<4")},
                                         true));
    expectFields(o, {{"SOYADI", QStringLiteral("MUSTERMANN")}, {"ADI", QStringLiteral("ERIKA")}});
}

// A passport laid turned or a little askew on the glass reads as one laid
// straight: the page is read the right way up and levelled first.
TEST_F(ReadCli, TurnedAndSkewedPassports)
{
    const QImage page = RenderedDocuments::zonePage(
        QStringLiteral("UTOPIA PASSPORT"),
        {QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<"),
         QStringLiteral("L898902C36UTO7408122F1204159ZE184226B<<<<<10")},
        false);
    const struct {
        qreal degrees;
    } cases[] = {{90}, {180}, {270}, {0.8}, {-0.8}};
    for (const auto &c : cases) {
        QImage turned = page.transformed(QTransform().rotate(c.degrees), Qt::SmoothTransformation);
        if (turned.hasAlphaChannel()) { // the corners a skew brings in are white glass
            QImage glass(turned.size(), QImage::Format_RGB32);
            glass.fill(Qt::white);
            QPainter(&glass).drawImage(0, 0, turned);
            turned = glass;
        }
        const QJsonObject o = read(turned);
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(o.value(QStringLiteral("type")).toString(), QStringLiteral("PASAPORT"));
        expectFields(o, {{"SOYADI", QStringLiteral("ERIKSSON")},
                         {"ADI", QStringLiteral("ANNA MARIA")},
                         {"PASS_NO", QStringLiteral("L898902C3")}});
    }
}

TEST_F(ReadCli, BelgianCard)
{
    const QJsonObject o =
        read(RenderedDocuments::zonePage(QStringLiteral("BELGIQUE BELGIE BELGIEN"),
                                         {QStringLiteral("IDBEL590330101085020100200<<<<"),
                                          QStringLiteral("8502016F0901015BEL<<<<<<<<<<<8"),
                                          QStringLiteral("VAN<DER<VELDEN<<GREET<HILDE<<<")},
                                         true));
    EXPECT_EQ(o.value(QStringLiteral("type")).toString(), QStringLiteral("Belçika Kimliği"));
    expectFields(o, {{"PASS_NO", QStringLiteral("590330101")},
                     {"DOGUMTARIHI", QStringLiteral("01.02.1985")},
                     {"PASS_CINSIYET", QStringLiteral("F")},
                     {"PASS_UYRUK", QStringLiteral("BEL")}});
}

// Zones of any state are named by their format and issuing state, their
// nationality taken from the zone; their check digits are reported.
TEST_F(ReadCli, ZonesOfOtherStatesAndTheirChecks)
{
    struct Case {
        const char *name;
        QStringList lines;
        bool card;
        const char *type;
        const char *nationality;
        bool valid;
        const char *failed; // a box whose check fails, or none
    };
    const Case cases[] = {
        {"Slovenian card",
         {QStringLiteral("I<SVNIA00123459<<<<<<<<<<<<<<<"),
          QStringLiteral("8203162F3003161SVN2803982505<6"),
          QStringLiteral("NOVAK<<ANA<MARIJA<<<<<<<<<<<<<")},
         true,
         "Kimlik Kartı",
         "SVN",
         true,
         nullptr},
        {"today's German card",
         {QStringLiteral("IDD<<L01X00T471<<<<<<<<<<<<<<<"),
          QStringLiteral("8308126F3107313D<<<<<<<<<<<<<6"),
          QStringLiteral("MUSTERMANN<<ERIKA<<<<<<<<<<<<<")},
         true,
         "Alman Kimliği",
         "DEU",
         true,
         nullptr},
        {"new Turkish card",
         {QStringLiteral("I<TURA12B34567510000000146<<<<"),
          QStringLiteral("9005237M3201015TUR<<<<<<<<<<<0"),
          QStringLiteral("YILMAZ<<AHMET<CAN<<<<<<<<<<<<<")},
         true,
         "T.C. Kimlik Kartı",
         "TUR",
         true,
         nullptr},
        {"Romanian card",
         {QStringLiteral("I<ROUPOPESCU<<MARIA<<<<<<<<<<<<<<<<<"),
          QStringLiteral("AB12345671ROU7504127F290101912345674")},
         true,
         "Kimlik Kartı",
         "ROU",
         true,
         nullptr},
        {"visa",
         {QStringLiteral("V<POLKOWALSKI<<JAN<<<<<<<<<<<<<<<<<<"),
          QStringLiteral("PL12345676UKR8801018M2706306<<<<<<<<")},
         false,
         "Vize",
         "UKR",
         true,
         nullptr},
        // The birth date's digit is 1, the zone says 7.
        {"passport with a failed digit",
         {QStringLiteral("P<LVABERZINA<<ANNA<<<<<<<<<<<<<<<<<<<<<<<<<<"),
          QStringLiteral("LV12345678LVA9001017F300101912345678901<<<00")},
         false,
         "PASAPORT",
         "LVA",
         false,
         "DOGUMTARIHI"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject o =
            read(RenderedDocuments::zonePage(QStringLiteral("SPECIMEN"), c.lines, c.card));
        EXPECT_EQ(o.value(QStringLiteral("type")).toString(), QString::fromUtf8(c.type));
        expectFields(o, {{"PASS_UYRUK", QString::fromLatin1(c.nationality)}});
        EXPECT_EQ(o.value(QStringLiteral("zone_valid")).toBool(true), c.valid);
        const QJsonObject checks = o.value(QStringLiteral("checks")).toObject();
        EXPECT_TRUE(checks.contains(QStringLiteral("PASS_NO")));
        for (auto it = checks.begin(); it != checks.end(); ++it)
            EXPECT_EQ(it.value().toBool(), !c.failed || it.key() != QLatin1String(c.failed))
                << it.key().toStdString();
    }
}

TEST_F(ReadCli, TurkishCardFrontAndBack)
{
    RenderedDocuments::TurkishFront front{
        QStringLiteral("12345678950"), QStringLiteral("ÇELİK"),  QStringLiteral("AYŞE GÜL"),
        QStringLiteral("MUSTAFA"),     QStringLiteral("ŞÜKRAN"), QStringLiteral("İZMİR"),
        QStringLiteral("03.04.1985"),  QStringLiteral("A17"),    QStringLiteral("123456")};
    front.serialNo = QStringLiteral("12345");
    QJsonObject o = read(RenderedDocuments::turkishFront(front), {}, Save::Yes);
    EXPECT_EQ(o.value(QStringLiteral("type")).toString(), QStringLiteral("NÜFUS CUZDANI"));
    expectFields(o, {{"TCNO", front.tcno},
                     {"SOYADI", front.surname},
                     {"ADI", front.givenName},
                     {"BABAADI", front.father},
                     {"ANAADI", front.mother},
                     {"DOGUMYERI", front.birthPlace},
                     {"DOGUMTARIHI", front.birthDate},
                     {"SERINO", front.serialNo}});
    EXPECT_FALSE(o.value(QStringLiteral("fields"))
                     .toObject()
                     .value(QStringLiteral("ONYUZ"))
                     .toString()
                     .isEmpty());

    const RenderedDocuments::TurkishBack back{QStringLiteral("KONYA"),  QStringLiteral("MERAM"),
                                              QStringLiteral("YENİCE"), QStringLiteral("0123"),
                                              QStringLiteral("00045"),  QStringLiteral("0067"),
                                              QStringLiteral("BEKAR"),  QStringLiteral("A Rh+")};
    o = read(RenderedDocuments::turkishBack(back),
             {QStringLiteral("--side"), QStringLiteral("back")}, Save::Yes);
    EXPECT_EQ(o.value(QStringLiteral("type")).toString(), QStringLiteral("NÜFUS CUZDANI"));
    expectFields(o, {{"NKO_IL", back.province},
                     {"NKO_ILCE", back.district},
                     {"NKO_MAHALLEKOY", back.quarter},
                     {"MEDENIHALI", back.marital}});
    EXPECT_FALSE(o.value(QStringLiteral("fields"))
                     .toObject()
                     .value(QStringLiteral("ARKAYUZ"))
                     .toString()
                     .isEmpty());
}

// A real frame of a phone video: a mock card on a cluttered desk, its
// labels a few pixels high. Its truth lies beside it; the identity number's
// check digits and the document number's shape do not hold on this mock,
// so those two are marked for the clerk.
TEST_F(ReadCli, RealChipFrontPhotographedOnADesk)
{
    const QString folder =
        qEnvironmentVariable("VESIKON_SOURCE_DIR") + QStringLiteral("/tests/recognize/samples/");
    QFile truthFile(folder + QStringLiteral("chip-front-desk-video.json"));
    ASSERT_TRUE(truthFile.open(QIODevice::ReadOnly));
    const QJsonObject truth = QJsonDocument::fromJson(truthFile.readAll()).object();
    const QImage photo(folder + truth.value(QStringLiteral("file")).toString());
    ASSERT_FALSE(photo.isNull());
    const QJsonObject o = read(photo);
    EXPECT_EQ(o.value(QStringLiteral("type")).toString(),
              truth.value(QStringLiteral("type")).toString());
    const QJsonObject wanted = truth.value(QStringLiteral("fields")).toObject();
    for (auto it = wanted.begin(); it != wanted.end(); ++it)
        EXPECT_EQ(o.value(QStringLiteral("fields")).toObject().value(it.key()).toString(),
                  it.value().toString())
            << qPrintable(it.key());
    const QJsonObject checks = o.value(QStringLiteral("checks")).toObject();
    for (const QJsonValue marked : truth.value(QStringLiteral("marked_expected")).toArray())
        EXPECT_EQ(checks.value(marked.toString()), QJsonValue(false))
            << qPrintable(marked.toString());
}

// A drawn card photographed on a grained desk, turned, at half its scanned
// size, and tagged 72 dpi as cameras tag photographs: the card is found and
// read at its own size.
TEST_F(ReadCli, ChipFrontFoundAndScaledFromAPhoto)
{
    RenderedDocuments::ChipFront card{QStringLiteral("38612548962"), QString::fromUtf8("GÜNDOĞDU"),
                                      QString::fromUtf8("İSMAİL"),   QStringLiteral("07.11.1982"),
                                      QStringLiteral("K/F"),         QStringLiteral("Y06H85668"),
                                      QStringLiteral("12.03.2031")};
    for (const auto &[scale, degrees] : {std::pair{0.5, 7.0}, {0.7, -12.0}}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale << ", turned " << degrees);
        const QImage photo =
            RenderedDocuments::onDesk(RenderedDocuments::chipFront(card), scale, degrees);
        ASSERT_EQ(photo.dotsPerMeterX(), qRound(72 / 0.0254));
        const QJsonObject o = read(photo);
        EXPECT_EQ(o.value(QStringLiteral("type")).toString(),
                  QString::fromUtf8("T.C. Kimlik Kartı"));
        expectFields(o, {{"TCNO", card.tcno},
                         {"SOYADI", card.surname},
                         {"ADI", card.givenName},
                         {"DOGUMTARIHI", card.birthDate},
                         {"PASS_CINSIYET", QStringLiteral("F")},
                         {"PASS_NO", card.documentNo},
                         {"PASS_EXPIRE", card.expiry},
                         {"PASS_UYRUK", QStringLiteral("TUR")}});
    }
}

TEST_F(ReadCli, BlankPageAndUnreadableInput)
{
    // A blank page found no document: exit 1 with the reason, no record.
    QImage page(1200, 800, QImage::Format_RGB32);
    page.fill(Qt::white);
    const QString path = home.file(QStringLiteral("blank.png"));
    ASSERT_TRUE(page.save(path));
    const QString cli = ProcessRunner::program(QStringLiteral("vesikon-cli"));
    const ProcessRunner::Result blank = ProcessRunner::run(
        cli, {QStringLiteral("read"), QStringLiteral("--side"), QStringLiteral("back"), path},
        120000);
    EXPECT_EQ(blank.exitCode, 1);
    EXPECT_TRUE(blank.err.contains(QStringLiteral("Belge okunamadı"))) << qPrintable(blank.err);
    EXPECT_TRUE(blank.out.isEmpty()) << qPrintable(blank.out);
    const ProcessRunner::Result records =
        ProcessRunner::run(cli, {QStringLiteral("records"), QStringLiteral("--json")});
    EXPECT_EQ(records.exitCode, 0) << qPrintable(records.err);
    EXPECT_TRUE(records.out.trimmed().isEmpty()) << qPrintable(records.out);
    EXPECT_TRUE(QDir(home.file(QStringLiteral("Archive"))).entryList(QDir::Files).isEmpty());

    EXPECT_EQ(
        ProcessRunner::run(cli, {QStringLiteral("read"), home.file(QStringLiteral("missing.png"))})
            .exitCode,
        1);
    EXPECT_EQ(ProcessRunner::run(cli, {QStringLiteral("read")}).exitCode, 2);
    EXPECT_EQ(ProcessRunner::run(cli, {QStringLiteral("read"), QStringLiteral("--side"),
                                       QStringLiteral("top"), QStringLiteral("x.png")})
                  .exitCode,
              2);
}

TEST_F(ReadCli, SavesEachReadingUnlessNoSave)
{
    const RenderedDocuments::TurkishFront front{
        QStringLiteral("23456789014"), QStringLiteral("KAYA"), QStringLiteral("ALİ"),
        QStringLiteral("OSMAN"),       QStringLiteral("ELİF"), QStringLiteral("SİVAS"),
        QStringLiteral("09.09.1970"),  QStringLiteral("C22"),  QStringLiteral("11111")};
    const QString path = home.file(QStringLiteral("card.png"));
    ASSERT_TRUE(RenderedDocuments::turkishFront(front).save(path));
    const QString cli = ProcessRunner::program(QStringLiteral("vesikon-cli"));
    ASSERT_EQ(
        ProcessRunner::run(cli, {QStringLiteral("read"), QStringLiteral("--no-save"), path}, 120000)
            .exitCode,
        0);
    const ProcessRunner::Result saved =
        ProcessRunner::run(cli, {QStringLiteral("read"), QStringLiteral("--json"), path}, 120000);
    ASSERT_EQ(saved.exitCode, 0) << qPrintable(saved.err);
    const QJsonObject o = QJsonDocument::fromJson(saved.out.toUtf8()).object();
    EXPECT_FALSE(o.value(QStringLiteral("fields"))
                     .toObject()
                     .value(QStringLiteral("KIMLIKID"))
                     .toString()
                     .isEmpty());

    const ProcessRunner::Result records =
        ProcessRunner::run(cli, {QStringLiteral("records"), QStringLiteral("--json")});
    ASSERT_EQ(records.exitCode, 0) << qPrintable(records.err);
    const QStringList rows = records.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 1); // the --no-save reading left no row
    const QJsonObject row = QJsonDocument::fromJson(rows.first().toUtf8()).object();
    EXPECT_EQ(row.value(QStringLiteral("TCNO")).toString(), front.tcno);
    EXPECT_EQ(row.value(QStringLiteral("BELGETIPI")).toString(), QStringLiteral("NÜFUS CUZDANI"));
}

TEST_F(ReadCli, ScanReadGivesTheSameOutputAsRead)
{
    // SANE's test backend: a grey page without print, read as a file would
    // be: no document on it.
    const QString config = home.file(QStringLiteral("sane"));
    QDir().mkpath(config);
    home.writeFile(QStringLiteral("sane/dll.conf"), "test\n");
    const ProcessRunner::Result r = ProcessRunner::run(
        ProcessRunner::program(QStringLiteral("vesikon-cli")),
        {QStringLiteral("scan"), QStringLiteral("--device"), QStringLiteral("test:0"),
         QStringLiteral("--resolution"), QStringLiteral("75"), QStringLiteral("--read"),
         QStringLiteral("--json"), QStringLiteral("--no-save")},
        120000, {QStringLiteral("SANE_CONFIG_DIR=") + config});
    EXPECT_EQ(r.exitCode, 1) << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains(QStringLiteral("test:0: Belge okunamadı"))) << qPrintable(r.err);
    EXPECT_TRUE(r.out.isEmpty()) << qPrintable(r.out);
}
