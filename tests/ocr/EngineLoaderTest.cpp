// The loader on stand-in plugins and on the real one.

#include "ocr/EngineLoader.h"
#include "core/EException.h"
#include "ocr/EngineStartup.h"
#include "ocr/OcrEngine.h"
#include "core/SettingsStore.h"
#include "TempHome.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString testPlugin(const char *name)
{
    return qEnvironmentVariable("VESIKON_TEST_BIN_DIR") + QLatin1Char('/') +
           QString::fromLatin1(name);
}

QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const EException &e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

struct FakeMode {
    explicit FakeMode(const char *mode) { qputenv("VESIKON_FAKE_ENGINE", mode); }
    ~FakeMode() { qunsetenv("VESIKON_FAKE_ENGINE"); }
};

} // namespace

TEST(EngineLoader, LoadingFailuresLeaveNothingLoaded)
{
    struct {
        const char *name;
        const char *mode;
        QString path;
        QString expected; // prefix
    } const cases[] = {
        {"missing file", "", QStringLiteral("/nonexistent/vesikon-ocr.so"),
         QStringLiteral("Can't load /nonexistent/vesikon-ocr.so\n")},
        {"not a library", "", QStringLiteral(VESIKON_SOURCE_FILE),
         QStringLiteral("Can't load ") + QStringLiteral(VESIKON_SOURCE_FILE) + QLatin1Char('\n')},
        {"no GetEngineObject", "", testPlugin("fake-engine-no-exports.so"),
         QStringLiteral("Can't obtain Engine object")},
        {"engine refuses silently", "fail-silent", testPlugin("fake-engine.so"),
         QStringLiteral("Can't obtain Engine object")},
        {"engine refuses with its reason", "fail-with-text", testPlugin("fake-engine.so"),
         QStringLiteral("Lisans bulunamadı")},
    };
    for (const auto &c : cases) {
        FakeMode mode(c.mode);
        EngineLoader loader;
        const QString message = errorOf([&] { loader.loadEngine(c.path); });
        EXPECT_TRUE(message.startsWith(c.expected)) << c.name << ": " << message.toStdString();
        EXPECT_FALSE(loader.isLoaded()) << c.name;
        EXPECT_NO_THROW(loader.unloadEngine()) << c.name; // nothing loaded: nothing to do
    }
}

TEST(EngineLoader, UnloadingFailuresStillFreeTheLibrary)
{
    struct {
        const char *mode;
        const char *plugin;
        QString expected;
    } const cases[] = {
        {"deinit-fails", "fake-engine.so", QStringLiteral("Engine deinitialization failed")},
        {"", "fake-engine-no-deinit.so",
         QStringLiteral("Can't obtain address of deinitialization procedure")},
        {"", "fake-engine.so", QStringLiteral("<no error>")},
    };
    for (const auto &c : cases) {
        FakeMode mode(c.mode);
        EngineLoader loader;
        loader.loadEngine(testPlugin(c.plugin));
        ASSERT_TRUE(loader.isLoaded()) << c.plugin;
        OcrEngine *engine = loader.engine();
        loader.loadEngine(QStringLiteral("/nonexistent.so")); // loaded already: nothing happens
        EXPECT_EQ(loader.engine(), engine);
        EXPECT_EQ(errorOf([&] { loader.unloadEngine(); }), c.expected) << c.plugin;
        EXPECT_FALSE(loader.isLoaded());
        EXPECT_NO_THROW(loader.unloadEngine());
    }
}

TEST(EngineLoader, FindsThePluginBuiltWithTheProgram)
{
    TempHome home;
    const QString path = EngineLoader::defaultLibraryPath();
    EXPECT_EQ(QFileInfo(path).canonicalFilePath(),
              QFileInfo(qEnvironmentVariable("VESIKON_BIN_DIR") +
                        QStringLiteral("/vesikon-ocr-tesseract.so"))
                  .canonicalFilePath());
    // The settings file gets an empty path on the first read: "the engine
    // installed with this program", wherever that is moved to.
    EXPECT_EQ(EngineLoader::configuredLibraryPath(), QString());
    EXPECT_TRUE(home.settingsText().contains(QStringLiteral("FREngine.DLL Path=\n")))
        << home.settingsText().toStdString();
    EXPECT_EQ(EngineLoader::chooseLibrary().path, path);

    EngineLoader loader;
    loader.loadEngine(path);
    ASSERT_TRUE(loader.isLoaded());
    EXPECT_NO_THROW(loader.setUpLanguage(QStringLiteral("Turkish")));
    EXPECT_EQ(errorOf([&] { loader.setUpLanguage(QStringLiteral("Klingon")); }),
              QStringLiteral("Unknown language Klingon"));
    EXPECT_FALSE(loader.engine()->loadProfile("../../etc/passwd"));
    EXPECT_FALSE(loader.engine()->loadProfile("NoSuchProfile"));
    EXPECT_NO_THROW(loader.unloadEngine());
}

