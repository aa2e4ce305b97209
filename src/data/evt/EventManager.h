#pragma once

#include "data/evt/BasicEvent.h"
#include "data/evt/CirculationPumpEvent.h"
#include "data/evt/CirculationTwinPumpEvent.h"
#include "data/evt/EcFanEvent.h"
#include "data/evt/EventDao.h"
#include "data/evt/EventTicket.h"
#include "data/evt/EventTypeStore.h"
#include "data/evt/ExtDeviceMonitorEvent.h"
#include "data/evt/LocalAnalogInputEvent.h"
#include "data/evt/MeasureMonitorEvent.h"
#include "data/evt/PadWaterFlowSectionEvent.h"
#include "data/evt/TxioEvent.h"
#include "data/evt/UioEvent.h"
#include "data/evt/VfdEvent.h"
#include "data/evt/VfdRelayedEvent.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <type_traits>

namespace Data {
class SqliteConnection;
}

namespace Data::Evt {

// Where events come into being and end: keeps the event list and the event log in step, and is
// the list model of the event page (role "event"). Rows are the running lasting events, newest
// first, then the finished and momentary events, newest first; at most 1000 finished events are
// kept, in memory and in the file.
//
// Nothing here throws or waits for the disk: an event log that fails its check is set aside and
// replaced by a copy of its default (for the pass only, in a temporary folder, when it cannot be
// set aside); a sound one that SQLite cannot use in place (a full disk) stays as it is, and the
// pass records into a temporary copy of it. Events are stored by the event log's write queue
// (one that cannot be stored yet is listed all the same and tried again with the next write),
// and an unknown class id records nothing and gives an invalid ticket.
class EventManager : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int EventRole = Qt::UserRole + 1;
    static constexpr int MaxFinishedEvents = 1000;

    // On the unit's event log (the data store's file for it).
    explicit EventManager(QObject *parent = nullptr);
    // On the given event log; its default stands in when it cannot be used.
    EventManager(const QString &eventLogFile, const QString &defaultEventLogFile, QObject *parent = nullptr);
    ~EventManager() override;

    // Records a momentary event of that class now.
    void triggerEvent(EventClass::Id eventClassId);

    // Records an open event of the kind now; the details follow the kind's constructor. The
    // ticket stops it again; it is invalid when the class is unknown.
    template<typename Kind, typename... Details>
    EventTicket startEvent(EventClass::Id eventClassId, Details... details);

    // Finishes the ticket's event now and clears the ticket.
    void stopEvent(EventTicket &ticket);

    // Drops every finished event from the list and from the event log.
    void clearFinishedEvents();

    // Used by the event log's loader, once per stored event. An event that the previous run left
    // open is finished now.
    template<typename Kind, typename... Details>
    void addLoadedEvent(int entryId, EventClass::Id eventClassId, const QDateTime &start, const QDateTime &stop,
        Details... details);

    // Keeps the newest 1000 finished events and deletes the older ones from the event log.
    void trimEvents();

