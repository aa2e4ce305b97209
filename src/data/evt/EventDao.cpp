/*
 * Stores events in the SQLite event log and rebuilds them from it. For loading, selectKind runs
 * one joined query per kind, readStoredEvent takes the shared columns, and the manager gets the
 * event with its details. For storing, queueEvent counts up an id in memory, returns it at once
 * and leaves the inserts to the connection's write queue; updates and deletions go the same way
 * through queueStatement. The constructor sets the counter from lastEntryId. A NULL stop marks an
 * open event throughout.
 */
#include "data/evt/EventDao.h"

#include "data/SqlCheck.h"
#include "data/SqlLocalTime.h"
#include "data/SqliteConnection.h"
#include "data/SqliteWriteQueue.h"
#include "data/evt/EventManager.h"
#include "util/Logging.h"
#include "util/SqlReader.h"

#include <QSqlQuery>

#include <array>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace Data::Evt {

namespace {

// A stored time in local time with its milliseconds, so that events stopped within one second
// keep their order.
QString localTimeColumn(const char *column)
{
    // %f is seconds with three decimals: 10:00:05.250 UTC reads as 12:00:05.250 in a zone two
    // hours ahead. strftime returns NULL for a NULL column, so an open event stays recognisable.
    return QStringLiteral("strftime('%Y-%m-%dT%H:%M:%f', %1, 'localtime')").arg(QLatin1String(column));
}

// The columns shared by the kinds, in the order selectKind puts them first. An invalid stop means
// that the event is still open.
struct StoredEvent
{
    int entryId;
    EventClass::Id classId;
    QDateTime start;
    QDateTime stop;
};

// Returns the executed query, placed before its first row. Columns 0 to 3 are id, class, start and
// stop; the detail columns follow from 4 on, in the order given. Table and column names cannot be
// bound in SQL and go into the text as they are, so callers must pass fixed names.
QSqlQuery selectKind(const QSqlDatabase &database, const char *category, const char *detailTable,
    const char *const *columns, std::size_t columnCount)
{
    QString statement = QStringLiteral("SELECT event_objects_id, event_classes_id, %1, %2")
                            .arg(localTimeColumn("event_objects_start"), localTimeColumn("event_objects_stop"));
    for (std::size_t i = 0; i < columnCount; ++i)
        statement += QStringLiteral(", ") + QLatin1String(columns[i]);
    statement += QStringLiteral(" FROM event_objects");
    // The inner join leaves out an event without a detail row. For EC fans it reads INNER JOIN
    // ec_fan_event_objects USING (event_objects_id).
    if (detailTable)
        statement += QStringLiteral(" INNER JOIN %1 USING (event_objects_id)").arg(QLatin1String(detailTable));
    // An event row does not name its kind; the category of its class decides which loader finds
    // it.
    statement += QStringLiteral(" INNER JOIN event_classes USING (event_classes_id) INNER JOIN event_categories "
                                "USING (event_categories_id) WHERE event_categories_name = '%1'")
                     .arg(QLatin1String(category));
    QSqlQuery query(database);
    checkQuery(query, query.prepare(statement));
    checkQuery(query, query.exec());
    return query;
}

// Reads the current row, so next() must have succeeded. An id, class or start that cannot be read
// gives nullopt, and the caller skips the row.
std::optional<StoredEvent> readStoredEvent(const QSqlQuery &query)
{
    const QString table = QStringLiteral("event_objects");
    const auto entryId = Util::SqlReader<int>::fromQuery(query.value(0), table, QStringLiteral("event_objects_id"));
    if (!entryId)
        return std::nullopt;
    const auto classId
        = Util::SqlReader<EventClass::Id>::fromQuery(query.value(1), table, QStringLiteral("event_classes_id"));
    if (!classId)
        return std::nullopt;
    const auto start
        = Util::SqlReader<QDateTime>::fromQuery(query.value(2), table, QStringLiteral("event_objects_start"));
    if (!start)
        return std::nullopt;
    // NULL gives an invalid time: the event is open.
    return StoredEvent { *entryId, *classId, *start, query.value(3).toDateTime() };
}

// Loads the events of one kind whose details are all integers.
template<typename Kind, std::size_t N>
void loadKind(const QSqlDatabase &database, EventManager &manager, const char *category, const char *detailTable,
    const std::array<const char *, N> &columns)
{
    QSqlQuery query = selectKind(database, category, detailTable, columns.data(), N);
    while (query.next()) {
        const auto stored = readStoredEvent(query);
        if (!stored)
            continue;
        std::array<int, N> details {};
        bool complete = true;
        // With N = 0 there are no columns and detailTable is null, so this part is left out at
        // compile time.
        if constexpr (N > 0) {
            for (std::size_t i = 0; i < N && complete; ++i) {
                const auto value = Util::SqlReader<int>::fromQuery(query.value(int(4 + i)), QLatin1String(detailTable),
                    QLatin1String(columns[i]));
                complete = value.has_value();
                details[i] = value.value_or(0);
            }
        }
        if (!complete)
            continue;
        // Spreads the array into separate arguments: details {2, 1} become
        // addLoadedEvent<Kind>(id, class, start, stop, 2, 1). They are all int, so the order of
        // the columns alone decides which detail is which.
        std::apply(
            [&](auto... values) {
                manager.addLoadedEvent<Kind>(stored->entryId, stored->classId, stored->start, stored->stop, values...);
            },
            details);
    }
}

// The highest id the event log has given, also to rows deleted since: AUTOINCREMENT never gives
// an id twice, and neither do the ids counted on from it here.
int lastEntryId(const QSqlDatabase &database)
{
    QSqlQuery query(database);
    // With a seq of 120 and a highest remaining row of 95 the result is 120, and the next event
    // gets 121. An empty log gives 0, so the first id is 1 and 0 stays free for an event that is
    // not stored.
    const bool read = query.exec(QStringLiteral(
                          "SELECT max(ifnull((SELECT seq FROM sqlite_sequence WHERE name = 'event_objects'), 0), "
                          "ifnull((SELECT max(event_objects_id) FROM event_objects), 0))"))
        && query.next();
    checkQuery(query, read);
    // Counting on from a wrong number could give out ids already in the file, so the constructor
    // that calls this fails instead.
    if (!read)
        throw std::runtime_error("The event ids could not be read");
    return query.value(0).toInt();
}

// Runs one statement with its named values on a queued write's connection.
bool runStatement(SqliteConnection &connection, const QString &statement,
    const std::vector<std::pair<QString, QVariant>> &values)
{
    QSqlQuery query(connection.database());
    bool ok = query.prepare(statement);
    if (ok) {
        // Bound by name, so the order of the pairs is free, and a name used twice in the statement
        // gets its value in both places.
        for (const auto &[name, value] : values)
            query.bindValue(name, value);
        ok = query.exec();
    }
    checkQuery(query, ok);
    return ok;
}

} // namespace

