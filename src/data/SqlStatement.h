#pragma once

#include <QVariant>

#include <initializer_list>
#include <utility>

class QSqlQuery;
class QString;

namespace Data {

// Named parameters and their values, e.g. {{":id", 1}}.
using SqlBindings = std::initializer_list<std::pair<const char *, QVariant>>;

// Prepares, binds by name and executes one statement on the query; a failed step is reported
// through checkQuery and answers false without running the steps after it.
bool runStatement(QSqlQuery &query, const QString &statement, SqlBindings bindings = {});

} // namespace Data
