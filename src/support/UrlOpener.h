#pragma once

#include <QUrl>

/// Hands a file or web address to the desktop (default viewer, browser, mail
/// program). The outcome is not checked: a missing manual or browser leaves
/// the program as it was.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QUrl &url) = 0;
};
