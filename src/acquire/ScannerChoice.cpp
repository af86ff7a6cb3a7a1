#include "acquire/ScannerChoice.h"

ScannerChoice::Result ScannerChoice::replacement(const QList<ScannerSource> &attached,
                                                 const QString &name, const QString &vendor,
                                                 const QString &model)
{
    for (const ScannerSource &source : attached)
        if (source.name == name)
            return {Reason::SameName, source};
    // Without a stored model every device would look alike.
    if (!model.trimmed().isEmpty())
        for (const ScannerSource &source : attached)
            if (source.vendor.compare(vendor, Qt::CaseInsensitive) == 0 &&
                source.model.compare(model, Qt::CaseInsensitive) == 0)
                return {Reason::SameModel, source};
    if (attached.size() == 1)
        return {Reason::OnlyOne, attached.first()};
    return {};
}
