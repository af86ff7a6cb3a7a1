#include "core/Cp1254.h"
#include "core/IniFile.h"
#include "ScriptedPrompts.h"
#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "TempHome.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

QString read(const QString &section, const QString &key, const QString &def)
{
    return ReadSetting(kSettingsBase, section, key, def);
}

} // namespace

TEST(SettingsStore, MissingFileReturnsDefaultAndWritesIt)
{
    TempHome home;
    EXPECT_EQ(read(QStringLiteral("Scanner"), QStringLiteral("Default Resolution"),
                   QStringLiteral("300")),
              QStringLiteral("300"));
    EXPECT_EQ(home.settingsText(), QStringLiteral("[Scanner]\nDefault Resolution=300\n"));
}

TEST(SettingsStore, SentinelCountsAsMissingAndIsRewritten)
{
    TempHome home;
    home.writeFile(QStringLiteral("Vesikon.Ini"), "[Common]\nTarih Ayiraci=xyz123\n");
    EXPECT_EQ(read(QStringLiteral("Common"), QStringLiteral("Tarih Ayiraci"), QStringLiteral(".")),
              QStringLiteral("."));
    EXPECT_EQ(home.settingsText(), QStringLiteral("[Common]\nTarih Ayiraci=.\n"));
    // Only the exact sentinel counts: another spelling is a value.
    home.writeFile(QStringLiteral("Vesikon.Ini"), "[Common]\nTarih Ayiraci=XYZ123\n");
    EXPECT_EQ(read(QStringLiteral("Common"), QStringLiteral("Tarih Ayiraci"), QStringLiteral(".")),
              QStringLiteral("XYZ123"));
}

TEST(SettingsStore, EmptyValuesStayEmpty)
{
    TempHome home;
    home.writeFile(QStringLiteral("Vesikon.Ini"), "[Common]\nDefault Scanner=\n");
    EXPECT_EQ(
        read(QStringLiteral("Common"), QStringLiteral("Default Scanner"), QStringLiteral("x")),
        QString());
    // A missing key with an empty default is written with nothing after '='.
    EXPECT_EQ(read(QStringLiteral("Aktarim"), QStringLiteral("Aktarilacak Form Adi"), QString()),
              QString());
    EXPECT_TRUE(home.settingsText().contains(QStringLiteral("[Aktarim]\nAktarilacak Form Adi=\n")));
}

TEST(SettingsStore, NamesIgnoreCaseAndValuesKeepEqualsSemicolonsQuotes)
{
    TempHome home;
    const QByteArray value = "Provider=SQLite;Data Source=\"/x/y.db\";Password=a=b";
    home.writeFile(QStringLiteral("Vesikon.Ini"),
                   "; comment kept\n[kimlik veritabani]\nconnection string=" + value + "\n");
    EXPECT_EQ(read(QStringLiteral("Kimlik Veritabani"), QStringLiteral("Connection String"),
                   QStringLiteral("d")),
              QString::fromUtf8(value));
    WriteSetting(kSettingsBase, QStringLiteral("KIMLIK VERITABANI"),
                 QStringLiteral("Connection STRING"), QStringLiteral("a=1;b=2"));
    EXPECT_EQ(home.settingsText(),
              QStringLiteral("; comment kept\n[kimlik veritabani]\nconnection string=a=1;b=2\n"));
}

TEST(SettingsStore, NumbersThatDoNotParseFallBack)
{
    struct Case {
        const char *stored;
        int expected;
    };
    const Case cases[] = {{"80", 80}, {"x", 65}, {"", 65}, {" 70 ", 70}, {"7.5", 65}};
    for (const Case &c : cases) {
        TempHome home;
        home.writeFile(QStringLiteral("Vesikon.Ini"),
                       QByteArray("[OCR]\nKimlik Tipi Secimi İçin Min Skor %=") + c.stored + "\n");
        EXPECT_EQ(Settings::number(Setting::MinimumTypeScore), c.expected) << c.stored;
    }
}

