/*
 * Opens an event log, loads its stored events and then keeps the list model and the log in step as
 * events start, stop and are removed. Opening falls back in stages: the file itself, a temporary
 * copy of it or a fresh file from the default, and at last a temporary copy of the default.
 * Running events sit in a map keyed by ticket number and finished ones in a deque; the model's
 * rows are the map followed by the deque. Changes to the rows after loading are bracketed by the
 * model's begin and end calls, whose row numbers must be worked out before the containers change.
 */
#include "data/evt/EventManager.h"

#include "data/DataStore.h"
#include "data/SqliteConnection.h"
#include "util/Logging.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <iterator>

namespace Data::Evt {

EventManager::EventManager(QObject *parent)
    : EventManager(DataStore::databaseFile(EventLog), DataStore::defaultDatabaseFile(EventLog), parent)
{
}

EventManager::EventManager(const QString &eventLogFile, const QString &defaultEventLogFile, QObject *parent)
    : QAbstractListModel(parent)
    , m_defaultFile(defaultEventLogFile)
{
    // Must come before loading: addLoadedEvent() looks classes up in m_typeStore and
    // takeLoadedEvent() writes through m_dao, both of which are set here.
    openEventLog(eventLogFile);
    if (m_dao)
        m_dao->loadAllEvents(*this);
    // takeLoadedEvent() puts each event at the front in the order of loading; the rows and
    // trimEvents() rely on the newest being first.
    std::sort(m_finishedEvents.begin(), m_finishedEvents.end(),
        [](const std::shared_ptr<Event> &x, const std::shared_ptr<Event> &y) { return *x > *y; });
    trimEvents();
}

EventManager::~EventManager() = default;

// Only a damaged file is set aside; a sound one that SQLite cannot use in place (a full disk, a
// read-only medium) stays as it is for the next start, and the pass records into a copy of it.
void EventManager::openEventLog(const QString &eventLogFile)
{
    // There are three outcomes: taken ends the search, damaged allows the file to be replaced, and
    // neither of them means the file must stay where it is.
    EventLogUse use = tryEventLog(eventLogFile);
    if (use.taken)
        return;
    if (!use.damaged) {
        const EventLogUse copy = tryTemporaryCopy(eventLogFile);
        if (copy.taken) {
            qCWarning(logCategoryDataEvent).noquote()
                << "Event log" << eventLogFile << "cannot be used in place:" << use.failure
                << "- this pass runs on a temporary copy of it, and its events will not persist";
            return;
        }
        // The copy's verdict replaces the first one. If the copy proves damaged, so is the file it
        // came from, which is then set aside below.
        use.damaged = copy.damaged;
    }
    // A damaged file is kept for service under another name; a new copy of the default records.
    if (use.damaged
        && DataStore::setAsideDamagedFile(eventLogFile, m_defaultFile, EventLog,
            QStringLiteral("Event log could not be used:"))
        && tryEventLog(eventLogFile).taken)
        return;
    // Reached with damaged unset only when the file could be used neither in place nor as a copy.
    if (!use.damaged)
        qCWarning(logCategoryDataEvent).noquote()
            << "Event log" << eventLogFile << "cannot be read:" << use.failure
            << "- this pass runs on a temporary copy of its default, and its events will not persist";
    // A default that fails its check is a missing one.
    if (DataStore::defaultFailure(m_defaultFile, EventLog).isEmpty() && tryTemporaryCopy(m_defaultFile).taken)
        return;
    // m_typeStore and m_dao stay null from here on. classForNewEvent() then finds no class, so new
    // events end there and never reach the null m_dao.
    qCWarning(logCategoryDataEvent) << "Default event log could not be used either:" << m_defaultFile
                                    << "- events are not recorded";
}

EventManager::EventLogUse EventManager::tryTemporaryCopy(const QString &file)
{
    // Made once and used again if the default has to be copied after the event log. The folder is
    // declared before the connection and so destroyed after it, which means the database is closed
    // before its file is removed.
    if (!m_fallbackDir)
        m_fallbackDir = std::make_unique<QTemporaryDir>();
    const QString copy = m_fallbackDir->filePath(QStringLiteral("event-log.sqlite3"));
    // The log has to be written to, so the owner's write permission is added in case the copy came
    // out read-only. A failure here is not reported as damage, since it tells nothing about the
    // source file.
    if (!m_fallbackDir->isValid() || !DataStore::copyDatabaseFile(file, copy)
        || !QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::WriteOwner))
        return { false, false, QStringLiteral("no temporary copy can be made") };
    return tryEventLog(copy, false);
}

