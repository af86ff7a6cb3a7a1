#pragma once

/// Sends the identity form on into the mapped program (the automatic
/// sending after a scan): the send service, or a recorder in tests.
class FormSending
{
public:
    virtual ~FormSending() = default;
    virtual void sendForm() = 0;
};
