#pragma once

#include "support/UrlOpener.h"

/// Opens addresses through the desktop's default handlers.
class DesktopUrlOpener : public UrlOpener
{
public:
    void open(const QUrl &url) override;
};
