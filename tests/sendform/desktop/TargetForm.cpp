#include "TargetForm.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>

#include <csignal>

namespace {

QJsonObject readJson(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

} // namespace

TargetForm::TargetForm()
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
}

TargetForm::~TargetForm()
{
    m_process.terminate();
    if (!m_process.waitForFinished(3000))
        m_process.kill();
}

bool TargetForm::start()
{
    const QString script = qEnvironmentVariable("VESIKON_SOURCE_DIR") +
                           QStringLiteral("/tests/sendform/desktop/target_form.py");
    // Debian's interpreter: it has the GTK bindings whatever python3 is first on PATH.
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {script, m_dir.filePath(QStringLiteral("ready.json")),
                     m_dir.filePath(QStringLiteral("values.json"))});
    QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
        m_ready = readJson(m_dir.filePath(QStringLiteral("ready.json")));
        if (!m_ready.isEmpty())
            return true;
        m_process.waitForReadyRead(100);
    }
    return false;
}

QPoint TargetForm::centre(const QString &control) const
{
    const QJsonArray xy = m_ready.value(control).toArray();
    return QPoint(xy.at(0).toInt(), xy.at(1).toInt());
}

QJsonObject TargetForm::values() const
{
    return readJson(m_dir.filePath(QStringLiteral("values.json")));
}

bool TargetForm::waitFor(const QJsonObject &expected, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    do {
        const QJsonObject now = values();
        bool all = true;
        for (auto it = expected.begin(); it != expected.end() && all; ++it)
            all = now.value(it.key()) == it.value();
        if (all)
            return true;
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return false;
}

QString TargetForm::log()
{
    return QString::fromUtf8(m_process.readAll());
}

void TargetForm::freeze()
{
    ::kill(static_cast<pid_t>(m_process.processId()), SIGUSR1);
    QThread::msleep(300); // until its main loop has gone to sleep
}
