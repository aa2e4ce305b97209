/*
 * Exercises the event manager as a list model and as the keeper of the event log file, each test
 * on its own temporary copy of the default log. Events enter through triggerEvent(), startEvent()
 * or a monitor, and the tests compare the rows and signals of the list with what SQL finds in the
 * file. Building a second manager on the same copy stands for a restart, and the earlier manager
 * is gone by then. Triggers created over the copy's own connection make the file refuse writes,
 * which shows that the list goes on and the file catches up. kindOf(), raise() and cameBack()
 * together send each event class through a restart.
 */
#include "EventLogCopy.h"

#include "data/evt/BasicEventMonitor.h"
#include "data/evt/EcFanEventMonitor.h"
#include "data/evt/EventManager.h"
#include "data/evt/MeasureMonitorEventMonitor.h"
#include "data/evt/UioEventMonitor.h"
#include "support/DamagedDatabase.h"
#include "support/LogCapture.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Data::Evt;

namespace {

// Each value has a branch in raise() and in cameBack(). A new kind needs both, and its class ids
// in kindOf().
enum class Kind {
    Basic,
    EcFan,
    LocalAnalogInput,
    CirculationPump,
    MeasureMonitor,
    Txio,
    Uio,
    Vfd,
    VfdRelayed,
    CirculationTwinPump,
    PadWaterFlowSection,
    ExtDeviceMonitor,
};

// The kind each class is raised as, written down apart from the schema tables: a class that the
// event log files under another kind's category does not come back.
Kind kindOf(int id)
{
    // Both ends of a range belong to it, so a single id is written as a pair of equal numbers.
    const auto in = [id](std::initializer_list<std::pair<int, int>> ranges) {
        for (const auto &range : ranges) {
            if (id >= range.first && id <= range.second)
                return true;
        }
        return false;
    };
    if (in({ { 1, 28 }, { 103, 104 } }))
        return Kind::EcFan;
    if (in({ { 29, 34 } }))
        return Kind::LocalAnalogInput;
    if (in({ { 36, 36 }, { 132, 133 } }))
        return Kind::CirculationPump;
    if (in({ { 37, 62 }, { 67, 85 }, { 100, 102 }, { 129, 129 } }))
        return Kind::MeasureMonitor;
    if (id == 63)
        return Kind::Txio;
    if (in({ { 88, 93 } }))
        return Kind::Uio;
    if (in({ { 113, 114 } }))
        return Kind::VfdRelayed;
    if (in({ { 115, 121 } }))
        return Kind::Vfd;
    // 129 is missing between the first two ranges because it is a measure monitor class and has
    // been returned above.
    if (in({ { 123, 128 }, { 130, 131 }, { 134, 135 } }))
        return Kind::CirculationTwinPump;
    if (id == 136)
        return Kind::PadWaterFlowSection;
    if (id == 137)
        return Kind::ExtDeviceMonitor;
    // What no range claims is basic, for example 35 or 66. A new class with details that is not
    // entered above would be raised as basic.
    return Kind::Basic;
}

// Classes raised as momentary events. kindOf() gives Basic for each of them, which it must:
// triggerEvent() takes no details, so a class with details would lose them here.
const QSet<int> triggeredClasses { 35, 64, 65, 94, 95, 96, 105, 106, 107, 108, 110, 111, 112 };

QList<int> allClassIds()
{
    QList<int> ids;
    // 136 ids: 1 to 137 without 109, which the event log does not know, as unknownClass() checks.
    for (int id = 1; id <= 137; ++id) {
        if (id != 109)
            ids << id;
    }
    return ids;
}

// Details that differ from class to class, so a mix-up shows.
int first(int id)
{
    // Gives 0 to 6, so neighbouring classes differ: 36 gives 1 and 37 gives 2. The value 0 is
    // included on purpose of the range, as a valid index that must not be taken for a missing one.
    return id % 7;
}
// Gives 1 to 5. It is never 0, so its negative, used for relayed values, really has a sign to
// lose: class 113 gives 4 and is raised with -4.
int second(int id)
{
    return id % 5 + 1;
}
// Odd ids get a coil and even ids none, so both ways of storing it are covered: 37 gives coil 2,
// 38 gives no coil, and 49 gives coil 0, which must stay different from none.
std::optional<int> coil(int id)
{
    return id % 2 ? std::optional<int>(first(id)) : std::nullopt;
}

// Raises one event of the class in the way its kind needs. The tickets are dropped, so started
// events stay open until the next manager on the file closes them.
void raise(EventManager &manager, int id)
{
    const auto classId = EventClass::Id(id);
    // Asked before the kind, because these classes are basic too and would otherwise be started
    // and left open.
    if (triggeredClasses.contains(id)) {
        manager.triggerEvent(classId);
        return;
    }
    switch (kindOf(id)) {
    case Kind::Basic:
        manager.startEvent<BasicEvent>(classId);
        break;
    case Kind::EcFan:
        manager.startEvent<EcFanEvent>(classId, first(id));
        break;
    case Kind::LocalAnalogInput:
        manager.startEvent<LocalAnalogInputEvent>(classId, first(id));
        break;
    case Kind::CirculationPump:
        manager.startEvent<CirculationPumpEvent>(classId, first(id), second(id));
        break;
    case Kind::MeasureMonitor:
        manager.startEvent<MeasureMonitorEvent>(classId, coil(id));
        break;
    case Kind::Txio:
        manager.startEvent<TxioEvent>(classId, first(id));
        break;
    case Kind::Uio:
        manager.startEvent<UioEvent>(classId, first(id), second(id));
        break;
    case Kind::Vfd:
        manager.startEvent<VfdEvent>(classId, first(id));
        break;
    case Kind::VfdRelayed:
        // Negative, so that a loss of the sign on the way through the file is noticed.
        manager.startEvent<VfdRelayedEvent>(classId, first(id), -second(id));
        break;
    case Kind::CirculationTwinPump:
        manager.startEvent<CirculationTwinPumpEvent>(classId, first(id));
        break;
    case Kind::PadWaterFlowSection:
        manager.startEvent<PadWaterFlowSectionEvent>(classId, first(id));
        break;
    case Kind::ExtDeviceMonitor:
        manager.startEvent<ExtDeviceMonitorEvent>(classId, first(id), second(id));
        break;
    }
}

// Whether a loaded event is of the kind its class is raised as, with the details it was raised with.
bool cameBack(const Event *event, int id)
{
    // qobject_cast gives null for an object of another kind, so a wrong kind and a wrong detail
    // both end in false.
    switch (kindOf(id)) {
    case Kind::Basic:
        return qobject_cast<const BasicEvent *>(event);
    case Kind::EcFan: {
        auto *e = qobject_cast<const EcFanEvent *>(event);
        return e && e->fanIndex() == first(id);
    }
    case Kind::LocalAnalogInput: {
        auto *e = qobject_cast<const LocalAnalogInputEvent *>(event);
        return e && e->aiIndex() == first(id);
    }
    case Kind::CirculationPump: {
        auto *e = qobject_cast<const CirculationPumpEvent *>(event);
        return e && e->coilIndex() == first(id) && e->pumpIndex() == second(id);
    }
    case Kind::MeasureMonitor: {
        auto *e = qobject_cast<const MeasureMonitorEvent *>(event);
        // Compares two optionals: an event raised without a coil has to come back without one, and
        // coil 0 does not count as equal.
        return e && e->coilIndex() == coil(id);
    }
    case Kind::Txio: {
        auto *e = qobject_cast<const TxioEvent *>(event);
        return e && e->txioIndex() == first(id);
    }
    case Kind::Uio: {
        auto *e = qobject_cast<const UioEvent *>(event);
        return e && e->txioIndex() == first(id) && e->ioIndex() == second(id);
    }
    case Kind::Vfd: {
        auto *e = qobject_cast<const VfdEvent *>(event);
        return e && e->vfdIndex() == first(id);
    }
    case Kind::VfdRelayed: {
        auto *e = qobject_cast<const VfdRelayedEvent *>(event);
        return e && e->vfdIndex() == first(id) && e->relayedValue() == -second(id);
    }
    case Kind::CirculationTwinPump: {
        auto *e = qobject_cast<const CirculationTwinPumpEvent *>(event);
        return e && e->coilIndex() == first(id);
    }
    case Kind::PadWaterFlowSection: {
        auto *e = qobject_cast<const PadWaterFlowSectionEvent *>(event);
        return e && e->sectionIndex() == first(id);
    }
    case Kind::ExtDeviceMonitor: {
        auto *e = qobject_cast<const ExtDeviceMonitorEvent *>(event);
        return e && e->deviceIndex() == first(id) && e->deviceType() == second(id);
    }
    }
    // Reached just for a value that has no branch above; such a class then counts as changed.
    return false;
}

// A folder, a missing file and an empty file all give an empty array.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A row outside the list gives a null pointer, so a test that dereferences the result has to know
// that the row exists.
Event *eventAt(const EventManager &manager, int row)
{
    return manager.data(manager.index(row), EventManager::EventRole).value<Event *>();
}

// The default category narrows the result to the event log's own messages; a test that expects
// messages from elsewhere passes its own choice.
QStringList texts(const TestSupport::LogCapture &log, QtMsgType type,
    const QString &category = QStringLiteral("tavo.data.event"))
{
    QStringList result;
    for (const auto &message : log.messages(type, category))
        result << message.text;
    return result;
}

// 1200 finished momentary events, one a minute, the oldest first.
const char *fillStatement = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200) "
                            "INSERT INTO event_objects (event_classes_id, event_objects_start, event_objects_stop) "
                            "SELECT 35, julianday('2024-01-01 00:00:00', '+' || i || ' minutes'), "
                            "julianday('2024-01-01 00:00:00', '+' || i || ' minutes') FROM n";

} // namespace

class TestEventManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowsAndRoles();
    void stopMovesToFirstFinishedRow_data();
    void stopMovesToFirstFinishedRow();
    void stopWithInvalidTicket();
    void restartClosesOpenEvents();
    void clockSetBackEndsEventsAtTheirStart();
    void keepsThousandFinishedEvents();
    void keepsThousandEventsStoppedWithinOneSecond();
    void clearFinishedEvents();
    void everyClassComesBack();
    void failedInsertStillListed_data();
    void failedInsertStillListed();
    void failedUpdateAndDeleteChangeTheListAllTheSame();
    void unknownClass();
    void unusableEventLog_data();
    void unusableEventLog();
    void olderEventLog_data();
    void olderEventLog();
    void monitorStartsAndStopsOnce();
    void destroyedMonitorFinishesItsEvent();
    void monitorWithoutEventManager();
    void monitorDetails();
    void benchmarkConstructionOnFullLog();
    void benchmarkStartBurst();

private:
    // Each call is one program start on the same working file. A test that restarts destroys the
    // earlier manager first, by reset() or by leaving its scope.
    std::unique_ptr<EventManager> build()
    {
        return std::make_unique<EventManager>(m_copy->file(), EventLogCopy::defaultFile());
    }

    std::unique_ptr<EventLogCopy> m_copy;
};

void TestEventManager::init()
{
    m_copy = std::make_unique<EventLogCopy>();
}

// Managers and monitors are locals of the tests, so they are gone before the file is.
void TestEventManager::cleanup()
{
    m_copy.reset();
}

