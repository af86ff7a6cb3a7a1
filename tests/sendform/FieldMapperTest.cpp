#include "sendform/FieldMapper.h"
#include "sendform/FrameHighlight.h"
#include "core/IdentityForm.h"
#include "ScriptedPrompts.h"
#include "core/SettingsStore.h"
#include "sendform/SimulatedWindowSystem.h"
#include "TempHome.h"

#include "QtPrinters.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class FieldMapperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(home.file(QStringLiteral("Config"))); // start-up makes it
        dialog = ws.addTopLevel(QStringLiteral("Form Ayarla"), QStringLiteral("vesikon"),
                                {900, 0, 300, 200});
        target = ws.addTopLevel(QStringLiteral("Misafir Girişi"), QStringLiteral("otel"),
                                {0, 0, 400, 300});
        const WindowHandle panel = ws.addChild(target, QStringLiteral("panel"), {0, 0, 400, 300});
        ws.addChild(panel, QStringLiteral("label"), {0, 0, 100, 20});
        const WindowHandle group = ws.addChild(panel, QStringLiteral("filler"), {0, 50, 400, 200});
        ws.addChild(group, QStringLiteral("text"), {0, 50, 100, 20});
        deep = ws.addChild(group, QStringLiteral("combo box"), {0, 100, 100, 20});
        second = ws.addTopLevel(QStringLiteral("Misafir Girişi (2)"), QStringLiteral("otel"),
                                {0, 400, 400, 300});
        secondEdit = ws.addChild(second, QStringLiteral("text"), {0, 400, 100, 20});
        other =
            ws.addTopLevel(QStringLiteral("Metin"), QStringLiteral("editor"), {500, 0, 300, 300});
        otherEdit = ws.addChild(other, QStringLiteral("text"), {500, 0, 100, 20});
        ws.setForeground(dialog);
    }

    FieldMapper mapper()
    {
        FieldMapper m(ws, prompts, form, home.file(QStringLiteral("Config/PostInfo2.cfg")));
        m.initialize();
        m.prepare();
        return m;
    }

    TempHome home;
    ScriptedPrompts prompts;
    IdentityForm form;
    SimulatedWindowSystem ws;
    WindowHandle dialog, target, deep, second, secondEdit, other, otherEdit;
};

} // namespace

TEST_F(FieldMapperTest, FreshListHoldsTheEmptyRowThenEveryBoxInFormOrder)
{
    FieldMapper m = mapper();
    ASSERT_EQ(m.list().size(), form.boxes().size() + 1);
    EXPECT_EQ(m.list().rows().at(0).key, QString());
    EXPECT_EQ(m.list().rows().at(1).key, QStringLiteral("BELGETIPI"));
    EXPECT_EQ(m.list().valueOf(QStringLiteral("odano")), QString());
    EXPECT_EQ(m.list().rows().last().key, QStringLiteral("NULL"));
    EXPECT_EQ(m.currentRowMessage(),
              QStringLiteral(" Eşleştirmek için hedefi sürükleyip bırakınız"));
}

TEST_F(FieldMapperTest, DropsRecordTargetClassAndPathAndMoveOn)
{
    FieldMapper m = mapper();
    m.setCurrentRow(1);
    EXPECT_EQ(m.dropAt({10, 110}), FieldMapper::Drop::Recorded);
    EXPECT_EQ(m.targetCaption(), QStringLiteral("Misafir Girişi"));
    EXPECT_EQ(m.targetClass(), QStringLiteral("otel"));
    EXPECT_EQ(m.list().rows().at(1).value, QStringLiteral("combo box 1;2;2"));
    EXPECT_EQ(m.currentRow(), 2);

    // A second copy of the same program is accepted; the caption stays the first's.
    EXPECT_EQ(m.dropAt({10, 405}), FieldMapper::Drop::Recorded);
    EXPECT_EQ(m.targetCaption(), QStringLiteral("Misafir Girişi"));
    EXPECT_EQ(m.list().rows().at(2).value, QStringLiteral("text 1"));

    // Another program's class: refused, row and current row unchanged.
    EXPECT_EQ(m.dropAt({510, 5}), FieldMapper::Drop::OtherWindow);
    EXPECT_EQ(prompts.errors, QStringList{QStringLiteral("Farklı pencere seçtiniz.")});
    EXPECT_EQ(m.currentRow(), 3);
    EXPECT_EQ(m.list().rows().at(3).value, QString());
}

