// The analogue fan drive's two alarm inputs on the unit's tree and the real event manager.
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "regl/fangroup/AnalogFanDrive.h"
#include "support/LogCapture.h"
#include "support/SqlRows.h"
#include "support/UnitTree.h"

#include <QTest>

#include <memory>

using Data::Tree::BoolProcessData;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

namespace {

// events() compares these ids with event_classes_id in the event log. The fan drive input belongs
// to 86 and the fan input to 87, so a test can tell which of the two raised an event.
constexpr int fanDriveAlarmEvent = 86;
constexpr int fanAlarmEvent = 87;

} // namespace

// A test chooses an input and sets its signal, then builds the drive and reads the outcome back
// through state() and events(). The drive works on nodes and the event manager of m_tree, so it
// has to go first: it is a local of the test and is destroyed before cleanup() drops the tree.
class TestAnalogFanDrive : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitTree> m_tree;

    // The drive gets the tree's own event manager, so what it starts or stops shows up in the log
    // file that events() queries.
    std::unique_ptr<Regl::AnalogFanDrive> makeDrive()
    {
        return std::make_unique<Regl::AnalogFanDrive>(m_tree->node(Paths::motorManagementFeaturesAnalogFanDrive()),
            m_tree->eventManager());
    }
    std::shared_ptr<Data::Tree::Node> switchNode(bool fanDrive)
    {
        return m_tree->node(fanDrive ? Paths::motorManagementFeaturesAnalogFanDriveStartExtFanDriveAlarm()
                                     : Paths::motorManagementFeaturesAnalogFanDriveStartExtFanAlarm());
    }
    std::shared_ptr<Data::Tree::Node> input(int i) { return m_tree->node(Paths::envDevicesIocDigitalInput(i)); }
    // Tests check the outcome straight after this call without running an event loop, so the drive
    // has to react within setContent().
    void setInput(int i, bool signal)
    {
        input(i)->dataPoint<BoolProcessData>(ParamClass::DigitalSignalValue)->setContent(signal);
    }
    // A failing QVERIFY returns from this helper alone. The calling test is marked as failed but
    // runs on.
    void select(bool fanDrive, int i)
    {
        QVERIFY(TestSupport::UnitTree::select(switchNode(fanDrive), ParamClass::DigitalInputSrc, input(i)));
    }
    std::optional<bool> state(ParamClass::Id id)
    {
        // The two "One" ids are the copies on the diagnosis node, and other ids are looked up on
        // the drive's own node. A further diagnosis id has to be added here, or it is sought on
        // the wrong node. An empty point gives std::nullopt, which the tests keep apart from
        // false.
        const bool diagnosis = id == ParamClass::OneExtFanDriveAlarmActive || id == ParamClass::OneExtFanAlarmActive;
        return m_tree
            ->point<BoolProcessData>(diagnosis ? Paths::motorManagementFeaturesDiagnosis()
                                               : Paths::motorManagementFeaturesAnalogFanDrive(),
                id)
            ->content();
    }
    // "open" or "stopped" per event of the class, oldest first.
    QStringList events(int eventClass)
    {
        QStringList rows;
        // IS NULL yields 1 for an event without a stop entry and 0 for one that has it. An alarm
        // that came and went is therefore one row that turns from "open" to "stopped", not two
        // rows.
        for (const auto &row : TestSupport::sqlRows(m_tree->eventLogPath(),
                 QStringLiteral("SELECT event_objects_stop IS NULL FROM event_objects WHERE event_classes_id = %1 "
                                "ORDER BY event_objects_id")
                     .arg(eventClass)))
            rows << (row.value(0).toBool() ? QStringLiteral("open") : QStringLiteral("stopped"));
        return rows;
    }