void TestEventManager::rowsAndRoles()
{
    auto manager = build();
    // Checks the model's signals and indexes at each change from here on, so a wrong begin or end
    // of a row change fails the test by itself.
    QAbstractItemModelTester tester(manager.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    const EventTicket t0 = manager->startEvent<BasicEvent>(EventClass::DawWarning);
    const EventTicket t1 = manager->startEvent<EcFanEvent>(EventClass::EcFanAlertBlocked, 1);
    manager->triggerEvent(EventClass::StartupDone);
    const EventTicket t2 = manager->startEvent<VfdEvent>(EventClass::VfdErrorPhaseLoss, 0);
    // Tickets count from 0 and belong to started events. The event triggered between the second
    // and the third takes none, so the third still gets 2.
    QCOMPARE(QList<quint32>({ t0.id(), t1.id(), t2.id() }), QList<quint32>({ 0, 1, 2 }));
    QVERIFY(t0.isValid() && t1.isValid() && t2.isValid());

    // Running events first, newest first; then the finished ones.
    QCOMPARE(manager->rowCount(), 4);
    QCOMPARE(eventAt(*manager, 0)->eventClass()->entryId(), EventClass::VfdErrorPhaseLoss);
    QCOMPARE(eventAt(*manager, 1)->eventClass()->entryId(), EventClass::EcFanAlertBlocked);
    QCOMPARE(eventAt(*manager, 2)->eventClass()->entryId(), EventClass::DawWarning);
    // The triggered event is newer than two of the running ones but already finished, so it stands
    // below them.
    const Event *triggered = eventAt(*manager, 3);
    QCOMPARE(triggered->eventClass()->entryId(), EventClass::StartupDone);
    QCOMPARE(triggered->stop(), triggered->start());
    QVERIFY(eventAt(*manager, 0)->isActive());
    QCOMPARE(m_copy->count("event_objects"), 4);
    QCOMPARE(m_copy->scalar("SELECT count(*) FROM event_objects WHERE event_objects_stop IS NULL").toInt(), 3);

    // Events are handed out under EventRole alone; a view asking for display text gets nothing.
    QVERIFY(!manager->data(manager->index(0), Qt::DisplayRole).isValid());
    // Row 4 is the first one past the end of four rows.
    QVERIFY(!manager->data(manager->index(4), EventManager::EventRole).isValid());
    // 257 is Qt::UserRole + 1. Views address the role by this name, so changing it breaks their
    // bindings.
    QCOMPARE(manager->roleNames(), (QHash<int, QByteArray> { { 257, "event" } }));
}

void TestEventManager::stopMovesToFirstFinishedRow_data()
{
    // Tickets are numbered in the order of starting while the list has the newest first, so of
    // three running events ticket n stands in row 2 - n.
    QTest::addColumn<int>("ticket");
    QTest::addColumn<int>("movedFrom"); // -1: no move announced

    // Row 2 already borders on the finished rows. The event turns finished where it stands, and Qt
    // does not allow a move of a row onto its own place.
    QTest::newRow("oldest active, the last active row") << 0 << -1;
    QTest::newRow("middle") << 1 << 1;
    QTest::newRow("newest active, the first row") << 2 << 0;
}

void TestEventManager::stopMovesToFirstFinishedRow()
{
    QFETCH(int, ticket);
    QFETCH(int, movedFrom);

    auto manager = build();
    // Gives the list one finished row, row 3, as the border the stopped event has to reach.
    manager->triggerEvent(EventClass::ParamSetLoaded);
    QList<EventTicket> tickets;
    for (int i = 0; i < 3; ++i)
        tickets << manager->startEvent<EcFanEvent>(EventClass::EcFanAlertPhase, i);

    QAbstractItemModelTester tester(manager.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy moved(manager.get(), &QAbstractItemModel::rowsMoved);
    QSignalSpy changed(manager.get(), &QAbstractItemModel::dataChanged);
    // Remembered before the stop, to show later that the same object has moved and was not
    // replaced by a new one.
    QPointer<Event> event = eventAt(*manager, 2 - ticket);

    manager->stopEvent(tickets[ticket]);

    QCOMPARE(moved.size(), movedFrom < 0 ? 0 : 1);
    if (movedFrom >= 0) {
        // The arguments of rowsMoved are parent, first row, last row, target parent and target
        // row.
        QCOMPARE(moved[0][1].toInt(), movedFrom);
        QCOMPARE(moved[0][2].toInt(), movedFrom);
        // The target is counted before the row is taken out: a move to 3 puts the event in front
        // of the finished row 3, which makes it row 2 afterwards.
        QCOMPARE(moved[0][4].toInt(), 3);
    }
    QCOMPARE(changed.size(), 1);
    // The change is reported for the row after the move. Reporting it for the old row would
    // refresh a neighbour and leave the stopped event looking active.
    QCOMPARE(changed[0][0].toModelIndex().row(), 2);
    QCOMPARE(changed[0][1].toModelIndex().row(), 2);
    QCOMPARE(eventAt(*manager, 2), event.data());
    QVERIFY(!event->isActive());
    QCOMPARE(manager->rowCount(), 4);
    QVERIFY(eventAt(*manager, 1)->isActive());
    // The triggered event has stayed last, below the event that has just finished.
    QVERIFY(!eventAt(*manager, 3)->isLasting());
    // stopEvent() also invalidates the caller's ticket, so that it cannot be used for a second
    // stop.
    QVERIFY(!tickets[ticket].isValid());
    QCOMPARE(m_copy->scalar("SELECT count(*) FROM event_objects WHERE event_objects_stop IS NULL").toInt(), 2);
}

void TestEventManager::stopWithInvalidTicket()
{
    auto manager = build();
    EventTicket ticket = manager->startEvent<BasicEvent>(EventClass::ExtFanAlarm);
    manager->stopEvent(ticket);

    QSignalSpy changed(manager.get(), &QAbstractItemModel::dataChanged);
    TestSupport::LogCapture log;
    // A stopped ticket keeps its number, so a new ticket can be made from it. The manager has to
    // notice that no running event answers to that number any more.
    EventTicket again = EventTicket(ticket.id());
    manager->stopEvent(again);
    QCOMPARE(texts(log, QtWarningMsg), QStringList { "Trying to stop event with invalid ticket 0" });
    // The refused stop still invalidates the ticket it was given, and leaves its number as it was.
    QVERIFY(!again.isValid());
    QCOMPARE(again.id(), 0u);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(manager->rowCount(), 1);
}

void TestEventManager::restartClosesOpenEvents()
{
    // A second of slack, so that small differences between the clock and the stored time do not
    // matter.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // The manager is a temporary and ends with this statement, without stopping the event. The row
    // is left open, as after a power cut.
    build()->startEvent<EcFanEvent>(EventClass::EcFanWarningSpeedLow, 4);

    TestSupport::LogCapture log;
    auto manager = build();
    const QStringList infos = texts(log, QtInfoMsg);
    QCOMPARE(infos.filter("Stopping unfinished event from previous run:").size(), 1);
    QCOMPARE(manager->rowCount(), 1);
    const Event *event = eventAt(*manager, 0);
    QVERIFY(!event->isActive());
    // The true end of the event is unknown, so the time of the new start is taken as its stop.
    QVERIFY(event->stop() >= before && event->stop() <= QDateTime::currentDateTime());
    QCOMPARE(m_copy->scalar("SELECT count(*) FROM event_objects WHERE event_objects_stop IS NULL").toInt(), 0);

    // Closed once: the next start finds nothing open.
    manager.reset();
    log.clear();
    // The event was given its stop in the file and not just in the list, otherwise this start
    // would close it again.
    manager = build();
    QCOMPARE(texts(log, QtInfoMsg).filter("Stopping unfinished").size(), 0);
}

// A clock set back ten years while events run: each ends at its start (duration 0), never before
// it, and the jump is logged once. A start after the clock went back does the same for what the
// previous run left open.
void TestEventManager::clockSetBackEndsEventsAtTheirStart()
{
    QDateTime now = QDateTime::currentDateTime();
    const QDateTime start = now;
    auto manager = build();
    // The clock reads the local variable by reference, so assigning to it moves the manager's
    // time. The variable is declared first and therefore outlives the manager.
    manager->setWallClock([&now] { return now; });
    QList<EventTicket> tickets { manager->startEvent<BasicEvent>(EventClass::DawWarning),
        manager->startEvent<EcFanEvent>(EventClass::EcFanAlertBlocked, 1) };
    now = now.addYears(-10);
    TestSupport::LogCapture log;
    for (EventTicket &ticket : tickets)
        manager->stopEvent(ticket);
    // Two events are stopped behind their start, but the jump is a single one and gives a single
    // line.
    QCOMPARE(texts(log, QtWarningMsg).filter("The clock is behind the start of").size(), 1);
    // Ten years earlier would give a negative duration, so the stop is raised to the start.
    for (int row = 0; row < 2; ++row)
        QCOMPARE(eventAt(*manager, row)->stop(), start);
    manager.reset();

    // An open row that starts ten years ahead looks to the next manager, which runs on the system
    // clock, like one written before the clock was set back.
    QVERIFY(m_copy->exec(QStringLiteral("INSERT INTO event_objects (event_classes_id, event_objects_start) "
                                        "VALUES (%1, julianday('now', '+10 years'))")
                             .arg(int(EventClass::DawWarning))));
    log.clear();
    manager = build();
    QCOMPARE(texts(log, QtWarningMsg).filter("The clock is behind the start of").size(), 1);
    QCOMPARE(m_copy->scalar("SELECT count(*) FROM event_objects WHERE event_objects_stop IS NULL").toInt(), 0);
    // Covers the two events stopped in the first run as well as the one closed at the start.
    QCOMPARE(
        m_copy->scalar("SELECT count(*) FROM event_objects WHERE event_objects_stop < event_objects_start").toInt(), 0);
}

void TestEventManager::keepsThousandFinishedEvents()
{
    QVERIFY(m_copy->exec(fillStatement));
    auto manager = build();
    // The events stop 1 to 1200 minutes after midnight. The newest 1000 are those of minutes 201
    // to 1200, so row 0 is minute 1200 and row 999 is minute 201.
    QCOMPARE(manager->rowCount(), 1000);
    const QDateTime latest(QDate(2024, 1, 1), QTime(0, 0));
    QCOMPARE(eventAt(*manager, 0)->stop(), latest.addSecs(1200 * 60));
    QCOMPARE(eventAt(*manager, 999)->stop(), latest.addSecs(201 * 60));
    for (int row = 1; row < 1000; ++row)
        QVERIFY(eventAt(*manager, row)->stop() < eventAt(*manager, row - 1)->stop());
    // Trimming at the start reaches the file too: its oldest stop is now minute 201, which is
    // 03:21.
    QCOMPARE(m_copy->count("event_objects"), 1000);
    QCOMPARE(m_copy->scalar("SELECT datetime(min(event_objects_stop)) FROM event_objects").toString(),
        QStringLiteral("2024-01-01 03:21:00"));

    // A new event pushes out the oldest, in the list and in the file.
    manager->startEvent<BasicEvent>(EventClass::DawWarning);
    QAbstractItemModelTester tester(manager.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy removed(manager.get(), &QAbstractItemModel::rowsRemoved);
    // The running event in row 0 does not count towards the thousand. The new finished event goes
    // to row 1 and makes 1002 rows, so the last one, row 1001, goes.
    manager->triggerEvent(EventClass::FactoryLoaded);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed[0][1].toInt(), 1001);
    QCOMPARE(manager->rowCount(), 1001);
    QCOMPARE(eventAt(*manager, 1)->eventClass()->entryId(), EventClass::FactoryLoaded);
    // Minute 201 has been pushed out, so minute 202 is now the oldest.
    QCOMPARE(eventAt(*manager, 1000)->stop(), latest.addSecs(202 * 60));
    QCOMPARE(m_copy->count("event_objects"), 1001);
}

// 1005 events stopped within one second, five of them at the same millisecond as the oldest
// kept one: exactly the newest 1000 remain, in the list and in the file.
void TestEventManager::keepsThousandEventsStoppedWithinOneSecond()
{
    // The stop is 0.9 ms times the row number, with a floor of 10: rows 1 to 10 all stop at 9 ms,
    // and row 1005 at about 904 ms. The limit of 1000 therefore falls in the middle of ten equal
    // stops.
    QVERIFY(m_copy->exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1005) "
                         "INSERT INTO event_objects (event_classes_id, event_objects_start, event_objects_stop) "
                         "SELECT 35, julianday('2024-01-01 00:00:00'), "
                         "julianday('2024-01-01 00:00:00', '+' || (MAX(i, 10) * 0.0009) || ' seconds') FROM n"));
    auto manager = build();
    QCOMPARE(manager->rowCount(), 1000);
    QCOMPARE(m_copy->count("event_objects"), 1000);
    // The ids decide between equal stops: of the ten, 1 to 5 go and 6 to 10 stay. A trim by time
    // alone would keep or drop the ten together.
    QCOMPARE(m_copy->scalar("SELECT MIN(event_objects_id) FROM event_objects").toInt(), 6);
    // The comparison has to be strict for neighbours even where their stops are equal. The ids
    // checked below show that the higher one then counts as newer.
    for (int row = 1; row < 1000; ++row)
        QVERIFY(*eventAt(*manager, row) < *eventAt(*manager, row - 1));
    QCOMPARE(eventAt(*manager, 999)->entryId(), 6);
    QCOMPARE(eventAt(*manager, 0)->entryId(), 1005);
    QCOMPARE(eventAt(*manager, 0)->stop().time().second(), 0);

    // Kept across a restart: the next start trims nothing.
    manager.reset();
    // The list and the file have to agree on which thousand stay; otherwise a restart would find
    // rows to drop or to miss.
    manager = build();
    QCOMPARE(m_copy->count("event_objects"), 1000);
    QCOMPARE(manager->rowCount(), 1000);
}