TEST(SettingsStore, FullPathWriteNamesTheFileAsGiven)
{
    TempHome home;
    const QString path = home.file(QStringLiteral("Config/KimlikTanim.cfg"));
    home.writeFile(QStringLiteral("Config/.keep"), "");
    WriteSetting(path, QStringLiteral("Ehliyet-Ön Yüz"), QStringLiteral("EDIT_ADI"),
                 QStringLiteral("10,20,30,40"));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".Ini")));
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("Vesikon.Ini"))));
    EXPECT_EQ(QString::fromUtf8(home.readFile(QStringLiteral("Config/KimlikTanim.cfg"))),
              QStringLiteral("[Ehliyet-Ön Yüz]\nEDIT_ADI=10,20,30,40\n"));
}

TEST(SettingsStore, TurkishNamesRoundTripInUtf8)
{
    TempHome home;
    const QString sections[] = {QStringLiteral("Tarama Sonrası"), QStringLiteral("Yedekleme"),
                                QStringLiteral("Aktarim")};
    const QString keys[] = {QStringLiteral("Otomatik Forma Gonder"),
                            QStringLiteral("Acılısta Otomatik Yedekleme Atif"),
                            QStringLiteral("ÜÇÖİŞĞ ile UCOSIG ile degistir")};
    for (int i = 0; i < 3; ++i)
        WriteSetting(kSettingsBase, sections[i], keys[i], QStringLiteral("1"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(read(sections[i], keys[i], QStringLiteral("0")), QStringLiteral("1"));
    EXPECT_TRUE(Cp1254::isValidUtf8(home.readFile(QStringLiteral("Vesikon.Ini"))));
    EXPECT_FALSE(home.readFile(QStringLiteral("Vesikon.Ini")).startsWith("\xEF\xBB\xBF"));
}

TEST(SettingsStore, Windows1254FileIsReadAndWrittenBackInItsCodePage)
{
    TempHome home;
    // As the old Windows program left it: CP1254 bytes and CR LF.
    const QByteArray original =
        Cp1254::encode(QStringLiteral("[Tarama Sonrası]\r\nOtomatik Forma Gonder=1\r\n[Aktarim]\r\n"
                                      "ÜÇÖİŞĞ ile UCOSIG ile degistir=1\r\n"));
    ASSERT_FALSE(Cp1254::isValidUtf8(original));
    home.writeFile(QStringLiteral("Vesikon.Ini"), original);

    EXPECT_EQ(read(QStringLiteral("Tarama Sonrası"), QStringLiteral("Otomatik Forma Gonder"),
                   QStringLiteral("0")),
              QStringLiteral("1"));
    EXPECT_EQ(read(QStringLiteral("Aktarim"), QStringLiteral("ÜÇÖİŞĞ ile UCOSIG ile degistir"),
                   QStringLiteral("0")),
              QStringLiteral("1"));
    WriteSetting(kSettingsBase, QStringLiteral("Yedekleme"),
                 QStringLiteral("Acılısta Otomatik Yedekleme Atif"), QStringLiteral("0"));

    const QByteArray after = home.readFile(QStringLiteral("Vesikon.Ini"));
    EXPECT_TRUE(after.startsWith(original)) << "existing lines keep their bytes";
    EXPECT_EQ(Cp1254::decode(after.mid(original.size())),
              QStringLiteral("\r\n[Yedekleme]\r\nAcılısta Otomatik Yedekleme Atif=0\r\n"));
}

TEST(SettingsStore, UnreadableFileShowsErrorAndReturnsDefault)
{
    TempHome home;
    ScriptedPrompts prompts;
    SettingsStore::setPrompts(&prompts);
    // A folder where the file should be cannot be read as a file.
    home.writeFile(QStringLiteral("Vesikon.Ini/x"), "");
    EXPECT_EQ(read(QStringLiteral("Scanner"), QStringLiteral("Default Resolution"),
                   QStringLiteral("300")),
              QStringLiteral("300"));
    EXPECT_EQ(prompts.messages.size(), 1);
    // WriteSetting swallows the error without a message.
    WriteSetting(kSettingsBase, QStringLiteral("Scanner"), QStringLiteral("Default Resolution"),
                 QStringLiteral("600"));
    EXPECT_EQ(prompts.messages.size(), 1);
    SettingsStore::setPrompts(nullptr);
}

// A UTF-8 file with one comment typed in a Windows-1254 editor: the UTF-8
// lines keep their spelling (a path, a Turkish section name), the odd line is
// read as the old code page, and a write keeps the file UTF-8.
TEST(SettingsStore, MixedFileKeepsItsUtf8Lines)
{
    TempHome home;
    const QByteArray utf8 =
        QStringLiteral("[Tarama Sonrası]\nOtomatik Forma Gonder=1\n[Kimlik Veritabani]\n"
                       "Connection String=Provider=SQLite;Data Source=db/Müşteri.db\n")
            .toUtf8();
    const QByteArray comment = Cp1254::encode(QStringLiteral("; Ayşe\n"));
    home.writeFile(QStringLiteral("Vesikon.Ini"), utf8 + comment);
    ASSERT_FALSE(Cp1254::isValidUtf8(utf8 + comment));

    EXPECT_EQ(
        read(QStringLiteral("Kimlik Veritabani"), QStringLiteral("Connection String"), QString()),
        QStringLiteral("Provider=SQLite;Data Source=db/Müşteri.db"));
    EXPECT_EQ(read(QStringLiteral("Tarama Sonrası"), QStringLiteral("Otomatik Forma Gonder"),
                   QStringLiteral("0")),
              QStringLiteral("1"));
    WriteSetting(kSettingsBase, QStringLiteral("Common"), QStringLiteral("Tarih Ayiraci"),
                 QStringLiteral("."));
    const QByteArray after = home.readFile(QStringLiteral("Vesikon.Ini"));
    EXPECT_TRUE(Cp1254::isValidUtf8(after));
    EXPECT_TRUE(after.startsWith(QByteArray(utf8 + QStringLiteral("; Ayşe\n").toUtf8())))
        << after.constData();
    EXPECT_EQ(QString::fromUtf8(after).count(QStringLiteral("[Tarama Sonrası]")), 1);
}

// Only a small regular file is read: a link to a device, a pipe or a huge
// file give the default and one message, and never hang or abort.
TEST(SettingsStore, OnlySmallRegularFilesAreRead)
{
    struct Case {
        const char *name;
        std::function<void(const TempHome &)> make;
    };
    const Case cases[] = {
        {"link to /dev/zero",
         [](const TempHome &h) {
             QFile::link(QStringLiteral("/dev/zero"), h.file(QStringLiteral("Vesikon.Ini")));
         }},
        {"pipe",
         [](const TempHome &h) {
             ::mkfifo(QFile::encodeName(h.file(QStringLiteral("Vesikon.Ini"))).constData(), 0600);
         }},
        {"two megabytes",
         [](const TempHome &h) {
             h.writeFile(QStringLiteral("Vesikon.Ini"),
                         "[Common]\nTarih Ayiraci=/\n" + QByteArray(2 << 20, ';'));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempHome home;
        c.make(home);
        ScriptedPrompts prompts;
        SettingsStore::setPrompts(&prompts);
        EXPECT_EQ(
            read(QStringLiteral("Common"), QStringLiteral("Tarih Ayiraci"), QStringLiteral(".")),
            QStringLiteral("."));
        EXPECT_EQ(
            read(QStringLiteral("Common"), QStringLiteral("Tarih Ayiraci"), QStringLiteral(".")),
            QStringLiteral("."));
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_TRUE(prompts.messages[0].contains(QStringLiteral("Ayar dosyası okunamadı")))
            << prompts.messages[0].toStdString();
        SettingsStore::setPrompts(nullptr);
    }
}

TEST(SettingsStore, EditByHandTakesEffectAtNextRead)
{
    TempHome home;
    EXPECT_EQ(read(QStringLiteral("Common"), QStringLiteral("Tarih Ayiraci"), QStringLiteral(".")),
              QStringLiteral("."));
    home.writeFile(QStringLiteral("Vesikon.Ini"), "[Common]\nTarih Ayiraci=/\n");
    EXPECT_EQ(read(QStringLiteral("Common"), QStringLiteral("Tarih Ayiraci"), QStringLiteral(".")),
              QStringLiteral("/"));
}

TEST(IniFile, NewKeyGoesAtTheEndOfItsSectionBeforeBlankLines)
{
    IniFile ini = IniFile::fromBytes("[A]\nx=1\n\n[B]\ny=2\n");
    ini.setValue(QStringLiteral("a"), QStringLiteral("z"), QStringLiteral("3"));
    EXPECT_EQ(ini.toBytes(), QByteArray("[A]\nx=1\nz=3\n\n[B]\ny=2\n"));
    EXPECT_EQ(ini.sections(), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
}