TEST_F(FieldMapperTest, DropOnTheDialogOrNowhereRecordsNothing)
{
    FieldMapper m = mapper();
    EXPECT_EQ(m.dropAt({950, 50}), FieldMapper::Drop::Ignored);
    EXPECT_EQ(m.dropAt({2000, 2000}), FieldMapper::Drop::Ignored);
    EXPECT_EQ(m.targetClass(), QString());
    EXPECT_EQ(m.currentRow(), 0);
    EXPECT_TRUE(prompts.errors.isEmpty());
}

TEST_F(FieldMapperTest, AfterTheLastRowTheFirstBecomesCurrent)
{
    FieldMapper m = mapper();
    m.setCurrentRow(m.list().size() - 1);
    ASSERT_EQ(m.dropAt({10, 110}), FieldMapper::Drop::Recorded);
    EXPECT_EQ(m.currentRow(), 0);
}

TEST_F(FieldMapperTest, HighlightFollowsThePointerOnceAndLeavesWithTheDrop)
{
    FieldMapper m = mapper();
    m.moveTo({10, 110});
    m.moveTo({12, 112}); // same control: not inverted again
    EXPECT_EQ(HighlightedWindow(), deep);
    EXPECT_EQ(ws.inverted.keys(), QList<WindowHandle>{deep});
    m.moveTo({950, 50}); // the dialog itself is highlighted too
    EXPECT_EQ(ws.inverted.keys(), QList<WindowHandle>{dialog});
    m.moveTo({10, 110});
    m.dropAt({10, 110});
    EXPECT_TRUE(ws.inverted.isEmpty());
    EXPECT_EQ(HighlightedWindow(), WindowHandle(0));
}

TEST_F(FieldMapperTest, SaveWritesSettingsAndFileWithCrLf)
{
    FieldMapper m = mapper();
    m.setCurrentRow(5); // TCNO
    m.dropAt({10, 110});
    prompts.answer(true);
    ASSERT_TRUE(m.save());
    EXPECT_EQ(ReadSetting(kSettingsBase, QStringLiteral("Aktarim"),
                          QStringLiteral("Aktarilacak Form Adi"), QStringLiteral("?")),
              QStringLiteral("Misafir Girişi"));
    const QByteArray file = home.readFile(QStringLiteral("Config/PostInfo2.cfg"));
    EXPECT_TRUE(file.startsWith("=\r\nBELGETIPI=\r\n")) << file.left(40).constData();
    EXPECT_TRUE(file.contains("\r\nTCNO=combo box 1;2;2\r\n")) << file.constData();
    EXPECT_FALSE(file.contains("\n\n"));

    // A later dialog reads it back as saved.
    FieldMapper again = mapper();
    EXPECT_EQ(again.list().valueOf(QStringLiteral("TCNO")), QStringLiteral("combo box 1;2;2"));
    EXPECT_EQ(again.targetClass(), QStringLiteral("otel"));
}

