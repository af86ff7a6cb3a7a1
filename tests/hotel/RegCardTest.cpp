#include "core/EException.h"
#include "core/HomeFolder.h"
#include "hotel/RegCardRenderer.h"
#include "hotel/RegCardTemplate.h"
#include "hotel/RegCardValues.h"
#include "TempHome.h"
#include "TestText.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QSqlField>
#include <QSqlRecord>

namespace {

QSqlRecord identityRow(const QList<QPair<QString, QVariant>> &columns)
{
    QSqlRecord record;
    for (const auto &[name, value] : columns) {
        QSqlField field(name, value.metaType());
        field.setValue(value);
        record.append(field);
    }
    return record;
}

// A passport record: no series, so the card shows the passport number.
QSqlRecord passportRow()
{
    return identityRow({{s("BELGETIPI"), s("PASAPORT")},
                        {s("SERINO"), s("")},
                        {s("PASS_NO"), s("U12345678")},
                        {s("SOYADI"), s("O'NEIL")},
                        {s("ADI"), s("AYŞE")},
                        {s("DOGUMYERI"), s("İZMİR")},
                        {s("DOGUMTARIHI"), QDateTime(QDate(1990, 5, 17), QTime(0, 0))}});
}

QString pdfText(const QString &path)
{
    QProcess process;
    process.start(s("pdftotext"), {s("-layout"), path, s("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

TEST(RegCardValues, FollowTheGuestCardColumns)
{
    const RegCardRenderer::Values values = RegCardValues::of(passportRow(), s("/"));
    EXPECT_EQ(values.value(s("KIMLIKTURU")), s("PASAPORT"));
    EXPECT_EQ(values.value(s("SERINO")), s("U12345678"));
    EXPECT_EQ(values.value(s("DOGUMTARIHI")), s("17/05/1990"));
    const RegCardRenderer::Values card = RegCardValues::of(
        identityRow({{s("SERINO"), s("A01B23456")}, {s("PASS_NO"), s("")}}), s("."));
    EXPECT_EQ(card.value(s("SERINO")), s("A01B23456"));
}

TEST(RegCardTemplate, BuiltInCardIsWrittenOnceAndReadBack)
{
    TempHome home;
    const QString path = RegCardTemplate::ensureFile();
    EXPECT_EQ(path, HomeFolder::path() + s("/Forms/RegCard.json"));
    const RegCardTemplate card = RegCardTemplate::load(path);
    ASSERT_EQ(card.boxes.size(), 13); // title, six labels, six fields
    EXPECT_EQ(card.boxes.first().text, s("Registration Card"));
    EXPECT_EQ(card.pageSize, QSizeF(210, 297));
    EXPECT_EQ(card.toJson(), RegCardTemplate::builtIn().toJson());

    // A designed card is never replaced by the built-in one.
    RegCardTemplate designed = card;
    designed.boxes.first().text = s("Kayıt Kartı");
    designed.save(path);
    RegCardTemplate::ensureFile();
    EXPECT_EQ(RegCardTemplate::load(path).boxes.first().text, s("Kayıt Kartı"));
}

TEST(RegCardTemplate, DamagedFileIsReportedWithItsName)
{
    TempHome home;
    const QString path = RegCardTemplate::defaultPath();
    RegCardTemplate::builtIn().save(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{\"format\": \"vesikon-report\", \"boxes\": [");
    file.close();
    try {
        RegCardTemplate::load(path);
        FAIL() << "a damaged template was read";
    } catch (const EException &e) {
        EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
    }
}

TEST(RegCardRenderer, PdfHoldsTitleLabelsAndTheRecordsValues)
{
    TempHome home;
    const QString pdf = HomeFolder::file(s("card.pdf"));
    RegCardRenderer::writePdf(RegCardTemplate::builtIn(), RegCardValues::of(passportRow(), s(".")),
                              pdf);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(s("Registration Card"))) << text.toStdString();
    for (const QString &label : RegCardTemplate::builtInFields())
        EXPECT_TRUE(text.contains(label)) << label.toStdString() << "\n" << text.toStdString();
    for (const char *value : {"PASAPORT", "U12345678", "O'NEIL", "AYŞE", "İZMİR", "17.05.1990"})
        EXPECT_TRUE(text.contains(s(value))) << value << "\n" << text.toStdString();
    // Each label stands on the line of its own value.
    for (const auto &[label, value] : {std::pair{"SOYADI", "O'NEIL"}, {"DOGUMYERI", "İZMİR"}}) {
        const QStringList lines = text.split(QLatin1Char('\n'));
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString &l) {
            return l.trimmed().startsWith(s(label) + QLatin1Char(' '));
        });
        ASSERT_NE(line, lines.end()) << label;
        EXPECT_TRUE(line->contains(s(value))) << line->toStdString();
    }
}

TEST(RegCardRenderer, UnwritablePdfIsAnError)
{
    EXPECT_THROW(RegCardRenderer::writePdf(RegCardTemplate::builtIn(), {},
                                           s("/nonexistent-folder/card.pdf")),
                 EException);
}
