#include "core/ArchiveName.h"

#include <QFile>
#include <QFileInfo>

qint32 ArchiveName::dosDateTime(const QDateTime &moment)
{
    const QDate d = moment.date();
    const QTime t = moment.time();
    const quint32 date = quint32(((d.year() - 1980) << 9) | (d.month() << 5) | d.day());
    const quint32 time = quint32((t.hour() << 11) | (t.minute() << 5) | (t.second() / 2));
    return static_cast<qint32>((date << 16) | time);
}

QString ArchiveName::fileName(const QDateTime &moment)
{
    return QStringLiteral("kimlik") + QString::number(dosDateTime(moment)) + QStringLiteral(".jpg");
}

QString ArchiveName::freePath(const QString &folder, const QDateTime &moment)
{
    const QString base = folder + QStringLiteral("kimlik") + QString::number(dosDateTime(moment));
    QString path = base + QStringLiteral(".jpg");
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = base + QLatin1Char('-') + QString::number(n) + QStringLiteral(".jpg");
    return path;
}

QString ArchiveName::claimPath(const QString &folder, const QDateTime &moment)
{
    const QString base = folder + QStringLiteral("kimlik") + QString::number(dosDateTime(moment));
    // Created exclusively: a name another process took between the look
    // and the write would make both records point at one image.
    for (int n = 0; n < kMaxClaims; ++n) {
        const QString path =
            n == 0 ? QString(base + QStringLiteral(".jpg"))
                   : QString(base + QLatin1Char('-') + QString::number(n) + QStringLiteral(".jpg"));
        QFile file(path);
        // The owner alone may read a guest's document.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                      QFile::ReadOwner | QFile::WriteOwner))
            return path;
        if (!file.exists())
            return QString(); // not a taken name: the folder refuses the file
    }
    return QString();
}
