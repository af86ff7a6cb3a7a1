#pragma once

#include "core/StatusSink.h"

/// Status texts of the command line go to stderr when --verbose is given.
class CliStatus : public StatusSink
{
public:
    explicit CliStatus(bool verbose = false) : m_verbose(verbose) {}
    void showStatus(const QString &text) override;
    QString last() const { return m_last; }

private:
    bool m_verbose;
    QString m_last;
};
