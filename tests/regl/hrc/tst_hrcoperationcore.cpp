/*
 * Drives the heat recovery operation through data points of a complete rig and checks what comes
 * back at the valve, the flags, the signals and the event log. The tests call load() for a fresh
 * rig, and those that need automatic operation go on with open(). Writing an input can move the
 * valve at once, while the release and the start-up time follow a step later, so the calls to
 * step() between a change and a check are part of what is tested. Slots ending in _data supply the
 * rows of the slot they are named after. The optional types matter throughout: an empty value
 * means that a data point has no content, which is a different result from false or 0.
 */
#include "data/enum/HrcControlMode.h"
#include "data/enum/HrcSetpointMode.h"
#include "data/evt/EventClass.h"
#include "data/tree/UnitType.h"
#include "regl/hrc/HrcControlStrategy.h"
#include "regl/hrc/HrcSetpointEmcyMonitor.h"
#include "regl/hrc/HrcSystemCore.h"
#include "support/ManualClock.h"
#include "util/OptionalConversions.h"

#include "HrcRig.h"
#include "heatx/monitor/MonitorEvents.h"

#include <QSignalSpy>

#include <chrono>

using namespace std::chrono_literals;

using Data::Enum::HrcControlMode;
using Data::Enum::HrcSetpointMode;
using Data::Tree::BoolProcessData;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::Int64Param;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

namespace {

using Position = std::optional<double>;
using Flag = std::optional<bool>;

} // namespace

// The heat recovery of coil 0 under the real flow control. Opened: enabled, requested, the
// inlet at 30 °C inside the window of the step control (no delay), valve limits 20 and 80 %,
// fan-lock position 50 %, no start-up time, manual position 55 % and emergency position 15 %.
class TestHrcOperationCore : public QObject
{
    Q_OBJECT

    std::unique_ptr<HrcRig> m_rig;

