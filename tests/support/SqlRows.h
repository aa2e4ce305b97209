#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

namespace TestSupport {

// The rows a statement selects from an SQLite file, each as its column values, on a connection
// of its own that is closed again, after the writes this process queued to the file so far;
// empty (with a warning) when the statement fails.
QList<QVariantList> sqlRows(const QString &file, const QString &statement);
// The first column of the first row as a number (a count); -1 when the statement selects nothing.
int sqlCount(const QString &file, const QString &statement);

} // namespace TestSupport