    // The clock that events are stamped with: the system's unless a test sets its own.
    void setWallClock(std::function<QDateTime()> clock) { m_wallClock = std::move(clock); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    using ActiveEvents = std::map<quint32, std::shared_ptr<Event>, std::greater<quint32>>;

    // Whether a file became the pass's event log; if not, whether it is damaged, and why not.
    struct EventLogUse
    {
        bool taken;
        bool damaged;
        QString failure;
    };

    void openEventLog(const QString &eventLogFile);
    // A file that keeps no changes (a temporary copy) takes the tables it lacks without a line.
    EventLogUse tryEventLog(const QString &file, bool keepsChanges = true);
    // The file as SQLite reads it, copied into the pass's temporary folder and tried there.
    EventLogUse tryTemporaryCopy(const QString &file);

    // The class of a new event; warns once per unknown id.
    EventClass *classForNewEvent(EventClass::Id eventClassId);
    template<typename Kind, typename... Details>
    int storeOpenEvent(const EventClass &eventClass, const QDateTime &start, Details... details);
    EventTicket addStartedEvent(const std::shared_ptr<Event> &event);
    void takeLoadedEvent(const std::shared_ptr<Event> &event);
    void skipLoadedEvent(int entryId, EventClass::Id eventClassId);
    Event *eventAt(int row) const;
    // Now, but never before the event's start: a clock set back while it ran ends it at its start.
    QDateTime stopTimeOf(const Event &event);

    // The event log's default: copied from when a working one fails.
    const QString m_defaultFile;
    std::function<QDateTime()> m_wallClock = &QDateTime::currentDateTime;
    bool m_clockBackLogged = false;
    std::unique_ptr<QTemporaryDir> m_fallbackDir; // made only when the event log cannot be used
    std::unique_ptr<SqliteConnection> m_connection;
    std::unique_ptr<EventTypeStore> m_typeStore;
    std::unique_ptr<EventDao> m_dao;
    ActiveEvents m_activeEvents;
    std::deque<std::shared_ptr<Event>> m_finishedEvents;
    quint32 m_ticketCounter = 0;
    std::set<int> m_reportedUnknownClasses;
};

template<typename Kind, typename... Details>
EventTicket EventManager::startEvent(EventClass::Id eventClassId, Details... details)
{
    EventClass *eventClass = classForNewEvent(eventClassId);
    if (!eventClass)
        return EventTicket();
    const QDateTime now = m_wallClock();
    const int entryId = storeOpenEvent<Kind>(*eventClass, now, details...);
    return addStartedEvent(std::make_shared<Kind>(entryId, eventClass, now, QDateTime(), details...));
}

template<typename Kind, typename... Details>
int EventManager::storeOpenEvent(const EventClass &eventClass, const QDateTime &start, Details... details)
{
    const EventDao &dao = *m_dao;
    if constexpr (std::is_same_v<Kind, BasicEvent>)
        return dao.createPartialEvent(eventClass, start, details...);
    else if constexpr (std::is_same_v<Kind, EcFanEvent>)
        return dao.createEcFanEvent(eventClass, start, details...);
    else if constexpr (std::is_same_v<Kind, LocalAnalogInputEvent>)
        return dao.createLocalAnalogInputEvent(eventClass, start, details...);
    else if constexpr (std::is_same_v<Kind, CirculationPumpEvent>)
        return dao.createCirculationPumpEvent(eventClass, start, details...);
    else if constexpr (std::is_same_v<Kind, MeasureMonitorEvent>)
        return dao.createMeasureMonitorEvent(eventClass, start, details...);
    else if constexpr (std::is_same_v<Kind, TxioEvent>)
        return dao.createTxioEvent(eventClass, start, details...);
    else if constexpr (std::is_same_v<Kind, UioEvent>)
        return dao.createUioEvent(eventClass, start, details...);
    else if constexpr (std::is_same_v<Kind, VfdEvent>)
        return dao.createVfdEvent(eventClass, start, details...);
    else if constexpr (std::is_same_v<Kind, VfdRelayedEvent>)
        return dao.createVfdRelayedEvent(eventClass, start, details...);
    else if constexpr (std::is_same_v<Kind, CirculationTwinPumpEvent>)
        return dao.createCirculationTwinPumpEvent(eventClass, start, details...);
    else if constexpr (std::is_same_v<Kind, PadWaterFlowSectionEvent>)
        return dao.createPadWaterFlowSectionEvent(eventClass, start, details...);
    else {
        static_assert(std::is_same_v<Kind, ExtDeviceMonitorEvent>, "not an event kind");
        return dao.createExtDeviceMonitorEvent(eventClass, start, details...);
    }
}

template<typename Kind, typename... Details>
void EventManager::addLoadedEvent(int entryId, EventClass::Id eventClassId, const QDateTime &start,
    const QDateTime &stop, Details... details)
{
    EventClass *eventClass = m_typeStore ? m_typeStore->findClass(eventClassId) : nullptr;
    if (!eventClass) {
        skipLoadedEvent(entryId, eventClassId);
        return;
    }
    takeLoadedEvent(std::make_shared<Kind>(entryId, eventClass, start, stop, details...));
}

} // namespace Data::Evt