    // The schema entries change the data points before the rig exists, for example
    // HrcRig::withoutDefault(). The other helpers dereference m_rig, so this has to run before
    // them.
    void load(const QStringList &schema = {}, qint64 coils = 1)
    {
        // cleanup() has dropped the former rig by now, so two rigs do not exist side by side.
        m_rig = std::make_unique<HrcRig>(coils, schema);
        // The parameters set from here on are the common starting point. A test that needs another
        // value, such as a start-up time of 30, has to write it after load(), or it is
        // overwritten.
        HrcRig::set(m_rig->valve<Int64Param>(ParamClass::HrcValveControlDelay), qint64(0));
        HrcRig::set(m_rig->system<Int64Param>(ParamClass::HrcSystemStartupTime), qint64(0));
        // The limits and special positions are all different numbers, so a valve position tells
        // which rule set it: 15 is the emergency, 20 the minimum or start-up, 55 manual mode, 80
        // fully open within the limits, and 0 closed.
        HrcRig::set(operation<Float64Param>(ParamClass::HrcOperationHrcValveMinPos), 20.0);
        HrcRig::set(operation<Float64Param>(ParamClass::HrcOperationHrcValveMaxPos), 80.0);
        // A schema that takes the default away stands for a plant without a fan-lock position.
        // Writing 50 here would give it one again and spoil those rows.
        if (!schema.contains(HrcRig::withoutDefault(ParamClass::HrcOperationHrcValveFanLockPos)))
            HrcRig::set(operation<Float64Param>(ParamClass::HrcOperationHrcValveFanLockPos), 50.0);
        HrcRig::set(m_rig->point<Float64Param>(Paths::flowControlFeaturesManualModeForHrcValve(0),
                        ParamClass::HrcValveManualPos),
            55.0);
        // The emergency position belongs to the emergency node of the valve and not to the
        // operation node, so operation() does not reach it.
        HrcRig::set(emcyNode()->dataPoint<Float64Param>(ParamClass::HrcValveEmcyPos), 15.0);
    }
    // Automatic operation with the valve open, released one step later.
    void open()
    {
        // A comparison that fails in a helper returns from the helper only; the calling test goes
        // on and may report further failures that follow from the first.
        m_rig->enable();
        m_rig->setRequest(true);
        // With enable and request already given, this write completes the conditions. The valve is
        // at 80 before step() is called, so the change of the inlet temperature is enough to move
        // it.
        m_rig->inletTemp()->setContent(30.0);
        QCOMPARE(m_rig->valvePos(), Position(80.0));
        QCOMPARE(flag(ParamClass::HrcOperationActive), Flag(true));
        // The operation flag comes with the valve, the release flag does not. Both are checked
        // before and after the step to pin down this order.
        QCOMPARE(flag(ParamClass::HrcReleaseActive), Flag(false));
        step();
        QCOMPARE(flag(ParamClass::HrcReleaseActive), Flag(true));
    }
    // One pass of the whole flow control, run by hand, so that the tests decide when an effect
    // that needs another step may appear.
    void step() const { m_rig->flowControl->process(); }
    template<typename T>
    std::shared_ptr<T> operation(ParamClass::Id id) const
    {
        return m_rig->operation<T>(id);
    }
    // Three results are possible: true, false, and empty once the coil no longer exists.
    Flag flag(ParamClass::Id id) const { return m_rig->operationFlag(id); }
    std::shared_ptr<Data::Tree::Node> emcyNode() const
    {
        return m_rig->node(Paths::flowControlFeaturesEmcyOperationForHrcValve(0));
    }
    // Reads the digital signal at the path. The signals mirror flags of the operation but are data
    // points of their own, so tests compare them separately.
    Flag signal(const Data::Tree::PurePath &path) const
    {
        return m_rig->point<BoolProcessData>(path, ParamClass::DigitalSignalValue)->content();
    }
    // The request flag sits on the request node below the operation, so it needs its own reader
    // beside flag().
    Flag requestActive() const
    {
        return m_rig
            ->point<BoolProcessData>(Paths::flowControlRegulationHrcOperationForCoilHrcRequest(0),
                ParamClass::HrcRequestActive)
            ->content();
    }
    Regl::HrcSystemCore &system() const { return m_rig->core().system(); }
    // Counted in whole seconds: 30 s of start-up time with 10 s gone gives 20. It is empty, not 0,
    // when no start-up time is running.
    std::optional<qint64> startupRemaining() const
    {
        return m_rig->system<Data::Tree::Int64ProcessData>(ParamClass::HrcSystemStartupTimeRemaining)->content();
    }
    // One flag for the whole unit, on a path without a coil index. It has to be read together with
    // valveEmcyAlarmActive(), which belongs to a single coil.
    Flag oneValveEmcyAlarmActive() const
    {
        return m_rig->point<BoolProcessData>(Paths::flowControlFeaturesDiagnosis(), ParamClass::OneValveEmcyAlarmActive)
            ->content();
    }
    // The fault contact of the coil's pump on on-board digital input 3.
    void raisePumpAlarm(int pump) const
    {
        // The pump index counts from 0, so the row for pump 1 passes 0. The contact is first
        // selected as the source of the alarm and then closed.
        const auto contact = m_rig->node(Paths::envDevicesIocDigitalInput(3));
        QVERIFY(TestSupport::UnitTree::select(
            m_rig->node(
                Paths::motorManagementFeaturesAlarmCirculationPumpForCoilForCirculationPumpStartAlarmCirculationPump(0,
                    pump)),
            ParamClass::DigitalInputSrc, contact));
        // Without the selection above, this input would have no link to the pump alarm, and
        // setting it would not test anything about the pump.
        contact->dataPoint<BoolProcessData>(ParamClass::DigitalSignalValue)->setContent(true);
    }
    // Continuous control on an external analog setpoint that has none, watched by the valve's
    // emergency monitoring.
    void loseExternalSetpoint() const
    {
        // Step control and a relative setpoint do not raise the setpoint emergency, so both modes
        // are set here before the setpoint is taken away.
        HrcRig::set(m_rig->controlMode(), int(HrcControlMode::HrcContinuousControl));
        HrcRig::set(operation<Data::Tree::EnumParam>(ParamClass::HrcSetpointMode),
            int(HrcSetpointMode::HrcTempSetpointExternalAnalog));
        emcyNode()->dataPoint<BoolProcessData>(ParamClass::SignalMonitorStateActive)->setContent(true);
        // Written directly into the current setpoint, so the setpoint is empty whatever it held
        // before. Tests let it return by writing 30.0 to the same data point.
        operation<Float64ProcessData>(ParamClass::CurHrcTempSp)->setContent(std::nullopt);
    }
    // The setpoint events of the event log, as "class coil started|- stopped|open".
    QStringList setpointEvents() const
    {
        QStringList events;
        // The trailing blank ends the number, so class 129 does not also match a class such as
        // 1290.
        const QString prefix = QString::number(Data::Evt::EventClass::HrcValveEmcyTempSpSignalUnavailable) + ' ';
        for (const QString &event : MonitorTest::measureEvents(m_rig->store->workingFile(Data::EventLog))) {
            // Events of other classes may stand in the same log. They are left out so that the
            // tests can compare the complete list.
            if (event.startsWith(prefix))
                events << event;
        }
        return events;
    }

private slots:
    // Runs after each data row as well, so no flag or event of one row reaches the next.
    void cleanup() { m_rig.reset(); }

