#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>

/// Runs SQL for a test's own set-up and checks; fails the test on an error.
/// Statements without values run directly (PostgreSQL cannot prepare DDL).
namespace TestSql {
QSqlQuery run(const QSqlDatabase &database, const QString &statement,
              const QVariantList &values = {});
}
