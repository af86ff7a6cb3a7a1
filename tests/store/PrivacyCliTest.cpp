// vesikon-cli purge, guest and forget through the real program, on SQLite
// and PostgreSQL. The program keeps the real time, so the rows are placed
// around the real today.
#include "ProcessRunner.h"
#include "core/SettingsStore.h"
#include "StoreFixture.h"
#include "TestText.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject object(const QString &line)
{
    return QJsonDocument::fromJson(line.toUtf8()).object();
}

} // namespace

class PrivacyCliTest : public StoreFixture
{
protected:
    qint64 saveGuest(const QString &surname, const QDate &saved, const QDate &arrival)
    {
        clock.set(QDateTime(saved, QTime(9, 0)));
        fillForm(surname, s("P-") + surname, s("99900011122"));
        form.setText(s("EDIT_CITARIHI"), arrival.toString(s("dd.MM.yyyy")));
        const QString image = home.file(s("Archive/kimlik-%1.jpg").arg(surname));
        home.writeFile(s("Archive/kimlik-%1.jpg").arg(surname), "jpeg");
        form.setText(s("EDIT_ONYUZ"), image);
        return store->saveForm();
    }
    QString front(qint64 id)
    {
        return scalar(s("SELECT ONYUZ FROM KIMLIK WHERE KIMLIKID=?"), {id}).toString();
    }
};

TEST_P(PrivacyCliTest, PurgeDryRunThenPurge)
{
    const QDate today = QDate::currentDate();
    const qint64 old = saveGuest(s("ESKI"), today.addDays(-40), today.addDays(-40));
    const qint64 arriving = saveGuest(s("GELEN"), today.addDays(-40), today.addDays(2));
    WriteSetting(kSettingsBase, s("Gizlilik"), s("Resim Saklama Gunu"), s("30"));
    const QString oldImage = home.file(s("Archive/kimlik-ESKI.jpg"));

    const auto dry = ProcessRunner::cli({s("purge"), s("--dry-run"), s("--json")});
    ASSERT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    const QJsonObject planned = object(dry.out.trimmed());
    EXPECT_TRUE(planned.value(s("dry_run")).toBool());
    EXPECT_EQ(planned.value(s("images")).toInt(), 2) << dry.out.toStdString();
    EXPECT_TRUE(QFileInfo::exists(oldImage));
    EXPECT_EQ(front(old), oldImage);

    // A guest arriving today keeps everything, whenever the record was saved.
    const qint64 today_ = saveGuest(s("BUGUN"), today.addDays(-40), today);
    const auto done = ProcessRunner::cli({s("purge")});
    ASSERT_EQ(done.exitCode, 0) << done.err.toStdString();
    EXPECT_TRUE(done.out.contains(
        s("Saklama süresi dolan veriler silindi: 2 resim, 0 silinmiş kayıt, 0 eski kayıt")))
        << done.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(oldImage));
    EXPECT_TRUE(front(old).isEmpty());
    EXPECT_TRUE(front(arriving).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(front(today_)));
}

TEST_P(PrivacyCliTest, GuestListsAndForgetErases)
{
    const QDate today = QDate::currentDate();
    const qint64 first = saveGuest(s("AYNI"), today.addDays(-3), today.addDays(-3));
    const qint64 second = saveGuest(s("AYNI2"), today, today);
    const auto listed =
        ProcessRunner::cli({s("guest"), s("--tcno"), s("99900011122"), s("--json")});
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    const QStringList lines = listed.out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    const QJsonObject row = object(lines[0]);
    EXPECT_EQ(row.value(s("KIMLIKID")).toString(), QString::number(first));
    const QJsonArray images = row.value(s("images")).toArray();
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images[0].toObject().value(s("path")).toString(), front(first));
    EXPECT_TRUE(images[0].toObject().value(s("exists")).toBool());

    const struct {
        QStringList args;
        int exitCode;
    } refused[] = {{{s("forget"), s("--id"), QString::number(first)}, 2},
                   {{s("forget"), s("--id"), s("x"), s("--yes")}, 2},
                   {{s("forget"), s("--id"), s("999999"), s("--yes")}, 1},
                   {{s("guest"), s("--tcno"), s("1"), s("--id"), s("2")}, 2}};
    for (const auto &c : refused)
        EXPECT_EQ(ProcessRunner::cli(c.args).exitCode, c.exitCode)
            << c.args.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM KIMLIK")).toInt(), 2);

    const QString image = front(first);
    const auto forgot =
        ProcessRunner::cli({s("forget"), s("--id"), QString::number(first), s("--yes")});
    ASSERT_EQ(forgot.exitCode, 0) << forgot.err.toStdString();
    EXPECT_TRUE(forgot.out.contains(s("kalıcı olarak silindi")));
    EXPECT_TRUE(forgot.out.contains(s("Silinen resim: ") + image));
    EXPECT_FALSE(QFileInfo::exists(image));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM KIMLIK WHERE KIMLIKID=?"), {first}).toInt(), 0);
    const auto after =
        ProcessRunner::cli({s("guest"), s("--id"), QString::number(first), s("--json")});
    EXPECT_TRUE(after.out.trimmed().isEmpty());
    const auto left = ProcessRunner::cli({s("guest"), s("--passno"), s("p-ayni2")});
    EXPECT_TRUE(left.out.startsWith(QString::number(second) + QLatin1Char('\t')))
        << left.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, PrivacyCliTest,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL), backendName);