    // What takes the valve out of automatic operation, and the flags it leaves: valve emergency
    // and operation at once, the release in the same step where manual mode or the request
    // ends it, one step late otherwise (checked where the condition does not step by itself).
    void leavingAutomatic_data()
    {
        // The condition is a list of words separated by blanks, which leavingAutomatic() turns
        // into changes of the rig. An empty releaseNow leaves the release unchecked after the
        // first step.
        QTest::addColumn<QString>("condition");
        QTest::addColumn<Position>("valve");
        QTest::addColumn<bool>("emcy");
        QTest::addColumn<Flag>("releaseNow");
        // Default construction gives an empty optional, which is not the same as Flag(false): a
        // row with false does check the flag.
        const Flag unchecked;
        // Both conditions want the valve for themselves: start-up alone gives 0 and manual mode
        // alone 55. Together they give 0, so the start-up wins, yet the release ends at once as it
        // does in manual mode.
        QTest::newRow("start-up and manual mode")
            << QStringLiteral("startup manual") << Position(0.0) << false << Flag(false);
        QTest::newRow("start-up") << QStringLiteral("startup") << Position(0.0) << false << unchecked;
        QTest::newRow("manual mode") << QStringLiteral("manual") << Position(55.0) << false << Flag(false);
        // The valve goes to the emergency position 15 in the first step while the release is still
        // true. It falls in the second step.
        QTest::newRow("emergency alarm") << QStringLiteral("alarm") << Position(15.0) << true << Flag(true);
        // The same alarm with the heat recovery switched off closes the valve to 0 and raises no
        // valve emergency.
        QTest::newRow("emergency alarm, HRC off") << QStringLiteral("alarm off") << Position(0.0) << false << unchecked;
        QTest::newRow("setpoint emergency") << QStringLiteral("setpoint") << Position(15.0) << true << unchecked;
        QTest::newRow("system alarm") << QStringLiteral("system") << Position(0.0) << false << Flag(true);
        QTest::newRow("pump 1 alarm") << QStringLiteral("pump0") << Position(0.0) << false << unchecked;
        QTest::newRow("pump 2 alarm") << QStringLiteral("pump1") << Position(0.0) << false << unchecked;
        // Losing the request closes the valve and takes the release away in the same step, unlike
        // the system alarm above, where the release lasts one step longer.
        QTest::newRow("request lost") << QStringLiteral("request") << Position(0.0) << false << Flag(false);
    }
    void leavingAutomatic()
    {
        QFETCH(QString, condition);
        QFETCH(Position, valve);
        QFETCH(bool, emcy);
        QFETCH(Flag, releaseNow);
        // Each row leaves from the same state: valve at 80, released, fans locked. The checks
        // further down therefore show a change and not a value that was there before.
        load();
        open();
        QCOMPARE(flag(ParamClass::HrcFanLockActive), Flag(true));
        // Compares whole words after splitting, so "startup manual" sets off two of the branches
        // below and "alarm off" two others.
        const auto has = [&](const char *word) { return condition.split(' ').contains(QLatin1String(word)); };
        if (has("startup"))
            m_rig->startupReallyDone()->setContent(false);
        if (has("manual"))
            m_rig->manualModeActive()->setContent(true);
        // Comes before the alarm, so that the alarm meets a heat recovery that is already off.
        if (has("off"))
            m_rig->enable(false);
        if (has("alarm"))
            emcyNode()->dataPoint<BoolProcessData>(ParamClass::SignalMonitorStateAlarm)->setContent(true);
        if (has("setpoint"))
            loseExternalSetpoint();
        // The inlet is at 30 °C from open(). A limit of 25 °C lies below it, and a start time of 0
        // lets the alarm come without waiting.
        if (has("system")) {
            HrcRig::set(m_rig->system<Int64Param>(ParamClass::HrcSystemAlarmStartTime), qint64(0));
            HrcRig::set(m_rig->system<Float64Param>(ParamClass::HrcSystemAlarmTempMax), 25.0);
        }
        if (has("pump0") || has("pump1"))
            raisePumpAlarm(has("pump0") ? 0 : 1);
        if (has("request"))
            m_rig->setRequest(false);
        // The first step after the change. Valve, emergency, fan lock and operation have to be
        // right after this one.
        step();

        QCOMPARE(m_rig->valvePos(), valve);
        QCOMPARE(m_rig->valveEmcyAlarmActive(), Flag(emcy));
        QCOMPARE(flag(ParamClass::HrcFanLockActive), Flag(false));
        QCOMPARE(flag(ParamClass::HrcOperationActive), Flag(false));
        // Asks whether the optional holds a value, not whether that value is true. Flag(false)
        // enters the branch too, and only the rows marked unchecked skip it.
        if (releaseNow)
            QCOMPARE(flag(ParamClass::HrcReleaseActive), releaseNow);
        // The second step, after which the release is gone in all rows, including those where it
        // was still true or left unchecked after the first.
        step();
        QCOMPARE(flag(ParamClass::HrcReleaseActive), Flag(false));
        // The message of the unit has to agree with the emergency of the only coil.
        QCOMPARE(oneValveEmcyAlarmActive(), Flag(emcy));
    }

