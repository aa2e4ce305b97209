/*
 * Tests SLCMM from its control loop up to its core on one unit tree. A deviation state turns the
 * setpoint deviation into a PID output and writes FanCv; SlcmmDeviationMonitor owns such a state
 * and runs a chart that decides whether the deviation range is valid; SlcmmCore joins that verdict
 * with the on switch, the release contact and the coil count into SlcmmActive, which in turn lets
 * the loop drive FanCv. Effects of the data points on loop and core are checked directly after the
 * write, whereas chart transitions need the event loop and are awaited with QTRY macros or
 * settleChart. The clock is created before the tree and removed after it.
 */
#include "data/enum/MediumDimension.h"
#include "data/enum/ReglMode.h"
#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/slcmm/PressSlcmmDeviationState.h"
#include "regl/slcmm/SlcmmCore.h"
#include "regl/slcmm/SlcmmDeviationMonitor.h"
#include "regl/slcmm/TempSlcmmDeviationState.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

using Data::Enum::MediumDimension;
using Data::Enum::ReglMode;
using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::DataPointError;
using Data::Tree::EnumProcessData;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Regl::PressSlcmmDeviationState;
using Regl::SlcmmCore;
using Regl::SlcmmDeviationMonitor;
using Regl::SlcmmDeviationState;
using Regl::TempSlcmmDeviationState;
using TestSupport::DataTreeFixture;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;
using namespace std::chrono_literals;

namespace {

// Has the exact type of the optional data columns, which a streamed std::nullopt would not have.
const std::optional<double> none;

// Empty equals only empty. The default tolerance suits plain loop arithmetic; checks on converted
// pressures pass a wider one, because their expected values are rounded.
bool near(const std::optional<double> &actual, const std::optional<double> &expected, double tolerance = 1e-9)
{
    if (!actual || !expected)
        return actual.has_value() == expected.has_value();
    return std::abs(*actual - *expected) < tolerance;
}

// Failure text for QVERIFY2, with ten digits so that small integral steps stay visible.
QByteArray text(const std::optional<double> &value)
{
    return value ? QByteArray::number(*value, 'g', 10) : QByteArrayLiteral("empty");
}

// The chart takes submitted events from the event loop.
void settleChart()
{
    // Several rounds, because handling one event can post the next. No time is waited for, so this
    // serves to show that nothing has changed or to let a start finish; awaited transitions use
    // QTRY macros.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

// Returns the statement instead of running it, closed with a semicolon and a line break, so that
// several can be joined into one exec call.
QString nullDefault(const char *table, int paramClassId)
{
    return QStringLiteral("UPDATE %1 SET %1_default = NULL WHERE param_classes_id = %2;\n")
        .arg(QLatin1String(table))
        .arg(paramClassId);
}

} // namespace

// SLCMM on coil 0 of the default unit: its loop, its deviation range monitor and its core. The
// loop's ticks are direct calls, the monitor's delay runs on the manual clock.
class TestSlcmm : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::ManualClock> m_clock;
    // Declared after m_clock and therefore destroyed before it, the same order that cleanup keeps.
    std::unique_ptr<UnitTree> m_tree;

    // The callback prepares units, limits and defaults for the new tree. A failing QVERIFY returns
    // from load only, so the test function itself goes on.
    void load(const UnitTree::Prepare &prepare = {})
    {
        m_tree = std::make_unique<UnitTree>(prepare);
        QVERIFY(m_tree->isValid());
    }
    // The SLCMM path takes no coil index, unlike the regulation, release and fan lock points
    // below, which belong to coil 0.
    std::shared_ptr<Data::Tree::Node> slcmmNode() const { return m_tree->node(Paths::motorManagementFeaturesSlcmm()); }
    // An empty value is passed on as it is. The write is checked, so a number outside the limits
    // of the parameter fails here.
    void setParam(const Data::Tree::PurePath &path, ParamClass::Id id, std::optional<double> value) const
    {
        QCOMPARE(m_tree->point<Float64Param>(path, id)->setContent(value), DataPointError::None);
    }
    void setBoolParam(const Data::Tree::PurePath &path, ParamClass::Id id, bool value) const
    {
        QCOMPARE(m_tree->point<BoolParam>(path, id)->setContent(value), DataPointError::None);
    }
    std::optional<double> param(const Data::Tree::PurePath &path, ParamClass::Id id) const
    {
        return m_tree->point<Float64Param>(path, id)->content();
    }
    // An empty gain is not written and the parameter keeps what it has, while both times are
    // written each time. The numbers count in the unit of the parameter, so 2.0 means two minutes
    // if PidTi is in minutes.
    void setPid(std::optional<double> gain, double integralTime, double derivativeTime = 0.0) const
    {
        if (gain)
            setParam(Paths::motorManagementFeaturesSlcmmPid(), ParamClass::PidGain, gain);
        setParam(Paths::motorManagementFeaturesSlcmmPid(), ParamClass::PidTi, integralTime);
        setParam(Paths::motorManagementFeaturesSlcmmPid(), ParamClass::PidTd, derivativeTime);
    }
    // Temperature and pressure deviation sit on the same node and differ only by their id.
    std::shared_ptr<Float64ProcessData> deviation(ParamClass::Id id = ParamClass::CurTempSpDeviation) const
    {
        return m_tree->point<Float64ProcessData>(Paths::motorManagementRegulationForCoil(0), id);
    }
    std::shared_ptr<BoolProcessData> release() const
    {
        return m_tree->point<BoolProcessData>(Paths::motorManagementRegulationForCoilRelease(0),
            ParamClass::ReleaseActive);
    }
    std::shared_ptr<BoolProcessData> fanLock() const
    {
        return m_tree->point<BoolProcessData>(Paths::motorManagementRegulationForCoilFanLock(0),
            ParamClass::FanLockActive);
    }
    std::shared_ptr<BoolProcessData> slcmmFlag(ParamClass::Id id) const
    {
        return m_tree->point<BoolProcessData>(Paths::motorManagementFeaturesSlcmm(), id);
    }
    std::optional<double> fanCv() const
    {
        return m_tree->point<Float64ProcessData>(Paths::motorManagementFeaturesSlcmm(), ParamClass::FanCv)->content();
    }
    // An empty mode stands for an unknown one, which the loop has to treat as not heating.
    void setReglMode(std::optional<int> mode) const
    {
        m_tree->point<EnumProcessData>(Paths::motorManagementRegulationReglMode(), ParamClass::CurrentReglMode)
            ->setContent(mode);
    }
    // The monitor picks the temperature or the pressure loop by this value.
    void setMedium(std::optional<int> medium) const
    {
        m_tree->point<EnumProcessData>(Paths::heatExchangerCoilsCoil(0), ParamClass::MediumDimension)
            ->setContent(medium);
    }
    // Takes whole seconds; an empty value would mean no delay at all, as opposed to 0, which ends
    // the range at once.
    void setDelay(std::optional<long long> seconds) const
    {
        QCOMPARE(m_tree
                     ->point<Data::Tree::Int64Param>(Paths::motorManagementFeaturesSlcmm(),
                         ParamClass::SlcmmDeviationMonitorDelay)
                     ->setContent(seconds),
            DataPointError::None);
    }
    // The coil released, its fans not locked.
    void releaseCoil() const
    {
        // Both points have to be written: an empty one counts as not released, as loopReleaseLost
        // shows.
        release()->setContent(true);
        fanLock()->setContent(false);
    }
    // The loop drives FanCv: SLCMM active, the coil released, start and base 0 %.
    void driveLoop() const
    {
        // With start and base at 0 the limits leave the loop's output as it is, so tests can
        // compare FanCv with the PID result directly.
        setParam(Paths::motorManagementRegulation(), ParamClass::FanCvStart, 0.0);
        setParam(Paths::motorManagementRegulation(), ParamClass::FanCvBase, 0.0);
        releaseCoil();
        // Written by hand, as these tests have no SlcmmCore that would set the flag.
        slcmmFlag(ParamClass::SlcmmActive)->setContent(true);
    }
    // The state stands alone here, without a monitor. Its hysteresis is named by id and its
    // deviation handed over as a data point, which is what sets it apart from the pressure state
    // besides its type.
    std::unique_ptr<TempSlcmmDeviationState> makeTempState() const
    {
        return std::make_unique<TempSlcmmDeviationState>(slcmmNode(), ParamClass::SlcmmCondiTempSpDeviationHyst,
            deviation());
    }
    std::unique_ptr<PressSlcmmDeviationState> makePressState() const
    {
        return std::make_unique<PressSlcmmDeviationState>(slcmmNode(), ParamClass::SlcmmCondiPressSpDeviationHyst,
            deviation(ParamClass::CurPressSpDeviation));
    }
    // Everything that enables the monitor, a hysteresis of 2 K, a delay of 60 s, the deviation 0.
    void enableInputs() const
    {
        // Has to run before the monitor is built if the test wants it to start enabled. A
        // deviation of 0 lies under the hysteresis of 2 K, so the chart starts in insideInterval.
        setBoolParam(Paths::motorManagementFeaturesSlcmm(), ParamClass::SlcmmOn, true);
        setBoolParam(Paths::system(), ParamClass::StartupDone, true);
        setParam(Paths::motorManagementFeaturesSlcmm(), ParamClass::SlcmmCondiTempSpDeviationHyst, 2.0);
        setDelay(60);
        deviation()->setContent(0.0);
        releaseCoil();
    }
    std::unique_ptr<SlcmmDeviationMonitor> makeEnabledMonitor() const
    {
        // Returns once the chart has taken its start events, so that a deviation written next
        // meets a running chart.
        enableInputs();
        auto monitor = std::make_unique<SlcmmDeviationMonitor>(slcmmNode());
        settleChart();
        return monitor;
    }
    // The name has to match the state's name in the chart exactly; the tests use monitorInactive,
    // insideInterval, aboveHyst and belowHyst.
    static bool isActive(const SlcmmDeviationMonitor &monitor, const char *state)
    {
        return monitor.chart().isActive(QLatin1String(state));
    }
    // The release contact: digital input 0 of the I/O controller, selected and closed.
    void wireRelease(bool closed) const
    {
        QVERIFY(UnitTree::select(m_tree->node(Paths::motorManagementFeaturesSlcmmSwitchSlcmmRelease()),
            ParamClass::DigitalInputSrc, m_tree->node(Paths::envDevicesIocDigitalInput(0))));
        setContact(closed);
    }
    // Empty stands for a contact whose position is unknown, which must not count as closed.
    void setContact(std::optional<bool> closed) const
    {
        m_tree->point<BoolProcessData>(Paths::envDevicesIocDigitalInput(0), ParamClass::DigitalSignalValue)
            ->setContent(closed);
    }
    // A unit of one coil, SLCMM on and released, and its core with the range already valid.
    std::unique_ptr<SlcmmCore> makeActiveCore() const
    {
        enableInputs();
        wireRelease(true);
        auto core = std::make_unique<SlcmmCore>(slcmmNode());
        settleChart();
        // Written only after the core exists and its chart has settled, because the range becomes
        // valid on a change of the deviation and not on a value that was there before.
        deviation()->setContent(2.0);
        // QTRY_COMPARE returns without a value when it fails, which a function returning a pointer
        // cannot do. The lambda gives it a void function to leave; after a failure the core is
        // still returned.
        [&] { QTRY_COMPARE(core->slcmmActive(), std::optional(true)); }();
        return core;
    }

private slots:
    // Runs before each data row, so the clock is in place before a monitor can start its timer and
    // no row inherits time from another.
    void init() { m_clock = std::make_unique<TestSupport::ManualClock>(); }