// Tries one file from the cheapest test to the deepest and changes the members only on full
// success, so the next candidate starts from a clean state. A missing file counts as damaged,
// which lets openEventLog() put a copy of the default in its place.
EventManager::EventLogUse EventManager::tryEventLog(const QString &file, bool keepsChanges)
{
    if (const QString failure = DataStore::notFileOfItsOwn(file, m_defaultFile); !failure.isEmpty()) {
        qCWarning(logCategoryDataEvent).noquote() << "Event log" << file << "failed its check:" << failure;
        return { false, true, failure };
    }
    DataStore::setAsideNonFileCompanions(file);
    // SQLite would create a missing file: an empty event log in place of the lost one.
    if (!QFileInfo::exists(file))
        return { false, true, QString() };
    std::unique_ptr<SqliteConnection> connection;
    try {
        connection = std::make_unique<SqliteConnection>(file);
    } catch (const std::exception &error) {
        // A connection that cannot be made is not held against the file: damaged stays false and
        // the file is not set aside.
        return { false, false, QString::fromLatin1(error.what()) };
    }
    connection->setKeepsChanges(keepsChanges);
    // What SQLite cannot read now says nothing of the file.
    const auto refused = [&connection](const QString &fault) -> EventLogUse {
        const QString failure = connection->readFailure();
        // With a read failure the result is not damaged and carries that failure; without one the
        // fault is the file's own and the result is damaged.
        return { false, failure.isEmpty(), failure.isEmpty() ? fault : failure };
    };
    if (const QString damage = DataStore::checkFailure(*connection, EventLog); !damage.isEmpty()) {
        qCWarning(logCategoryDataEvent).noquote() << "Event log" << file << "failed its check:" << damage;
        return { false, true, damage };
    }
    // An older event log would fail to store the events of a kind whose table its default has gained.
    if (const QString failure = DataStore::takeMissingTables(*connection, m_defaultFile, EventLog); !failure.isEmpty())
        return { false, false, failure };
    try {
        auto typeStore = std::make_unique<EventTypeStore>(connection.get());
        // Without classes no event could be recorded, so such a log is refused even though it
        // opened and passed its check.
        if (typeStore->eventClasses().empty()) {
            const EventLogUse use = refused(QStringLiteral("it holds no event classes"));
            if (use.damaged)
                qCWarning(logCategoryDataEvent) << "Event log holds no event classes:" << file;
            return use;
        }
        // Only now: switching rewrites the file's header, and a damaged file is set aside unchanged.
        if (!connection->setJournal(SqliteConnection::Journal::WriteAheadLog)) {
            // A refused switch alone is tolerated and the log is used with the journal it has;
            // only a read failure rejects it.
            if (const QString failure = connection->readFailure(); !failure.isEmpty())
                return { false, false, failure };
        }
        // The last step that can throw. The moves after it cannot, so the three members are set
        // together or not at all, and moving the unique_ptr leaves the connection at the address
        // given to the DAO.
        m_dao = std::make_unique<EventDao>(connection.get());
        m_typeStore = std::move(typeStore);
        m_connection = std::move(connection);
        return { true, false, QString() };
    } catch (const std::exception &error) {
        const EventLogUse use = refused(QString::fromLatin1(error.what()));
        if (use.damaged)
            qCWarning(logCategoryDataEvent) << "Event log" << file << "failed:" << error.what();
        return use;
    }
}

