#pragma once

#include <QJsonObject>
#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>

/// The GTK 3 data-entry form of target_form.py, run as another program.
class TargetForm
{
public:
    TargetForm();
    ~TargetForm();

    /// False when the form did not come up (its output is in `log()`).
    bool start();
    /// Screen centre of a control: "adi", "soyadi", "dogum", "oda", "uyruk".
    QPoint centre(const QString &control) const;
    /// What the form holds now.
    QJsonObject values() const;
    /// Waits until the form holds `expected` (every key given), or the time is up.
    bool waitFor(const QJsonObject &expected, int timeoutMs = 10000) const;
    QString log();
    /// The form stops answering anything for a minute.
    void freeze();

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QJsonObject m_ready;
};