    void cleanup()
    {
        // Takes back the debug rule of loopEqualOutputsWriteOnce even if that test ended early;
        // the rules are global to the process.
        QLoggingCategory::setFilterRules(QString());
        m_tree.reset();
        m_clock.reset();
    }

    // With gain 1 and no integral part the loop's output is the deviation itself: 0 % below
    // FanCvStart, at least FanCvBase from there; a start or base value that is empty or not in
    // percent counts as 0 %, and a FanCv in another unit stays empty.
    void loopLimits_data()
    {
        // The output column is the deviation that is fed in, which equals the loop's output with
        // the tuning used here.
        QTest::addColumn<std::optional<double>>("start");
        QTest::addColumn<std::optional<double>>("base");
        QTest::addColumn<bool>("foreignLimits");
        QTest::addColumn<int>("fanCvUnit");
        QTest::addColumn<double>("output");
        QTest::addColumn<std::optional<double>>("expected");

        const int percent = UnitType::Percent;
        // 15 is under the start of 20 and gives 0, not the base of 30.
        QTest::newRow("below the start") << std::optional(20.0) << std::optional(30.0) << false << percent << 15.0
                                         << std::optional(0.0);
        // The start itself already counts as reached: 20 gives max(20, 30) = 30.
        QTest::newRow("at the start: the base")
            << std::optional(20.0) << std::optional(30.0) << false << percent << 20.0 << std::optional(30.0);
        QTest::newRow("above the base") << std::optional(20.0) << std::optional(30.0) << false << percent << 45.0
                                        << std::optional(45.0);
        QTest::newRow("start and base empty") << none << none << false << percent << 15.0 << std::optional(15.0);
        // The limits would turn 15 into 0 if they were applied; getting 15 back shows that both
        // were taken as 0.
        QTest::newRow("start and base not in percent")
            << std::optional(20.0) << std::optional(30.0) << true << percent << 15.0 << std::optional(15.0);
        QTest::newRow("FanCv not in percent")
            << std::optional(0.0) << std::optional(0.0) << false << int(UnitType::Factor) << 15.0 << none;
    }

    void loopLimits()
    {
        QFETCH(std::optional<double>, start);
        QFETCH(std::optional<double>, base);
        QFETCH(bool, foreignLimits);
        QFETCH(int, fanCvUnit);
        QFETCH(double, output);
        QFETCH(std::optional<double>, expected);

        load([&](const DataTreeFixture &fixture) {
            // Dropped for all rows, since a default would otherwise step in where a row leaves
            // start or base empty.
            QVERIFY(fixture.exec(nullDefault("param_float64_classes", ParamClass::FanCvStart)
                + nullDefault("param_float64_classes", ParamClass::FanCvBase)));
            if (foreignLimits) {
                QVERIFY(fixture.setFloat64Unit(ParamClass::FanCvStart, UnitType::DegC));
                QVERIFY(fixture.setFloat64Unit(ParamClass::FanCvBase, UnitType::DegC));
            }
            QVERIFY(fixture.setFloat64Unit(ParamClass::FanCv, fanCvUnit));
        });
        releaseCoil();
        slcmmFlag(ParamClass::SlcmmActive)->setContent(true);
        if (start)
            setParam(Paths::motorManagementRegulation(), ParamClass::FanCvStart, start);
        if (base)
            setParam(Paths::motorManagementRegulation(), ParamClass::FanCvBase, base);
        setPid(1.0, 0.0);
        deviation()->setContent(output);
        const auto state = makeTempState();
        // Calls the tick directly instead of waiting 100 ms for the timer.
        state->onPidTimerTimeout();
        QVERIFY2(near(fanCv(), expected), text(fanCv()));
    }