namespace {

enum class Stored { Missing, Empty, AdministratorsCopy, Gone };

struct PathCase {
    const char *name;
    Stored stored;
    bool takesStored; // else the plugin installed with the program
    bool warns;
};

class EnginePathTest : public ::testing::TestWithParam<PathCase>
{
};

// What the case writes under the key (null: nothing).
QString storedPath(Stored stored, const TempHome &home)
{
    switch (stored) {
    case Stored::Missing:
        return QString();
    case Stored::Empty:
        return QStringLiteral("");
    case Stored::AdministratorsCopy: {
        // The same engine put elsewhere by an administrator.
        const QString copy = home.file(QStringLiteral("vesikon-ocr-elsewhere.so"));
        QFile::copy(EngineLoader::defaultLibraryPath(), copy);
        return copy;
    }
    case Stored::Gone:
        return QStringLiteral("/opt/nowhere/vesikon-ocr-tesseract.so");
    }
    return QString();
}

} // namespace

// Only a path the administrator set and that still exists is taken; an empty
// or missing key means the installed engine, a stored path that is gone falls
// back to it with a warning, and the stored text is never rewritten.
TEST_P(EnginePathTest, ChoosesThePluginToLoad)
{
    const PathCase &c = GetParam();
    TempHome home;
    const QString stored = storedPath(c.stored, home);
    if (!stored.isNull())
        WriteSetting(kSettingsBase, QStringLiteral("Sistem"), QStringLiteral("FREngine.DLL Path"),
                     stored);
    EngineLoader loader;
    QString warning;
    const QString message = StartEngine(loader, 0, QStringLiteral("Vesikon V1.5"),
                                        home.file(QStringLiteral("OCRLog.txt")), &warning);
    EXPECT_EQ(message, QString());
    ASSERT_TRUE(loader.isLoaded());
    const QString chosen = EngineLoader::chooseLibrary().path;
    EXPECT_EQ(chosen, c.takesStored ? stored : EngineLoader::defaultLibraryPath());
    EXPECT_EQ(!warning.isEmpty(), c.warns) << warning.toStdString();
    if (c.warns) {
        EXPECT_TRUE(warning.contains(stored)) << warning.toStdString();
        EXPECT_TRUE(warning.contains(chosen)) << warning.toStdString();
    }
    EXPECT_TRUE(home.settingsText().contains(QStringLiteral("FREngine.DLL Path=") + stored +
                                             QLatin1Char('\n')))
        << home.settingsText().toStdString();
    EXPECT_TRUE(home.settingsText().contains(QStringLiteral("OCR Loglarini Tut=0")));
    loader.unloadEngine();
}

INSTANTIATE_TEST_SUITE_P(
    Settings, EnginePathTest,
    ::testing::Values(PathCase{"Missing", Stored::Missing, false, false},
                      PathCase{"Empty", Stored::Empty, false, false},
                      PathCase{"AdministratorsPath", Stored::AdministratorsCopy, true, false},
                      PathCase{"Gone", Stored::Gone, false, true}),
    [](const ::testing::TestParamInfo<PathCase> &info) { return info.param.name; });

TEST(EngineStartup, StartsTheRealEngineWithItsLog)
{
    TempHome home;
    WriteSetting(kSettingsBase, QStringLiteral("Engine"), QStringLiteral("OCR Loglarini Tut"),
                 QStringLiteral("1"));
    const QString log = home.file(QStringLiteral("OCRLog.txt"));
    EngineLoader loader;
    EXPECT_EQ(StartEngine(loader, 0, QStringLiteral("Vesikon V1.5"), log), QString());
    EXPECT_TRUE(loader.isLoaded());
    EXPECT_TRUE(QFileInfo::exists(log)); // Tesseract writes into it (see CliWords)

    // A plugin that loads but cannot start: a message, and no engine left.
    FakeMode mode("fail-with-text");
    WriteSetting(kSettingsBase, QStringLiteral("Sistem"), QStringLiteral("FREngine.DLL Path"),
                 testPlugin("fake-engine.so"));
    EngineLoader other;
    EXPECT_EQ(StartEngine(other, 0, QStringLiteral("Vesikon V1.5"), log),
              QStringLiteral("OCR motoru başlatılamadı : Lisans bulunamadı"));
    EXPECT_FALSE(other.isLoaded());
}
