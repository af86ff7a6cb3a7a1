#include "core/RecordContent.h"

#include "core/Box.h"
#include "core/IdentityForm.h"

#include <QCoreApplication>

QString RecordContent::missing(const IdentityForm &form)
{
    const auto filled = [&form](const QString &box) { return !form.text(box).trimmed().isEmpty(); };
    if (filled(Box::Surname))
        return QString();
    for (const QString &number : {Box::TcNumber, Box::PassportNumber, Box::SerialNumber})
        if (filled(number))
            return QString();
    const bool saveOnlyScan = form.text(Box::DocumentType) == QLatin1String("Sadece Kaydet !") &&
                              (filled(Box::FrontImage) || filled(Box::BackImage));
    if (saveOnlyScan)
        return QString();
    return QCoreApplication::translate(
        "RecordContent", "Soyadı ya da belge numarası (TC Kimlik No, Pass No, Nüfus Seri No) yok");
}