    // While SLCMM is not active the loop restarts from 0 % at every tick and FanCv stays 0 %;
    // once active it goes on from there.
    void loopHeldWhileInactive()
    {
        load();
        driveLoop();
        // Undoes the flag that driveLoop sets, before the state is built, so the loop starts
        // inactive.
        slcmmFlag(ParamClass::SlcmmActive)->setContent(false);
        setPid(1.0, 60.0);
        deviation()->setContent(30.0);
        const auto state = makeTempState();
        // Already 0 before the first tick, written by the constructor.
        QCOMPARE(fanCv(), std::optional(0.0));
        // Three equal results show the restart: if the loop carried on, the integral part would
        // grow from tick to tick.
        for (int tick = 0; tick < 3; ++tick) {
            state->onPidTimerTimeout();
            QCOMPARE(fanCv(), std::optional(0.0));
            // Reset to 0 % and one step of 30 K: 0 − 30 + 0.1 / 60 · 30 · 0.5.
            QVERIFY2(near(state->pidController().integralPart().value(), -29.975),
                text(state->pidController().integralPart().value()));
        }
        // The flag alone brings the last result to FanCv without a tick: 30 - 29.975 = 0.025.
        slcmmFlag(ParamClass::SlcmmActive)->setContent(true);
        QVERIFY2(near(fanCv(), 0.025), text(fanCv()));
        // The first tick after activation goes on from there. The error was 30 before and is 30
        // now, so a whole step of 0.1 / 60 · 30 = 0.05 is added: 0.025 + 0.05 = 0.075.
        state->onPidTimerTimeout();
        QVERIFY2(near(fanCv(), 0.075), text(fanCv()));
    }

    // A coil that is no longer released drops FanCv to 0 % at once and tells the monitor.
    void loopReleaseLost_data()
    {
        // Each row spoils one flag and leaves the other as driveLoop set it, so either alone must
        // be enough. An empty flag has to act like the bad value.
        QTest::addColumn<ParamClass::Id>("flag");
        QTest::addColumn<std::optional<bool>>("content");
        QTest::newRow("fan lock on") << ParamClass::FanLockActive << std::optional(true);
        QTest::newRow("fan lock unknown") << ParamClass::FanLockActive << std::optional<bool>();
        QTest::newRow("release off") << ParamClass::ReleaseActive << std::optional(false);
        QTest::newRow("release unknown") << ParamClass::ReleaseActive << std::optional<bool>();
    }

    void loopReleaseLost()
    {
        QFETCH(ParamClass::Id, flag);
        QFETCH(std::optional<bool>, content);

        load();
        driveLoop();
        setPid(1.0, 0.0);
        deviation()->setContent(45.0);
        const auto state = makeTempState();
        state->onPidTimerTimeout();
        // Confirms that FanCv was running, otherwise the fall to 0 below would prove nothing.
        QCOMPARE(fanCv(), std::optional(45.0));
        QVERIFY(state->isCoilReleased());
        // Attached after the first tick, so that only the loss of the release is counted.
        QSignalSpy spy(state.get(), &SlcmmDeviationState::coilReleasedChanged);

        (flag == ParamClass::FanLockActive ? fanLock() : release())->setContent(content);
        // No tick lies between the flag and this check: the change itself must write the 0 and
        // emit the signal.
        QCOMPARE(fanCv(), std::optional(0.0));
        QCOMPARE(spy.count(), 1);
        QVERIFY(!state->isCoilReleased());
    }

    // Inverse exactly in heating, and at once.
    void loopDirection()
    {
        load();
        // Set before the state exists, so the constructor has to read the mode; the later changes
        // test that it is followed.
        setReglMode(ReglMode::ReglModeHeating);
        const auto state = makeTempState();
        QVERIFY(state->pidController().isInverse());
        setReglMode(ReglMode::ReglModeCooling);
        QVERIFY(!state->pidController().isInverse());
        setReglMode(ReglMode::ReglModeHeating);
        QVERIFY(state->pidController().isInverse());
        // An unknown mode falls back to the direct action, just like cooling.
        setReglMode(std::nullopt);
        QVERIFY(!state->pidController().isInverse());
    }

    // FanCv and its debug line follow the loop's result, not every tick.
    void loopEqualOutputsWriteOnce()
    {
        load();
        driveLoop();
        setPid(1.0, 0.0);
        deviation()->setContent(45.0);
        // Has to be on before the state is built, because the constructor already writes a line.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.regl.Slcmm.debug=true"));
        TestSupport::LogCapture log;
        const auto state = makeTempState();
        // No step has been made yet, so the first calculated value is empty. The log is cleared
        // afterwards to count only the ticks.
        QVERIFY(log.contains(QStringLiteral("Updating FanCv to calculated value: std::nullopt")));
        log.clear();
        QSignalSpy spy(
            m_tree->point<Float64ProcessData>(Paths::motorManagementFeaturesSlcmm(), ParamClass::FanCv).get(),
            &Float64ProcessData::contentChanged);
        // With the same deviation and no integral part each tick yields 45, so one change of
        // content and one line are expected for three ticks.
        for (int tick = 0; tick < 3; ++tick)
            state->onPidTimerTimeout();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(log.count(QStringLiteral("Updating FanCv")), 1);
        QVERIFY(log.contains(QStringLiteral("Updating FanCv to calculated value: std::optional(45)")));
        // Losing the release takes the other path, which writes the start value of 0 and logs it
        // under its own text.
        fanLock()->setContent(true);
        QVERIFY(log.contains(QStringLiteral("Updating FanCv to start value: std::optional(0)")));
    }

    // A listener of stateChanged already sees the new deviation and hysteresis.
    void loopStateChanged()
    {
        load();
        setParam(Paths::motorManagementFeaturesSlcmm(), ParamClass::SlcmmCondiTempSpDeviationHyst, 2.0);
        const auto state = makeTempState();
        QList<bool> seen;
        // Reads the state inside the slot, while the signal is being emitted. Had the signal come
        // before the cached values were renewed, the slot would see the old verdict.
        connect(state.get(), &SlcmmDeviationState::stateChanged, this, [&] { seen.append(state->isAboveInterval()); });
        // 2.0 against a hysteresis of 2.0 is reached and gives true; raising the hysteresis to 2.5
        // turns it to false. The list also proves one signal for each change.
        deviation()->setContent(2.0);
        setParam(Paths::motorManagementFeaturesSlcmm(), ParamClass::SlcmmCondiTempSpDeviationHyst, 2.5);
        QCOMPARE(seen, (QList<bool> { true, false }));
    }

