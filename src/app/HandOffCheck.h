#pragma once

#include <QString>

/// Whether a path handed to the running copy (or given at start) can be
/// read as an image file: the reason it cannot, for the clerk, or an empty
/// text. An empty path asks for a scan and is always fine.
class HandOffCheck
{
public:
    static QString problem(const QString &path);
};
