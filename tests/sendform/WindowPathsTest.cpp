#include "sendform/FrameHighlight.h"
#include "sendform/SimulatedWindowSystem.h"
#include "sendform/WindowPaths.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// A target with a three-level control: frame > panel 2 > group 3 > edit 2.
struct Tree {
    SimulatedWindowSystem ws;
    WindowHandle frame, panel1, panel2, group, deepEdit, detached;

    Tree()
    {
        frame = ws.addTopLevel(QStringLiteral("Misafir"), QStringLiteral("otel"), {0, 0, 400, 300});
        panel1 = ws.addChild(frame, QStringLiteral("panel"), {0, 0, 400, 100});
        panel2 = ws.addChild(frame, QStringLiteral("panel"), {0, 100, 400, 200});
        ws.addChild(panel2, QStringLiteral("label"), {0, 100, 10, 10});
        ws.addChild(panel2, QStringLiteral("label"), {10, 100, 10, 10});
        group = ws.addChild(panel2, QStringLiteral("filler"), {20, 120, 300, 150});
        ws.addChild(group, QStringLiteral("text"), {20, 120, 100, 20});
        deepEdit = ws.addChild(group, QStringLiteral("text"), {20, 150, 100, 20});
        detached = ws.addDetachedChild(panel1, QStringLiteral("text"), {0, 0, 50, 20});
    }
};

} // namespace

TEST(WindowPaths, IndexPathThreeLevelsDownAndBack)
{
    Tree t;
    EXPECT_EQ(IndexPathOf(t.ws, t.deepEdit), QStringLiteral("2;3;2"));
    EXPECT_EQ(WindowByIndexPath(t.ws, t.frame, SplitIndexPath(QStringLiteral("2;3;2"))),
              t.deepEdit);
    EXPECT_EQ(IndexPathOf(t.ws, t.panel1), QStringLiteral("1"));
}

TEST(WindowPaths, WindowMissingFromItsSiblingChainCountsMinusOne)
{
    Tree t;
    EXPECT_EQ(SiblingIndex(t.ws, t.detached), -1);
    EXPECT_EQ(IndexPathOf(t.ws, t.detached), QStringLiteral("1;-1"));
    // -1 reads as "first child" on the way back, as any position of 1 or less.
    EXPECT_EQ(ChildByIndex(t.ws, t.frame, -1), t.panel1);
    EXPECT_EQ(ChildByIndex(t.ws, t.frame, 0), t.panel1);
}

TEST(WindowPaths, PathItemsAndMissingWindows)
{
    Tree t;
    struct Case {
        const char *path;
        QStringList items;
        int expected; // 0 none, 1 frame, 2 panel1, 3 group
    } cases[] = {
        {"", {QString()}, 2}, // one empty item reads as 0: the first child
        {"2;3", {QStringLiteral("2"), QStringLiteral("3")}, 3},
        {"2;x;", {QStringLiteral("2"), QStringLiteral("x"), QString()}, 0}, // label has no child
        {"5", {QStringLiteral("5")}, 0},
    };
    for (const Case &c : cases) {
        const QStringList items = SplitIndexPath(QString::fromLatin1(c.path));
        EXPECT_EQ(items, c.items) << c.path;
        const WindowHandle expected[] = {0, t.frame, t.panel1, t.group};
        EXPECT_EQ(WindowByIndexPath(t.ws, t.frame, items), expected[c.expected]) << c.path;
    }
    EXPECT_EQ(WindowByIndexPath(t.ws, t.frame, {}), t.frame);
}

TEST(FrameHighlight, FourBandsAndASecondCallRestores)
{
    SimulatedWindowSystem ws;
    const WindowHandle big = ws.addTopLevel(QString(), QStringLiteral("x"), {10, 10, 100, 50});
    const WindowHandle thin = ws.addTopLevel(QString(), QStringLiteral("x"), {10, 10, 100, 5});
    InvertWindowFrame(ws, big);
    const QList<QRect> expected = {{0, 0, 100, 3}, {0, 3, 3, 47}, {3, 47, 97, 3}, {97, 3, 3, 44}};
    EXPECT_EQ(ws.inverted.value(big), expected);
    InvertWindowFrame(ws, big);
    EXPECT_TRUE(ws.inverted.isEmpty());
    InvertWindowFrame(ws, thin); // too low for 3 pixels: 1
    EXPECT_EQ(ws.inverted.value(thin).first(), QRect(0, 0, 100, 1));
    InvertWindowFrame(ws, 0);
    EXPECT_EQ(ws.inverted.size(), 1);
}
