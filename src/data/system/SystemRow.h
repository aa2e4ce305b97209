#pragma once

#include "util/Logging.h"

#include <QDateTime>
#include <QSqlQuery>

#include <map>
#include <memory>

namespace Data {
class SqliteConnection;
}

namespace Data::System {

// Reads the columns of the current row of a system-update query. The first column that does not
// convert logs its warning with the raw value and rejects the rest of the row.
class SystemRow
{
public:
    explicit SystemRow(const QSqlQuery &query);

    // Prepares and runs a statement; a failure is logged and the query then has no rows.
    static QSqlQuery select(const SqliteConnection *connection, const QString &statement);

    bool valid() const { return m_valid; }
    int toInt(int column, const char *warning);
    QDateTime toDateTime(int column, const char *warning);
    QString toString(int column) const;

    // Puts a record under its id unless the id is taken: the first row of an id wins.
    template<typename Record>
    static void insert(std::map<int, std::unique_ptr<Record>> &records, int id, std::unique_ptr<Record> record,
        const char *element)
    {
        if (records.count(id)) {
            qCWarning(logCategoryDataSystem) << element << id << "not inserted";
            return;
        }
        records.emplace(id, std::move(record));
        qCDebug(logCategoryDataSystem) << element << id << "inserted";
    }

private:
    void reject(int column, const char *warning);

    const QSqlQuery &m_query;
    bool m_valid = true;
};

} // namespace Data::System