void TestEventManager::clearFinishedEvents()
{
    auto manager = build();
    manager->startEvent<BasicEvent>(EventClass::DawWarning);
    manager->triggerEvent(EventClass::StartupDone);
    manager->triggerEvent(EventClass::FactoryLoaded);

    QAbstractItemModelTester tester(manager.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy removed(manager.get(), &QAbstractItemModel::rowsRemoved);
    manager->clearFinishedEvents();
    // Both finished rows go in one signal, as the block from row 1 to row 2 below the running
    // event.
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed[0][1].toInt(), 1);
    QCOMPARE(removed[0][2].toInt(), 2);
    QCOMPARE(manager->rowCount(), 1);
    QCOMPARE(m_copy->count("event_objects"), 1);

    // With only running events it sends nothing and runs no statement (which would fail here).
    QVERIFY(m_copy->exec("CREATE TRIGGER keep BEFORE DELETE ON event_objects BEGIN "
                         "SELECT RAISE(ABORT, 'no delete'); END"));
    TestSupport::LogCapture log;
    manager->clearFinishedEvents();
    // Still the signal of the first clear; the second one has added none.
    QCOMPARE(removed.size(), 1);
    QCOMPARE(m_copy->count("event_objects"), 1);
    QCOMPARE(log.messages(QtWarningMsg).size(), 0);
    QVERIFY(eventAt(*manager, 0)->isActive());
}

