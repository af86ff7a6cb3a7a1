#pragma once

#include "acquire/Scanner.h"

#include <QObject>

#include <atomic>

/// Every SANE call of the process, made on the one thread this object lives
/// on: SANE backends are not safe to drive from several threads.
class SaneSession : public QObject
{
    Q_OBJECT

public:
    explicit SaneSession(std::atomic<bool> &cancelFlag);
    ~SaneSession() override;

    /// Emits `listed` with every device.
    Q_INVOKABLE void listSources();
    /// Sets the outcome and error that `outcome()` and `error()` then tell.
    Q_INVOKABLE QList<double> listResolutions(const QString &device);
    /// Emits `progressed` while reading and `finished` at the end.
    Q_INVOKABLE void acquire(const QString &device, double resolution);
    Q_INVOKABLE void shutdown();

    /// Of the last `listResolutions`; read after a blocking call returned.
    Scanner::Outcome outcome() const { return m_outcome; }
    QString error() const { return m_error; }

Q_SIGNALS:
    void progressed(int percent);
    void finished(const QImage &image, const QString &error, Scanner::Outcome outcome);
    void listed(const QList<ScannerSource> &sources);

private:
    bool ensureInit();
    /// Opens `device`, setting the outcome and error when it cannot.
    void *open(const QString &device);
    QImage scan(void *handle);
    void fail(Scanner::Outcome outcome, const QString &error);
    void configure(void *handle, double resolution);

    std::atomic<bool> &m_cancel;
    bool m_initialised = false;
    Scanner::Outcome m_outcome = Scanner::Outcome::Done;
    QString m_error;
};
