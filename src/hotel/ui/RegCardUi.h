#pragma once

#include "core/AppContext.h"

#include <QtGlobal>

#include <optional>

class IdentityStore;
class QWidget;

/// "Yazdır": the registration card of an identity record in its preview, or
/// the card designer when the clerk asked for it with Ctrl.
class RegCardUi
{
public:
    /// Writes the built-in template to Forms/ on first use. Raises EException
    /// when the template cannot be written or read.
    static void print(QWidget *parent, IdentityStore &store, std::optional<qint64> recordId,
                      bool design, AppContext context);
};