void TestEventManager::everyClassComesBack()
{
    // Goes through the file with each known class: the first manager raises them, the second has
    // to list them with the same kind and details.
    const QList<int> ids = allClassIds();
    {
        auto manager = build();
        for (int id : ids)
            raise(*manager, id);
        QCOMPARE(manager->rowCount(), ids.size());
    }
    // Starts after the first manager is gone, so it holds what loading says. Closing the open
    // events is reported as information and does not count as a warning.
    TestSupport::LogCapture log;
    auto manager = build();
    // 136 events are well below the limit of a thousand, so a missing one was lost in loading and
    // not trimmed.
    QCOMPARE(manager->rowCount(), ids.size());
    // Keyed by class id. With the row count already checked, a class that came back twice shows up
    // as another one being lost.
    QMap<int, Event *> byClass;
    for (int row = 0; row < manager->rowCount(); ++row) {
        Event *event = eventAt(*manager, row);
        byClass.insert(event->eventClass()->entryId(), event);
    }
    for (int id : ids) {
        QVERIFY2(byClass.contains(id), qPrintable(QStringLiteral("class %1 lost").arg(id)));
        QVERIFY2(cameBack(byClass[id], id), qPrintable(QStringLiteral("class %1 changed").arg(id)));
    }
    QCOMPARE(texts(log, QtWarningMsg), QStringList());
}

void TestEventManager::failedInsertStillListed_data()
{
    QTest::addColumn<QString>("failingTable");
    QTest::addColumn<bool>("started");

    // A momentary event, which leaves the monitor of the test unused and inactive.
    QTest::newRow("triggered") << "event_objects" << false;
    QTest::newRow("started, event row") << "event_objects" << true;
    // The event row is accepted and its fan row is not, so the two have to be taken back and
    // stored again together.
    QTest::newRow("started, detail row") << "ec_fan_event_objects" << true;
}

// The alarm stays visible and its monitor works while the file refuses it; the queue logs the
// refusal once and stores the event, with its stop, once the file takes writes again.
void TestEventManager::failedInsertStillListed()
{
    QFETCH(QString, failingTable);
    QFETCH(bool, started);

    QVERIFY(m_copy->exec(QStringLiteral("CREATE TRIGGER refuse_insert BEFORE INSERT ON %1 BEGIN "
                                        "SELECT RAISE(ABORT, 'event log full'); END")
                             .arg(failingTable)));
    // Built after the trigger exists; the manager starts normally, as loading inserts no events.
    auto manager = build();
    TestSupport::LogCapture log;
    // Declared after the manager, so it is destroyed first and can still reach the manager at its
    // end.
    EcFanEventMonitor monitor(manager.get(), EventClass::EcFanAlertBlocked);
    if (started)
        monitor.setEventActive(true, 2);
    else
        manager->triggerEvent(EventClass::StartupDone);

    QCOMPARE(manager->rowCount(), 1);
    // The monitor follows the list and not the file. Were it to stay inactive, the alarm could not
    // be stopped later.
    QCOMPARE(monitor.state(), started ? EventMonitor::Active : EventMonitor::Inactive);
    QCOMPARE(m_copy->count("event_objects"), 0);
    QCOMPARE(log.count(QStringLiteral("could not be stored; they are tried again")), 1);

    QVERIFY(m_copy->exec("DROP TRIGGER refuse_insert"));
    // Stops the event whose insert is still waiting. In the triggered case the monitor is inactive
    // and the call does nothing.
    monitor.setEventActive(false, 2);
    // A further write, so that the queue has an occasion to try again.
    manager->triggerEvent(EventClass::FactoryLoaded);
    QCOMPARE(monitor.state(), EventMonitor::Inactive);
    // The later event is the newest finished one and takes row 0, which leaves row 1 for the
    // refused event.
    QVERIFY(!eventAt(*manager, 1)->isActive());
    // Two finished rows in each case: the event refused before, with its stop, and the one just
    // triggered.
    QCOMPARE(m_copy->scalar("SELECT count(*) FROM event_objects WHERE event_objects_stop IS NOT NULL").toInt(), 2);
}