    // The loop runs every 100 ms on its own: never sooner, however late a loaded machine lets it.
    void loopTimer()
    {
        constexpr int intervalMs = 100;
        constexpr int rounds = 5;
        load();
        const auto state = makeTempState();
        QVERIFY(state->pidTimer().isActive());
        QCOMPARE(state->pidTimer().interval(), intervalMs);
        QVERIFY(!state->pidTimer().isSingleShot());
        QSignalSpy spy(&state->pidTimer(), &QTimer::timeout);
        // Waits for the first timeout, so that the measurement starts at a tick and not somewhere
        // within an interval.
        QVERIFY(spy.wait());
        QElapsedTimer sinceFirst;
        sinceFirst.start();
        // Five more ticks are nominally 500 ms, and the check below allows down to 475 ms. Only
        // the lower bound is tested, so a slow machine does not fail it unless the wait itself
        // runs out.
        QTRY_VERIFY(spy.count() >= 1 + rounds);
        // A coarse timer may fire 5 % early.
        QVERIFY2(sinceFirst.elapsed() >= rounds * intervalMs * 95 / 100, QByteArray::number(sinceFirst.elapsed()));
    }

    // Deviation and hysteresis in kelvin; the comparisons include equality.
    void temperatureTests_data()
    {
        // The value column is the deviation in kelvin that the state should hold, or empty if it
        // is unusable. The three flags are the tests that the chart of the monitor relies on.
        QTest::addColumn<int>("deviationUnit");
        QTest::addColumn<std::optional<double>>("deviation");
        QTest::addColumn<int>("hystUnit");
        QTest::addColumn<double>("hyst");
        QTest::addColumn<std::optional<double>>("value");
        QTest::addColumn<bool>("aboveInterval");
        QTest::addColumn<bool>("aboveHyst");
        QTest::addColumn<bool>("belowHyst");

        const int k = UnitType::DeltaDegC;
        const int f = UnitType::DeltaDegF;
        const double inf = std::numeric_limits<double>::infinity();
        // isAboveInterval compares with the hysteresis, while isAboveHyst and isBelowHyst compare
        // with zero, despite their names. Here 2.0 reaches the hysteresis of 2.0.
        QTest::newRow("at the hysteresis")
            << k << std::optional(2.0) << k << 2.0 << std::optional(2.0) << true << true << false;
        // Zero still counts as isAboveHyst and not as isBelowHyst; only a negative value such as
        // -0.1 in the next row does.
        QTest::newRow("zero") << k << std::optional(0.0) << k << 2.0 << std::optional(0.0) << false << true << false;
        QTest::newRow("below zero") << k << std::optional(-0.1) << k << 2.0 << std::optional(-0.1) << false << false
                                    << true;
        // 9 / 1.8 = 5 K, which is under 6 K. Without the conversion 9 would wrongly exceed it.
        QTest::newRow("9 °F of difference")
            << f << std::optional(9.0) << k << 6.0 << std::optional(5.0) << false << true << false;
        // The hysteresis of 9 °F is 5 K, so 6 K is above it, although 6 is the smaller bare
        // number.
        QTest::newRow("hysteresis in °F")
            << k << std::optional(6.0) << f << 9.0 << std::optional(6.0) << true << true << false;
        // DegC holds an absolute temperature and is no difference. The deviation counts as none,
        // and then all three tests are false, isBelowHyst included.
        QTest::newRow("absolute unit") << int(UnitType::DegC) << std::optional(3.0) << k << 2.0 << none << false
                                       << false << false;
        QTest::newRow("no deviation") << k << none << k << 2.0 << none << false << false << false;
        QTest::newRow("not finite") << k << std::optional(inf) << k << 2.0 << none << false << false << false;
        // Without a usable hysteresis isAboveInterval stays false even for 5 K, while the two
        // tests against zero still work.
        QTest::newRow("hysteresis in percent")
            << k << std::optional(5.0) << int(UnitType::Percent) << 2.0 << std::optional(5.0) << false << true << false;
    }

    void temperatureTests()
    {
        QFETCH(int, deviationUnit);
        QFETCH(std::optional<double>, deviation);
        QFETCH(int, hystUnit);
        QFETCH(double, hyst);
        QFETCH(std::optional<double>, value);
        QFETCH(bool, aboveInterval);
        QFETCH(bool, aboveHyst);
        QFETCH(bool, belowHyst);

        load([&](const DataTreeFixture &fixture) {
            QVERIFY(fixture.setFloat64Unit(ParamClass::CurTempSpDeviation, deviationUnit));
            QVERIFY(fixture.setFloat64Unit(ParamClass::SlcmmCondiTempSpDeviationHyst, hystUnit));
        });
        setParam(Paths::motorManagementFeaturesSlcmm(), ParamClass::SlcmmCondiTempSpDeviationHyst, hyst);
        const auto state = makeTempState();
        // The fetched variable hides the method of the same name, hence this->. The value is
        // written after the state is built, so the cached value must follow the change.
        this->deviation()->setContent(deviation);
        const auto cached = state->value();
        QVERIFY2(near(cached ? std::optional(cached->value()) : none, value, 1e-12),
            text(cached ? std::optional(cached->value()) : none));
        QCOMPARE(state->isAboveInterval(), aboveInterval);
        QCOMPARE(state->isAboveHyst(), aboveHyst);
        QCOMPARE(state->isBelowHyst(), belowHyst);
        // Without a value no step is made, and the reset that a new loop starts with stays pending
        // for the first real one.
        if (!value) {
            QCOMPARE(state->pidStep(), none);
            QVERIFY(state->pidController().isResetPending());
        }
    }

    // The tuning read at every step: times in their unit, an empty gain as 1, the output clamped.
    void temperatureSteps_data()
    {
        QTest::addColumn<std::optional<double>>("gain");
        QTest::addColumn<int>("timeUnit");
        QTest::addColumn<double>("integralTime");
        QTest::addColumn<double>("deviation");
        QTest::addColumn<double>("usedGain");
        QTest::addColumn<double>("usedIntegralTime");
        QTest::addColumn<double>("output");

        const int second = UnitType::Second;
        // 2 minutes become the 120 s that the controller works with.
        QTest::newRow("Ti in minutes") << std::optional(1.0) << int(UnitType::Minute) << 2.0 << 0.0 << 1.0 << 120.0
                                       << 0.0;
        // A percent value is no time and counts as 0, which switches the integral part off.
        QTest::newRow("Ti in percent") << std::optional(1.0) << int(UnitType::Percent) << 2.0 << 0.0 << 1.0 << 0.0
                                       << 0.0;
        QTest::newRow("empty gain") << none << second << 0.0 << 3.0 << 1.0 << 0.0 << 3.0;
        // The output stays within 0 to 100 %: a deviation of 150 gives 100, and -5 gives 0 in the
        // next row.
        QTest::newRow("clamped above") << std::optional(1.0) << second << 0.0 << 150.0 << 1.0 << 0.0 << 100.0;
        QTest::newRow("clamped below") << std::optional(1.0) << second << 0.0 << -5.0 << 1.0 << 0.0 << 0.0;
    }

    void temperatureSteps()
    {
        QFETCH(std::optional<double>, gain);
        QFETCH(int, timeUnit);
        QFETCH(double, integralTime);
        QFETCH(double, deviation);
        QFETCH(double, usedGain);
        QFETCH(double, usedIntegralTime);
        QFETCH(double, output);

        load([&](const DataTreeFixture &fixture) {
            QVERIFY(fixture.setFloat64Unit(ParamClass::PidTi, timeUnit));
            // Needed because setPid writes nothing for an empty gain, so the default would
            // otherwise be used.
            if (!gain)
                QVERIFY(fixture.exec(nullDefault("param_float64_classes", ParamClass::PidGain)));
        });
        setPid(gain, integralTime);
        this->deviation()->setContent(deviation);
        const auto state = makeTempState();
        const auto result = state->pidStep();
        QVERIFY2(near(result, output), text(result));
        // Read after the step, since the tuning is taken over when a step is made.
        QCOMPARE(state->pidController().gain().value(), usedGain);
        QCOMPARE(state->pidController().integralTime().value(), usedIntegralTime);
    }

