#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

/// Image files as a desk meets them when something went wrong: cut short,
/// empty, transparent, lying about their kind or size, plain garbage. Made
/// from a small page in memory, so that no sample file is needed.
namespace HostileImages {

struct Case {
    QString fileName; ///< with the suffix a clerk would see
    QByteArray bytes;
    bool readable;   ///< whole and holding something: a reader may go on
    const char *why; ///< expected in the message when not readable ("" = any)
};

/// A few dozen cases, the same every time.
QList<Case> all();

/// A colour page of the given size, encoded in `format`.
QByteArray page(int width, int height, const char *format);

/// A small PNG whose header claims `width`×`height` (a valid header; the
/// data is an 8×8 page).
QByteArray pngClaiming(quint32 width, quint32 height);

} // namespace HostileImages