// The list follows the operator while the file refuses changes; the file catches up with them in
// order once it takes writes again.
void TestEventManager::failedUpdateAndDeleteChangeTheListAllTheSame()
{
    auto manager = build();
    EventTicket ticket = manager->startEvent<TxioEvent>(EventClass::TxioWarning, 1);
    manager->triggerEvent(EventClass::StartupDone);
    // Stopping an event is an update and clearing is a delete, so each needs a trigger of its own.
    QVERIFY(m_copy->exec("CREATE TRIGGER keep_open BEFORE UPDATE ON event_objects BEGIN "
                         "SELECT RAISE(ABORT, 'read only'); END"));
    QVERIFY(m_copy->exec("CREATE TRIGGER keep_rows BEFORE DELETE ON event_objects BEGIN "
                         "SELECT RAISE(ABORT, 'read only'); END"));

    TestSupport::LogCapture log;
    manager->stopEvent(ticket);
    // The stop makes this the newest finished event, so it stands above the triggered one.
    QVERIFY(!eventAt(*manager, 0)->isActive());
    manager->clearFinishedEvents();
    QCOMPARE(manager->rowCount(), 0);
    // List and file differ on purpose here: the list is empty while the file still holds both
    // rows.
    QCOMPARE(m_copy->count("event_objects"), 2);
    // The refused stop and the refused clear come from one cause and give one line.
    QCOMPARE(log.count(QStringLiteral("could not be stored; they are tried again")), 1);

    QVERIFY(m_copy->exec("DROP TRIGGER keep_open"));
    QVERIFY(m_copy->exec("DROP TRIGGER keep_rows"));
    manager->triggerEvent(EventClass::FactoryLoaded);
    // A single id converts to a number, while a joined text such as "7,8" would give 0. The
    // comparison therefore also proves that the two older rows have gone.
    QCOMPARE(m_copy->scalar("SELECT group_concat(event_classes_id) FROM event_objects").toInt(),
        static_cast<int>(EventClass::FactoryLoaded));
}

void TestEventManager::unknownClass()
{
    auto manager = build();
    TestSupport::LogCapture log;
    // Raised twice to show that the warning comes once for a class, also across triggerEvent() and
    // startEvent().
    manager->triggerEvent(EventClass::Id(109));
    manager->triggerEvent(EventClass::Id(109));
    QVERIFY(!manager->startEvent<EcFanEvent>(EventClass::Id(109), 1).isValid());
    BasicEventMonitor monitor(manager.get(), EventClass::Id(138));
    monitor.setEventActive(true);
    // No event was started, so the monitor must not claim one: it would later try to stop it.
    QCOMPARE(monitor.state(), EventMonitor::Inactive);
    // A condition that persists is reported again and again; a second warning for class 138 would
    // fail the comparison below.
    monitor.setEventActive(true);

    QCOMPARE(texts(log, QtWarningMsg),
        QStringList({ "Event class 109 is unknown to the event log; its events are not recorded",
            "Event class 138 is unknown to the event log; its events are not recorded" }));
    QCOMPARE(manager->rowCount(), 0);
    QCOMPARE(m_copy->count("event_objects"), 0);
    // The ticket counter did not move.
    QCOMPARE(manager->startEvent<BasicEvent>(EventClass::DawWarning).id(), 0u);
}

void TestEventManager::unusableEventLog_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("nameTaken"); // the dated name for the damaged file exists already

    QTest::newRow("folder at its path") << "folder" << false;
    QTest::newRow("file without event classes") << "empty" << false;
    QTest::newRow("class without level") << "levels" << false;
    QTest::newRow("database of another kind") << "other kind" << false;
    QTest::newRow("database of another kind sharing a table") << "other kind sharing a table" << false;
    // Nothing exists at the path, so there is also nothing to keep for service.
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("damaged file that cannot be set aside") << "empty" << true;
}

