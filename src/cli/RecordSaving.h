#pragma once

#include <functional>

struct AppContext;

/// How vesikon-cli saves a read form into the identity database.
namespace RecordSaving {
/// The save of the context's form as the window's "&Kaydet" does it. The
/// database named by the settings is opened at the first save and kept for
/// the rest of the process; a refused row raises EException.
std::function<void(AppContext context)> saver();
} // namespace RecordSaving