// A non-null result also proves that m_dao is set, because tryEventLog() sets both together.
// Callers use m_dao untested on that ground.
EventClass *EventManager::classForNewEvent(EventClass::Id eventClassId)
{
    EventClass *eventClass = m_typeStore ? m_typeStore->findClass(eventClassId) : nullptr;
    // insert().second is true only for an id not yet in the set, which limits the warning to the
    // first use of each unknown id.
    if (!eventClass && m_reportedUnknownClasses.insert(eventClassId).second)
        qCWarning(logCategoryDataEvent) << "Event class" << static_cast<int>(eventClassId)
                                        << "is unknown to the event log; its events are not recorded";
    return eventClass;
}

void EventManager::triggerEvent(EventClass::Id eventClassId)
{
    EventClass *eventClass = classForNewEvent(eventClassId);
    if (!eventClass)
        return;
    const QDateTime now = m_wallClock();
    const int entryId = m_dao->createEvent(*eventClass, now);
    // A momentary event goes straight to the head of the finished part: with 3 running events it
    // becomes row 3.
    const int row = static_cast<int>(m_activeEvents.size());
    beginInsertRows(QModelIndex(), row, row);
    auto event = std::make_shared<BasicEvent>(entryId, eventClass, now);
    m_finishedEvents.push_front(event);
    endInsertRows();
    qCInfo(logCategoryDataEvent) << "Event triggered:" << *event;
    trimEvents();
}

// Lists an event that startEvent() has already stored. The ticket number is the map key, and the
// map sorts larger numbers first.
EventTicket EventManager::addStartedEvent(const std::shared_ptr<Event> &event)
{
    const quint32 ticketId = m_ticketCounter;
    const auto present = m_activeEvents.find(ticketId);
    if (present != m_activeEvents.end()) {
        qCWarning(logCategoryDataEvent) << "Trying to start event with ticket" << ticketId
                                        << "that is already active:" << *present->second;
        return EventTicket(ticketId);
    }
    // Newest first; only after the counter wrapped around does a new ticket sort further down.
    const auto position = m_activeEvents.lower_bound(ticketId);
    // With tickets 7 and 5 running, ticket 8 lands at row 0. After the wrap, ticket 0 beside a
    // running 4294967295 lands at row 1.
    const int row = static_cast<int>(std::distance(m_activeEvents.begin(), position));
    beginInsertRows(QModelIndex(), row, row);
    m_activeEvents.emplace_hint(position, ticketId, event);
    endInsertRows();
    // Advanced only once the number is in use; as an unsigned value it wraps to 0 after its
    // maximum.
    ++m_ticketCounter;
    qCInfo(logCategoryDataEvent) << "Event with ticket" << ticketId << "started:" << *event;
    return EventTicket(ticketId);
}

// Moves the event from the running to the finished part first, then stamps its end, stores it and
// announces the changed row. An unknown ticket is cleared and changes nothing else.
void EventManager::stopEvent(EventTicket &ticket)
{
    const auto found = m_activeEvents.find(ticket.id());
    if (found == m_activeEvents.end()) {
        qCWarning(logCategoryDataEvent) << "Trying to stop event with invalid ticket" << ticket.id();
        ticket.clear();
        return;
    }
    const int activeCount = static_cast<int>(m_activeEvents.size());
    // With 3 running events, stopping row 0 moves it to before row 3, and it ends up as row 2.
    // Stopping row 2 leaves it at row 2, and Qt refuses a move to the place directly behind the
    // row itself.
    const int row = static_cast<int>(std::distance(m_activeEvents.begin(), found));
    // The last active row and the first finished row are the same row: no move for it.
    const bool moves = activeCount - row > 1;
    if (moves)
        beginMoveRows(QModelIndex(), row, row, QModelIndex(), activeCount);
    // A shared_ptr of its own, because erasing the map entry invalidates found while the event is
    // still needed below.
    const std::shared_ptr<Event> event = found->second;
    m_finishedEvents.push_front(event);
    m_activeEvents.erase(found);
    if (moves)
        endMoveRows();

    event->setStop(stopTimeOf(*event));
    m_dao->finishEvent(event->entryId(), event->stop());
    // The map has already shrunk by one, so its size is now the row of the first finished event,
    // the one just stopped.
    const QModelIndex changed = index(static_cast<int>(m_activeEvents.size()));
    emit dataChanged(changed, changed, {});
    qCInfo(logCategoryDataEvent) << "Event with ticket" << ticket.id() << "stopped:" << *event;
    trimEvents();
    ticket.clear();
}

