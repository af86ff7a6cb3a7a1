#include "ProcessRunner.h"

#include <QFileInfo>
#include <QProcessEnvironment>

QString ProcessRunner::program(const QString &name)
{
    const QString bin = qEnvironmentVariable("VESIKON_BIN_DIR") + QLatin1Char('/') + name;
    if (QFileInfo::exists(bin))
        return bin;
    return qEnvironmentVariable("VESIKON_TEST_BIN_DIR") + QLatin1Char('/') + name;
}

ProcessRunner::Result ProcessRunner::run(const QString &program, const QStringList &arguments,
                                         int timeoutMs, const QStringList &extraEnvironment)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The programs choose their language by the desktop's: the tests expect
    // the Turkish source texts on any machine, unless a test asks otherwise.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    for (const QString &entry : extraEnvironment) {
        const int eq = entry.indexOf(QLatin1Char('='));
        if (eq < 0)
            env.remove(entry);
        else
            env.insert(entry.left(eq), entry.mid(eq + 1));
    }
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Result result;
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished)
        process.kill();
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

ProcessRunner::Result ProcessRunner::cli(const QStringList &arguments, int timeoutMs,
                                         const QStringList &extraEnvironment)
{
    return run(program(QStringLiteral("vesikon-cli")), arguments, timeoutMs, extraEnvironment);
}
