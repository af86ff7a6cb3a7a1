#include "core/InterfaceLanguage.h"
#include "TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

struct Wanted {
    const char *setting;
    const char *desktop;
    QLocale::Language language;
};

class InterfaceLanguageWanted : public ::testing::TestWithParam<Wanted>
{
};

} // namespace

// "Dil" wins over the desktop; it may be a code or a language's name, in
// English or in its own language. Empty follows the desktop.
TEST_P(InterfaceLanguageWanted, SettingOrDesktop)
{
    const Wanted &c = GetParam();
    EXPECT_EQ(InterfaceLanguage::wanted(QString::fromUtf8(c.setting),
                                        QLocale(QString::fromUtf8(c.desktop))),
              c.language)
        << c.setting << " / " << c.desktop;
}

INSTANTIATE_TEST_SUITE_P(Cases, InterfaceLanguageWanted,
                         ::testing::Values(Wanted{"", "en_GB", QLocale::English},
                                           Wanted{"", "tr_TR", QLocale::Turkish},
                                           Wanted{"en", "tr_TR", QLocale::English},
                                           Wanted{" en_US ", "tr_TR", QLocale::English},
                                           Wanted{"English", "tr_TR", QLocale::English},
                                           Wanted{"tr", "en_US", QLocale::Turkish},
                                           Wanted{"Türkçe", "en_US", QLocale::Turkish},
                                           Wanted{"Turkish", "en_US", QLocale::Turkish},
                                           Wanted{"de", "en_US", QLocale::German},
                                           Wanted{"klingon?", "en_US", QLocale::Turkish}));

// A language without an installed translation keeps the Turkish texts and
// installs nothing; so does Turkish itself.
TEST(InterfaceLanguage, WithoutItsTranslationTheTextsStayTurkish)
{
    TempHome home;
    for (const char *setting : {"Deutsch", "tr"}) {
        home.writeFile(QStringLiteral("Vesikon.Ini"),
                       QByteArray("[Common]\nDil=") + setting + QByteArray("\n"));
        EXPECT_EQ(InterfaceLanguage::install(*QCoreApplication::instance(), home.path()),
                  QStringLiteral("tr"))
            << setting;
    }
}
