/*
 * Writes event rows straight through the access object into a temporary copy of the default event
 * log, then checks them from two sides: by SQL over the copy's own connection, which first waits
 * for queued writes, and by building an event manager on the same file. The connection, class
 * store and access object of a test hang together by plain pointers, so they are built in that
 * order and dropped in reverse. Tests that go on to load through a manager drop them first with
 * closeConnection(), so that the manager starts on the file as the program would. The time zone is
 * state of the whole process and is therefore set again before each test.
 */
#include "EventLogCopy.h"

#include "data/SqliteConnection.h"
#include "data/evt/EventDao.h"
#include "data/evt/EventManager.h"
#include "data/evt/EventTypeStore.h"
#include "support/LogCapture.h"

#include <QTest>

#include <ctime>
#include <stdexcept>

using namespace Data::Evt;

namespace {

// Changes the zone for the whole process, so the setting outlives the test that made it. The names
// are in the POSIX form, where the number counts hours west of Greenwich: "EST5" is UTC-5 and
// "IST-5:30" is UTC+5:30.
void setTimeZone(const char *zone)
{
    qputenv("TZ", zone);
    // The C library may go on converting with the zone it read earlier until it is told to read TZ
    // again.
    tzset();
}

// The events of a manager, in row order.
QList<Event *> eventsOf(const EventManager &manager)
{
    QList<Event *> events;
    // The tests use these pointers only while the manager they came from is alive.
    for (int row = 0; row < manager.rowCount(); ++row)
        events << manager.data(manager.index(row), EventManager::EventRole).value<Event *>();
    return events;
}

} // namespace

// The statements of the event rows on a copy of the default event log, with the access object
// alone or, for loading, through the event manager that receives the rows.
class TestEventLog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyStatementRuns();
    void momentaryAndOpenEvents();
    void deletingRemovesDetails();
    void categoryDecidesTheLoader_data();
    void categoryDecidesTheLoader();
    void storedInUtcReadInLocalTime();
    void failedInsertsTriedAgain_data();
    void failedInsertsTriedAgain();
    void idsFollowTheHighestEverGiven();

private:
    // Declared in the order of dependence, so that destruction without cleanup() also runs from
    // the access object back to the copy.
    std::unique_ptr<EventLogCopy> m_copy;
    std::unique_ptr<Data::SqliteConnection> m_connection;
    std::unique_ptr<EventTypeStore> m_store;
    std::unique_ptr<EventDao> m_dao;

    // Dereferences the lookup at once, so it needs an id the default event log knows and must not
    // be called after closeConnection().
    const EventClass &eventClass(EventClass::Id id) const { return *m_store->findClass(id); }
    // Resets in the reverse order of init(), because the access object and the store were both
    // given the raw connection pointer. Calling it twice does no harm: resetting an empty pointer
    // does nothing, and cleanup() relies on that.
    void closeConnection()
    {
        m_dao.reset();
        m_store.reset();
        m_connection.reset();
    }
};

void TestEventLog::init()
{
    // storedInUtcReadInLocalTime() ends with another zone in force; without this line the tests
    // after it would run in that zone.
    setTimeZone("UTC0");
    m_copy = std::make_unique<EventLogCopy>();
    m_connection = std::make_unique<Data::SqliteConnection>(m_copy->file());
    m_store = std::make_unique<EventTypeStore>(m_connection.get());
    m_dao = std::make_unique<EventDao>(m_connection.get());
}

void TestEventLog::cleanup()
{
    // The connection has the copy's file open, so it goes before the copy.
    closeConnection();
    m_copy.reset();
}

