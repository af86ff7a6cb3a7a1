// `vesikon-cli read --template NAME` on a rendered card of unknown layout.

#include "templates/CoordinateText.h"
#include "ProcessRunner.h"
#include "TempHome.h"
#include "templates/TemplateStore.h"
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
    const auto r = ProcessRunner::run(cli,
                                      {QStringLiteral("read"), QStringLiteral("--json"),
                                       QStringLiteral("--no-save"), QStringLiteral("--template"),
                                       QStringLiteral("Üyelik"), image},
                                      120000);
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o.value(QStringLiteral("type")).toString(), QStringLiteral("KIMLIK"));
    const QJsonObject fields = o.value(QStringLiteral("fields")).toObject();
    for (const UnknownCard::Field &f : next)
        EXPECT_EQ(fields.value(f.box.mid(5)).toString(), f.value) << qPrintable(f.box);

    // The back side has no template yet: said so, nothing read.
    const QStringList backRead{QStringLiteral("read"),      QStringLiteral("--json"),
                               QStringLiteral("--no-save"), QStringLiteral("--template"),
                               QStringLiteral("Üyelik"),    QStringLiteral("--side"),
                               QStringLiteral("back"),      image};
    const auto missing = ProcessRunner::run(cli, backRead);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Üyelik-Arka Yüz"))) << qPrintable(missing.err);

    // With one, the back is read through it alone.
    store.record(QStringLiteral("Üyelik-Arka Yüz"), QStringLiteral("EDIT_NKO_IL"),
                 CoordinateText::format(defined[4].rect));
    const auto back = ProcessRunner::run(cli, backRead, 120000);
    ASSERT_EQ(back.exitCode, 0) << qPrintable(back.err);
    const QJsonObject backFields = QJsonDocument::fromJson(back.out.toUtf8())
                                       .object()
                                       .value(QStringLiteral("fields"))
                                       .toObject();
    EXPECT_EQ(backFields.value(QStringLiteral("NKO_IL")).toString(), QStringLiteral("KONYA"));
    EXPECT_EQ(backFields.value(QStringLiteral("SOYADI")).toString(), QString());
}

// A hostile template file: thousands of sections with long names. Asking
// for one that is not there gives one short message, not the whole file.
TEST(TemplateCli, MissingTemplateMessageStaysShort)
{
    TempHome home;
    QByteArray file;
    for (int i = 0; i < 2000; ++i)
        file += "[" + QByteArray(200, 'A') + QByteArray::number(i) + "-Ön Yüz]\nEDIT_ADI=0,0,9,9\n";
    home.writeFile(QStringLiteral("Config/KimlikTanim.cfg"), file);
    const QString image = home.file(QStringLiteral("kart.png"));
    ASSERT_TRUE(UnknownCard::render(UnknownCard::sample(0)).save(image));
    const auto r = ProcessRunner::run(ProcessRunner::program(QStringLiteral("vesikon-cli")),
                                      {QStringLiteral("read"), QStringLiteral("--no-save"),
                                       QStringLiteral("--template"), QStringLiteral("Yok"), image});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Yok-Ön Yüz"))) << qPrintable(r.err.left(300));
    EXPECT_LT(r.err.size(), 1000);
}