// The highest id is read once and then counted in memory, so two of these objects creating events
// in one log would give out the same ids. The connection must not be null and must outlive this
// object.
EventDao::EventDao(SqliteConnection *connection)
    : m_connection(connection)
    , m_lastEntryId(lastEntryId(connection->database(true)))
{
}

EventDao::~EventDao() = default;

// The kinds come one after the other and selectKind sets no ORDER BY, so the order of arrival says
// nothing about time.
void EventDao::loadAllEvents(EventManager &manager) const
{
    loadBasicEvents(manager);
    loadEcFanEvents(manager);
    loadLocalAnalogInputEvents(manager);
    loadCirculationPumpEvents(manager);
    loadMeasureMonitorEvents(manager);
    loadTxioEvents(manager);
    loadUioEvents(manager);
    loadVfdEvents(manager);
    loadVfdRelayedEvents(manager);
    loadCirculationTwinPumpEvents(manager);
    loadPadWaterFlowSectionEvents(manager);
    loadExtDeviceMonitorEvents(manager);
}

int EventDao::queueEvent(const EventClass &eventClass, const QDateTime &start, bool complete, const char *detailTable,
    std::initializer_list<Detail> details) const
{
    // Counted before the write is queued: after 41 the caller gets 42 at once, while the row may
    // not be in the file yet. The queued values contain the id, so a repeated write uses the same
    // one.
    const int entryId = ++m_lastEntryId;
    // A complete event takes its stop from the same parameter as its start; otherwise the stop is
    // NULL and the event is open. 'utc' takes the parameter as local time, the reverse of
    // 'localtime' in localTimeColumn.
    const QString eventRow
        = QStringLiteral("INSERT INTO event_objects (event_objects_id, event_classes_id, event_objects_start, "
                         "event_objects_stop) VALUES (:id, :classes_id, julianday(:objects_start, 'utc'), %1)")
              .arg(complete ? QStringLiteral("julianday(:objects_start, 'utc')") : QStringLiteral("NULL"));
    const std::vector<std::pair<QString, QVariant>> eventValues { { QStringLiteral(":id"), entryId },
        { QStringLiteral(":classes_id"), static_cast<int>(eventClass.entryId()) },
        { QStringLiteral(":objects_start"), localTimeParameter(start) } };

    QString detailRow;
    std::vector<std::pair<QString, QVariant>> detailValues { { QStringLiteral(":id"), entryId } };
    if (detailTable) {
        // For an EC fan this gives INSERT INTO ec_fan_event_objects (event_objects_id,
        // ec_fan_event_objects_fan_index) VALUES (:id, :fan_index). The shared id ties the detail
        // row to its event row.
        QString columns = QStringLiteral("event_objects_id");
        QString binds = QStringLiteral(":id");
        for (const Detail &detail : details) {
            columns += QStringLiteral(", ") + QLatin1String(detail.column);
            binds += QStringLiteral(", ") + QLatin1String(detail.bind);
            detailValues.emplace_back(QLatin1String(detail.bind), detail.value);
        }
        detailRow = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(QLatin1String(detailTable), columns, binds);
    }
    // One batch holds both rows: an event row without its details would be found by no loader.
    m_connection->writeQueue().enqueue([=](SqliteConnection &connection) {
        // A failed event row ends the batch before the detail row, and the false result reports it
        // to the queue. The lambda holds copies of the texts and values, as it may run after
        // queueEvent has returned.
        return runStatement(connection, eventRow, eventValues)
            && (detailRow.isEmpty() || runStatement(connection, detailRow, detailValues));
    });
    return entryId;
}

