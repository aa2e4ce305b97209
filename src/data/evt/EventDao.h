#pragma once

#include "data/evt/EventClass.h"

#include <QDateTime>
#include <QVariant>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace Data {
class SqliteConnection;
}

namespace Data::Evt {

class Event;
class EventManager;

// The event manager's access to the event rows of the event log. Times are stored as UTC Julian
// days and read back in local time with whole seconds. Writes go to the connection's write queue,
// so that no caller waits for the disk: the ids of new events are counted here, on from the
// highest the file has given, and a write that fails is logged by the queue and tried again with
// the next one.
class EventDao
{
public:
    explicit EventDao(SqliteConnection *connection);
    virtual ~EventDao();

    // Hands every stored event, kind by kind, to the manager's adder of its kind. Rows of wrong
    // type are skipped with a warning.
    void loadAllEvents(EventManager &manager) const;

    // The creators return the new event's id. The event row and its detail row are stored in
    // one transaction.
    int createEvent(const EventClass &eventClass, const QDateTime &time) const;
    int createPartialEvent(const EventClass &eventClass, const QDateTime &start) const;
    int createEcFanEvent(const EventClass &eventClass, const QDateTime &start, int fanIndex) const;
    int createLocalAnalogInputEvent(const EventClass &eventClass, const QDateTime &start, int aiIndex) const;
    int createCirculationPumpEvent(const EventClass &eventClass, const QDateTime &start, int coilIndex,
        int pumpIndex) const;
    // An empty coil index is stored as NULL.
    int createMeasureMonitorEvent(const EventClass &eventClass, const QDateTime &start,
        std::optional<int> coilIndex) const;
    int createTxioEvent(const EventClass &eventClass, const QDateTime &start, int txioIndex) const;
    int createUioEvent(const EventClass &eventClass, const QDateTime &start, int txioIndex, int ioIndex) const;
    int createVfdEvent(const EventClass &eventClass, const QDateTime &start, int vfdIndex) const;
    int createVfdRelayedEvent(const EventClass &eventClass, const QDateTime &start, int vfdIndex,
        int relayedValue) const;
    int createCirculationTwinPumpEvent(const EventClass &eventClass, const QDateTime &start, int coilIndex) const;
    int createPadWaterFlowSectionEvent(const EventClass &eventClass, const QDateTime &start, int sectionIndex) const;
    int createExtDeviceMonitorEvent(const EventClass &eventClass, const QDateTime &start, int deviceIndex,
        int deviceType) const;

    void finishEvent(int entryId, const QDateTime &stop) const;
    // Keeps the newest count finished events, in the order of the event list, and deletes the
    // older ones; open events stay.
    void keepNewestFinishedEvents(int count) const;
    void deleteFinishedEvents() const;

private:
    struct Detail
    {
        const char *column;
        const char *bind;
        QVariant value;
    };

    // A detail table of nullptr stores the event row alone.
    int queueEvent(const EventClass &eventClass, const QDateTime &start, bool complete, const char *detailTable,
        std::initializer_list<Detail> details) const;
    void queueStatement(const QString &statement, std::vector<std::pair<QString, QVariant>> values) const;

    void loadBasicEvents(EventManager &manager) const;
    void loadEcFanEvents(EventManager &manager) const;
    void loadLocalAnalogInputEvents(EventManager &manager) const;
    void loadCirculationPumpEvents(EventManager &manager) const;
    void loadMeasureMonitorEvents(EventManager &manager) const;
    void loadTxioEvents(EventManager &manager) const;
    void loadUioEvents(EventManager &manager) const;
    void loadVfdEvents(EventManager &manager) const;
    void loadVfdRelayedEvents(EventManager &manager) const;
    void loadCirculationTwinPumpEvents(EventManager &manager) const;
    void loadPadWaterFlowSectionEvents(EventManager &manager) const;
    void loadExtDeviceMonitorEvents(EventManager &manager) const;

    SqliteConnection *m_connection;
    mutable int m_lastEntryId;
};

} // namespace Data::Evt