    // The fans lock once the valve is open at least as far as the fan-lock position; without a
    // position they lock under automatic control whatever the valve; 0 % never locks.
    void fanLock_data()
    {
        // An inlet of 30 opens the valve and one of 10 keeps it closed, so the inlet column
        // chooses the valve position of the row.
        QTest::addColumn<QStringList>("schema");
        QTest::addColumn<Position>("lockPos");
        QTest::addColumn<bool>("wired");
        QTest::addColumn<double>("inlet");
        QTest::addColumn<Flag>("lock");
        QTest::addColumn<Flag>("operation");
        const QStringList none;
        // Takes the default of the parameter away, so that it has no content at all. Setting it to
        // 0 would be another case, with another result.
        const QStringList noLockPos { HrcRig::withoutDefault(ParamClass::HrcOperationHrcValveFanLockPos) };
        // The maximum position is 35 in this test, so the open valve stands exactly at the lock
        // position: 35 >= 35 locks. In the next row 35 is less than 36 and does not.
        QTest::newRow("35 at 35") << none << Position(35.0) << true << 30.0 << Flag(true) << Flag(true);
        QTest::newRow("36 at 35") << none << Position(36.0) << true << 30.0 << Flag(false) << Flag(true);
        QTest::newRow("0 at 35") << none << Position(0.0) << true << 30.0 << Flag(false) << Flag(true);
        // A plain comparison would lock here, as 0 >= 0 is true. The row holds the rule that a
        // lock position of 0 switches the lock off.
        QTest::newRow("0 at 0") << none << Position(0.0) << true << 10.0 << Flag(false) << Flag(false);
        QTest::newRow("35 at 0") << none << Position(35.0) << true << 10.0 << Flag(false) << Flag(false);
        // Without a lock position the next three rows lock alike with the valve open, closed and
        // not wired. Only the operation flag still depends on the valve.
        QTest::newRow("none at 35") << noLockPos << Position() << true << 30.0 << Flag(true) << Flag(true);
        QTest::newRow("none at 0") << noLockPos << Position() << true << 10.0 << Flag(true) << Flag(false);
        QTest::newRow("none, valve not wired") << noLockPos << Position() << false << 30.0 << Flag(true) << Flag(false);
        QTest::newRow("35, valve not wired") << none << Position(35.0) << false << 30.0 << Flag(false) << Flag(false);
        // With the parameter kept as a factor the result has to be that of the row "35 at 35", so
        // the unit must not leak into the comparison with the valve.
        QTest::newRow("35 as a factor") << QStringList { HrcRig::inUnit(ParamClass::HrcOperationHrcValveFanLockPos,
            Data::Tree::UnitType::Factor) }
                                        << Position(35.0) << true << 30.0 << Flag(true) << Flag(true);
    }
    void fanLock()
    {
        QFETCH(QStringList, schema);
        QFETCH(Position, lockPos);
        QFETCH(bool, wired);
        QFETCH(double, inlet);
        QFETCH(Flag, lock);
        QFETCH(Flag, operation);
        load(schema);
        // The fetched variable named operation hides the member function, so the calls in this
        // slot need this-> to reach it.
        HrcRig::set(this->operation<Float64Param>(ParamClass::HrcOperationHrcValveMaxPos), 35.0);
        // The rows without a lock position skip the write and keep the parameter empty.
        if (lockPos)
            HrcRig::set(this->operation<Float64Param>(ParamClass::HrcOperationHrcValveFanLockPos), *lockPos);
        // Taking the source away from the analog output leaves the valve without a wire, and its
        // position then reads empty instead of 0.
        if (!wired) {
            QVERIFY(TestSupport::UnitTree::select(m_rig->node(Paths::envDevicesIocAnalogOutput(0)),
                ParamClass::AnalogSignalSrc, nullptr));
        }
        m_rig->enable();
        m_rig->setRequest(true);
        m_rig->inletTemp()->setContent(inlet);
        step();
        // The 20 here only tells the rows with an inlet of 30 from those with 10. It is not a
        // limit of the control.
        QCOMPARE(m_rig->valvePos(), wired ? Position(inlet > 20 ? 35.0 : 0.0) : Position());
        QCOMPARE(flag(ParamClass::HrcFanLockActive), lock);
        QCOMPARE(flag(ParamClass::HrcOperationActive), operation);
    }

