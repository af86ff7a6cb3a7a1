#include "acquire/sane/SaneScanner.h"

#include "acquire/sane/SaneSession.h"

#include <QEventLoop>

SaneScanner::SaneScanner() : m_session(new SaneSession(m_cancel))
{
    qRegisterMetaType<Scanner::Outcome>();
    qRegisterMetaType<QList<ScannerSource>>();
    m_thread.setObjectName(QStringLiteral("sane"));
    m_session->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_session, &QObject::deleteLater);
    m_thread.start();
}

SaneScanner::~SaneScanner()
{
    cancel();
    QMetaObject::invokeMethod(m_session, "shutdown", Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

QList<ScannerSource> SaneScanner::sources()
{
    QList<ScannerSource> result;
    QEventLoop loop;
    const auto onListed = QObject::connect(m_session, &SaneSession::listed, &loop,
                                           [&](const QList<ScannerSource> &sources) {
                                               result = sources;
                                               loop.quit();
                                           });
    QMetaObject::invokeMethod(m_session, "listSources", Qt::QueuedConnection);
    loop.exec();
    QObject::disconnect(onListed);
    return result;
}

QList<double> SaneScanner::resolutions(const QString &device)
{
    QList<double> result;
    QMetaObject::invokeMethod(m_session, "listResolutions", Qt::BlockingQueuedConnection,
                              Q_RETURN_ARG(QList<double>, result), Q_ARG(QString, device));
    m_lastOutcome = m_session->outcome();
    m_lastError = m_session->error();
    return result;
}

QImage SaneScanner::acquire(const Request &request, const Progress &progress)
{
    m_cancel = false;
    m_lastError.clear();
    m_lastOutcome = Outcome::Done;
    QImage image;
    QEventLoop loop;
    const auto onProgress =
        QObject::connect(m_session, &SaneSession::progressed, &loop, [&](int percent) {
            if (progress)
                progress(percent);
        });
    const auto onFinished =
        QObject::connect(m_session, &SaneSession::finished, &loop,
                         [&](const QImage &result, const QString &error, Outcome outcome) {
                             image = result;
                             m_lastError = error;
                             m_lastOutcome = outcome;
                             loop.quit();
                         });
    QMetaObject::invokeMethod(m_session, "acquire", Qt::QueuedConnection,
                              Q_ARG(QString, request.device), Q_ARG(double, request.resolution));
    loop.exec();
    QObject::disconnect(onProgress);
    QObject::disconnect(onFinished);
    return image;
}

void SaneScanner::cancel()
{
    m_cancel = true;
}