private slots:
    // When the check in init() fails, Qt Test skips the test function, so no test runs on an
    // invalid tree.
    void init()
    {
        m_tree = std::make_unique<TestSupport::UnitTree>();
        QVERIFY(m_tree->isValid());
    }
    void cleanup() { m_tree.reset(); }

    // Closed-circuit: a signal is the good state, its loss the alarm, with copy and event.
    void fanPowerUnitAlarm()
    {
        select(true, 0);
        // The good signal is there before the drive exists, so building it must not raise an event
        // for a passing alarm.
        setInput(0, true);
        auto drive = makeDrive();
        QCOMPARE(state(ParamClass::ExtFanDriveAlarmActive), std::optional(false));
        QCOMPARE(state(ParamClass::OneExtFanDriveAlarmActive), std::optional(false));
        QVERIFY(events(fanDriveAlarmEvent).isEmpty());

        setInput(0, false);
        QCOMPARE(state(ParamClass::ExtFanDriveAlarmActive), std::optional(true));
        QCOMPARE(state(ParamClass::OneExtFanDriveAlarmActive), std::optional(true));
        QCOMPARE(events(fanDriveAlarmEvent), QStringList { "open" });
        // The fan input has no selection here, and the loss on the other input must not reach its
        // event class.
        QVERIFY(events(fanAlarmEvent).isEmpty());

        setInput(0, true);
        QCOMPARE(state(ParamClass::ExtFanDriveAlarmActive), std::optional(false));
        QCOMPARE(state(ParamClass::OneExtFanDriveAlarmActive), std::optional(false));
        QCOMPARE(events(fanDriveAlarmEvent), QStringList { "stopped" });
    }

    // The operator's inversion makes the thermal contact follow its input directly.
    void invertedMotorProtection()
    {
        select(false, 1);
        setInput(1, true);
        // The inversion is set before the drive is built, and the comparison with None proves that
        // the tree accepted it.
        QCOMPARE(switchNode(false)->dataPoint<Data::Tree::BoolParam>(ParamClass::SignalInvert)->setContent(true),
            Data::Tree::DataPointError::None);
        auto drive = makeDrive();
        // Input 1 carries true, which would be the good state without inversion. Inverted it is an
        // alarm, and the constructor alone sets both points and opens the event.
        QCOMPARE(state(ParamClass::ExtFanAlarmActive), std::optional(true));
        QCOMPARE(state(ParamClass::OneExtFanAlarmActive), std::optional(true));
        QCOMPARE(events(fanAlarmEvent), QStringList { "open" });
        QCOMPARE(state(ParamClass::ExtFanDriveAlarmActive), std::optional(false));
    }

    // Without a chosen input there is no alarm.
    void noInputSelected()
    {
        auto drive = makeDrive();
        // A missing selection must not be taken for a lost signal, which would mean an alarm. The
        // four points hold false, not an empty value.
        for (auto id : { ParamClass::ExtFanDriveAlarmActive, ParamClass::ExtFanAlarmActive,
                 ParamClass::OneExtFanDriveAlarmActive, ParamClass::OneExtFanAlarmActive })
            QCOMPARE(state(id), std::optional(false));
        QVERIFY(events(fanDriveAlarmEvent).isEmpty());
        QVERIFY(events(fanAlarmEvent).isEmpty());
    }

    // Gone with both alarms active: events stopped, copies empty, states kept.
    void deletedWhileAlarmed()
    {
        select(true, 0);
        select(false, 1);
        setInput(0, false);
        setInput(1, false);
        auto drive = makeDrive();
        QCOMPARE(events(fanDriveAlarmEvent), QStringList { "open" });
        QCOMPARE(events(fanAlarmEvent), QStringList { "open" });
        // The drive is deleted by hand while the tree still lives, so the effects of its
        // destructor can be read below.
        drive.reset();
        QCOMPARE(events(fanDriveAlarmEvent), QStringList { "stopped" });
        QCOMPARE(events(fanAlarmEvent), QStringList { "stopped" });
        // The copies turn empty, not false: with the drive gone, nobody vouches for "no alarm".
        QCOMPARE(state(ParamClass::OneExtFanDriveAlarmActive), std::nullopt);
        QCOMPARE(state(ParamClass::OneExtFanAlarmActive), std::nullopt);
        QCOMPARE(state(ParamClass::ExtFanDriveAlarmActive), std::optional(true));
        QCOMPARE(state(ParamClass::ExtFanAlarmActive), std::optional(true));
    }

    // A diagnosis copy the schema cannot make: its warning, no link, and the alarm still runs.
    void missingDiagnosisCopy()
    {
        // This replaces the tree from init(), because the class has to be missing from the schema
        // when the tree is built.
        m_tree = std::make_unique<TestSupport::UnitTree>(
            QStringLiteral("DELETE FROM param_bool_classes WHERE param_classes_id = 579;\n"
                           "DELETE FROM param_classes WHERE param_classes_id = 579;\n"));
        QVERIFY(m_tree->isValid());
        select(true, 0);
        setInput(0, false);
        // The capture has to start before makeDrive(), as the warning is written during
        // construction.
        TestSupport::LogCapture log;
        auto drive = makeDrive();
        QVERIFY(log.contains(
            QStringLiteral("Cannot create DataPoint with Data::Tree::ParamClass::OneExtFanDriveAlarmActive")));
        QCOMPARE(state(ParamClass::ExtFanDriveAlarmActive), std::optional(true));
        QCOMPARE(events(fanDriveAlarmEvent), QStringList { "open" });
        // The stop has to work without the copy too, not just the start seen at construction.
        setInput(0, true);
        QCOMPARE(events(fanDriveAlarmEvent), QStringList { "stopped" });
    }
};

QTEST_GUILESS_MAIN(TestAnalogFanDrive)

#include "tst_analogfandrive.moc"
