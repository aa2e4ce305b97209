/*
 * Checks that the first refresh of a region turns its reset code into four data points, one
 * event-log row and a clear of the region, in that order and once per record. Start builds the
 * whole setup and notes each step in one recorder, so that the order across tree, log and region
 * can be compared. A test sets the code on the fake region, emits its refresh signal and then
 * reads back the steps, the contents and the listener count. Other cases take away the random
 * source, the unit or a data point and expect the remaining steps to go on.
 */
#include "ContentRecorder.h"
#include "SystemTree.h"
#include "data/evt/EventLogCopy.h"

#include "data/enum/SystemResetEvent.h"
#include "data/evt/EventManager.h"
#include "data/system/SystemResetEvent.h"
#include "data/tree/Paths.h"
#include "data/tree/process/DateProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "data/tree/process/TimeProcessData.h"
#include "support/LogCapture.h"

#include <QDateTime>
#include <QTest>

#include <set>

using namespace Data::Tree;
using Data::Enum::SystemResetEvent;
using Data::Evt::Event;
using Data::Evt::EventClass;
using Data::Evt::EventManager;
using TestSupport::LogCapture;

namespace {

// Stands in for the I/O controller's system-control region.
class FakeSysCtrl : public QObject
{
    Q_OBJECT

public:
    // Starts as -1, which the cases below treat as no valid status and expect to be recorded as a
    // system start.
    int resetEventCode = -1;
    int clears = 0;

    // Dropping the code makes the order visible: a record that cleared first and read afterwards
    // would see -1 and note a system start instead of the real cause.
    void clearResetStatus()
    {
        resetEventCode = -1;
        ++clears;
    }
    // QObject::receivers() is protected, so the count is passed on here. It is 1 while the record
    // waits for its refresh and 0 once it has let go of the signal.
    int listeners() const { return receivers(SIGNAL(regionRefreshed())); }

signals:
    void regionRefreshed();
};

// One start of the program: the tree, the event log, the region and the record on them.
struct Start
{
    // The schema changes are SQL for the tree's database. The random source is a
    // std::random_device token, so a test can make the source fail by name.
    explicit Start(const QString &schemaChanges = {}, const std::string &randomSource = "default")
        : tree(schemaChanges)
        , events(eventLog.file(), EventLogCopy::defaultFile())
    {
        node = tree.node(Paths::systemSystemResetEvent());
        // The record reaches the region through callbacks that run at the time of use, so a code
        // set after construction is still the one it reads.
        record = std::make_unique<Data::System::SystemResetEvent>(
            node, &events, [this]() { return region.resetEventCode; },
            [this]() {
                // Noted before the region is touched, which puts the clear into the same sequence
                // as the data points and the event.
                recorder.note(QStringLiteral("clear"));
                region.clearResetStatus();
            },
            randomSource);
        record->listenTo(&region, &FakeSysCtrl::regionRefreshed);

        // A point that the tree could not create comes back as null. The recorder is handed these
        // pointers unchecked, so it has to accept null.
        kind = node->dataPoint<EnumProcessData>(ParamClass::SystemResetEvent);
        date = node->dataPoint<DateProcessData>(ParamClass::SystemResetEventDate);
        time = node->dataPoint<TimeProcessData>(ParamClass::SystemResetEventTime);
        random = node->dataPoint<Int64ProcessData>(ParamClass::SystemResetEventRandomNumber);
        recorder.watch(kind);
        recorder.watch(date);
        recorder.watch(time);
        recorder.watch(random);
        // Reads row 0 at the moment of insertion, so the entry carries the class of the event just
        // logged.
        QObject::connect(&events, &EventManager::rowsInserted, &events,
            [this]() { recorder.note(QStringLiteral("event=%1").arg(eventClassAt(0))); });
    }

    int eventClassAt(int row) const
    {
        const QVariant data = events.data(events.index(row), EventManager::EventRole);
        const auto *event = data.value<Event *>();
        // Without an event in that row the pointer is null and 0 is returned, so a comparison
        // fails rather than crashes.
        return event ? int(event->eventClass()->entryId()) : 0;
    }

    // The names of the recorded steps, without their values.
    QStringList steps() const
    {
        QStringList result;
        // The part before the first '=' is kept: "event=7" becomes "event", and "clear", having no
        // '=', stays whole.
        for (const QString &entry : recorder.entries())
            result << entry.section(QLatin1Char('='), 0, 0);
        return result;
    }