// A damaged event log is kept for service under a dated name, and a new copy of the default
// records from now on; when it cannot be renamed, the pass records into a temporary copy.
void TestEventManager::unusableEventLog()
{
    QFETCH(QString, damage);
    QFETCH(bool, nameTaken);

    // A path of its own: the copy made by init() stays as the source from which the damaged files
    // are made.
    const QString path = m_copy->folderPath(QStringLiteral("working.sqlite3"));
    if (damage == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (damage == QLatin1String("empty")) {
        QFile file(path); // SQLite reads an empty file as a database without tables
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (damage == QLatin1String("levels")) {
        // The rows are deleted from the copy first and the file is copied afterwards, so the
        // working file has classes that refer to levels it lacks.
        QVERIFY(m_copy->exec("DELETE FROM event_levels"));
        QVERIFY(QFile::copy(m_copy->file(), path));
    } else if (damage.startsWith(QLatin1String("other kind"))) {
        QVERIFY(QFile::copy(m_copy->file(), path));
        QVERIFY(TestSupport::damageDatabase(path,
            damage == QLatin1String("other kind") ? TestSupport::Damage::OtherKind
                                                  : TestSupport::Damage::OtherKindSharingATable));
    }
    const QDateTime now = QDateTime::currentDateTime();
    if (nameTaken) {
        // The dated name is made from the time at which the manager starts, which the test cannot
        // know exactly. Folders under the names of 2 seconds before to 29 seconds after now make
        // the renaming fail whichever second it is.
        for (int second = -2; second < 30; ++second)
            QVERIFY(QDir().mkpath(path + now.addSecs(second).toString(QStringLiteral("'.damaged-'yyyyMMdd-HHmmss"))));
    }
    // Stays empty for the folder and for the missing file; the check further down treats the
    // folder apart.
    const QByteArray before = contentOf(path);

    TestSupport::LogCapture log;
    {
        EventManager manager(path, EventLogCopy::defaultFile());
        QCOMPARE(texts(log, QtWarningMsg, QString()).filter("Event log could not be used:").size(), 1);
        // Found by its check, not by the statements that fail on it.
        QCOMPARE(texts(log, QtWarningMsg, QString()).filter("no such table"), QStringList());
        manager.triggerEvent(EventClass::StartupDone);
        // Events recorded after the damage get a row id, in the new working file as well as in the
        // temporary copy.
        QVERIFY(eventAt(manager, 0)->entryId() > 0);
        EventTicket ticket = manager.startEvent<UioEvent>(EventClass::UniversalInputOutputSignalCurrentHigh, 0, 1);
        QVERIFY(ticket.isValid());
        manager.stopEvent(ticket);
    }

    if (nameTaken) {
        // The working file is left as it was; the events of this pass are gone.
        QVERIFY(texts(log, QtWarningMsg, QString()).filter("its changes will not persist").size() == 1);
        QCOMPARE(contentOf(path), before);
        return;
    }
    // The pattern asks for a dot after the file name, so the new working file does not match and
    // just the one set aside is found. Folders are listed too, as one may have been renamed.
    const QStringList setAside
        = QDir(m_copy->folderPath(QString()))
              .entryList({ QStringLiteral("working.sqlite3.*") }, QDir::AllEntries | QDir::NoDotAndDotDot);
    if (damage == QLatin1String("missing")) {
        QVERIFY(setAside.isEmpty());
    } else {
        QCOMPARE(setAside.size(), 1);
        // Eight digits for the day and six for the time, in the format the taken names above are
        // made with.
        QVERIFY2(QRegularExpression(QStringLiteral("^working\\.sqlite3\\.damaged-\\d{8}-\\d{6}$"))
                     .match(setAside[0])
                     .hasMatch(),
            qPrintable(setAside[0]));
        const QString aside = m_copy->folderPath(setAside[0]);
        QVERIFY(texts(log, QtWarningMsg, QString()).filter("has been set aside as").size() == 1);
        if (damage == QLatin1String("folder"))
            QVERIFY(QFileInfo(aside).isDir());
        else
            QCOMPARE(contentOf(aside), before);
    }
    // The new working file kept the events of the pass.
    EventManager next(path, EventLogCopy::defaultFile());
    // The triggered event and the stopped one of the manager before.
    QCOMPARE(next.rowCount(), 2);
}

void TestEventManager::olderEventLog_data()
{
    QTest::addColumn<QStringList>("lacking"); // detail tables of today's default that the older file lacks
    QTest::addColumn<QList<int>>("classIds"); // classes of the kinds whose tables it lacks

    // Each row removes the tables of some kinds and lists the classes that need them; the two
    // lists have to match, or raise() would not touch the new tables.
    QTest::newRow("without the relayed drive events")
        << QStringList { QStringLiteral("vfd_relayed_event_objects") } << QList<int> { 113, 114 };
    QTest::newRow("without the pad section and device monitor events")
        << QStringList { QStringLiteral("pad_water_flow_section_event_objects"),
               QStringLiteral("ext_device_monitor_event_objects") }
        << QList<int> { 136, 137 };
}

// An older event log keeps its events and takes the detail tables its default has gained, once and
// with one line: the events of their kinds are stored and come back, and no statement fails.
void TestEventManager::olderEventLog()
{
    QFETCH(QStringList, lacking);
    QFETCH(QList<int>, classIds);
    // Stored before the tables go, to show that the file is extended in place and not replaced by
    // a new copy, which would be empty.
    build()->triggerEvent(EventClass::StartupDone);
    for (const QString &table : lacking)
        QVERIFY(m_copy->exec(QStringLiteral("DROP TABLE ") + table));

    TestSupport::LogCapture log;
    {
        auto manager = build();
        QCOMPARE(manager->rowCount(), 1);
        // Each class needs one of the tables just created, so a table that is still missing shows
        // as a failed statement or a lost event.
        for (int id : classIds)
            raise(*manager, id);
    }
    // The message joins the table names with commas, so a row with two tables has to name them in
    // the order the manager does.
    QCOMPARE(log.count(lacking.join(QStringLiteral(", ")) + QStringLiteral(" of its default: created")), 1);
    QCOMPARE(texts(log, QtWarningMsg, QString()), QStringList());

    log.clear();
    auto manager = build();
    // The old event and one for each class raised, for example 1 + 2 = 3.
    QCOMPARE(manager->rowCount(), 1 + classIds.size());
    for (int row = 0; row < manager->rowCount(); ++row) {
        const Event *event = eventAt(*manager, row);
        const int id = event->eventClass()->entryId();
        // cameBack() is asked for the raised classes alone; the old event has no details to
        // compare.
        QVERIFY2(id == EventClass::StartupDone || (classIds.contains(id) && cameBack(event, id)),
            qPrintable(QStringLiteral("class %1").arg(id)));
    }
    // The first start has completed the file, so the second has nothing to report.
    QVERIFY(!log.contains(QStringLiteral("lack")));
    QCOMPARE(texts(log, QtWarningMsg, QString()), QStringList());
}

void TestEventManager::monitorStartsAndStopsOnce()
{
    auto manager = build();
    QSignalSpy inserted(manager.get(), &QAbstractItemModel::rowsInserted);
    {
        BasicEventMonitor monitor(manager.get(), EventClass::ModbusTcpWatchdogWarning);
        // Repeats each state, as a cyclic caller would: the second true must not start another
        // event, and the second false must not stop one.
        for (bool condition : { true, true, false, false })
            monitor.setEventActive(condition);
        QCOMPARE(monitor.state(), EventMonitor::Inactive);
        QVERIFY(!monitor.ticket().isValid());
    }
    // Counted after the monitor has been destroyed, so its end is shown to add nothing either.
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(manager->rowCount(), 1);
    QVERIFY(!eventAt(*manager, 0)->isActive());
    QCOMPARE(m_copy->scalar("SELECT count(*) FROM event_objects WHERE event_objects_stop IS NOT NULL").toInt(), 1);
    // One start took one ticket.
    QCOMPARE(manager->startEvent<BasicEvent>(EventClass::DawWarning).id(), 1u);
}

void TestEventManager::destroyedMonitorFinishesItsEvent()
{
    auto manager = build();
    auto active = std::make_unique<BasicEventMonitor>(manager.get(), EventClass::ExtFanDriveAlarm);
    auto inactive = std::make_unique<BasicEventMonitor>(manager.get(), EventClass::ExtFanAlarm);
    active->setEventActive(true);
    QCOMPARE(active->state(), EventMonitor::Active);
    const QDateTime before = QDateTime::currentDateTime();

    QSignalSpy changed(manager.get(), &QAbstractItemModel::dataChanged);
    // A monitor without a running event must not touch the list, or it could end the event of
    // another one.
    inactive.reset();
    QCOMPARE(changed.size(), 0);
    // Without this stop the event would run on with no monitor left to end it, until the next
    // start closed it.
    active.reset();
    QCOMPARE(changed.size(), 1);
    QVERIFY(!eventAt(*manager, 0)->isActive());
    QVERIFY(eventAt(*manager, 0)->stop() >= before);
    QCOMPARE(m_copy->scalar("SELECT count(*) FROM event_objects WHERE event_objects_stop IS NULL").toInt(), 0);
}

// A component built without an event manager (a test rig, a degraded start) keeps its monitor
// inactive: nothing is started, nothing is stopped at its end.
void TestEventManager::monitorWithoutEventManager()
{
    auto monitor = std::make_unique<BasicEventMonitor>(nullptr, EventClass::ExtFanDriveAlarm);
    for (bool condition : { true, false, true })
        monitor->setEventActive(condition);
    QCOMPARE(monitor->state(), EventMonitor::Inactive);
    QVERIFY(!monitor->ticket().isValid());
    // Destroyed inside the test on purpose: the destructor also has to cope with the null manager.
    monitor.reset();
}

void TestEventManager::monitorDetails()
{
    auto manager = build();
    // The fan of the first start stays, whatever later calls pass.
    EcFanEventMonitor fan(manager.get(), EventClass::EcFanAlertBlocked);
    // New running events go to row 0, so each part of this test reads its own event there.
    fan.setEventActive(true, 2);
    fan.setEventActive(true, 5);
    QCOMPARE(qobject_cast<EcFanEvent *>(eventAt(*manager, 0))->fanIndex(), 2);
    QCOMPARE(manager->rowCount(), 1);

    // Through the interface a signal monitor holds.
    std::unique_ptr<SingleEventMonitor> uio
        = std::make_unique<UioEventMonitor>(manager.get(), EventClass::UniversalInputOutputSignalVoltageHigh, 3, 6);
    // The indexes were fixed when the monitor was built, so a holder of the interface passes the
    // condition alone and need not know the kind.
    uio->setEventActive(true);
    auto *uioEvent = qobject_cast<UioEvent *>(eventAt(*manager, 0));
    QVERIFY(uioEvent);
    QCOMPARE(uioEvent->txioIndex(), 3);
    QCOMPARE(uioEvent->ioIndex(), 6);

    MeasureMonitorEventMonitor unit(manager.get(), EventClass::MonitorAmbientTempHigh, std::nullopt);
    unit.setEventActive(true);
    QCOMPARE(qobject_cast<MeasureMonitorEvent *>(eventAt(*manager, 0))->coilIndex(), std::nullopt);
    // This is the single event of its kind in the file, so the query needs no condition.
    QVERIFY(m_copy
                ->scalar("SELECT measure_monitor_event_objects_coil_index FROM "
                         "measure_monitor_event_objects")
                .isNull());
}

void TestEventManager::benchmarkConstructionOnFullLog()
{
    QVERIFY(m_copy->exec(fillStatement));
    // Turns each second event into one of the EC fan kind, so that loading has to fetch details
    // and not just event rows.
    QVERIFY(m_copy->exec("UPDATE event_objects SET event_classes_id = 1 WHERE event_objects_id % 2 = 0"));
    // An event of this kind needs its detail row to be loaded, and without these rows the count of
    // 1000 below would not be reached.
    QVERIFY(m_copy->exec("INSERT INTO ec_fan_event_objects SELECT event_objects_id, 3 FROM event_objects "
                         "WHERE event_classes_id = 1"));
    std::unique_ptr<EventManager> manager;
    // Measured once: the first construction trims the log from 1200 events to 1000, so a repeat
    // would measure less work.
    QBENCHMARK_ONCE
    {
        manager = build();
    }
    QCOMPARE(manager->rowCount(), 1000);
}

void TestEventManager::benchmarkStartBurst()
{
    auto manager = build();
    // Repeating the burst would add another hundred running events each time and upset the row
    // count below.
    QBENCHMARK_ONCE
    {
        for (int fan = 0; fan < 100; ++fan)
            manager->startEvent<EcFanEvent>(EventClass::EcFanAlertPhase, fan);
    }
    QCOMPARE(manager->rowCount(), 100);
}

QTEST_GUILESS_MAIN(TestEventManager)
#include "tst_eventmanager.moc"