    // The start-up time begins with the release, one step after the valve opened, and holds the
    // minimum position; a valve that closes meanwhile ends it, the next opening starts it anew.
    void startupHoldsTheMinimum()
    {
        // The manual clock exists before the rig is built, so the start-up time is measured on a
        // clock that moves only through advance().
        TestSupport::ManualClock clock;
        load();
        HrcRig::set(m_rig->system<Int64Param>(ParamClass::HrcSystemStartupTime), qint64(30));
        // open() still sees 80 before its step. That step gives the release, the release starts
        // the time, and the valve drops to the minimum of 20.
        open();
        QCOMPARE(system().startupState(), Regl::HrcSystemCore::Running);
        QCOMPARE(m_rig->valvePos(), Position(20.0));
        // The clock jumps, but the remaining time is updated through the event loop, so the check
        // has to wait in real time, 2 s at most.
        clock.advance(10s);
        QTRY_COMPARE_WITH_TIMEOUT(startupRemaining(), std::optional<qint64>(20), 2000);

        // The valve closes at once, while the start-up state needs the next step to notice it.
        m_rig->inletTemp()->setContent(10.0);
        QCOMPARE(m_rig->valvePos(), Position(0.0));
        step();
        QCOMPARE(system().startupState(), Regl::HrcSystemCore::Idle);
        // Ending the time early clears the remaining seconds. A leftover 20 would mean that the
        // time is paused and not ended.
        QCOMPARE(startupRemaining(), std::nullopt);
        QVERIFY(!system().startupTimeActive());

        // The second opening repeats the first: 80 until the step, then 20 as the start-up time
        // takes over again.
        m_rig->inletTemp()->setContent(30.0);
        QCOMPARE(m_rig->valvePos(), Position(80.0));
        step();
        QCOMPARE(m_rig->valvePos(), Position(20.0));
        // 25 s leave 5 of a full 30. Had the 10 s from the first opening been kept, 35 s would
        // have passed and the time would be over here.
        clock.advance(25s);
        QTRY_COMPARE_WITH_TIMEOUT(startupRemaining(), std::optional<qint64>(5), 2000);
        clock.advance(5s);
        QTRY_COMPARE_WITH_TIMEOUT(system().startupState(), Regl::HrcSystemCore::Done, 2000);
        // The end of the time changes the state by itself; the position of 80 is checked after one
        // more step.
        step();
        QCOMPARE(m_rig->valvePos(), Position(80.0));
    }

