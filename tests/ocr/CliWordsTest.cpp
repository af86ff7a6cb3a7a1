// vesikon-cli words on a drawn card, and its failures.

#include "ProcessRunner.h"
#include "SampleDocuments.h"
#include "core/SettingsStore.h"
#include "TempHome.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

ProcessRunner::Result words(const QStringList &args)
{
    return ProcessRunner::run(ProcessRunner::program(QStringLiteral("vesikon-cli")),
                              QStringList{QStringLiteral("words")} + args);
}

} // namespace

// As drawn, and as a photo's file states it (72 dpi, colour JPEG): the words
// are listed as a read sees them, at the configured resolution.
class CliWordsOfCard : public testing::TestWithParam<bool>
{
};

TEST_P(CliWordsOfCard, ListsTheCardsWordsWithRectanglesOnThem)
{
    TempHome home;
    SampleDocument card = SampleDocuments::idCard();
    const bool asPhoto = GetParam();
    if (asPhoto) {
        const int photoDotsPerMetre = qRound(72 / 0.0254);
        card.image = card.image.convertToFormat(QImage::Format_RGB32);
        card.image.setDotsPerMeterX(photoDotsPerMetre);
        card.image.setDotsPerMeterY(photoDotsPerMetre);
    }
    const QString path =
        home.file(asPhoto ? QStringLiteral("card.jpg") : QStringLiteral("card.png"));
    ASSERT_TRUE(SampleDocuments::save(card, path));
    const auto result = words({path});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    ASSERT_TRUE(result.out.endsWith(QStringLiteral("###############\n")))
        << result.out.toStdString();

    const QRegularExpression entry(
        QStringLiteral("(\\d+)\\. (.*)\\n\\[(\\d+) (\\d+) (\\d+) (\\d+)\\]\\n\\n"));
    QHash<QString, QRect> found;
    int expectedNumber = 1;
    for (auto it = entry.globalMatch(result.out); it.hasNext();) {
        const auto m = it.next();
        EXPECT_EQ(m.captured(1).toInt(), expectedNumber++);
        // Listed in 1/150 inch; the card is drawn at 300 dpi.
        found.insert(m.captured(2),
                     QRect(QPoint(m.captured(3).toInt() * 2, m.captured(4).toInt() * 2),
                           QPoint(m.captured(5).toInt() * 2, m.captured(6).toInt() * 2)));
    }
    int matched = 0;
    for (const SampleLine &line : card.lines) {
        if (!found.contains(line.text))
            continue;
        ++matched;
        const QRect listed = found.value(line.text);
        EXPECT_TRUE(listed.intersects(line.pixels)) << line.text.toStdString();
        EXPECT_LE(std::abs(listed.left() - line.pixels.left()), 8) << line.text.toStdString();
        EXPECT_LE(std::abs(listed.bottom() - line.pixels.bottom()), 8) << line.text.toStdString();
    }
    // Small labels may be misread; the values and most lines must be there.
    EXPECT_GE(matched, card.lines.size() - 2) << result.out.toStdString();
    EXPECT_TRUE(found.contains(QStringLiteral("YILMAZ")));
    EXPECT_TRUE(found.contains(QStringLiteral("12345678950")));
    EXPECT_TRUE(home.settingsText().contains(QStringLiteral("OCR Loglarini Tut=0")));
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("Config/OCRLog.txt"))));
}

INSTANTIATE_TEST_SUITE_P(StatedResolutions, CliWordsOfCard, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? std::string("TaggedAsAPhoto")
                                               : std::string("AsDrawn");
                         });

TEST(CliWords, TheEngineLogHoldsTesseractsOutputWhenAskedFor)
{
    TempHome home;
    WriteSetting(kSettingsBase, QStringLiteral("Engine"), QStringLiteral("OCR Loglarini Tut"),
                 QStringLiteral("1"));
    const QString path = home.file(QStringLiteral("card.png"));
    ASSERT_TRUE(SampleDocuments::save(SampleDocuments::idCard(), path));
    ASSERT_EQ(words({path}).exitCode, 0);
    // Tesseract's timing of each line it read.
    EXPECT_TRUE(home.readFile(QStringLiteral("Config/OCRLog.txt")).contains("(ocr took "));
}

TEST(CliWords, FailuresExitWithOneAndTheMessage)
{
    TempHome home;
    const auto unreadable = words({home.file(QStringLiteral("missing.png"))});
    EXPECT_EQ(unreadable.exitCode, 1);
    EXPECT_TRUE(unreadable.err.contains(QStringLiteral("Can't open the image file ")))
        << unreadable.err.toStdString();

    EXPECT_EQ(words({}).exitCode, 2);

    // A configured engine that is gone: the one built with the program
    // serves, and stderr says so.
    WriteSetting(kSettingsBase, QStringLiteral("Sistem"), QStringLiteral("FREngine.DLL Path"),
                 QStringLiteral("/nowhere/engine.so"));
    const auto fallBack = words({home.file(QStringLiteral("missing.png"))});
    EXPECT_EQ(fallBack.exitCode, 1);
    EXPECT_TRUE(fallBack.err.contains(QStringLiteral("/nowhere/engine.so")))
        << fallBack.err.toStdString();
    EXPECT_TRUE(fallBack.err.contains(QStringLiteral("Can't open the image file ")))
        << fallBack.err.toStdString();
    EXPECT_FALSE(fallBack.err.contains(QStringLiteral("Geçersiz Yol")))
        << fallBack.err.toStdString();

    // A copy of the program with no engine beside it or installed: the
    // error names the configured path, the one to correct.
    QTemporaryDir alone;
    const QString program = alone.filePath(QStringLiteral("vesikon-cli"));
    ASSERT_TRUE(QFile::copy(ProcessRunner::program(QStringLiteral("vesikon-cli")), program));
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    const auto noEngine = ProcessRunner::run(
        program, {QStringLiteral("words"), home.file(QStringLiteral("missing.png"))});
    EXPECT_EQ(noEngine.exitCode, 1);
    EXPECT_TRUE(
        noEngine.err.contains(QStringLiteral("/nowhere/engine.so Geçersiz Yol #13#10 Lütfen")))
        << noEngine.err.toStdString();
}