TEST_F(FieldMapperTest, ClearWithoutSaveChangesNoFile)
{
    home.writeFile(QStringLiteral("Config/PostInfo2.cfg"), "=\r\nESKI=text 1\r\nTCNO=text 2\r\n");
    WriteSetting(kSettingsBase, QStringLiteral("Aktarim"), QStringLiteral("Aktarilacak Form Class"),
                 QStringLiteral("otel"));
    FieldMapper m = mapper();
    const QString settingsBefore = home.settingsText();
    // A key that is no box any more stays; missing boxes are appended.
    EXPECT_EQ(m.list().rows().at(1).key, QStringLiteral("ESKI"));
    EXPECT_EQ(m.list().rows().at(2).key, QStringLiteral("TCNO"));
    EXPECT_EQ(m.list().size(), 3 + form.boxes().size() - 1);

    prompts.answer(false);
    EXPECT_FALSE(m.clearAll());
    EXPECT_EQ(m.targetClass(), QStringLiteral("otel"));
    prompts.answer(true);
    ASSERT_TRUE(m.clearAll());
    EXPECT_EQ(m.list().size(), form.boxes().size()); // no empty first row
    EXPECT_EQ(m.targetClass(), QString());
    // "Vazgeç": nothing is written.
    EXPECT_EQ(home.readFile(QStringLiteral("Config/PostInfo2.cfg")),
              QByteArray("=\r\nESKI=text 1\r\nTCNO=text 2\r\n"));
    EXPECT_EQ(home.settingsText(), settingsBefore);
}

TEST_F(FieldMapperTest, Windows1254FileStaysInItsCodePage)
{
    // "ÜLKE" in Windows-1254: 0xDC for Ü.
    home.writeFile(QStringLiteral("Config/PostInfo2.cfg"), "=\r\n\xDCLKE=text 1\r\n");
    FieldMapper m = mapper();
    EXPECT_EQ(m.list().rows().at(1).key, QStringLiteral("ÜLKE"));
    prompts.answer(true);
    ASSERT_TRUE(m.save());
    EXPECT_TRUE(home.readFile(QStringLiteral("Config/PostInfo2.cfg"))
                    .startsWith("=\r\n\xDCLKE=text 1\r\n"));
}

TEST_F(FieldMapperTest, UnwritableMappingFileIsReportedAndDialogStays)
{
    FieldMapper m(ws, prompts, form, home.file(QStringLiteral("no/such/folder/PostInfo2.cfg")));
    m.initialize();
    prompts.answer(true);
    EXPECT_FALSE(m.save());
    ASSERT_EQ(prompts.errors.size(), 1);
}

TEST_F(FieldMapperTest, ATargetThatVanishesMidDropRecordsNothingAndSaysWhy)
{
    // The accessibility layer answers "none" once the program has gone or
    // stopped answering: with and without a foreground window to compare.
    for (const bool foreground : {true, false}) {
        SCOPED_TRACE(foreground ? "dialog in front" : "no foreground window");
        FieldMapper m = mapper();
        ws.setForeground(foreground ? dialog : 0);
        m.setCurrentRow(1);
        const WindowHandle vanishing = ws.addTopLevel(QStringLiteral("Misafir Girişi"),
                                                      QStringLiteral("otel"), {0, 700, 300, 200});
        ws.addChild(ws.addChild(vanishing, QStringLiteral("panel"), {0, 700, 300, 200}),
                    QStringLiteral("text"), {0, 700, 100, 20});
        ws.vanishAfterNextLookup(vanishing);
        EXPECT_EQ(m.dropAt({10, 705}), FieldMapper::Drop::NoAnswer);
        EXPECT_EQ(m.list().rows().at(1).value, QString());
        EXPECT_EQ(m.currentRow(), 1);
        EXPECT_EQ(m.targetClass(), QString());
        EXPECT_TRUE(m.dropMessage().contains(QStringLiteral("yanıt vermedi")))
            << qPrintable(m.dropMessage());
        // The next drop on a live control works as ever.
        EXPECT_EQ(m.dropAt({10, 110}), FieldMapper::Drop::Recorded);
        EXPECT_TRUE(m.dropMessage().isEmpty());
    }
    EXPECT_TRUE(prompts.errors.isEmpty());
}