    // A start-up time of 0 must not start at all. The state stays Idle instead of passing to Done,
    // and the valve keeps 80 after the release.
    void noStartupTime()
    {
        load();
        open();
        step();
        QCOMPARE(system().startupState(), Regl::HrcSystemCore::Idle);
        QCOMPARE(m_rig->system<BoolProcessData>(ParamClass::HrcSystemStartupTimeActive)->content(), Flag(false));
        QCOMPARE(m_rig->valvePos(), Position(80.0));
    }

    // Continuous control with the inlet in the window: the request opens the valve, the release
    // and the start-up follow with the minimum position, then the PID loop positions it.
    void continuousEndToEnd()
    {
        // Only the start-up time follows this clock. The control loop further down needs real
        // time, so the two waits are different in kind.
        TestSupport::ManualClock clock;
        load();
        HrcRig::set(m_rig->system<Int64Param>(ParamClass::HrcSystemStartupTime), qint64(10));
        HrcRig::set(m_rig->controlMode(), int(HrcControlMode::HrcContinuousControl));
        m_rig->point<Float64ProcessData>(Paths::heatExchangerCoilsCoilHrcAdvancedControlTemp(0), ParamClass::TempValue)
            ->setContent(25.0);
        m_rig->enable();
        m_rig->inletTemp()->setContent(30.0);
        // Enabled and with a warm inlet, the valve still stays at 0, because the request is
        // missing.
        step();
        QCOMPARE(m_rig->valvePos(), Position(0.0));

        // Continuous control opens at the minimum of 20 and not at 80 as step control does, so the
        // position is the same before and during the start-up time.
        m_rig->setRequest(true);
        QCOMPARE(m_rig->valvePos(), Position(20.0));
        QCOMPARE(flag(ParamClass::HrcOperationActive), Flag(true));
        QCOMPARE(flag(ParamClass::HrcReleaseActive), Flag(false));
        step();
        QCOMPARE(flag(ParamClass::HrcReleaseActive), Flag(true));
        QVERIFY(system().startupTimeActive());
        QCOMPARE(m_rig->valvePos(), Position(20.0));

        // 10 s use up the whole start-up time. Until then the loop must not move the valve away
        // from 20.
        clock.advance(10s);
        QTRY_VERIFY_WITH_TIMEOUT(!system().startupTimeActive(), 2000);
        // The PID loop runs on its own timer; each step takes its latest position.
        QTRY_VERIFY_WITH_TIMEOUT((step(), m_rig->valvePos().value_or(0.0) > 20.0), 3000);
        // The loop keeps moving, so no fixed number can be expected here. Its raw position, put
        // through the valve's own limits, has to equal the position read at the valve.
        const auto raw = m_rig->core().valve().controlStrategy()->rawControlValvePos();
        QVERIFY(raw);
        QCOMPARE(m_rig->valvePos(), m_rig->core().valve().limitValvePos(raw->value()));
    }

    // The request writes its flag and signal, steps and is announced even when it repeats.
    void request()
    {
        // The spies are attached after load(), so they do not count what the first step in the
        // constructor sent out.
        load();
        auto &core = m_rig->core();
        QSignalSpy announced(&core, &Regl::HrcOperationCore::hrcRequestActiveChanged);
        QSignalSpy released(&core, &Regl::HrcOperationCore::hrcReleaseActiveChanged);
        QSignalSpy locked(&core, &Regl::HrcOperationCore::hrcFanLockActiveChanged);
        m_rig->enable();
        m_rig->inletTemp()->setContent(30.0);
        // An existing coil without a request reads false and not empty, for the flag as well as
        // for its signal.
        QCOMPARE(requestActive(), Flag(false));
        QCOMPARE(signal(Paths::flowControlRegulationHrcOperationForCoilHrcRequestHrcRequestActive(0)), Flag(false));

        // This request makes the first step: the valve opens to 80, above the lock position of 50,
        // so the fans lock. The release is not due yet.
        m_rig->setRequest(true);
        QCOMPARE(requestActive(), Flag(true));
        QCOMPARE(signal(Paths::flowControlRegulationHrcOperationForCoilHrcRequestHrcRequestActive(0)), Flag(true));
        QCOMPARE(m_rig->valvePos(), Position(80.0));
        QCOMPARE(locked.count(), 1);
        QCOMPARE(signal(Paths::flowControlRegulationHrcOperationForCoilHrcFanLockActive(0)), Flag(true));
        // The same value again, handed straight to the core. It is announced a second time, and
        // the step that comes with it brings the release, so no call to step() is needed here.
        core.onRequestSignalActiveChanged(true);
        QCOMPARE(announced.count(), 2);
        QCOMPARE(released.count(), 1);
        // The first argument of the first emission. One emission with true also shows that the
        // release did not toggle on the way.
        QCOMPARE(released.first().first().value<Flag>(), Flag(true));
        QCOMPARE(signal(Paths::flowControlRegulationHrcOperationForCoilHrcReleaseActive(0)), Flag(true));
    }

