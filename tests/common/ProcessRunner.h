#pragma once

#include <QProcess>
#include <QStringList>

/// Paths of the built programs, for tests that run them as real processes.
namespace ProcessRunner {
/// A program of the build: bin/<name>, or tests/bin/<name> for test helpers.
QString program(const QString &name);

struct Result {
    int exitCode = -1;
    QString out;
    QString err;
    bool finished = false;
};

/// Runs to the end (or the timeout) with VESIKON_HOME and any extra environment:
/// "NAME=value" sets a variable, a bare "NAME" removes it.
Result run(const QString &program, const QStringList &arguments, int timeoutMs = 60000,
           const QStringList &extraEnvironment = {});

/// Runs the built vesikon-cli the same way.
Result cli(const QStringList &arguments, int timeoutMs = 60000,
           const QStringList &extraEnvironment = {});
} // namespace ProcessRunner