// Creates one row or more of each kind, then lets a manager load, close, trim and clear them. The
// log capture spans the whole test, so a warning from a step whose result is not compared still
// fails the last check.
void TestEventLog::everyStatementRuns()
{
    TestSupport::LogCapture log;
    const QDateTime now = QDateTime::currentDateTime();
    // The checks below pick events by position: 2 is the EC fan event, 6 the measure monitor event
    // without a coil, 10 the relayed drive event. A new entry goes at the end, or those positions
    // have to follow.
    const QList<int> ids {
        m_dao->createEvent(eventClass(EventClass::StartupDone), now),
        m_dao->createPartialEvent(eventClass(EventClass::DawWarning), now),
        m_dao->createEcFanEvent(eventClass(EventClass::EcFanAlertPhase), now, 3),
        m_dao->createLocalAnalogInputEvent(eventClass(EventClass::AnalogInputSignalCurrentHigh), now, 1),
        m_dao->createCirculationPumpEvent(eventClass(EventClass::CirculationPumpWarning), now, 1, 2),
        m_dao->createMeasureMonitorEvent(eventClass(EventClass::MonitorInletTempHigh), now, 2),
        m_dao->createMeasureMonitorEvent(eventClass(EventClass::MonitorAmbientTempHigh), now, std::nullopt),
        m_dao->createTxioEvent(eventClass(EventClass::TxioWarning), now, 1),
        m_dao->createUioEvent(eventClass(EventClass::UniversalInputOutputSignalVoltageLow), now, 2, 5),
        m_dao->createVfdEvent(eventClass(EventClass::VfdErrorPhaseLoss), now, 1),
        m_dao->createVfdRelayedEvent(eventClass(EventClass::VfdRelayedError), now, 1, -5),
        m_dao->createCirculationTwinPumpEvent(eventClass(EventClass::CirculationTwinPumpCimFault), now, 0),
        m_dao->createPadWaterFlowSectionEvent(eventClass(EventClass::PadWaterFlowSectionDeviationHigh), now, 1),
        m_dao->createExtDeviceMonitorEvent(eventClass(EventClass::ExtDeviceMonitorSignalActive), now, 0, 2),
    };
    // A set drops duplicates, so equal sizes mean that the 14 ids are distinct.
    QCOMPARE(QSet<int>(ids.begin(), ids.end()).size(), ids.size());
    m_dao->finishEvent(ids[2], now.addSecs(5));
    // A unit-wide monitor event has no coil, and that has to be stored as NULL: a 0 would read
    // back as the first coil. scalar() also returns null when no row is found, though with a
    // warning.
    QVERIFY(m_copy
                ->scalar("SELECT measure_monitor_event_objects_coil_index FROM "
                         "measure_monitor_event_objects WHERE event_objects_id = "
                    + QString::number(ids[6]))
                .isNull());
    closeConnection();

    // Loading runs every kind's select; the open ones are closed on the way.
    {
        EventManager manager(m_copy->file(), EventLogCopy::defaultFile());
        QCOMPARE(manager.rowCount(), ids.size());
        const auto events = eventsOf(manager);
        // Looked up by row id, because the manager lists events in its own order and not in the
        // order they were created.
        const auto found
            = std::find_if(events.begin(), events.end(), [&](Event *event) { return event->entryId() == ids[6]; });
        QVERIFY(found != events.end());
        QCOMPARE(qobject_cast<MeasureMonitorEvent *>(*found)->coilIndex(), std::nullopt);
        auto *relayed = qobject_cast<VfdRelayedEvent *>(
            *std::find_if(events.begin(), events.end(), [&](Event *event) { return event->entryId() == ids[10]; }));
        QVERIFY(relayed);
        QCOMPARE(relayed->relayedValue(), -5);
        // Loading has given the open events a stop, so the clear that follows takes the whole
        // table and the count below is 0.
        manager.trimEvents();
        manager.clearFinishedEvents();
    }
    QCOMPARE(m_copy->count("event_objects"), 0);
    QCOMPARE(log.messages(QtWarningMsg).size(), 0);
}

// createEvent() writes a stop equal to the start, so its row counts as finished at once;
// createPartialEvent() leaves the stop NULL until finishEvent().
void TestEventLog::momentaryAndOpenEvents()
{
    const QDateTime now = QDateTime::currentDateTime();
    const int momentary = m_dao->createEvent(eventClass(EventClass::ParamSetLoaded), now);
    const int open = m_dao->createPartialEvent(eventClass(EventClass::ExtFanAlarm), now);
    const QString row = QStringLiteral(" FROM event_objects WHERE event_objects_id = %1");
    QCOMPARE(m_copy->scalar("SELECT event_objects_start = event_objects_stop" + row.arg(momentary)).toInt(), 1);
    QCOMPARE(m_copy->scalar("SELECT event_objects_stop IS NULL" + row.arg(open)).toInt(), 1);

    // The trim keeps the newest finished events; open events always stay.
    m_dao->keepNewestFinishedEvents(1);
    // One finished and one open event: the limit of 1 applies to finished events alone, so both
    // stay.
    QCOMPARE(m_copy->count("event_objects"), 2);
    // One millisecond later, which makes this the newest finished event. The second trim then has
    // two finished events for one place and drops the earlier one.
    const int later = m_dao->createEvent(eventClass(EventClass::FactoryLoaded), now.addMSecs(1));
    m_dao->keepNewestFinishedEvents(1);
    // The ordered inner select fixes the order in which the ids are joined, so the text can be
    // compared as a whole.
    QCOMPARE(m_copy
                 ->scalar("SELECT group_concat(event_objects_id) FROM "
                          "(SELECT event_objects_id FROM event_objects ORDER BY event_objects_id)")
                 .toString(),
        QStringLiteral("%1,%2").arg(open).arg(later));

    // Adds a second finished event, so the delete has two rows to take and one open row to leave.
    m_dao->createEvent(eventClass(EventClass::FactoryLoaded), now);
    m_dao->deleteFinishedEvents();
    QCOMPARE(m_copy->scalar("SELECT group_concat(event_objects_id) FROM event_objects").toString(),
        QString::number(open));
}

