// The settings catalogue: every key of Vesikon.Ini once, with what it is,
// and the administrator's reference (docs/SETTINGS.md) drawn from it.
#include "core/IniFile.h"
#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "SettingsKeyCheck.h"
#include "TempHome.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The file matches names with Qt's case folding, which leaves the dotless ı
// apart: only plain letters are turned.
QString otherCase(QString name)
{
    for (QChar &c : name)
        if (c.unicode() < 128)
            c = c.isUpper() ? c.toLower() : c.toUpper();
    return name;
}

QString typeName(SettingKey::Type type)
{
    switch (type) {
    case SettingKey::Type::Text:
        return QStringLiteral("text");
    case SettingKey::Type::Number:
        return QStringLiteral("number");
    case SettingKey::Type::Flag:
        return QStringLiteral("flag, 1 is on");
    case SettingKey::Type::Path:
        return QStringLiteral("path");
    case SettingKey::Type::Date:
        return QStringLiteral("date");
    case SettingKey::Type::Connection:
        return QStringLiteral("connection string");
    }
    return QString();
}

QString defaultCell(const SettingKey &key)
{
    if (key.computedDefault)
        return QString::fromUtf8(key.computedDefault);
    if (key.defaultText().isEmpty())
        return QStringLiteral("empty");
    return QLatin1Char('`') + key.defaultText() + QLatin1Char('`');
}

// The page as the catalogue gives it, so that the two cannot drift apart.
QString reference()
{
    QString page = QStringLiteral(
        "# Settings reference\n\n"
        "Every key of the settings file `Vesikon.Ini` in the home folder. A key that is missing "
        "(or holds `xyz123`) is written with its default the first time the program reads it, so "
        "a fresh file fills with the keys in use, ready to be edited by hand or in \"Ayarlar\". "
        "Each read opens the file anew: an edit takes effect at the next read. Section and key "
        "names are matched without regard to letter case; the file stays in the encoding it is "
        "in (UTF-8, or the Windows Turkish code page of older files).\n\n"
        "Where a name holds `%1` or `%2`, it stands for a family of keys whose names are built "
        "from a box name or a value.\n\n"
        "This page is drawn from the catalogue in `src/core/Settings.h`; `core_unit_tests` fails "
        "when the two differ. Run it with `VESIKON_WRITE_SETTINGS_REFERENCE=1` to write the page "
        "anew.\n");
    QString section;
    for (const SettingKey *key : Settings::catalogue()) {
        if (key->sectionName() != section) {
            section = key->sectionName();
            page += QStringLiteral(
                        "\n## [%1]\n\n| Key | Type | Default | Meaning |\n|---|---|---|---|\n")
                        .arg(section);
        }
        page += QStringLiteral("| `%1` | %2 | %3 | %4 |\n")
                    .arg(key->keyName(), typeName(key->type), defaultCell(*key),
                         QString::fromUtf8(key->meaning));
    }
    return page;
}

} // namespace

TEST(SettingsCatalogue, EveryKeyOnceWithAMeaningAndADefaultOfItsType)
{
    for (const SettingKey *key : Settings::catalogue()) {
        const QString name = QStringLiteral("[%1] %2").arg(key->sectionName(), key->keyName());
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(QString::fromUtf8(key->meaning).endsWith(QLatin1Char('.')));
        // Either the file gets the default or the read supplies it, never both.
        EXPECT_NE(key->defaultValue == nullptr, key->computedDefault == nullptr);
        if (key->type == SettingKey::Type::Flag) {
            EXPECT_TRUE(key->defaultText() == QLatin1String("0") ||
                        key->defaultText() == QLatin1String("1"));
        }
        bool number = false;
        key->defaultText().toInt(&number);
        if (key->type == SettingKey::Type::Number && key->defaultValue && !key->isFamily()) {
            EXPECT_TRUE(number);
        }
        // A name found again, in any case, is this entry and no earlier one.
        if (!key->isFamily()) {
            EXPECT_EQ(Settings::find(key->sectionName(), key->keyName()), key);
            EXPECT_EQ(Settings::find(otherCase(key->sectionName()), otherCase(key->keyName())),
                      key);
        }
    }
}