// For a momentary event: true makes the stop equal to the start, so no finishEvent has to follow.
int EventDao::createEvent(const EventClass &eventClass, const QDateTime &time) const
{
    return queueEvent(eventClass, time, true, nullptr, {});
}

int EventDao::createPartialEvent(const EventClass &eventClass, const QDateTime &start) const
{
    return queueEvent(eventClass, start, false, nullptr, {});
}

int EventDao::createEcFanEvent(const EventClass &eventClass, const QDateTime &start, int fanIndex) const
{
    return queueEvent(eventClass, start, false, "ec_fan_event_objects",
        { { "ec_fan_event_objects_fan_index", ":fan_index", fanIndex } });
}

int EventDao::createLocalAnalogInputEvent(const EventClass &eventClass, const QDateTime &start, int aiIndex) const
{
    return queueEvent(eventClass, start, false, "local_analog_input_event_objects",
        { { "local_analog_input_event_objects_ai_index", ":ai_index", aiIndex } });
}

int EventDao::createCirculationPumpEvent(const EventClass &eventClass, const QDateTime &start, int coilIndex,
    int pumpIndex) const
{
    return queueEvent(eventClass, start, false, "circulation_pump_event_objects",
        { { "circulation_pump_event_objects_coil_index", ":coil_index", coilIndex },
            { "circulation_pump_event_objects_pump_index", ":pump_index", pumpIndex } });
}

int EventDao::createMeasureMonitorEvent(const EventClass &eventClass, const QDateTime &start,
    std::optional<int> coilIndex) const
{
    // A typed null variant is bound as NULL. Coil 0 is a value of its own and is stored as 0.
    const QVariant coil = coilIndex ? QVariant(*coilIndex) : QVariant(QVariant::Int);
    return queueEvent(eventClass, start, false, "measure_monitor_event_objects",
        { { "measure_monitor_event_objects_coil_index", ":coil_index", coil } });
}

int EventDao::createTxioEvent(const EventClass &eventClass, const QDateTime &start, int txioIndex) const
{
    return queueEvent(eventClass, start, false, "txio_event_objects",
        { { "txio_event_objects_txio_index", ":txio_index", txioIndex } });
}