// Detail rows sit in tables of their own, and deleting the event row has to take them along. Both
// a kind with one detail and a kind with two are tried.
void TestEventLog::deletingRemovesDetails()
{
    const QDateTime now = QDateTime::currentDateTime();
    const int fan = m_dao->createEcFanEvent(eventClass(EventClass::EcFanAlertBlocked), now, 4);
    const int uio = m_dao->createUioEvent(eventClass(EventClass::UniversalInputOutputSignalCurrentLow), now, 1, 2);
    // The two indexes passed differ, 1 and 2, so storing them the wrong way round would give 2
    // here.
    QCOMPARE(m_copy
                 ->scalar("SELECT txio_event_objects_txio_index FROM "
                          "universal_input_output_event_objects")
                 .toInt(),
        1);
    // Without a stop the events would count as running and the delete would pass them over.
    m_dao->finishEvent(fan, now.addSecs(1));
    m_dao->finishEvent(uio, now.addSecs(1));
    m_dao->deleteFinishedEvents();
    QCOMPARE(m_copy->count("event_objects"), 0);
    QCOMPARE(m_copy->count("ec_fan_event_objects"), 0);
    QCOMPARE(m_copy->count("universal_input_output_event_objects"), 0);
}

void TestEventLog::categoryDecidesTheLoader_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("loadedAs"); // empty: not loaded

    QTest::newRow("own category") << "EcFanEvent"
                                  << "Data::Evt::EcFanEvent";
    // The details lie in the fan table while the category names the drive kind, so no details are
    // found and the event is left out of the list.
    QTest::newRow("another kind's category") << "VfdEvent" << QString();
    // The basic kind needs no detail row, so the same event loads, but without its fan.
    QTest::newRow("basic category") << "BasicEvent"
                                    << "Data::Evt::BasicEvent";
}

void TestEventLog::categoryDecidesTheLoader()
{
    QFETCH(QString, category);
    QFETCH(QString, loadedAs);

    const QDateTime now = QDateTime::currentDateTime();
    const int id = m_dao->createEcFanEvent(eventClass(EventClass::EcFanAlertHall), now, 2);
    // A stop equal to the start: the manager finds nothing open to close and the row stays as
    // written.
    m_dao->finishEvent(id, now);
    closeConnection();
    // The class is addressed by number, which has to be that of EcFanAlertHall for the change to
    // reach the stored event. It goes in before the manager is built, as the manager reads the
    // categories at its start.
    QVERIFY(
        m_copy->exec(QStringLiteral("UPDATE event_classes SET event_categories_id = (SELECT event_categories_id FROM "
                                    "event_categories WHERE event_categories_name = '%1') WHERE event_classes_id = 5")
                         .arg(category)));

    EventManager manager(m_copy->file(), EventLogCopy::defaultFile());
    const auto events = eventsOf(manager);
    QCOMPARE(events.size(), loadedAs.isEmpty() ? 0 : 1);
    if (!loadedAs.isEmpty())
        QCOMPARE(QString::fromLatin1(events[0]->metaObject()->className()), loadedAs);
    // An event that is not loaded still keeps its row in the file.
    QCOMPARE(m_copy->count("event_objects"), 1);
}

