#include "app/HandOffCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString HandOffCheck::problem(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo file(path);
    const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
    // Checked before it is read: a pipe or a device would block the reader,
    // and the messenger must hear why its file was not taken.
    if (!file.exists())
        return QCoreApplication::translate("HandOffCheck", "Gönderilen dosya bulunamadı : ") +
               shown;
    if (file.isDir())
        return QCoreApplication::translate("HandOffCheck",
                                           "Gönderilen yol bir klasör, resim dosyası değil : ") +
               shown;
    if (!file.isFile())
        return QStringLiteral(
                   "Gönderilen yol bir resim dosyası değil (aygıt, boru ya da soket) : ") +
               shown;
    if (!file.isReadable())
        return QCoreApplication::translate("HandOffCheck",
                                           "Gönderilen dosya okunamıyor (izin yok) : ") +
               shown;
    return QString();
}