void EventManager::clearFinishedEvents()
{
    // beginRemoveRows() needs at least one row; an empty list would give a last row before the
    // first.
    if (m_finishedEvents.empty())
        return;
    const int first = static_cast<int>(m_activeEvents.size());
    // Finished rows follow the running ones: with 2 running and 5 finished, rows 2 to 6 go.
    beginRemoveRows(QModelIndex(), first, first + static_cast<int>(m_finishedEvents.size()) - 1);
    m_finishedEvents.clear();
    endRemoveRows();
    if (m_dao)
        m_dao->deleteFinishedEvents();
}

// Runs while the constructor loads, so it sends no row signals and leaves the order to the sort
// that follows. An event still open has no ticket in this run that could stop it, so it is ended
// here in memory and in the log.
void EventManager::takeLoadedEvent(const std::shared_ptr<Event> &event)
{
    if (event->isActive()) {
        qCInfo(logCategoryDataEvent) << "Stopping unfinished event from previous run:" << *event;
        event->setStop(stopTimeOf(*event));
        m_dao->finishEvent(event->entryId(), event->stop());
    }
    m_finishedEvents.push_front(event);
    qCDebug(logCategoryDataEvent) << "Event loaded:" << *event;
}

// Keeps stop from preceding start: an event started at 10:00 and stopped when the clock reads 9:55
// ends at 10:00.
QDateTime EventManager::stopTimeOf(const Event &event)
{
    const QDateTime now = m_wallClock();
    if (now >= event.start())
        return now;
    // One line for the jump, not one for every event open across it.
    if (!m_clockBackLogged)
        qCWarning(logCategoryDataEvent) << "The clock is behind the start of" << event
                                        << "- events open across the jump end at their start";
    m_clockBackLogged = true;
    return event.start();
}

void EventManager::skipLoadedEvent(int entryId, EventClass::Id eventClassId)
{
    qCWarning(logCategoryDataEvent) << "Stored event" << entryId << "of unknown class" << static_cast<int>(eventClassId)
                                    << "skipped";
}

void EventManager::trimEvents()
{
    const int finishedCount = static_cast<int>(m_finishedEvents.size());
    if (finishedCount <= MaxFinishedEvents)
        return;
    // With 2 running and 1003 finished events, first is 1002 and the last row 1004: the three
    // oldest go.
    const int first = static_cast<int>(m_activeEvents.size()) + MaxFinishedEvents;
    beginRemoveRows(QModelIndex(), first, first + finishedCount - MaxFinishedEvents - 1);
    // Shrinking cuts from the back of the deque, where the oldest events are.
    m_finishedEvents.resize(MaxFinishedEvents);
    endRemoveRows();
    if (m_dao)
        m_dao->keepNewestFinishedEvents(MaxFinishedEvents);
}

// Translates a model row into an event, or nullptr outside the list. With 3 running events, row 5
// is entry 2 of the finished ones.
Event *EventManager::eventAt(int row) const
{
    const int activeCount = static_cast<int>(m_activeEvents.size());
    if (row < 0 || row >= activeCount + static_cast<int>(m_finishedEvents.size()))
        return nullptr;
    if (row < activeCount)
        return std::next(m_activeEvents.begin(), row)->second.get();
    return m_finishedEvents[static_cast<std::size_t>(row - activeCount)].get();
}

int EventManager::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children.
    if (parent.isValid())
        return 0;
    return static_cast<int>(m_activeEvents.size() + m_finishedEvents.size());
}

QVariant EventManager::data(const QModelIndex &index, int role) const
{
    if (role != EventRole)
        return QVariant();
    // The variant carries a bare pointer and the lists keep ownership, so a reader must not hold
    // on to it after the row is removed.
    Event *event = eventAt(index.row());
    return event ? QVariant::fromValue(event) : QVariant();
}

QHash<int, QByteArray> EventManager::roleNames() const
{
    return { { EventRole, QByteArrayLiteral("event") } };
}

} // namespace Data::Evt