    // Steps of the pressure loop on a deviation in bar.
    void pressureSteps_data()
    {
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("integralTime");
        QTest::addColumn<bool>("inverse");
        QTest::addColumn<bool>("settledStep");
        QTest::addColumn<std::optional<double>>("reset");
        QTest::addColumn<double>("deviation");
        QTest::addColumn<double>("output");
        QTest::addColumn<std::optional<double>>("integralPart");

        // 2 · 0.5 = 1, with no integral time.
        QTest::newRow("proportional only") << 2.0 << 0.0 << false << false << none << 0.5 << 1.0 << none;
        // The reset chooses the integral part so that the proportional part of 10 · 0.2 = 2 is
        // cancelled and the output starts at 30. The first step then adds half a trapezoid, about
        // 0.0017, because the error before it was 0.
        QTest::newRow("bumpless restart at 30 %") << 10.0 << 60.0 << false << false << std::optional(30.0) << 0.2
                                                  << 30.0 + (0.1 / 60) * 10 * 0.2 * 0.5 << none;
        // Inverse action makes the proportional part -5. The integral part is lifted to 5, so that
        // the output rests at 0 and not below.
        QTest::newRow("inverse: integral lifted")
            << 10.0 << 0.0 << true << false << none << 0.5 << 0.0 << std::optional(5.0);
        // The proportional part is 100 · 1.5 = 150, so the integral part is pushed down to -50 and
        // the sum stays at 100.
        QTest::newRow("integral bounded above")
            << 100.0 << 10.0 << false << true << none << 1.5 << 100.0 << std::optional(-50.0);
        // The restart at 0 would need an integral part near -150, but it may not go under -100.
        // That leaves an output of 150 - 100 = 50.
        QTest::newRow("integral bounded by its span")
            << 100.0 << 10.0 << false << true << std::optional(0.0) << 1.5 << 50.0 << std::optional(-100.0);
    }

    void pressureSteps()
    {
        QFETCH(double, gain);
        QFETCH(double, integralTime);
        QFETCH(bool, inverse);
        QFETCH(bool, settledStep);
        QFETCH(std::optional<double>, reset);
        QFETCH(double, deviation);
        QFETCH(double, output);
        QFETCH(std::optional<double>, integralPart);

        load();
        setPid(gain, integralTime);
        // Set before the state is built, so the direction is right from the first step.
        setReglMode(inverse ? ReglMode::ReglModeHeating : ReglMode::ReglModeCooling);
        const auto state = makePressState();
        // A step on no deviation leaves no reset pending, the integral part and the last error at 0.
        if (settledStep) {
            // Uses up the reset that a new state starts with; otherwise the bounded row would
            // begin with a restart instead of an integral part of 0.
            this->deviation(ParamClass::CurPressSpDeviation)->setContent(0.0);
            QCOMPARE(state->pidStep(), std::optional(0.0));
        }
        // Requested after the settled step, which would consume it, and before the step under
        // test.
        if (reset)
            state->resetPid(*reset);
        this->deviation(ParamClass::CurPressSpDeviation)->setContent(deviation);
        const auto result = state->pidStep();
        QVERIFY2(near(result, output), text(result));
        if (integralPart)
            QVERIFY2(near(state->pidController().integralPart().value(), integralPart),
                text(state->pidController().integralPart().value()));
    }

    // Bar from Bar or Psig; a time in Day is no time.
    void pressureUnits()
    {
        // Units and limits belong to the parameter classes and are set before the tree is loaded.
        // The range of 0 to 150 makes room for the 14.5 psi written below.
        load([](const DataTreeFixture &fixture) {
            QVERIFY(fixture.setFloat64Unit(ParamClass::CurPressSpDeviation, UnitType::Psig));
            QVERIFY(fixture.setFloat64Unit(ParamClass::SlcmmCondiPressSpDeviationHyst, UnitType::Psig));
            QVERIFY(fixture.setFloat64Limits(ParamClass::SlcmmCondiPressSpDeviationHyst, 0, 150));
            QVERIFY(fixture.setFloat64Unit(ParamClass::PidTi, UnitType::Day));
        });
        setParam(Paths::motorManagementFeaturesSlcmm(), ParamClass::SlcmmCondiPressSpDeviationHyst, 14.5);
        setPid(1.0, 2.0);
        const auto state = makePressState();
        // 14.5 / 14.50377 = 0.99974 bar.
        QVERIFY2(near(state->valueMax()->value(), 0.99974, 1e-5), text(state->valueMax()->value()));
        // -1 psi is -0.068948 bar; the conversion keeps the sign, so the value counts as below
        // zero.
        deviation(ParamClass::CurPressSpDeviation)->setContent(-1.0);
        QVERIFY2(near(state->value()->value(), -0.068948, 1e-6), text(state->value()->value()));
        QVERIFY(state->isBelowHyst());
        QVERIFY(!state->isAboveHyst());
        // The result does not matter here; the step is made so that the tuning is read, with PidTi
        // in days giving 0.
        state->pidStep();
        QCOMPARE(state->pidController().integralTime().value(), 0.0);
    }

    // Without a deviation the step is empty and the loop keeps its state for when it comes back.
    void pressureEmptyDeviation()
    {
        load();
        setPid(2.0, 10.0);
        const auto state = makePressState();
        deviation(ParamClass::CurPressSpDeviation)->setContent(0.5);
        // A first real step leaves an integral part and a last error whose preservation can be
        // checked.
        QVERIFY(state->pidStep());
        const auto integral = state->pidController().integralPart().value();
        const auto lastError = state->pidController().lastError().value();
        deviation(ParamClass::CurPressSpDeviation)->setContent(std::nullopt);
        QCOMPARE(state->pidStep(), none);
        // A reset asked for while there is no deviation only stays pending: the next step is empty
        // again and must not touch the integral part.
        state->resetPid(40.0);
        QCOMPARE(state->pidStep(), none);
        QCOMPARE(state->pidController().integralPart().value(), integral);
        QCOMPARE(state->pidController().lastError().value(), lastError);
        QVERIFY(!state->isAboveInterval() && !state->isAboveHyst() && !state->isBelowHyst());
    }

    // The range becomes valid when the deviation reaches the hysteresis, told once.
    void monitorEntersRange()
    {
        load();
        const auto monitor = makeEnabledMonitor();
        QVERIFY(isActive(*monitor, "insideInterval"));
        QSignalSpy spy(monitor.get(), &SlcmmDeviationMonitor::deviationRangeValidChanged);
        // Just under the hysteresis of 2.0 and above zero. Settling the chart gives a wrong
        // transition the chance to happen before the state is checked.
        deviation()->setContent(1.9);
        settleChart();
        QVERIFY(isActive(*monitor, "insideInterval"));
        QCOMPARE(monitor->deviationRangeValid(), std::optional(false));
        deviation()->setContent(2.0);
        QTRY_VERIFY(isActive(*monitor, "aboveHyst"));
        QCOMPARE(monitor->deviationRangeValid(), std::optional(true));
        QCOMPARE(spy.count(), 1);
        // The signal carries the new verdict as an optional, so the argument is compared as one.
        QCOMPARE(spy.at(0).at(0).value<std::optional<bool>>(), std::optional(true));
    }