    // The first step runs in the constructor: its outputs reach the signals once the links are
    // connected, and flow control's valve-emergency message only through a later change.
    void firstStep()
    {
        // No step() follows, so the values below come from building the rig. False and 0 show that
        // they were written, as empty would mean that nothing had arrived.
        load();
        QCOMPARE(flag(ParamClass::HrcReleaseActive), Flag(false));
        QCOMPARE(m_rig->valveEmcyAlarmActive(), Flag(false));
        QCOMPARE(signal(Paths::flowControlRegulationHrcOperationForCoilHrcReleaseActive(0)), Flag(false));
        QCOMPARE(signal(Paths::flowControlRegulationHrcOperationForCoilHrcFanLockActive(0)), Flag(false));
        QCOMPARE(signal(Paths::flowControlRegulationHrcOperationForCoilHrcRequestHrcRequestActive(0)), Flag(false));
        QCOMPARE(m_rig->valvePos(), Position(0.0));
    }

    // The setpoint emergency follows its four inputs alone; the valve's emergency also needs the
    // heat recovery on. The event starts at once.
    void setpointEmergency_data()
    {
        // The last column is the emergency of the setpoint, seen in the event log. The emergency
        // of the valve is expected only where the row is also enabled.
        QTest::addColumn<int>("controlMode");
        QTest::addColumn<int>("setpointMode");
        QTest::addColumn<bool>("monitoring");
        QTest::addColumn<Position>("setpoint");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("emcy");
        // These are plain int because the columns are declared as int, and a row value must have
        // the type of its column. The name step hides the member function within this slot.
        const int step = HrcControlMode::HrcStepControl;
        const int continuous = HrcControlMode::HrcContinuousControl;
        const int external = HrcSetpointMode::HrcTempSetpointExternalAnalog;
        QTest::newRow("step control") << step << external << true << Position() << true << false;
        QTest::newRow("monitoring inactive") << continuous << external << false << Position() << true << false;
        QTest::newRow("setpoint present") << continuous << external << true << Position(30.0) << true << false;
        QTest::newRow("relative setpoint")
            << continuous << int(HrcSetpointMode::HrcRelTempSetpoint) << true << Position() << true << false;
        QTest::newRow("missing") << continuous << external << true << Position() << true << true;
        // Separates the two results: the event is logged, but with the heat recovery off the valve
        // stays at 0 and its own emergency stays false.
        QTest::newRow("missing, HRC off") << continuous << external << true << Position() << false << true;
    }
    void setpointEmergency()
    {
        QFETCH(int, controlMode);
        QFETCH(int, setpointMode);
        QFETCH(bool, monitoring);
        QFETCH(Position, setpoint);
        QFETCH(bool, enabled);
        QFETCH(bool, emcy);
        load();
        m_rig->enable(enabled);
        // Monitoring last: the setpoint is empty for a moment when its mode changes.
        const auto monitoringActive = emcyNode()->dataPoint<BoolProcessData>(ParamClass::SignalMonitorStateActive);
        // Switched off while the modes and the setpoint are written, so that only the finished
        // combination is judged.
        monitoringActive->setContent(false);
        HrcRig::set(m_rig->controlMode(), controlMode);
        HrcRig::set(operation<Data::Tree::EnumParam>(ParamClass::HrcSetpointMode), setpointMode);
        operation<Float64ProcessData>(ParamClass::CurHrcTempSp)->setContent(setpoint);
        monitoringActive->setContent(monitoring);
        // No step() comes in between: switching the monitoring on has to be enough to raise the
        // valve emergency and to move the valve.
        QCOMPARE(m_rig->valveEmcyAlarmActive(), Flag(emcy && enabled));
        QCOMPARE(m_rig->valvePos(), Position(emcy && enabled ? 15.0 : 0.0));
        // The log entry is read back from the working file, so the check waits for it. The 0 in
        // the entry is the coil index.
        QTRY_COMPARE(setpointEvents(), emcy ? QStringList { "129 0 started open" } : QStringList());
        if (emcy) {
            // The text shown to the user counts coils from 1, so index 0 in the log appears as
            // coil 1 in the message.
            QVERIFY(MonitorTest::eventMessages(*m_rig->store->eventManager())
                        .contains(QStringLiteral("HRC valve coil 1 temperature setpoint signal unavailable.")));
        }
    }

