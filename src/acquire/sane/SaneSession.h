#pragma once

#include "Scanner.h"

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

    Q_INVOKABLE QList<ScannerSource> listSources();
    Q_INVOKABLE QList<double> listResolutions(const QString &device);
    /// Emits `progressed` while reading and `finished` at the end.
    Q_INVOKABLE void acquire(const QString &device, double resolution);
    Q_INVOKABLE void shutdown();

Q_SIGNALS:
    void progressed(int percent);
    void finished(const QImage &image, const QString &error);

private:
    bool ensureInit();
    QImage scan(void *handle, QString &error);
    void configure(void *handle, double resolution);

    std::atomic<bool> &m_cancel;
    bool m_initialised = false;
};
