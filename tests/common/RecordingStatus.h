#pragma once

#include "core/StatusSink.h"

#include <QStringList>

/// Keeps every status text, in order.
class RecordingStatus : public StatusSink
{
public:
    void showStatus(const QString &text) override { texts.append(text); }
    QString last() const { return texts.isEmpty() ? QString() : texts.last(); }
    QStringList texts;
};