    // The event stops when the setpoint returns or the fixed setpoint is chosen, and with its coil.
    void setpointEventEnds_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("setpoint returns") << QStringLiteral("setpoint");
        QTest::newRow("fixed setpoint") << QStringLiteral("mode");
        QTest::newRow("coil removed") << QStringLiteral("coil");
    }
    void setpointEventEnds()
    {
        // Each row ends the same running event in one way only and leaves the other conditions for
        // it in place.
        QFETCH(QString, end);
        load();
        m_rig->enable();
        loseExternalSetpoint();
        // Waits until the start has been logged. Ending the condition earlier could leave no open
        // event to stop.
        QTRY_COMPARE(setpointEvents(), QStringList { "129 0 started open" });
        if (end == QLatin1String("setpoint"))
            operation<Float64ProcessData>(ParamClass::CurHrcTempSp)->setContent(30.0);
        else if (end == QLatin1String("mode"))
            HrcRig::set(operation<Data::Tree::EnumParam>(ParamClass::HrcSetpointMode),
                int(HrcSetpointMode::HrcTempSetpoint));
        else
            HrcRig::set(m_rig->point<Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount), qint64(0));
        // Still a list with one entry: the open event receives its stop, and no second event is
        // written.
        QTRY_COMPARE(setpointEvents(), QStringList { "129 0 started stopped" });
    }

    // A coil that goes during its valve emergency takes its part of the unit's message along, and
    // leaves its outputs and signals empty.
    void coilLeavesDuringEmergency()
    {
        // Only coil 0 loses its setpoint. Coil 1 is there so that a first removal leaves a unit
        // that still has a coil in emergency.
        load({}, 2);
        m_rig->enable();
        loseExternalSetpoint();
        QCOMPARE(m_rig->valveEmcyAlarmActive(), Flag(true));
        QCOMPARE(oneValveEmcyAlarmActive(), Flag(true));
        HrcRig::set(m_rig->point<Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount), qint64(1));
        // Coil 0 is rebuilt; its emergency returns as soon as the new valve monitoring runs.
        QCOMPARE(m_rig->valveEmcyAlarmActive(1), Flag());
        QTRY_COMPARE(m_rig->valveEmcyAlarmActive(), Flag(true));
        QCOMPARE(oneValveEmcyAlarmActive(), Flag(true));
        // With the last coil gone, nothing holds the message of the unit any longer.
        HrcRig::set(m_rig->point<Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount), qint64(0));
        // The message belongs to the unit, which still exists, so it turns false. The flags of the
        // coil belong to nothing any more, so they turn empty.
        QCOMPARE(oneValveEmcyAlarmActive(), Flag(false));
        QCOMPARE(m_rig->valveEmcyAlarmActive(), Flag());
        for (const auto id :
            { ParamClass::HrcReleaseActive, ParamClass::HrcFanLockActive, ParamClass::HrcOperationActive })
            QCOMPARE(flag(id), Flag());
        QCOMPARE(requestActive(), Flag());
        QCOMPARE(signal(Paths::flowControlRegulationHrcOperationForCoilHrcReleaseActive(0)), Flag());
        QCOMPARE(signal(Paths::flowControlRegulationHrcOperationForCoilHrcFanLockActive(0)), Flag());
        QCOMPARE(signal(Paths::flowControlRegulationHrcOperationForCoilHrcRequestHrcRequestActive(0)), Flag());
        QCOMPARE(m_rig->valvePos(), Position());
    }
};

// Runs with an application object but no GUI, so timers and queued events work in the waits above.
// The include of the moc file is needed because the class with Q_OBJECT stands in this source
// file.
QTEST_GUILESS_MAIN(TestHrcOperationCore)
#include "tst_hrcoperationcore.moc"
