#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

/// What a zone's own checks say about the fields cut from it, by box name
/// ("EDIT_PASS_NO" -> true when its check digit holds and it has no gap).
struct ZoneVerdict {
    QMap<QString, bool> fields;
    bool compositeHolds = true; ///< the final check digit, where the format has one
    bool linesWhole = true;     ///< every line had its format's length
    bool othersHold = true;     ///< fields of the zone that no box takes

    /// The zone confirms everything read from it.
    bool valid() const;
    /// Sets `box` to failed (a field may fail for more than one reason).
    void fail(const QString &box);
    /// Records `box` with `holds`, never turning a failure back.
    void note(const QString &box, bool holds);
    /// Keeps only the fields of `boxes`; the others still count for valid().
    void keepOnly(const QStringList &boxes);
};
