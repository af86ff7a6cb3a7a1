// The settings file as desks bring it: lines in mixed encodings, and files
// that are no settings file at all. And stored text made safe to print.
#include "core/Cp1254.h"
#include "core/IniFile.h"
#include "core/OutputText.h"
#include "ScriptedPrompts.h"
#include "core/SettingsStore.h"
#include "TempHome.h"
#include "TestText.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <string_view>

// A UTF-8 line keeps its letters beside a stray byte typed in the old code
// page; a line with no UTF-8 letters is Windows-1254.
TEST(IniFileTest, EachLineKeepsTheEncodingItIsIn)
{
    const struct {
        QByteArray bytes;
        const char *value;
    } cases[] = {
        {s("Data Source=/srv/Müşteri/kimlik.db ; ").toUtf8() + Cp1254::encode(s("ş")),
         "/srv/Müşteri/kimlik.db ; ş"},
        {Cp1254::encode(s("Data Source=/srv/Müşteri/kimlik.db")), "/srv/Müşteri/kimlik.db"},
        {s("Data Source=db/Ağrı.db").toUtf8(), "db/Ağrı.db"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        // With a UTF-8 comment line elsewhere, and alone.
        for (const QByteArray &before : {QByteArray("[K]\n"), s("; Türkçe\n[K]\n").toUtf8()}) {
            const IniFile ini = IniFile::fromBytes(before + c.bytes + '\n');
            EXPECT_EQ(ini.value(s("K"), s("Data Source")).value_or(QString()), s(c.value));
        }
    }
}

// Random bytes where the settings file should be: the defaults are used, the
// clerk is told once, and the file is kept as a copy before a settings file
// is written in its place.
TEST(IniFileTest, RandomBytesAreToldOnceAndKept)
{
    TempHome home;
    QRandomGenerator random(28);
    QByteArray junk(4096, '\0');
    for (char &b : junk)
        b = char(random.bounded(256));
    home.writeFile(s("Vesikon.Ini"), junk);
    ScriptedPrompts prompts;
    SettingsStore::setPrompts(&prompts);
    EXPECT_EQ(ReadSetting(kSettingsBase, s("Scanner"), s("Default Resolution"), s("300")),
              s("300"));
    EXPECT_EQ(ReadSetting(kSettingsBase, s("Common"), s("Tarih Ayiraci"), s(".")), s("."));
    SettingsStore::setPrompts(nullptr);
    ASSERT_EQ(prompts.messages.size(), 1) << prompts.messages.join(u'|').toStdString();
    EXPECT_TRUE(prompts.messages[0].contains(s("bir ayar dosyası değil")));
    EXPECT_TRUE(prompts.messages[0].contains(home.file(s("Vesikon.Ini.bozuk"))));
    EXPECT_EQ(home.readFile(s("Vesikon.Ini.bozuk")), junk);
    const QString text = home.settingsText();
    EXPECT_TRUE(text.startsWith(s("[Scanner]"))) << "no junk before the settings";
    EXPECT_TRUE(text.contains(s("Tarih Ayiraci=.")));
    // A settings file of the old code page is no junk.
    home.writeFile(s("Vesikon.Ini"), Cp1254::encode(s("[Tarama Sonrası]\r\nX=1\r\n")));
    EXPECT_FALSE(IniFile::load(home.file(s("Vesikon.Ini"))).isForeign());
}

TEST(OutputTextTest, ControlsMarksAndFormulasAreDefused)
{
    using namespace std::literals;
    const struct {
        std::u16string_view in;
        const char *terminal;
        const char *csv;
    } cases[] = {
        {u"KAYA"sv, "KAYA", "KAYA"},
        {u"A\0B"sv, "A<U+0000>B", "A<U+0000>B"},
        {u"\x1B[2J\a"sv, "<U+001B>[2J<U+0007>", "<U+001B>[2J<U+0007>"},
        {u"\u202EZIL\u200F"sv, "<U+202E>ZIL<U+200F>", "<U+202E>ZIL<U+200F>"},
        {u"=1+2"sv, "=1+2", "\"'=1+2\""},
        {u"-5"sv, "-5", "\"'-5\""},
        {u"@A"sv, "@A", "\"'@A\""},
        {u"+90 532"sv, "+90 532", "\"'+90 532\""},
        {u"a,b"sv, "a,b", "\"a,b\""},
        {u"\u00E7\"\u00F6\nx"sv, "ç\"ö<U+000A>x", "\"ç\"\"ö\nx\""},
        {u"a\tb"sv, "a<U+0009>b", "a\tb"},
    };
    for (const auto &c : cases) {
        const QString in(reinterpret_cast<const QChar *>(c.in.data()), qsizetype(c.in.size()));
        SCOPED_TRACE(c.terminal);
        EXPECT_EQ(OutputText::forTerminal(in), s(c.terminal));
        EXPECT_EQ(OutputText::csvCell(in), s(c.csv));
    }
}