// The first column has the prefix of the txio table but belongs to the detail table named here;
// loadUioEvents reads it by the same name.
int EventDao::createUioEvent(const EventClass &eventClass, const QDateTime &start, int txioIndex, int ioIndex) const
{
    return queueEvent(eventClass, start, false, "universal_input_output_event_objects",
        { { "txio_event_objects_txio_index", ":txio_index", txioIndex },
            { "universal_input_output_event_objects_io_index", ":io_index", ioIndex } });
}

int EventDao::createVfdEvent(const EventClass &eventClass, const QDateTime &start, int vfdIndex) const
{
    return queueEvent(eventClass, start, false, "vfd_event_objects",
        { { "vfd_event_objects_vfd_index", ":vfd_index", vfdIndex } });
}

int EventDao::createVfdRelayedEvent(const EventClass &eventClass, const QDateTime &start, int vfdIndex,
    int relayedValue) const
{
    return queueEvent(eventClass, start, false, "vfd_relayed_event_objects",
        { { "vfd_relayed_event_objects_vfd_index", ":vfd_index", vfdIndex },
            { "vfd_relayed_event_objects_relayed_value", ":relayed_value", relayedValue } });
}

int EventDao::createCirculationTwinPumpEvent(const EventClass &eventClass, const QDateTime &start, int coilIndex) const
{
    return queueEvent(eventClass, start, false, "circulation_twin_pump_event_objects",
        { { "circulation_twin_pump_event_objects_coil_index", ":coil_index", coilIndex } });
}

int EventDao::createPadWaterFlowSectionEvent(const EventClass &eventClass, const QDateTime &start,
    int sectionIndex) const
{
    return queueEvent(eventClass, start, false, "pad_water_flow_section_event_objects",
        { { "pad_water_flow_section_event_objects_section_index", ":section_index", sectionIndex } });
}

int EventDao::createExtDeviceMonitorEvent(const EventClass &eventClass, const QDateTime &start, int deviceIndex,
    int deviceType) const
{
    return queueEvent(eventClass, start, false, "ext_device_monitor_event_objects",
        { { "ext_device_monitor_event_objects_device_index", ":device_index", deviceIndex },
            { "ext_device_monitor_event_objects_device_type", ":device_type", deviceType } });
}

// Must be called after the creator that returned entryId: an update whose id matches no row
// changes nothing and still counts as success. A stop already stored is overwritten.
void EventDao::finishEvent(int entryId, const QDateTime &stop) const
{
    queueStatement(QStringLiteral("UPDATE event_objects SET event_objects_stop = "
                                  "julianday(:objects_stop, 'utc') WHERE event_objects_id = :id"),
        { { QStringLiteral(":id"), entryId }, { QStringLiteral(":objects_stop"), localTimeParameter(stop) } });
}

void EventDao::queueStatement(const QString &statement, std::vector<std::pair<QString, QVariant>> values) const
{
    m_connection->writeQueue().enqueue([statement, values = std::move(values)](SqliteConnection &connection) {
        return runStatement(connection, statement, values);
    });
}

// With a count of 2 and stops at 10:00, 10:05 and 10:10, the inner SELECT lists the last two and
// the event of 10:00 is deleted. The outer IS NOT NULL is needed because open events are not in
// that list either. A count of 0 deletes every finished event; a negative LIMIT means no limit in
// SQLite, so nothing is deleted.
void EventDao::keepNewestFinishedEvents(int count) const
{
    // The order of the event list: stop, then start, then entry id, newest first.
    queueStatement(QStringLiteral(
                       "DELETE FROM event_objects WHERE event_objects_stop IS NOT NULL AND event_objects_id NOT IN "
                       "(SELECT event_objects_id FROM event_objects WHERE event_objects_stop IS NOT NULL ORDER BY "
                       "event_objects_stop DESC, event_objects_start DESC, event_objects_id DESC LIMIT %1)")
                       .arg(count),
        {});
}

void EventDao::deleteFinishedEvents() const
{
    queueStatement(QStringLiteral("DELETE FROM event_objects WHERE event_objects_stop IS NOT NULL"), {});
}

// Without a detail table the query has no detail join, and the manager gets just id, class, start
// and stop.
void EventDao::loadBasicEvents(EventManager &manager) const
{
    loadKind<BasicEvent, 0>(m_connection->database(true), manager, "BasicEvent", nullptr, {});
}