void TestEventLog::storedInUtcReadInLocalTime()
{
    // India: half-hour offset and no summer time.
    setTimeZone("IST-5:30");
    // 12:00:00.600 at UTC+5:30 is 06:30:00.600 in UTC, and the same instant at UTC-5 is
    // 01:30:00.600. The half hour shows up a conversion that works in whole hours.
    const QDateTime local(QDate(2024, 7, 1), QTime(12, 0, 0, 600));
    const int id = m_dao->createEvent(eventClass(EventClass::StartupDone), local);
    QCOMPARE(m_copy
                 ->scalar(QStringLiteral("SELECT datetime(event_objects_start) FROM event_objects "
                                         "WHERE event_objects_id = %1")
                              .arg(id))
                 .toString(),
        QStringLiteral("2024-07-01 06:30:00"));
    // datetime() above drops the fraction, so the milliseconds are compared apart. The column
    // holds days; times 86400000 the difference is in milliseconds, and rounding absorbs the error
    // of the floating-point day.
    QCOMPARE(m_copy
                 ->scalar(QStringLiteral("SELECT round((event_objects_start - julianday('2024-07-01 "
                                         "06:30:00.600')) * 86400000) FROM event_objects"))
                 .toInt(),
        0);
    closeConnection();

    {
        EventManager manager(m_copy->file(), EventLogCopy::defaultFile());
        const Event *event = eventsOf(manager).value(0);
        QVERIFY(event);
        // With its milliseconds, so that events within one second keep their order.
        QCOMPARE(event->start(), QDateTime(QDate(2024, 7, 1), QTime(12, 0, 0, 600)));
        QCOMPARE(event->stop(), event->start());
    }
    // A second manager reads the same row in another zone. The stored value does not change, only
    // the local time it is shown as.
    setTimeZone("EST5");
    EventManager manager(m_copy->file(), EventLogCopy::defaultFile());
    QCOMPARE(eventsOf(manager).value(0)->start(), QDateTime(QDate(2024, 7, 1), QTime(1, 30, 0, 600)));
}

void TestEventLog::failedInsertsTriedAgain_data()
{
    QTest::addColumn<QString>("failingTable");
    QTest::addColumn<bool>("detailed");

    QTest::newRow("event row, momentary") << "event_objects" << false;
    QTest::newRow("event row, with details") << "event_objects" << true;
    // The event row is acceptable here and just its detail row is refused; the event row has to
    // disappear all the same.
    QTest::newRow("detail row") << "ec_fan_event_objects" << true;
}

// An insert the file refuses takes its whole batch back, the event row with its detail row; the
// queue logs it once and stores it with the next write once the file takes it.
void TestEventLog::failedInsertsTriedAgain()
{
    QFETCH(QString, failingTable);
    QFETCH(bool, detailed);

    QVERIFY(m_copy->exec(QStringLiteral("CREATE TRIGGER refuse_insert BEFORE INSERT ON %1 BEGIN "
                                        "SELECT RAISE(ABORT, 'event log full'); END")
                             .arg(failingTable)));
    TestSupport::LogCapture log;
    const QDateTime now = QDateTime::currentDateTime();
    const int refused = detailed ? m_dao->createEcFanEvent(eventClass(EventClass::EcFanAlertHall), now, 1)
                                 : m_dao->createEvent(eventClass(EventClass::StartupDone), now);
    // Counting waits for the queue, so the refused attempt is over by the time the log is checked.
    QCOMPARE(m_copy->count("event_objects"), 0);
    QCOMPARE(m_copy->count("ec_fan_event_objects"), 0);
    QCOMPARE(log.count(QStringLiteral("could not be stored; they are tried again")), 1);

    QVERIFY(m_copy->exec("DROP TRIGGER refuse_insert"));
    const int next = m_dao->createEcFanEvent(eventClass(EventClass::EcFanAlertHall), now, 2);
    // The refused event appears under the id that was handed out when the insert failed, ahead of
    // the later one. Callers may therefore keep using an id whose row is not stored yet.
    QCOMPARE(m_copy
                 ->scalar("SELECT group_concat(event_objects_id) FROM "
                          "(SELECT event_objects_id FROM event_objects ORDER BY event_objects_id)")
                 .toString(),
        QStringLiteral("%1,%2").arg(refused).arg(next));
    // The second event always has a fan detail; the first adds one only when it was created with
    // details.
    QCOMPARE(m_copy->count("ec_fan_event_objects"), detailed ? 2 : 1);
}

// Ids are never given twice, also not those of rows deleted before the start.
void TestEventLog::idsFollowTheHighestEverGiven()
{
    const QDateTime now = QDateTime::currentDateTime();
    const int first = m_dao->createEvent(eventClass(EventClass::StartupDone), now);
    const int second = m_dao->createEvent(eventClass(EventClass::StartupDone), now);
    m_dao->deleteFinishedEvents();
    closeConnection();

    // A new access object on the same file stands for the next program start. The table is empty
    // by then, so the next id cannot come from the rows present.
    m_connection = std::make_unique<Data::SqliteConnection>(m_copy->file());
    m_store = std::make_unique<EventTypeStore>(m_connection.get());
    m_dao = std::make_unique<EventDao>(m_connection.get());
    QCOMPARE(m_copy->count("event_objects"), 0);
    QVERIFY(second > first);
    // Had the two events been given 7 and 8, the next one gets 9, although neither row exists any
    // more.
    QCOMPARE(m_dao->createEvent(eventClass(EventClass::StartupDone), now), second + 1);
}

QTEST_GUILESS_MAIN(TestEventLog)
#include "tst_eventlog.moc"