TEST(SettingsCatalogue, KeyFamiliesFillTheirNamesAndDefaults)
{
    TempHome home;
    EXPECT_EQ(Settings::familyText(Setting::ValueReplacement,
                                   {QStringLiteral("EDIT_PASS_UYRUK"), QStringLiteral("D<%1")}),
              QStringLiteral("D<%1"));
    EXPECT_EQ(Settings::familyNumber(Setting::ListPosition, {QStringLiteral("EDIT_BELGETIPI"),
                                                             QStringLiteral("PASAPORT")}),
              -1);
    const IniFile ini = IniFile::load(Settings::filePath());
    EXPECT_EQ(
        ini.value(QStringLiteral("EDIT_PASS_UYRUK Aktariminda Degistir"), QStringLiteral("D<%1")),
        QStringLiteral("D<%1"));
    EXPECT_EQ(ini.value(QStringLiteral("EDIT_BELGETIPI"), QStringLiteral("PASAPORT SiraNosu")),
              QStringLiteral("-1"));
    home.writeFile(QStringLiteral("Vesikon.Ini"),
                   "[EDIT_BELGETIPI]\nPASAPORT SiraNosu= 3 \n[Destek]\nOfis 2 Tel=0212\n");
    EXPECT_EQ(Settings::familyNumber(Setting::ListPosition, {QStringLiteral("EDIT_BELGETIPI"),
                                                             QStringLiteral("PASAPORT")}),
              3);
    EXPECT_EQ(Settings::familyText(Setting::OfficePhone, {QStringLiteral("Ofis 2")}),
              QStringLiteral("0212"));
}

TEST(SettingsCatalogue, NamesTheCatalogueLacksAreCountedInTheSettingsFileOnly)
{
    TempHome home;
    const int before = SettingsStore::unknownKeyUses();
    Settings::text(Setting::DefaultResolution);
    ReadSetting(kSettingsBase, QStringLiteral("Destek"), QStringLiteral("Ofis 3 Yeri"), QString());
    ReadSetting(kSettingsBase, QStringLiteral("EDIT_ADI"), QStringLiteral("X SiraNosu"),
                QStringLiteral("-1"));
    EXPECT_EQ(SettingsStore::unknownKeyUses(), before);
    // A misspelt key, a key in the wrong section, a write of either.
    ReadSetting(kSettingsBase, QStringLiteral("Scanner"), QStringLiteral("Default Resolutoin"),
                QStringLiteral("300"));
    ReadSetting(kSettingsBase, QStringLiteral("Common"), QStringLiteral("Default Resolution"),
                QStringLiteral("300"));
    WriteSetting(kSettingsBase, QStringLiteral("Gorunum"), QStringLiteral("Genislik"),
                 QStringLiteral("1"));
    // A family read as one key leaves its name unfilled.
    Settings::text(Setting::OfficePhone);
    expectUnknownSettingKeys(4);
    EXPECT_EQ(SettingsStore::unknownKeyUses(), before + 4);
    // Other INI files (the templates) have names of their own.
    WriteSetting(home.file(QStringLiteral("KimlikTanim.cfg")), QStringLiteral("Ehliyet"),
                 QStringLiteral("EDIT_ADI"), QStringLiteral("1,2,3,4"));
    EXPECT_EQ(SettingsStore::unknownKeyUses(), before + 4);
}

TEST(SettingsReference, TheDocumentListsTheCatalogue)
{
    const QString path =
        qEnvironmentVariable("VESIKON_SOURCE_DIR") + QStringLiteral("/docs/SETTINGS.md");
    const QByteArray wanted = reference().toUtf8();
    if (!qEnvironmentVariableIsEmpty("VESIKON_WRITE_SETTINGS_REFERENCE")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(wanted) == wanted.size());
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(in.readAll(), wanted)
        << "docs/SETTINGS.md differs from the catalogue in src/core/Settings.h; run "
           "core_unit_tests with VESIKON_WRITE_SETTINGS_REFERENCE=1 to write it anew";
}
