#pragma once

#include "acquire/Scanner.h"

#include <QThread>

#include <atomic>

class SaneSession;

/// Scanners through SANE. All SANE calls run on one worker thread; the
/// caller's thread keeps its event loop turning while an image is read, so
/// the window repaints and the clerk can cancel; listing the devices, which
/// takes seconds, waits the same way.
class SaneScanner : public Scanner
{
public:
    SaneScanner();
    ~SaneScanner() override;

    QList<ScannerSource> sources() override;
    QList<double> resolutions(const QString &device) override;
    QImage acquire(const Request &request, const Progress &progress) override;
    void cancel() override;
    QString lastError() const override { return m_lastError; }
    Outcome lastOutcome() const override { return m_lastOutcome; }

private:
    QThread m_thread;
    SaneSession *m_session;
    std::atomic<bool> m_cancel{false};
    QString m_lastError;
    Outcome m_lastOutcome = Outcome::Done;
};
