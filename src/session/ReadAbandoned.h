#pragma once

#include <exception>

/// The clerk abandoned a read ("Vazgeç") while the engine was at work. It
/// unwinds the read like a failure, but it is no error: nothing is shown,
/// nothing is saved, and the form stays as it was before the read.
class ReadAbandoned : public std::exception
{
public:
    const char *what() const noexcept override { return "read abandoned"; }
};
