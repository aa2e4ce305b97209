#pragma once

#include "util/Logging.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QtDebug>

#include <map>
#include <memory>
#include <utility>

namespace Data {
class SqliteConnection;
}

namespace Data::Tree {

// Shared steps of the schema loaders.
class SchemaQuery
{
public:
    // Prepares and executes a statement on a fresh handle of the connection. Both steps are
    // reported through Data::checkQuery; a failed query simply yields no rows.
    static QSqlQuery run(Data::SqliteConnection *connection, const QString &statement, const QString &placeholder = {},
        const QVariant &boundValue = {});

    // Inserts a record under its key unless the key is taken (the first record stays).
    // Logs "<text> <printed> inserted" at debug level, or "... not inserted" as a warning.
    template<typename Key, typename Record, typename Printed>
    static void insert(std::map<Key, std::unique_ptr<Record>> &map, Key key, std::unique_ptr<Record> record,
        const char *text, const Printed &printed)
    {
        if (map.try_emplace(key, std::move(record)).second)
            qCDebug(logCategoryDataTree) << text << printed << "inserted";
        else
            qCWarning(logCategoryDataTree) << text << printed << "not inserted";
    }
};

} // namespace Data::Tree