    // Around zero the range stays valid; the wait below zero starts over each time.
    void monitorAroundZero()
    {
        load();
        const auto monitor = makeEnabledMonitor();
        deviation()->setContent(2.0);
        QTRY_VERIFY(isActive(*monitor, "aboveHyst"));
        // Attached when the range is already valid, so any count later on would mean that the
        // verdict flickered.
        QSignalSpy spy(monitor.get(), &SlcmmDeviationMonitor::deviationRangeValidChanged);

        // Zero is not below zero: the chart stays in aboveHyst, although the deviation is far
        // under the hysteresis.
        deviation()->setContent(0.0);
        settleChart();
        QVERIFY(isActive(*monitor, "aboveHyst"));
        deviation()->setContent(-0.1);
        QTRY_VERIFY(isActive(*monitor, "belowHyst"));
        QVERIFY(monitor->monitorTimer().isRunning());
        // Half of the 60 s delay passes, enough to show that the timer counts and too little to
        // end the range.
        m_clock->advance(30s);
        QTRY_COMPARE(monitor->monitorTimer().elapsed(), std::chrono::milliseconds(30s));
        // Back at zero the wait is dropped: the timer stops and its elapsed time returns to 0.
        deviation()->setContent(0.0);
        QTRY_VERIFY(isActive(*monitor, "aboveHyst"));
        QVERIFY(!monitor->monitorTimer().isRunning());
        QCOMPARE(monitor->monitorTimer().elapsed(), 0ms);

        // A later drop waits the whole delay again.
        deviation()->setContent(-0.1);
        QTRY_VERIFY(isActive(*monitor, "belowHyst"));
        // 59 s on top of the earlier 30 s would be past the 60 s if the first wait still counted.
        // The range staying valid proves the fresh start.
        m_clock->advance(59s);
        QTRY_COMPARE(monitor->monitorTimer().elapsed(), std::chrono::milliseconds(59s));
        QVERIFY(isActive(*monitor, "belowHyst"));
        QCOMPARE(monitor->deviationRangeValid(), std::optional(true));
        QCOMPARE(spy.count(), 0);
    }

    // Below zero for the whole delay ends the range until the deviation reaches the hysteresis
    // again; a delay of 0 ends it at once.
    void monitorDelayExpires_data()
    {
        QTest::addColumn<long long>("delay");
        QTest::newRow("60 s") << 60LL;
        QTest::newRow("0 s") << 0LL;
    }

    void monitorDelayExpires()
    {
        QFETCH(long long, delay);
        load();
        const auto monitor = makeEnabledMonitor();
        // Changed after the monitor was built, which already started with 60 s, so the new delay
        // has to be picked up.
        setDelay(delay);
        deviation()->setContent(2.0);
        QTRY_COMPARE(monitor->deviationRangeValid(), std::optional(true));
        QSignalSpy spy(monitor.get(), &SlcmmDeviationMonitor::deviationRangeValidChanged);

        deviation()->setContent(-0.5);
        // With a delay of 0 the chart may pass through belowHyst too quickly to be seen, so the
        // state is awaited only when there is time to advance.
        if (delay > 0) {
            QTRY_VERIFY(isActive(*monitor, "belowHyst"));
            m_clock->advance(std::chrono::seconds(delay));
        }
        QTRY_VERIFY(isActive(*monitor, "insideInterval"));
        QCOMPARE(monitor->deviationRangeValid(), std::optional(false));
        QVERIFY(!monitor->monitorTimer().isRunning());
        QCOMPARE(spy.count(), 1);

        // Both values are above zero but under the hysteresis of 2.0. They would have kept a valid
        // range alive but must not bring an ended one back.
        for (const double below : { 1.0, 1.9 }) {
            deviation()->setContent(below);
            settleChart();
            QCOMPARE(monitor->deviationRangeValid(), std::optional(false));
        }
        deviation()->setContent(2.0);
        QTRY_COMPARE(monitor->deviationRangeValid(), std::optional(true));
    }

    // Without a delay the wait below zero never ends the range.
    void monitorWithoutDelay()
    {
        // The default has to go as well, since an untouched parameter would still supply a delay.
        load([](const DataTreeFixture &fixture) {
            QVERIFY(fixture.exec(nullDefault("param_int64_classes", ParamClass::SlcmmDeviationMonitorDelay)));
        });
        // The inputs are set one by one here because enableInputs would write a delay of 60 s.
        setBoolParam(Paths::motorManagementFeaturesSlcmm(), ParamClass::SlcmmOn, true);
        setBoolParam(Paths::system(), ParamClass::StartupDone, true);
        setParam(Paths::motorManagementFeaturesSlcmm(), ParamClass::SlcmmCondiTempSpDeviationHyst, 2.0);
        releaseCoil();
        SlcmmDeviationMonitor monitor(slcmmNode());
        settleChart();
        deviation()->setContent(2.0);
        QTRY_VERIFY(isActive(monitor, "aboveHyst"));
        deviation()->setContent(-0.5);
        QTRY_VERIFY(isActive(monitor, "belowHyst"));
        // A whole day on the manual clock is seen by the timer, which runs without a limit, and
        // still the chart stays in belowHyst.
        m_clock->advance(24h);
        QTRY_COMPARE(monitor.monitorTimer().elapsed(), std::chrono::milliseconds(24h));
        settleChart();
        QVERIFY(isActive(monitor, "belowHyst"));
        QCOMPARE(monitor.deviationRangeValid(), std::optional(true));
    }

    // A new delay while waiting starts the wait over; elsewhere it waits for the next drop.
    void monitorDelayChange()
    {
        load();
        const auto monitor = makeEnabledMonitor();
        deviation()->setContent(2.0);
        QTRY_VERIFY(isActive(*monitor, "aboveHyst"));
        // In aboveHyst nothing is being waited for, so the change must not start the timer.
        setDelay(100);
        QVERIFY(!monitor->monitorTimer().isRunning());

        deviation()->setContent(-0.5);
        QTRY_VERIFY(isActive(*monitor, "belowHyst"));
        // 90 s of the new 100 s, close to the end but not there yet.
        m_clock->advance(90s);
        QTRY_COMPARE(monitor->monitorTimer().elapsed(), std::chrono::milliseconds(90s));
        // The wait starts at 0 again. If the 90 s were kept, 30 s more would already reach the new
        // 120 s.
        setDelay(120);
        QVERIFY(monitor->monitorTimer().isRunning());
        QCOMPARE(monitor->monitorTimer().elapsed(), 0ms);
        m_clock->advance(110s);
        QTRY_COMPARE(monitor->monitorTimer().elapsed(), std::chrono::milliseconds(110s));
        QCOMPARE(monitor->deviationRangeValid(), std::optional(true));
        // 110 s + 10 s = 120 s since the change completes the new delay, and only now does the
        // range end.
        m_clock->advance(10s);
        QTRY_COMPARE(monitor->deviationRangeValid(), std::optional(false));
    }