    // The order of the members matters: the event manager is built from the log copy above it, and
    // the record comes after the node, events, region and recorder it uses, so it is destroyed
    // before them.
    SystemTree tree;
    EventLogCopy eventLog;
    EventManager events;
    FakeSysCtrl region;
    ContentRecorder recorder;
    std::shared_ptr<Node> node;
    std::unique_ptr<Data::System::SystemResetEvent> record;
    std::shared_ptr<EnumProcessData> kind;
    std::shared_ptr<DateProcessData> date;
    std::shared_ptr<TimeProcessData> time;
    std::shared_ptr<Int64ProcessData> random;
};

// The clear stands last, so the region keeps its code until everything else has been recorded.
const QStringList allSteps { QStringLiteral("SystemResetEvent"), QStringLiteral("SystemResetEventDate"),
    QStringLiteral("SystemResetEventTime"), QStringLiteral("SystemResetEventRandomNumber"), QStringLiteral("event"),
    QStringLiteral("clear") };

} // namespace

class TestSystemResetEvent : public QObject
{
    Q_OBJECT

private slots:
    void recordsResetCause_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("eventClass");

        QTest::newRow("0 power-on") << 0 << int(SystemResetEvent::PowerOnReset) << int(EventClass::PowerOnReset);
        QTest::newRow("1 firmware watchdog")
            << 1 << int(SystemResetEvent::IocFirmwareWatchdog) << int(EventClass::IocFirmwareWatchdog);
        QTest::newRow("5 Modbus watchdog")
            << 5 << int(SystemResetEvent::IocModbusWatchdog) << int(EventClass::IocModbusWatchdog);
        // Codes without a cause of their own fall back to a system start, both between the known
        // codes and above them.
        for (const int code : { 2, 3, 4, 6, 7, 15 }) {
            QTest::addRow("%d system start", code)
                << code << int(SystemResetEvent::SystemBoot) << int(EventClass::SystemBoot);
        }
        QTest::newRow("-1 no valid status") << -1 << int(SystemResetEvent::SystemBoot) << int(EventClass::SystemBoot);
    }

    void recordsResetCause()
    {
        QFETCH(int, code);
        QFETCH(int, kind);
        QFETCH(int, eventClass);

        Start start;
        // The tests below dereference these points, so a missing one has to stop the case here.
        QVERIFY(start.kind && start.date && start.time && start.random);
        start.region.resetEventCode = code;
        LogCapture log;
        QCOMPARE(start.region.listeners(), 1);
        QVERIFY(start.recorder.entries().isEmpty()); // nothing before the first refresh

        // The two readings of the clock enclose the recording, which makes the time checkable
        // without a fixed clock.
        const QDateTime before = QDateTime::currentDateTime();
        emit start.region.regionRefreshed();
        const QDateTime after = QDateTime::currentDateTime();

        QCOMPARE(start.steps(), allSteps);
        QCOMPARE(start.kind->content(), std::optional<int>(kind));
        QVERIFY(start.date->content() && start.time->content());
        // Date and time are stored as separate points. Joined again they have to lie between both
        // readings, with one millisecond of slack on either side.
        const QDateTime recorded(*start.date->content(), *start.time->content());
        QVERIFY2(recorded >= before.addMSecs(-1) && recorded <= after.addMSecs(1),
            qPrintable(recorded.toString(Qt::ISODateWithMs)));
        QVERIFY(start.random->content());
        // The point holds a 64-bit integer, but the number has to fit into 16 unsigned bits.
        QVERIFY(*start.random->content() >= 0 && *start.random->content() <= 65535);

        QCOMPARE(start.events.rowCount(), 1);
        QCOMPARE(start.eventClassAt(0), eventClass);
        QCOMPARE(start.region.clears, 1);
        // The record has disconnected itself, so later refreshes no longer reach it.
        QCOMPARE(start.region.listeners(), 0);
        QVERIFY(log.messages(QtWarningMsg).isEmpty());
    }

    void secondRefreshChangesNothing()
    {
        Start start;
        start.region.resetEventCode = 5;
        emit start.region.regionRefreshed();
        const QStringList first = start.recorder.entries();
        // Makes sure the first refresh recorded all six steps; two empty lists would also compare
        // equal further down.
        QCOMPARE(first.size(), allSteps.size());

        // Code 0 would be recorded as a power-on reset, so a second recording would show in the
        // kind as well as in the counts.
        start.region.resetEventCode = 0;
        emit start.region.regionRefreshed();
        // The direct call bypasses the dropped connection, so the record itself has to remember
        // that it is done.
        start.record->regionUpdated(); // also when the owner calls it directly

        QCOMPARE(start.recorder.entries(), first);
        QCOMPARE(start.kind->content(), std::optional<int>(SystemResetEvent::IocModbusWatchdog));
        QCOMPARE(start.events.rowCount(), 1);
        QCOMPARE(start.region.clears, 1);
    }

    void randomNumberWithoutValue_data()
    {
        QTest::addColumn<QString>("schemaChanges");
        QTest::addColumn<QString>("randomSource");
        QTest::addColumn<QString>("warning");

        // std::random_device refuses a token it does not know, as it fails on a system
        // without a random source.
        QTest::newRow("random source fails") << QString() << "no-such-source"
                                             << "system reset event: no random number, the random source failed:";
        // With another unit on the random number's class the point is expected to stay empty, and
        // the empty warning text means that nothing may be logged.
        QTest::newRow("unit is not PlainNumber")
            << "UPDATE param_int64_classes SET unit_types_id = 9 WHERE param_classes_id = 747;"
            << "default" << QString();
    }

    void randomNumberWithoutValue()
    {
        QFETCH(QString, schemaChanges);
        QFETCH(QString, randomSource);
        QFETCH(QString, warning);

        Start start(schemaChanges, randomSource.toStdString());
        start.region.resetEventCode = 1;
        // Capturing starts after the setup, so messages from building the tree do not enter the
        // count.
        LogCapture log;
        emit start.region.regionRefreshed();

        QVERIFY(start.random);
        QCOMPARE(start.random->content(), std::nullopt);
        // The rest of the record goes on.
        QCOMPARE(start.kind->content(), std::optional<int>(SystemResetEvent::IocFirmwareWatchdog));
        QVERIFY(start.date->content() && start.time->content());
        QCOMPARE(start.eventClassAt(0), int(EventClass::IocFirmwareWatchdog));
        // A missing random number does not hold back the clear; otherwise the region would keep
        // its old code.
        QCOMPARE(start.region.clears, 1);
        QCOMPARE(start.region.listeners(), 0);

        const auto warnings = log.messages(QtWarningMsg);
        QCOMPARE(warnings.size(), warning.isEmpty() ? 0 : 1);
        if (!warning.isEmpty()) {
            QCOMPARE(warnings.first().category, QStringLiteral("tavo.data.system"));
            QVERIFY2(warnings.first().text.startsWith(warning), qPrintable(warnings.first().text));
        }
    }

    void missingPointIsSkipped()
    {
        // Here the capture comes first, because the expected warning is logged while the tree is
        // being built.
        LogCapture log;
        Start start(QStringLiteral("DELETE FROM param_date_classes WHERE param_classes_id = 745;\n"
                                   "DELETE FROM param_classes WHERE param_classes_id = 745;"));
        QVERIFY(!start.date);
        const auto warnings = log.messages(QtWarningMsg, QStringLiteral("tavo.data.tree"));
        QVERIFY(!warnings.isEmpty());
        QVERIFY(warnings.first().text.startsWith(
            QStringLiteral("Cannot create DataPoint with Data::Tree::ParamClass::SystemResetEventDate in")));

        start.region.resetEventCode = 0;
        emit start.region.regionRefreshed();
        // The usual sequence without the date: the steps after the gap keep their order.
        QCOMPARE(start.steps(),
            (QStringList { QStringLiteral("SystemResetEvent"), QStringLiteral("SystemResetEventTime"),
                QStringLiteral("SystemResetEventRandomNumber"), QStringLiteral("event"), QStringLiteral("clear") }));
        QCOMPARE(start.eventClassAt(0), int(EventClass::PowerOnReset));
    }

    void randomNumberDiffersBetweenStarts()
    {
        // A fixed seed would give every start the same number, and the number would tell
        // nothing about which start a reader sees.
        Start start;
        std::set<long long> numbers;
        for (int i = 0; i < 8; ++i) {
            // A new record for each round, since one record writes only once. It listens to no
            // region, so the update is called directly, and it overwrites the same point, which is
            // why the number is collected inside the loop.
            Data::System::SystemResetEvent record(
                start.node, &start.events, []() { return -1; }, []() {});
            record.regionUpdated();
            QVERIFY(start.random->content());
            numbers.insert(*start.random->content());
        }
        // Two different numbers among eight are enough. Asking for eight distinct ones would fail
        // by chance about once in 2,300 runs, as 28 pairs can each collide with a chance of 1 in
        // 65,536.
        QVERIFY(numbers.size() > 1);
    }
};

QTEST_GUILESS_MAIN(TestSystemResetEvent)
#include "tst_systemresetevent.moc"
