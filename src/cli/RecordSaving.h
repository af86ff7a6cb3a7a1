#pragma once

#include <functional>

class IdentityForm;

/// How vesikon-cli saves a read form into the identity database.
namespace RecordSaving {
/// The save of a filled form; empty while no store is built in.
std::function<void(IdentityForm &form)> saver();
} // namespace RecordSaving