    // Any lost enable condition ends the range from every state, and the wait with it.
    void monitorDisabled_data()
    {
        QTest::addColumn<double>("lastDeviation");
        QTest::addColumn<int>("lost");

        // Two states share a deviation of 1.0: what separates insideInterval from aboveHyst is
        // whether the hysteresis was reached before, not the present value.
        const QList<std::pair<const char *, double>> states { { "insideInterval", 1.0 }, { "aboveHyst", 1.0 },
            { "belowHyst", -1.0 } };
        const char *conditions[] = { "SlcmmOn off", "StartupDone false", "release off", "fan lock on" };
        for (const auto &[state, lastDeviation] : states) {
            // The index is also the case number in monitorDisabled, so the names and the switch
            // there have to stay in the same order. Three states by four conditions make twelve
            // rows.
            for (int lost = 0; lost < 4; ++lost)
                QTest::addRow("%s, %s", state, conditions[lost]) << lastDeviation << lost;
        }
    }

    void monitorDisabled()
    {
        QFETCH(double, lastDeviation);
        QFETCH(int, lost);
        const QByteArray tag = QTest::currentDataTag();
        load();
        const auto monitor = makeEnabledMonitor();
        // The tag doubles as data: its part before the comma is the state to reach. aboveHyst and
        // belowHyst are reached only by way of 2.0.
        if (!tag.startsWith("insideInterval")) {
            deviation()->setContent(2.0);
            QTRY_VERIFY(isActive(*monitor, "aboveHyst"));
        }
        deviation()->setContent(lastDeviation);
        settleChart();
        // Makes sure the wanted state was really entered, so the check after the switch tests the
        // exit from that state.
        QVERIFY(isActive(*monitor, tag.left(tag.indexOf(',')).constData()));

        switch (lost) {
        case 0:
            setBoolParam(Paths::motorManagementFeaturesSlcmm(), ParamClass::SlcmmOn, false);
            break;
        case 1:
            setBoolParam(Paths::system(), ParamClass::StartupDone, false);
            break;
        case 2:
            release()->setContent(false);
            break;
        default:
            fanLock()->setContent(true);
            break;
        }
        // Whatever the state was, the chart must end in monitorInactive, with the verdict false
        // and no timer left running.
        QTRY_VERIFY(isActive(*monitor, "monitorInactive"));
        QCOMPARE(monitor->deviationRangeValid(), std::optional(false));
        QVERIFY(!monitor->monitorTimer().isRunning());
    }

    // A medium change brings the matching loop; before commissioning also its default tuning,
    // each value only in its own unit, and never at construction.
    void monitorMediumChange_data()
    {
        QTest::addColumn<bool>("startupDone");
        QTest::addColumn<std::optional<int>>("medium");
        QTest::addColumn<bool>("gainInFactor");
        QTest::addColumn<bool>("pressureState");
        QTest::addColumn<QList<double>>("pid");

        // Differs from the defaults in all three values, so an overwritten value cannot pass for
        // an untouched one.
        const QList<double> tuned { 3.0, 7.0, 1.0 };
        const auto pressure = std::optional(int(MediumDimension::Pressure));
        QTest::newRow("after commissioning") << true << pressure << true << true << tuned;
        QTest::newRow("before commissioning")
            << false << pressure << true << true << (QList<double> { 20.0, 0.0, 0.0 });
        // A medium the monitor does not know keeps the temperature loop, yet the change still
        // writes that loop's defaults, a gain of 10 and both times 0. An empty medium does the
        // same.
        QTest::newRow("unknown medium") << false << std::optional(7) << true << false
                                        << (QList<double> { 10.0, 0.0, 0.0 });
        QTest::newRow("no medium") << false << std::optional<int>() << true << false
                                   << (QList<double> { 10.0, 0.0, 0.0 });
        // The gain in percent does not take the default of 20 and stays at 3, while the two times
        // are still set to 0.
        QTest::newRow("gain not a factor") << false << pressure << false << true << (QList<double> { 3.0, 0.0, 0.0 });
    }

    void monitorMediumChange()
    {
        QFETCH(bool, startupDone);
        QFETCH(std::optional<int>, medium);
        QFETCH(bool, gainInFactor);
        QFETCH(bool, pressureState);
        QFETCH(QList<double>, pid);

        load([&](const DataTreeFixture &fixture) {
            if (!gainInFactor)
                QVERIFY(fixture.setFloat64Unit(ParamClass::PidGain, UnitType::Percent));
        });
        setMedium(MediumDimension::Temperature);
        setPid(3.0, 7.0, 1.0);
        enableInputs();
        // Overwrites the true that enableInputs has just written; before commissioning the monitor
        // is therefore disabled, but it still swaps the loop.
        setBoolParam(Paths::system(), ParamClass::StartupDone, startupDone);
        const auto monitor = std::make_unique<SlcmmDeviationMonitor>(slcmmNode());
        settleChart();
        QVERIFY(dynamic_cast<TempSlcmmDeviationState *>(monitor->deviationState()));
        // Building the monitor must not touch the tuning, even before commissioning.
        QCOMPARE(param(Paths::motorManagementFeaturesSlcmmPid(), ParamClass::PidGain), std::optional(3.0));

        setMedium(medium);
        // Checked without the event loop: the exchange of the loop happens within the write of the
        // medium.
        QCOMPARE(dynamic_cast<PressSlcmmDeviationState *>(monitor->deviationState()) != nullptr, pressureState);
        const QList<double> written { *param(Paths::motorManagementFeaturesSlcmmPid(), ParamClass::PidGain),
            *param(Paths::motorManagementFeaturesSlcmmPid(), ParamClass::PidTi),
            *param(Paths::motorManagementFeaturesSlcmmPid(), ParamClass::PidTd) };
        QCOMPARE(written, pid);

        // The new loop feeds the monitor.
        if (startupDone) {
            // Only possible after commissioning, since the monitor is disabled before. Reaching
            // 0.5 bar through the pressure deviation shows that the chart now listens to the new
            // state.
            setParam(Paths::motorManagementFeaturesSlcmm(), ParamClass::SlcmmCondiPressSpDeviationHyst, 0.5);
            deviation(ParamClass::CurPressSpDeviation)->setContent(0.5);
            QTRY_COMPARE(monitor->deviationRangeValid(), std::optional(true));
        }
    }

