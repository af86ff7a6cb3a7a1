#pragma once

#include <QString>

/// A test's literal as text: the sources are UTF-8 ("İ", "ğ") and the
/// build allows no silent conversion from char strings.
QString s(const char *text);
