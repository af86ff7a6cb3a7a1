// A second desk for the reliability test: saves COUNT records into the
// identity database of $VESIKON_HOME, printing "saved <id>" after each one
// has been committed. With the tag "forget", each record gets an archived
// image and is erased again at once ("forgot <id>"), so that a kill may fall
// between an erasure's commit and its file's removal.
#include "core/AppValues.h"
#include "store/ArchiveFiles.h"
#include "store/GuestData.h"
#include "core/HomeFolder.h"
#include "store/IdentityDatabase.h"
#include "core/IdentityForm.h"
#include "store/IdentityStore.h"
#include "core/StatusSink.h"
#include "core/SystemClock.h"
#include "core/UserPrompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

class NoPrompts : public UserPrompts
{
public:
    bool askYesNo(const QString &) override { return false; }
    void showMessage(const QString &) override {}
    void showError(const QString &) override {}
    void showWarning(const QString &) override {}
};

class NoStatus : public StatusSink
{
public:
    void showStatus(const QString &) override {}
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: store_peer TAG COUNT\n");
        return 2;
    }
    const QString tag = args[1];
    const int count = args[2].toInt();
    SystemClock clock;
    NoPrompts prompts;
    NoStatus status;
    IdentityForm form;
    AppValues values;
    IdentityDatabase database;
    IdentityStore store(database, AppContext{form, values, prompts, status, clock});
    try {
        for (int i = 0; i < count; ++i) {
            form.clear();
            form.setText(QStringLiteral("EDIT_SOYADI"), tag);
            form.setText(QStringLiteral("EDIT_ADI"), QString::number(i));
            // Each start of the peer is other guests: a number seen again on
            // the same day would rightly be asked about, and refused here.
            form.setText(
                QStringLiteral("EDIT_TCNO"),
                QStringLiteral("%1-%2-%3").arg(tag).arg(QCoreApplication::applicationPid()).arg(i));
            // The row names its image before the file is there, as a read's
            // archive copy: a kill at any moment leaves no file unnamed.
            const bool forget = tag == QLatin1String("forget");
            const QString image = HomeFolder::file(QStringLiteral("Archive/peer-%1-%2.jpg"))
                                      .arg(QCoreApplication::applicationPid())
                                      .arg(i);
            if (forget)
                form.setText(QStringLiteral("EDIT_ONYUZ"), image);
            const qint64 id = store.saveForm();
            if (forget) {
                QDir().mkpath(HomeFolder::file(QStringLiteral("Archive")));
                QFile file(image);
                if (file.open(QIODevice::WriteOnly))
                    file.write("jpeg");
            }
            std::printf("saved %lld\n", static_cast<long long>(id));
            std::fflush(stdout);
            if (forget) {
                GuestData(database, ArchiveFiles::ofThisDesk(), QString()).forget(id);
                std::printf("forgot %lld\n", static_cast<long long>(id));
                std::fflush(stdout);
            }
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
