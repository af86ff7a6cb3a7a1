#include "store/SqliteTurkishFold.h"

#include "core/TurkishCase.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace {

void trFold(sqlite3_context *context, int, sqlite3_value **arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto *text = static_cast<const char16_t *>(sqlite3_value_text16(arguments[0]));
    const int bytes = sqlite3_value_bytes16(arguments[0]);
    const QString folded =
        TurkishCase::fold(QString::fromUtf16(text, bytes / int(sizeof(char16_t))));
    sqlite3_result_text16(context, folded.utf16(), int(folded.size() * sizeof(char16_t)),
                          SQLITE_TRANSIENT);
}

} // namespace

bool SqliteTurkishFold::install(const QSqlDatabase &database)
{
    const QVariant handle = database.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3 *db = *static_cast<sqlite3 *const *>(handle.data());
    if (!db)
        return false;
    // Deterministic: SQLite may then use it in indexes and fold constants once.
    return sqlite3_create_function_v2(db, "TRFOLD", 1,
                                      SQLITE_UTF16 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                      nullptr, trFold, nullptr, nullptr, nullptr) == SQLITE_OK;
}
