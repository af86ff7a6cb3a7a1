// `vesikon-cli read --template NAME` on a rendered card of unknown layout.

#include "CoordinateText.h"
#include "ProcessRunner.h"
#include "TemplateStore.h"
#include "TempHome.h"
#include "UnknownCard.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

TEST(TemplateCli, ReadsAnUnknownCardThroughTheNamedTemplate)
{
    TempHome home;
    const auto defined = UnknownCard::sample(0);
    TemplateStore store(home.file(QStringLiteral("Config/KimlikTanim.cfg")));
    for (const UnknownCard::Field &f : defined)
        store.record(QStringLiteral("Üyelik-Ön Yüz"), f.box, CoordinateText::format(f.rect));
    // The next card of the same kind, with other values.
    const auto next = UnknownCard::sample(1);
    const QString image = home.file(QStringLiteral("kart.png"));
    ASSERT_TRUE(UnknownCard::render(next).save(image));

    const QString cli = ProcessRunner::program(QStringLiteral("vesikon-cli"));
    const auto r = ProcessRunner::run(cli, {QStringLiteral("read"), QStringLiteral("--json"),
                                            QStringLiteral("--no-save"), QStringLiteral("--template"),
                                            QStringLiteral("Üyelik"), image},
                                      120000);
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o.value(QStringLiteral("type")).toString(), QStringLiteral("KIMLIK"));
    const QJsonObject fields = o.value(QStringLiteral("fields")).toObject();
    for (const UnknownCard::Field &f : next)
        EXPECT_EQ(fields.value(f.box.mid(5)).toString(), f.value) << qPrintable(f.box);

    // The back side has no template: said so, nothing read.
    const auto back = ProcessRunner::run(cli, {QStringLiteral("read"), QStringLiteral("--no-save"),
                                               QStringLiteral("--template"), QStringLiteral("Üyelik"),
                                               QStringLiteral("--side"), QStringLiteral("back"), image});
    EXPECT_EQ(back.exitCode, 1);
    EXPECT_TRUE(back.err.contains(QStringLiteral("Üyelik-Arka Yüz"))) << qPrintable(back.err);
}
