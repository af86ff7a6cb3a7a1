#pragma once

#include <QtGlobal>

/// Keeps a filled identity form as a record: the identity store, or a
/// counter in tests.
class FormSaver
{
public:
    virtual ~FormSaver() = default;
    /// Writes the form and returns the record's number; raises EException
    /// when the record cannot be kept.
    virtual qint64 saveForm() = 0;
};
