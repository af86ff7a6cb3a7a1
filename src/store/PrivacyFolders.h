#pragma once

#include <QString>
#include <QStringList>

class IdentityDatabase;
struct AppValues;

/// The folders that hold guests' identity data at this desk: working files,
/// the archive, the embedded database's folder and the backup root.
class PrivacyFolders
{
public:
    static QStringList inUse(IdentityDatabase &database, const AppValues &values);
    /// The status warning for those open to other users; empty when none is.
    static QString warning(IdentityDatabase &database, const AppValues &values);
};
