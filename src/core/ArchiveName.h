#pragma once

#include <QDateTime>
#include <QString>

/// Names of archived images: "kimlik" + N + ".jpg", N the DOS packed date and
/// time of the moment (date in the high 16 bits, time in two-second steps in
/// the low 16 bits) as a signed 32-bit number.
class ArchiveName
{
public:
    static qint32 dosDateTime(const QDateTime &moment);
    /// "kimlik<N>.jpg".
    static QString fileName(const QDateTime &moment);
    /// A path in `folder` (ending with '/') that does not exist yet: the name
    /// itself, or with "-1", "-2", ... before ".jpg" when two images fall into
    /// one two-second step, so that no earlier record loses its image.
    static QString freePath(const QString &folder, const QDateTime &moment);
    /// Like freePath, but the name is taken by creating an empty file in
    /// one step, so that processes writing at once never share a name.
    /// Empty when no file can be created.
    static QString claimPath(const QString &folder, const QDateTime &moment);

private:
    static constexpr int kMaxClaims = 100000;
};