void EventDao::loadEcFanEvents(EventManager &manager) const
{
    loadKind<EcFanEvent, 1>(m_connection->database(true), manager, "EcFanEvent", "ec_fan_event_objects",
        { "ec_fan_event_objects_fan_index" });
}

void EventDao::loadLocalAnalogInputEvents(EventManager &manager) const
{
    loadKind<LocalAnalogInputEvent, 1>(m_connection->database(true), manager, "LocalAnalogInputEvent",
        "local_analog_input_event_objects", { "local_analog_input_event_objects_ai_index" });
}

void EventDao::loadCirculationPumpEvents(EventManager &manager) const
{
    loadKind<CirculationPumpEvent, 2>(m_connection->database(true), manager, "CirculationPumpEvent",
        "circulation_pump_event_objects",
        { "circulation_pump_event_objects_coil_index", "circulation_pump_event_objects_pump_index" });
}

// Has its own loop because loadKind would skip a row whose detail is NULL.
void EventDao::loadMeasureMonitorEvents(EventManager &manager) const
{
    static const char *const column = "measure_monitor_event_objects_coil_index";
    QSqlQuery query
        = selectKind(m_connection->database(true), "MeasureMonitorEvent", "measure_monitor_event_objects", &column, 1);
    while (query.next()) {
        const auto stored = readStoredEvent(query);
        if (!stored)
            continue;
        // The coil is optional: NULL, or a value of wrong type, loads the event without coil.
        const auto coil = Util::SqlReader<std::optional<int>>::fromQuery(query.value(4),
            QStringLiteral("measure_monitor_event_objects"), QLatin1String(column));
        manager.addLoadedEvent<MeasureMonitorEvent>(stored->entryId, stored->classId, stored->start, stored->stop,
            coil.value_or(std::nullopt));
    }
}

void EventDao::loadTxioEvents(EventManager &manager) const
{
    loadKind<TxioEvent, 1>(m_connection->database(true), manager, "TxioEvent", "txio_event_objects",
        { "txio_event_objects_txio_index" });
}

// The category name in the log differs from the class name UioEvent; it is the text compared with
// event_categories_name.
void EventDao::loadUioEvents(EventManager &manager) const
{
    loadKind<UioEvent, 2>(m_connection->database(true), manager, "UniversalInputOutputEvent",
        "universal_input_output_event_objects",
        { "txio_event_objects_txio_index", "universal_input_output_event_objects_io_index" });
}

void EventDao::loadVfdEvents(EventManager &manager) const
{
    loadKind<VfdEvent, 1>(m_connection->database(true), manager, "VfdEvent", "vfd_event_objects",
        { "vfd_event_objects_vfd_index" });
}

// Index first, then relayed value: loadKind hands them on in this order, and swapped columns would
// still compile.
void EventDao::loadVfdRelayedEvents(EventManager &manager) const
{
    loadKind<VfdRelayedEvent, 2>(m_connection->database(true), manager, "VfdRelayedEvent", "vfd_relayed_event_objects",
        { "vfd_relayed_event_objects_vfd_index", "vfd_relayed_event_objects_relayed_value" });
}

void EventDao::loadCirculationTwinPumpEvents(EventManager &manager) const
{
    loadKind<CirculationTwinPumpEvent, 1>(m_connection->database(true), manager, "CirculationTwinPumpEvent",
        "circulation_twin_pump_event_objects", { "circulation_twin_pump_event_objects_coil_index" });
}

void EventDao::loadPadWaterFlowSectionEvents(EventManager &manager) const
{
    loadKind<PadWaterFlowSectionEvent, 1>(m_connection->database(true), manager, "PadWaterFlowSectionEvent",
        "pad_water_flow_section_event_objects", { "pad_water_flow_section_event_objects_section_index" });
}

void EventDao::loadExtDeviceMonitorEvents(EventManager &manager) const
{
    loadKind<ExtDeviceMonitorEvent, 2>(m_connection->database(true), manager, "ExtDeviceMonitorEvent",
        "ext_device_monitor_event_objects",
        { "ext_device_monitor_event_objects_device_index", "ext_device_monitor_event_objects_device_type" });
}

} // namespace Data::Evt
