/*
 * Reads, creates, stores and resets the operating data of twin pumps and their heads. Both kinds
 * own a row in `pumps`, and a second row in `multi_pumps` or `pump_heads` refers to it. Creating
 * writes directly in a transaction, because the record returned needs the new id, while storing
 * and resetting queue a copy of the record for a later write. The two record readers therefore
 * finish the queued writes before they select. A coil's twin pump must exist before a head can be
 * created for it.
 */
#include "data/pump/PumpDao.h"

#include "data/DatabaseTransaction.h"
#include "data/SqlLocalTime.h"
#include "data/SqlStatement.h"
#include "data/SqliteConnection.h"
#include "data/SqliteWriteQueue.h"
#include "data/pump/MultiPumpRecord.h"
#include "data/pump/PumpHeadRecord.h"
#include "util/OptionalConversions.h"
#include "util/SqlReader.h"

#include <QSqlQuery>

#include <utility>

namespace Data::Pump {

namespace {

template<typename T>
std::optional<T> column(const QSqlQuery &query, int index, const char *table, const char *name)
{
    return Util::SqlReader<T>::fromQuery(query.value(index), QLatin1String(table), QLatin1String(name));
}

// The `pumps` columns that both readers select first.
struct PumpColumns
{
    int id;
    QDateTime monitorStart;
    QDateTime monitorStop;
    qint64 operatingTime;
};

// The query must stand on a row, and its SELECT must begin with these four columns in this order.
// One unreadable value gives up the whole row, so a record is never built from partial data.
std::optional<PumpColumns> readPumpColumns(const QSqlQuery &query)
{
    const auto id = column<int>(query, 0, "pumps", "pumps_id");
    if (!id)
        return std::nullopt;
    const auto monitorStart = column<QDateTime>(query, 1, "pumps", "pumps_monitor_start");
    if (!monitorStart)
        return std::nullopt;
    const auto monitorStop = column<QDateTime>(query, 2, "pumps", "pumps_monitor_stop");
    if (!monitorStop)
        return std::nullopt;
    const auto operatingTime = column<qint64>(query, 3, "pumps", "pumps_operating_time");
    if (!operatingTime)
        return std::nullopt;
    return PumpColumns { *id, *monitorStart, *monitorStop, *operatingTime };
}

QDateTime now()
{
    return QDateTime::currentDateTime();
}

// A reset starts the data over now with no operating time.
void startOver(PumpRecord &record)
{
    // One clock reading serves both ends, so the monitored span is exactly zero; two readings
    // could differ.
    const QDateTime start = now();
    record.setMonitorStart(start);
    record.setMonitorStop(start);
    record.setOperatingTime(0);
}

} // namespace

PumpDao::PumpDao(SqliteConnection *connection)
    : m_connection(connection)
{
}

PumpDao::~PumpDao() = default;

std::unique_ptr<MultiPumpRecord> PumpDao::readMultiPumpRecord(int coilSubidx) const
{
    // A store or reset may still be waiting in the queue; without this the SELECT could return the
    // values from before it.
    m_connection->finishQueuedWrites();
    QSqlQuery query(m_connection->database());
    // The inner join gives a row only if both tables have one. Null answers a missing row, a
    // failed statement and an unreadable column alike.
    if (!runStatement(query,
            "SELECT pumps_id, datetime(pumps_monitor_start, 'localtime'), "
            "datetime(pumps_monitor_stop, 'localtime'), pumps_operating_time, "
            "multi_pumps_coil_subidx FROM pumps INNER JOIN multi_pumps USING (pumps_id) "
            "WHERE multi_pumps_coil_subidx = :coilSubidx",
            { { ":coilSubidx", coilSubidx } })
        || !query.next())
        return nullptr;
    const auto pump = readPumpColumns(query);
    if (!pump)
        return nullptr;
    const auto coil = column<int>(query, 4, "multi_pumps", "multi_pumps_coil_subidx");
    if (!coil)
        return nullptr;
    return std::make_unique<MultiPumpRecord>(pump->id, pump->monitorStart, pump->monitorStop, pump->operatingTime,
        *coil);
}

// Finds the twin pump's `pumps` id, which pump heads store as their multi_pumps_id. It does not
// wait for the queue: the writes queued by this class update existing rows and leave the ids
// alone.
std::optional<int> PumpDao::multiPumpId(int coilSubidx) const
{
    QSqlQuery query(m_connection->database());
    if (!runStatement(query, "SELECT pumps_id FROM multi_pumps WHERE multi_pumps_coil_subidx = :coilSubidx ",
            { { ":coilSubidx", coilSubidx } })
        || !query.next())
        return std::nullopt;
    return column<int>(query, 0, "pumps", "pumps_id");
}

// The id returned is the key that the matching `multi_pumps` or `pump_heads` row must carry, so
// this insert comes before either of them.
std::optional<int> PumpDao::insertPump(const QDateTime &monitorStart, const QDateTime &monitorStop,
    qint64 operatingTime) const
{
    QSqlQuery query(m_connection->database());
    if (!runStatement(query,
            "INSERT INTO pumps (pumps_monitor_start, pumps_monitor_stop, pumps_operating_time) "
            "VALUES (julianday(:monitorStart, 'utc'), julianday(:monitorStop, 'utc'), "
            ":operatingTime)",
            { { ":monitorStart", localTimeParameter(monitorStart) },
                { ":monitorStop", localTimeParameter(monitorStop) }, { ":operatingTime", operatingTime } }))
        return std::nullopt;
    return Util::convertQVariantToStdOptional<int>(query.lastInsertId());
}

// The row has no id of its own: it takes over the one from insertPump, and returning that same id
// signals success.
std::optional<int> PumpDao::insertMultiPump(int pumpId, int coilSubidx) const
{
    QSqlQuery query(m_connection->database());
    if (!runStatement(query,
            "INSERT INTO multi_pumps (pumps_id, multi_pumps_coil_subidx) "
            "VALUES (:pumpId, :coilSubidx)",
            { { ":pumpId", pumpId }, { ":coilSubidx", coilSubidx } }))
        return std::nullopt;
    return pumpId;
}

// Takes two different `pumps` ids: pumpId is the head's own row, multiPumpId that of its twin
// pump. Heads with rows 8 and 9 under twin pump 7 are stored as the pairs (8, 7) and (9, 7).
std::optional<int> PumpDao::insertPumpHead(int pumpId, int multiPumpId, int subidx, qint64 startCount) const
{
    QSqlQuery query(m_connection->database());
    if (!runStatement(query,
            "INSERT INTO pump_heads (pumps_id, multi_pumps_id, pump_heads_subidx, "
            "pump_heads_start_count) VALUES (:pumpId, :multiPumpId, :subidx, :startCount)",
            { { ":pumpId", pumpId }, { ":multiPumpId", multiPumpId }, { ":subidx", subidx },
                { ":startCount", startCount } }))
        return std::nullopt;
    return pumpId;
}

// Leaves the monitoring start untouched, as an ordinary store moves just the stop and the
// operating time. A reset has to call updatePumpMonitorStart as well.
bool PumpDao::updatePump(int pumpId, const QDateTime &monitorStop, qint64 operatingTime) const
{
    QSqlQuery query(m_connection->database());
    return runStatement(query,
        "UPDATE pumps SET pumps_monitor_stop = julianday(:monitorStop, 'utc'), "
        "pumps_operating_time = :operatingTime WHERE pumps_id = :pumpId",
        { { ":monitorStop", localTimeParameter(monitorStop) }, { ":operatingTime", operatingTime },
            { ":pumpId", pumpId } });
}

bool PumpDao::updatePump(const PumpRecord &record) const
{
    return updatePump(record.id(), record.monitorStop(), record.operatingTime());
}

// Selects by the head's own `pumps` id, not by the twin pump's, so the other heads of the same
// twin pump keep their counts.
bool PumpDao::updatePumpHeadStartCount(int pumpId, qint64 startCount) const
{
    QSqlQuery query(m_connection->database());
    return runStatement(query, "UPDATE pump_heads SET pump_heads_start_count = :startCount WHERE pumps_id = :pumpId",
        { { ":startCount", startCount }, { ":pumpId", pumpId } });
}

bool PumpDao::updatePumpHeadStartCount(const PumpHeadRecord &record) const
{
    return updatePumpHeadStartCount(record.id(), record.startCount());
}

bool PumpDao::updatePumpMonitorStart(int pumpId, const QDateTime &monitorStart) const
{
    QSqlQuery query(m_connection->database());
    return runStatement(query,
        "UPDATE pumps SET pumps_monitor_start = julianday(:monitorStart, 'utc') "
        "WHERE pumps_id = :pumpId",
        { { ":monitorStart", localTimeParameter(monitorStart) }, { ":pumpId", pumpId } });
}

bool PumpDao::updatePumpMonitorStart(const PumpRecord &record) const
{
    return updatePumpMonitorStart(record.id(), record.monitorStart());
}

std::unique_ptr<PumpHeadRecord> PumpDao::readPumpHeadRecord(int coilSubidx, int subidx) const
{
    m_connection->finishQueuedWrites();
    QSqlQuery query(m_connection->database());
    // The first join uses the head's own pumps_id, so times and operating time are the head's, not
    // the twin pump's. The second goes through multi_pumps_id and serves to filter by coil. As
    // `multi_pumps` has a pumps_id too, the selected one is qualified with its table.
    if (!runStatement(query,
            "SELECT pump_heads.pumps_id, datetime(pumps_monitor_start, 'localtime'), "
            "datetime(pumps_monitor_stop, 'localtime'), pumps_operating_time, multi_pumps_id, "
            "pump_heads_subidx, pump_heads_start_count FROM pumps INNER JOIN pump_heads USING "
            "(pumps_id) INNER JOIN multi_pumps ON multi_pumps.pumps_id = multi_pumps_id WHERE "
            "multi_pumps_coil_subidx = :coilSubidx AND pump_heads_subidx = :subidx",
            { { ":coilSubidx", coilSubidx }, { ":subidx", subidx } })
        || !query.next())
        return nullptr;
    const auto pump = readPumpColumns(query);
    if (!pump)
        return nullptr;
    // Indexes 4 to 6 follow the four columns taken by readPumpColumns; a change to the SELECT list
    // must keep them in step.
    const auto multiPump = column<int>(query, 4, "pump_heads", "multi_pumps_id");
    if (!multiPump)
        return nullptr;
    const auto head = column<int>(query, 5, "pump_heads", "pump_heads_subidx");
    if (!head)
        return nullptr;
    const auto startCount = column<qint64>(query, 6, "pump_heads", "pump_heads_start_count");
    if (!startCount)
        return nullptr;
    return std::make_unique<PumpHeadRecord>(pump->id, pump->monitorStart, pump->monitorStop, pump->operatingTime,
        *multiPump, *head, *startCount);
}

std::unique_ptr<MultiPumpRecord> PumpDao::createMultiPumpRecord(const QDateTime &monitorStart,
    const QDateTime &monitorStop, qint64 operatingTime, int coilSubidx) const
{
    QSqlDatabase database = m_connection->database();
    DatabaseTransaction transaction(database);
    const auto id = insertPump(monitorStart, monitorStop, operatingTime);
    // The checks stop at the first failure, so commit is reached only after both inserts have
    // succeeded, and a record is returned only after the commit.
    if (!id || !insertMultiPump(*id, coilSubidx) || !transaction.commit())
        return nullptr;
    return std::make_unique<MultiPumpRecord>(*id, monitorStart, monitorStop, operatingTime, coilSubidx);
}

std::unique_ptr<MultiPumpRecord> PumpDao::createMultiPumpRecord(int coilSubidx) const
{
    // Start and stop share one clock reading, so a new pump begins with an empty span and no
    // operating time.
    const QDateTime start = now();
    return createMultiPumpRecord(start, start, 0, coilSubidx);
}

std::unique_ptr<MultiPumpRecord> PumpDao::readOrCreateMultiPumpRecord(int coilSubidx) const
{
    auto record = readMultiPumpRecord(coilSubidx);
    // The explicit move is needed: the conditional operator builds a new unique_ptr from the named
    // variable, and a unique_ptr cannot be copied.
    return record ? std::move(record) : createMultiPumpRecord(coilSubidx);
}

// Needs the coil's twin pump in the database, so readOrCreateMultiPumpRecord has to have run for
// that coil. Otherwise multiPumpId finds nothing and the result is null, without a commit.
std::unique_ptr<PumpHeadRecord> PumpDao::createPumpHeadRecord(const QDateTime &monitorStart,
    const QDateTime &monitorStop, qint64 operatingTime, int coilSubidx, int subidx, qint64 startCount) const
{
    QSqlDatabase database = m_connection->database();
    DatabaseTransaction transaction(database);
    const auto id = insertPump(monitorStart, monitorStop, operatingTime);
    if (!id)
        return nullptr;
    const auto twinId = multiPumpId(coilSubidx);
    if (!twinId || !insertPumpHead(*id, *twinId, subidx, startCount) || !transaction.commit())
        return nullptr;
    // The record's id is the head's own `pumps` row; the twin pump's id travels beside it. Later
    // updates of the head go by the first one.
    return std::make_unique<PumpHeadRecord>(*id, monitorStart, monitorStop, operatingTime, *twinId, subidx, startCount);
}

std::unique_ptr<PumpHeadRecord> PumpDao::createPumpHeadRecord(int coilSubidx, int subidx) const
{
    const QDateTime start = now();
    return createPumpHeadRecord(start, start, 0, coilSubidx, subidx, 0);
}

// Creates the head with zero counts when none could be read. It does not create the twin pump, so
// the result can still be null.
std::unique_ptr<PumpHeadRecord> PumpDao::readOrCreatePumpHeadRecord(int coilSubidx, int subidx) const
{
    auto record = readPumpHeadRecord(coilSubidx, subidx);
    return record ? std::move(record) : createPumpHeadRecord(coilSubidx, subidx);
}

// The lambda owns a copy of the record and does not capture this object, so the caller may change
// or delete either before the write runs. The statements use the connection that the queue passes
// in, not m_connection.
void PumpDao::storeMultiPumpRecord(const MultiPumpRecord &record) const
{
    m_connection->writeQueue().enqueue(
        [record](SqliteConnection &connection) { return PumpDao(&connection).updatePump(record); });
}

void PumpDao::storePumpHeadRecord(const PumpHeadRecord &record) const
{
    m_connection->writeQueue().enqueue([record](SqliteConnection &connection) {
        const PumpDao queued(&connection);
        // The `pumps` row is written first; if that fails, the start count is not attempted and
        // the task answers false.
        return queued.updatePump(record) && queued.updatePumpHeadStartCount(record);
    });
}

void PumpDao::resetMultiPumpRecord(MultiPumpRecord &record) const
{
    // Must come before enqueue: the lambda copies the record when it is created, so a later change
    // would queue the old values. The caller sees the reset at once, the table when the queue gets
    // to it.
    startOver(record);
    m_connection->writeQueue().enqueue([record](SqliteConnection &connection) {
        const PumpDao queued(&connection);
        // Two statements are needed because updatePump does not write the monitoring start;
        // without the first, the row would keep its old start beside a cleared operating time.
        return queued.updatePumpMonitorStart(record) && queued.updatePump(record);
    });
}

void PumpDao::resetPumpHeadRecord(PumpHeadRecord &record) const
{
    startOver(record);
    // startOver knows the common pump data only, so the head's count is cleared here, likewise
    // before the copy is taken.
    record.setStartCount(0);
    m_connection->writeQueue().enqueue([record](SqliteConnection &connection) {
        const PumpDao queued(&connection);
        // Covers all that the reset changed: start, then stop and operating time, then the start
        // count. The first failure ends the chain and makes the task answer false.
        return queued.updatePumpMonitorStart(record) && queued.updatePump(record)
            && queued.updatePumpHeadStartCount(record);
    });
}

} // namespace Data::Pump