    // Switched on with the deviation already above the hysteresis, SLCMM waits for its next change.
    void switchOnWithStandingDeviation()
    {
        load();
        enableInputs();
        // Switched off again before the core exists, so that switching on happens under its eyes
        // with 2.5 K already above the hysteresis of 2 K.
        setBoolParam(Paths::motorManagementFeaturesSlcmm(), ParamClass::SlcmmOn, false);
        wireRelease(true);
        deviation()->setContent(2.5);
        SlcmmCore core(slcmmNode());
        settleChart();
        QSignalSpy spy(&core, &SlcmmCore::slcmmActiveChanged);

        // Enables the chart, which enters insideInterval. The deviation does not change at this
        // moment, so nothing moves the chart on.
        setBoolParam(Paths::motorManagementFeaturesSlcmm(), ParamClass::SlcmmOn, true);
        settleChart();
        QVERIFY(isActive(*core.deviationMonitor(), "insideInterval"));
        QCOMPARE(core.deviationMonitor()->deviationRangeValid(), std::optional(false));
        QCOMPARE(core.slcmmActive(), std::optional(false));

        // Any further change that is still at or above 2.0 is enough; the step of 0.1 K itself has
        // no meaning.
        deviation()->setContent(2.6);
        QTRY_COMPARE(core.slcmmActive(), std::optional(true));
        QCOMPARE(core.deviationMonitor()->deviationRangeValid(), std::optional(true));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<std::optional<bool>>(), std::optional(true));
    }

    // Each condition, lost, ends SLCMM at once; a repeated verdict tells nothing.
    void coreVerdict_data()
    {
        QTest::addColumn<int>("lost");
        QTest::newRow("two coils") << 0;
        QTest::newRow("SlcmmOn off") << 1;
        QTest::newRow("release contact open") << 2;
        QTest::newRow("release contact unknown") << 3;
    }

    void coreVerdict()
    {
        QFETCH(int, lost);
        // The wider limits let the test write coil counts of 2 and 3, whose acceptance is checked.
        load([](const DataTreeFixture &fixture) { QVERIFY(fixture.setInt64Limits(ParamClass::CoilCount, 0, 5)); });
        // Starts with SLCMM active, so each row takes away exactly one condition.
        const auto core = makeActiveCore();
        QSignalSpy spy(core.get(), &SlcmmCore::slcmmActiveChanged);

        const auto coilCount
            = m_tree->point<Data::Tree::Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount);
        switch (lost) {
        case 0:
            QCOMPARE(coilCount->setContent(2), DataPointError::None);
            break;
        case 1:
            setBoolParam(Paths::motorManagementFeaturesSlcmm(), ParamClass::SlcmmOn, false);
            break;
        case 2:
            setContact(false);
            break;
        default:
            setContact(std::nullopt);
            break;
        }
        // Compared directly, without waiting: the core must answer within the write and not on the
        // next round of the event loop.
        QCOMPARE(core->slcmmActive(), std::optional(false));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<std::optional<bool>>(), std::optional(false));

        // The same verdict again: nothing written, nothing told.
        QCOMPARE(coilCount->setContent(3), DataPointError::None);
        // Three coils rule SLCMM out just as two do, so in each row the verdict remains false and
        // the count of signals stays at one.
        settleChart();
        QCOMPARE(spy.count(), 1);
    }

    // Without a coil count SLCMM never runs, the range valid or not.
    void coreWithoutCoilCount()
    {
        load([](const DataTreeFixture &fixture) {
            QVERIFY(fixture.exec(nullDefault("param_int64_classes", ParamClass::CoilCount)));
        });
        enableInputs();
        wireRelease(true);
        SlcmmCore core(slcmmNode());
        QSignalSpy spy(&core, &SlcmmCore::slcmmActiveChanged);
        settleChart();
        deviation()->setContent(2.0);
        // Shows that the range did become valid, so the verdict staying false is down to the empty
        // coil count alone.
        QTRY_COMPARE(core.deviationMonitor()->deviationRangeValid(), std::optional(true));
        QCOMPARE(core.slcmmActive(), std::optional(false));
        QCOMPARE(spy.count(), 0);
    }

    // Construction writes false without telling; a flag emptied from outside comes back with the
    // next update, told even though the verdict is false.
    void coreFlag()
    {
        load([](const DataTreeFixture &fixture) { QVERIFY(fixture.setInt64Limits(ParamClass::CoilCount, 0, 5)); });
        enableInputs();
        wireRelease(true);
        int written = 0;
        // Connected before the core is built, in order to catch the write that its constructor
        // makes.
        connect(slcmmFlag(ParamClass::SlcmmActive).get(), &BoolProcessData::contentChanged, this, [&] { ++written; });
        SlcmmCore core(slcmmNode());
        QSignalSpy spy(&core, &SlcmmCore::slcmmActiveChanged);
        settleChart();
        QCOMPARE(core.slcmmActive(), std::optional(false));
        // One write for the constructor, while its own signal stays silent: the flag goes from
        // empty to false without being told as a change.
        QCOMPARE(written, 1);
        QCOMPARE(spy.count(), 0);

        // From now on the flag differs from the verdict, although the verdict itself has not
        // moved.
        slcmmFlag(ParamClass::SlcmmActive)->setContent(std::nullopt);
        // Only serves to make the core update. Since the flag is empty and no longer false, the
        // core writes and tells it again.
        QCOMPARE(
            m_tree->point<Data::Tree::Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount)->setContent(2),
            DataPointError::None);
        QCOMPARE(core.slcmmActive(), std::optional(false));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<std::optional<bool>>(), std::optional(false));
    }

    // Coil 0 end to end: once the range is valid the loop raises the SLCMM FanCv on its own
    // timer; below zero for the whole delay ends SLCMM and FanCv falls to 0 %.
    void chain()
    {
        load();
        setParam(Paths::motorManagementRegulation(), ParamClass::FanCvStart, 0.0);
        setParam(Paths::motorManagementRegulation(), ParamClass::FanCvBase, 0.0);
        // With 2 K each tick of 100 ms adds 0.1 / 20 · 10 · 2 = 0.1 %, slow enough to watch FanCv
        // rise.
        setPid(10.0, 20.0);
        const auto core = makeActiveCore();
        // From 0 % on, by 0.1 % a tick.
        deviation()->setContent(2.0);
        QTRY_VERIFY(fanCv().value_or(0.0) > 0.0);
        const double running = *fanCv();
        // No tick is called here, so a second, higher value can only come from the loop's own
        // timer.
        QTRY_VERIFY(*fanCv() > running);

        deviation()->setContent(-0.5);
        QTRY_VERIFY(isActive(*core->deviationMonitor(), "belowHyst"));
        // Below zero SLCMM keeps running until the delay is over.
        QCOMPARE(core->slcmmActive(), std::optional(true));
        // Exactly the 60 s that enableInputs set as the delay.
        m_clock->advance(60s);
        QTRY_COMPARE(core->slcmmActive(), std::optional(false));
        // Follows directly from SlcmmActive turning false, without waiting for another tick.
        QCOMPARE(fanCv(), std::optional(0.0));
    }

    // Data points the tree cannot make: no FanCv is written, a missing gain counts as 1.
    void missingDataPoints()
    {
        // Uses the form of UnitTree that takes statements instead of a callback. The log lines
        // checked below name the two data points that cannot be made then.
        m_tree = std::make_unique<UnitTree>(
            QStringLiteral("DELETE FROM param_float64_classes WHERE param_classes_id IN (173, 187);\n"
                           "DELETE FROM param_classes WHERE param_classes_id IN (173, 187);\n"));
        QVERIFY(m_tree->isValid());
        setParam(Paths::motorManagementRegulation(), ParamClass::FanCvStart, 0.0);
        setParam(Paths::motorManagementRegulation(), ParamClass::FanCvBase, 0.0);
        releaseCoil();
        slcmmFlag(ParamClass::SlcmmActive)->setContent(true);
        setParam(Paths::motorManagementFeaturesSlcmmPid(), ParamClass::PidTi, 0.0);
        deviation()->setContent(4.0);
        // Starts before the state is built, since its constructor looks the data points up and
        // logs what it cannot create.
        TestSupport::LogCapture log;
        const auto state = makeTempState();
        QVERIFY(log.contains(QStringLiteral("Cannot create DataPoint with Data::Tree::ParamClass::FanCv")));
        QVERIFY(log.contains(QStringLiteral("Cannot create DataPoint with Data::Tree::ParamClass::PidGain")));
        // With the gain counted as 1 and no integral time, a deviation of 4.0 gives 4.0.
        QCOMPARE(state->pidStep(), std::optional(4.0));
        // A whole tick with no FanCv to write to has to run through; there is no result left to
        // compare.
        state->onPidTimerTimeout();
    }
};

// Supplies the QCoreApplication that the timers, the chart and settleChart need, without a GUI.
QTEST_GUILESS_MAIN(TestSlcmm)
#include "tst_slcmm.moc"
