/*
 * Exercises the cores behind a pad water flow setpoint on a data tree that is rebuilt for each
 * test run. A test writes parameters and process values into tree points, builds one core on a
 * node, and reads the result back from other points, so the tree is the only channel between the
 * two. The base core and the final setpoint core compute when update() is called, whereas the mode
 * core steps with the clock and the alarm core reacts to input changes by itself. Each core is
 * tested alone: the final setpoint test writes the base setpoint and the factor by hand. The tree
 * has to be loaded first, with any different units, and the clock and parameters come before the
 * core.
 */
#include "data/enum/PadSurgeWaterFlowMode.h"
#include "data/tree/Paths.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/hydropad/PadWaterFlowSpAlarmCore.h"
#include "regl/hydropad/PadWaterFlowSpBaseCore.h"
#include "regl/hydropad/PadWaterFlowSpCore.h"
#include "regl/hydropad/PadWaterFlowSpModeCore.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/UnitTree.h"
#include "util/Clock.h"
#include "util/OptionalConversions.h"

#include <QLoggingCategory>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using TestSupport::DataTreeFixture;
using TestSupport::UnitTree;
namespace Hydropad = Regl::Hydropad;
namespace Paths = Data::Tree::Paths;
using namespace std::chrono_literals;

namespace {

// Typed as optional<double> because QTest matches a streamed row value to the exact type of its
// column; a plain std::nullopt has another type.
constexpr std::optional<double> none;
// The estimate at 30 °C, 40 %, 10,000 m³/h at sea level, and at 20 °C, 50 %.
constexpr double estimate30C = 47.32731196688181;
constexpr double estimate20C = 30.439579298890813;

// Two empty values match, and an empty one never matches a number. The tolerance is relative above
// 1 and absolute below: for an expected 528 it is 0.000528, for 0.5 it is 0.000001. A NaN result
// fails, since a comparison with NaN is false.
bool nearOptional(const std::optional<double> &actual, const std::optional<double> &expected)
{
    if (!actual || !expected)
        return actual.has_value() == expected.has_value();
    return std::abs(*actual - *expected) <= 1e-6 * std::max(std::abs(*expected), 1.0);
}

// For failure messages: 17 significant digits tell any two different doubles apart, so a deviation
// just beyond the tolerance remains visible.
QString text(const std::optional<double> &value)
{
    return value ? QString::number(*value, 'g', 17) : QStringLiteral("empty");
}

} // namespace

// The cores are locals of the test functions and the tree is a member, so a core is destroyed
// while its points still exist. Tests that check what a core leaves behind build it in an inner
// block and read the points after that block.
class TestPadWaterFlowSp : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    // Has to run before every other helper, as they all dereference m_tree. Units are changed
    // through prepare, which goes to the constructor of the tree, so a core finds them in place
    // when it is built.
    void loadTree(const UnitTree::Prepare &prepare = {})
    {
        m_tree = std::make_unique<UnitTree>(prepare);
        QVERIFY(m_tree->isValid());
    }
    template<typename T>
    std::shared_ptr<T> sp(ParamClass::Id id) const
    {
        return m_tree->point<T>(Paths::hydroPadRegulationPadWaterFlowSp(), id);
    }
    template<typename T>
    std::shared_ptr<T> fullLoad(ParamClass::Id id) const
    {
        return m_tree->point<T>(Paths::hydroPadRegulationPadWaterFlowSpPadFullLoad(), id);
    }
    std::shared_ptr<Data::Tree::Node> spNode() const { return m_tree->node(Paths::hydroPadRegulationPadWaterFlowSp()); }

    // Reads the value back, so a parameter that refuses or alters the value fails here instead of
    // showing up later as a puzzling setpoint.
    void setParam(const std::shared_ptr<Float64Param> &param, const std::optional<double> &value) const
    {
        QVERIFY(param);
        param->setContent(value);
        QCOMPARE(param->content(), value);
    }
    // Two separate writes, temperature first: a core that listens to changes sees the new
    // temperature together with the old humidity in between.
    void setAmbient(const std::optional<double> &temp, const std::optional<double> &humidity) const
    {
        m_tree->point<Float64ProcessData>(Paths::heatExchangerAmbientTemp(), ParamClass::TempValue)->setContent(temp);
        m_tree->point<Float64ProcessData>(Paths::heatExchangerAmbientHumidity(), ParamClass::HumidityValue)
            ->setContent(humidity);
    }
    void setFanCv(const std::optional<double> &percent) const
    {
        m_tree->point<Float64ProcessData>(Paths::hydroPadRegulation(), ParamClass::PadFanCv)->setContent(percent);
    }
    // 10,000 m³/h at sea level, 30 °C and 40 %, the fan at 100 %.
    void setEstimateInputs() const
    {
        setParam(m_tree->point<Float64Param>(Paths::heatExchanger(), ParamClass::AirVolumeFlowMax), 10000);
        setParam(m_tree->point<Float64Param>(Paths::heatExchanger(), ParamClass::Elevation), 0);
        setAmbient(30, 40);
        setFanCv(100);
    }
    // Sets the switch, the release and the fan threshold, but neither touches the fan nor runs a
    // core. The flag changes with the next update(), and only if the fan value then reaches the
    // threshold.
    void enableBypass(double threshold) const
    {
        QCOMPARE(fullLoad<BoolParam>(ParamClass::PadFullLoadBypassOn)->setContent(true),
            Data::Tree::DataPointError::None);
        m_tree
            ->point<BoolProcessData>(Paths::hydroPadRegulationPadWaterFlowSpPadFullLoadPadFullLoadRelease(),
                ParamClass::PadFullLoadReleaseActive)
            ->setContent(true);
        setParam(fullLoad<Float64Param>(ParamClass::PadFullLoadCondiFanCvMin), threshold);
    }
    // Three states matter to the tests: empty before the first update() and after
    // invalidateOutputs(), otherwise true or false as decided by the core.
    std::optional<bool> bypassActive() const
    {
        return fullLoad<BoolProcessData>(ParamClass::PadFullLoadBypassActive)->content();
    }
    std::optional<double> content(ParamClass::Id id) const { return sp<Float64ProcessData>(id)->content(); }
    // An empty factor becomes -1.0, which no test expects, so it fails a comparison with a plain
    // double instead of passing unnoticed.
    double factor() const { return content(ParamClass::PadWaterFlowSpModeFactor).value_or(-1.0); }

    // Mode core: step and maximum, a delay of 10 s on the manual clock.
    void setModeParams(double stepPercent, double max, qint64 delaySeconds = 10) const
    {
        setParam(sp<Float64Param>(ParamClass::PadWaterFlowSpModeFactorStep), stepPercent);
        setParam(sp<Float64Param>(ParamClass::PadWaterFlowSpModeFactorMax), max);
        sp<Data::Tree::Int64Param>(ParamClass::PadWaterFlowSpModeFactorDelay)->setContent(delaySeconds);
    }

private slots:
    // Qt Test calls this after each test function and after each data row, so no row inherits
    // values or units from the one before.
    void cleanup() { m_tree.reset(); }

    // The estimate as the base setpoint, from the inputs in their units.
    void baseSetpoint_data()
    {
        QTest::addColumn<int>("unitClass");
        QTest::addColumn<int>("unit");
        QTest::addColumn<std::optional<double>>("temp");
        QTest::addColumn<std::optional<double>>("humidity");
        QTest::addColumn<std::optional<double>>("fanCv");
        QTest::addColumn<std::optional<double>>("expected");
        // Each row gives one data point a unit. Rows that only vary the values use the temperature
        // in °C for this, which keeps the columns the same for all of them.
        const int temp = ParamClass::TempValue;
        const int degC = UnitType::DegC;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("30 °C") << temp << degC << std::optional(30.0) << std::optional(40.0) << std::optional(100.0)
                               << std::optional(estimate30C);
        // The core has to convert: (86 − 32) × 5 / 9 = 30, hence the same estimate as in the first
        // row.
        QTest::newRow("86 °F as 30 °C") << temp << int(UnitType::DegF) << std::optional(86.0) << std::optional(40.0)
                                        << std::optional(100.0) << std::optional(estimate30C);
        // The estimate is proportional to the fan value: half of 47.3273 is 23.6637.
        QTest::newRow("fan at 50 %") << temp << degC << std::optional(30.0) << std::optional(40.0)
                                     << std::optional(50.0) << std::optional(23.663655983440904);
        // The number 30 is unchanged here and only its unit is no temperature. The result has to
        // be empty, not an estimate made from the bare number.
        QTest::newRow("temperature in percent") << temp << int(UnitType::Percent) << std::optional(30.0)
                                                << std::optional(40.0) << std::optional(100.0) << none;
        QTest::newRow("humidity empty") << temp << degC << std::optional(30.0) << none << std::optional(100.0) << none;
        QTest::newRow("temperature NaN") << temp << degC << std::optional(nan) << std::optional(40.0)
                                         << std::optional(100.0) << none;
        QTest::newRow("fan empty") << temp << degC << std::optional(30.0) << std::optional(40.0) << none << none;
        QTest::newRow("air volume flow in l/h")
            << int(ParamClass::AirVolumeFlowMax) << int(UnitType::LitrePerHour) << std::optional(30.0)
            << std::optional(40.0) << std::optional(100.0) << none;
        QTest::newRow("elevation in percent")
            << int(ParamClass::Elevation) << int(UnitType::Percent) << std::optional(30.0) << std::optional(40.0)
            << std::optional(100.0) << none;
        // All inputs are valid in this row; it is the unit of the output point that keeps the base
        // setpoint empty.
        QTest::newRow("base setpoint in m³/h")
            << int(ParamClass::PadWaterFlowSpBase) << int(UnitType::CubicMetrePerHour) << std::optional(30.0)
            << std::optional(40.0) << std::optional(100.0) << none;
    }
    void baseSetpoint()
    {
        QFETCH(int, unitClass);
        QFETCH(int, unit);
        QFETCH(std::optional<double>, temp);
        QFETCH(std::optional<double>, humidity);
        QFETCH(std::optional<double>, fanCv);
        QFETCH(std::optional<double>, expected);
        loadTree([&](const DataTreeFixture &fixture) { QVERIFY(fixture.setFloat64Unit(unitClass, unit)); });
        // Fills in the complete valid set first, then the values of the row replace temperature,
        // humidity and fan. In the reverse order the empty and NaN values would be overwritten
        // with 30, 40 and 100.
        setEstimateInputs();
        setAmbient(temp, humidity);
        setFanCv(fanCv);

        Hydropad::PadWaterFlowSpBaseCore core(spNode());
        core.update();
        const auto base = content(ParamClass::PadWaterFlowSpBase);
        QVERIFY2(nearOptional(base, expected), qPrintable(text(base)));
        // The flag is decided also without a base setpoint.
        QCOMPARE(bypassActive(), std::optional(false));
    }

    // Threshold 80 %: on at a rounded 80, off at 78 or below, held at 79 and without a value.
    void bypassHysteresis()
    {
        loadTree();
        setEstimateInputs();
        enableBypass(80);
        Hydropad::PadWaterFlowSpBaseCore core(spNode());
        // Traced with whole percents: 79.0 is under 80, so off; 79.5 rounds to 80, on; 78.6 rounds
        // to 79, inside the band, held on; an empty value holds too; 78.4 rounds to 78, off; 78.6
        // again is 79 but now holds off; 80 switches on. The same 78.6 appears twice because its
        // result depends on the state before it.
        const QList<std::pair<std::optional<double>, bool>> steps { { 79.0, false }, { 79.5, true }, { 78.6, true },
            { none, true }, { 78.4, false }, { 78.6, false }, { 80.0, true } };
        for (const auto &[fanCv, expected] : steps) {
            setFanCv(fanCv);
            core.update();
            // The flag is compared as an optional, so an empty flag equals neither true nor false
            // and fails the step.
            QVERIFY2(bypassActive() == expected, qPrintable(text(fanCv)));
        }

        // Without the release the bypass is off, whatever the fan does.
        m_tree
            ->point<BoolProcessData>(Paths::hydroPadRegulationPadWaterFlowSpPadFullLoadPadFullLoadRelease(),
                ParamClass::PadFullLoadReleaseActive)
            ->setContent(std::nullopt);
        // The fan is well above the threshold and the bypass was on after the last step, so only
        // the missing release can explain the flag going off.
        setFanCv(100);
        core.update();
        QCOMPARE(bypassActive(), std::optional(false));
    }

    // While the bypass is active the base setpoint is at least the minimum; the flag comes first.
    void minimumWhileBypassActive()
    {
        loadTree();
        setEstimateInputs();
        // Lowers the estimate to about 30.4 with the fan still at 100 %, so that the minimum of 50
        // below is the larger value and decides the result.
        setAmbient(20, 50);
        enableBypass(80);
        setParam(sp<Float64Param>(ParamClass::PadWaterFlowSpMin), 50);
        Hydropad::PadWaterFlowSpBaseCore core(spNode());
        // Holds the flag as a listener to the base setpoint finds it at the moment of the change.
        // It stays empty if the signal never comes, which fails the check as well. Publishing the
        // setpoint before the flag would let listeners pair a raised setpoint with an old flag.
        std::optional<bool> flagSeenByBase;
        connect(sp<Float64ProcessData>(ParamClass::PadWaterFlowSpBase).get(), &Float64ProcessData::contentChanged, this,
            [&] { flagSeenByBase = bypassActive(); });

        core.update();
        QCOMPARE(flagSeenByBase, std::optional(true));
        QCOMPARE(content(ParamClass::PadWaterFlowSpBase), std::optional(50.0));

        // An estimate above the minimum stays.
        setParam(sp<Float64Param>(ParamClass::PadWaterFlowSpMin), 20);
        core.update();
        QVERIFY(nearOptional(content(ParamClass::PadWaterFlowSpBase), estimate20C));

        // 50 % is below the switch-off point of 78, so the bypass ends. The expected 15.2 lies
        // under the minimum of 20, which shows that the minimum no longer applies.
        setFanCv(50);
        core.update();
        QCOMPARE(bypassActive(), std::optional(false));
        QVERIFY(nearOptional(content(ParamClass::PadWaterFlowSpBase), estimate20C / 2));
    }

    // A threshold that is no percentage switches nothing; a minimum that is no flow leaves no
    // base setpoint while the bypass needs it.
    void bypassParametersInOtherUnits()
    {
        loadTree([](const DataTreeFixture &fixture) {
            QVERIFY(fixture.setFloat64Unit(ParamClass::PadFullLoadCondiFanCvMin, UnitType::Factor));
            QVERIFY(fixture.setFloat64Unit(ParamClass::PadWaterFlowSpMin, UnitType::CubicMetrePerHour));
        });
        setEstimateInputs();
        // Taken as a bare number, 0.8 would be exceeded by the fan at 100 and switch the bypass
        // on; the flag staying off shows that the unit is respected.
        enableBypass(0.8);
        Hydropad::PadWaterFlowSpBaseCore core(spNode());
        core.update();
        QCOMPARE(bypassActive(), std::optional(false));
        QVERIFY(nearOptional(content(ParamClass::PadWaterFlowSpBase), estimate30C));
        // Forces the active state by hand, as the threshold cannot produce it here. The next
        // update() keeps it, so the core takes the state to hold from the data point, and the
        // unusable minimum then comes into play.
        fullLoad<BoolProcessData>(ParamClass::PadFullLoadBypassActive)->setContent(true);
        core.update();
        QCOMPARE(bypassActive(), std::optional(true));
        QCOMPARE(content(ParamClass::PadWaterFlowSpBase), none);
    }

    void baseOutputsEmptyUntilUpdate()
    {
        loadTree();
        setEstimateInputs();
        Hydropad::PadWaterFlowSpBaseCore core(spNode());
        // Building the core publishes nothing although all inputs are valid; the first update()
        // does.
        QCOMPARE(content(ParamClass::PadWaterFlowSpBase), none);
        QCOMPARE(bypassActive(), std::nullopt);
        core.update();
        QVERIFY(content(ParamClass::PadWaterFlowSpBase));
        core.invalidateOutputs();
        QCOMPARE(content(ParamClass::PadWaterFlowSpBase), none);
        QCOMPARE(bypassActive(), std::nullopt);
    }

    // Step 10 %, maximum 1.25: up to the maximum under full load, back to 1.0 under partial load.
    void factorStepsUpAndDown()
    {
        loadTree();
        // Declared before the core, so it is destroyed after it and the core has the manual clock
        // for its whole life.
        TestSupport::ManualClock clock;
        setModeParams(10, 1.25);
        Hydropad::PadWaterFlowSpModeCore core(spNode());
        QCOMPARE(factor(), 1.0);
        core.setFullLoad();
        // The third step would give 1.3 and is cut to 1.25, while the count still goes to 3.
        for (const double expected : { 1.1, 1.2, 1.25 }) {
            clock.advance(10s);
            QTRY_COMPARE_WITH_TIMEOUT(factor(), expected, 2000);
        }
        // Not within the period.
        clock.advanceIdle(9s);
        QCOMPARE(factor(), 1.25);

        // Changing the load does not restart the period: 9 s have already passed, so 1 s more
        // completes it. The count goes from 3 to 2, giving 1.2, and not 1.15 as it would if the
        // step were taken off the cut value of 1.25.
        core.setPartialLoad();
        clock.advance(1s);
        QTRY_COMPARE_WITH_TIMEOUT(factor(), 1.2, 2000);
        for (const double expected : { 1.1, 1.0 }) {
            clock.advance(10s);
            QTRY_COMPARE_WITH_TIMEOUT(factor(), expected, 2000);
        }
        QCOMPARE(core.stepCount(), 0);
    }

    // Step 5 %, maximum 1.2: the count stops at 4, so one step down is 1.15.
    void factorStopsAtTheMaximum()
    {
        loadTree();
        TestSupport::ManualClock clock;
        setModeParams(5, 1.2);
        Hydropad::PadWaterFlowSpModeCore core(spNode());
        core.setFullLoad();
        for (int period = 1; period <= 4; ++period) {
            clock.advance(10s);
            QTRY_COMPARE_WITH_TIMEOUT(core.stepCount(), period, 2000);
        }
        // A fifth period at the maximum must not raise the count. With a hidden count of 5, the
        // first step down would give 1 + 4 × 0.05 = 1.2 and the factor would seem stuck for one
        // period.
        clock.advanceIdle(10s);
        QCOMPARE(core.stepCount(), 4);
        QCOMPARE(factor(), 1.2);
        core.setPartialLoad();
        clock.advance(10s);
        QTRY_COMPARE_WITH_TIMEOUT(factor(), 1.15, 2000);
    }

    // New parameters are published at once, without waiting for the period.
    void factorFollowsParameters()
    {
        loadTree();
        TestSupport::ManualClock clock;
        setModeParams(10, 1.5);
        Hydropad::PadWaterFlowSpModeCore core(spNode());
        core.setFullLoad();
        for (int period = 1; period <= 3; ++period) {
            clock.advance(10s);
            QTRY_COMPARE_WITH_TIMEOUT(core.stepCount(), period, 2000);
        }
        QCOMPARE(factor(), 1.3);
        // The count of 3 is kept and only the factor is worked out again: 1 + 3 × 0.05 = 1.15. The
        // plain comparison that follows does not wait, so the new value has to be published within
        // setContent().
        setParam(sp<Float64Param>(ParamClass::PadWaterFlowSpModeFactorStep), 5);
        QCOMPARE(factor(), 1.15);
        setParam(sp<Float64Param>(ParamClass::PadWaterFlowSpModeFactorStep), 10);
        setParam(sp<Float64Param>(ParamClass::PadWaterFlowSpModeFactorMax), 1.1);
        QCOMPARE(factor(), 1.1);
        // Under partial load the count comes down from where it stood: the maximum holds first.
        core.setPartialLoad();
        // The count falls to 2, which alone would give 1.2, so the maximum of 1.1 still decides
        // the factor.
        clock.advance(10s);
        QTRY_COMPARE_WITH_TIMEOUT(core.stepCount(), 2, 2000);
        QCOMPARE(factor(), 1.1);
    }

    // A step that is no percentage counts as 0 % (the count still grows), a maximum that is no
    // factor as 1.0 (no step up).
    void factorWithParametersInOtherUnits_data()
    {
        QTest::addColumn<int>("paramClass");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("stepCount");
        QTest::newRow("step as a factor")
            << int(ParamClass::PadWaterFlowSpModeFactorStep) << int(UnitType::Factor) << 1;
        QTest::newRow("maximum in percent")
            << int(ParamClass::PadWaterFlowSpModeFactorMax) << int(UnitType::Percent) << 0;
    }
    void factorWithParametersInOtherUnits()
    {
        QFETCH(int, paramClass);
        QFETCH(int, unit);
        QFETCH(int, stepCount);
        loadTree([&](const DataTreeFixture &fixture) { QVERIFY(fixture.setFloat64Unit(paramClass, unit)); });
        TestSupport::ManualClock clock;
        setModeParams(1, 1.5);
        Hydropad::PadWaterFlowSpModeCore core(spNode());
        core.setFullLoad();
        // The comparisons below do not wait, so a step that is due has to be taken by the time
        // this call returns. The first row expects exactly that, the second expects no step.
        clock.advanceIdle(10s);
        QCOMPARE(core.stepCount(), stepCount);
        QCOMPARE(factor(), 1.0);
    }

    // A step of 0 keeps 1.0 while the count grows; the second setFullLoad publishes nothing.
    void factorWithZeroStep()
    {
        loadTree();
        TestSupport::ManualClock clock;
        setModeParams(0, 1.5);
        // The test counts debug messages of the core, so this category has to be enabled before
        // the core is built.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.regl.hydropad.PadWaterFlowSpModeCore.debug=true"));
        TestSupport::LogCapture capture;
        Hydropad::PadWaterFlowSpModeCore core(spNode());
        core.setFullLoad();
        QCOMPARE(capture.count("-->"), 2);
        // The load is already full, so the call must leave the number of matching messages at 2.
        core.setFullLoad();
        QCOMPARE(capture.count("-->"), 2);
        for (int period = 1; period <= 3; ++period) {
            clock.advance(10s);
            QTRY_COMPARE_WITH_TIMEOUT(core.stepCount(), period, 2000);
            QCOMPARE(factor(), 1.0);
        }
        QLoggingCategory::setFilterRules(QString());
        // The three periods counted at a step of 0 take effect at once: 1 + 3 × 0.10 = 1.3.
        setParam(sp<Float64Param>(ParamClass::PadWaterFlowSpModeFactorStep), 10);
        QCOMPARE(factor(), 1.3);
    }

    // The factor is 1.0 again once its core is gone; empty where the data point is no factor.
    void factorAfterDestruction_data()
    {
        QTest::addColumn<int>("factorUnit");
        QTest::addColumn<std::optional<double>>("expected");
        QTest::newRow("factor") << int(UnitType::Factor) << std::optional(1.0);
        QTest::newRow("percent") << int(UnitType::Percent) << none;
    }
    void factorAfterDestruction()
    {
        QFETCH(int, factorUnit);
        QFETCH(std::optional<double>, expected);
        loadTree([&](const DataTreeFixture &fixture) {
            QVERIFY(fixture.setFloat64Unit(ParamClass::PadWaterFlowSpModeFactor, factorUnit));
        });
        TestSupport::ManualClock clock;
        setModeParams(10, 1.5);
        {
            Hydropad::PadWaterFlowSpModeCore core(spNode());
            core.setFullLoad();
            clock.advance(10s);
            QTRY_COMPARE_WITH_TIMEOUT(core.stepCount(), 1, 2000);
            // With the point in percent the steps are still counted, but the point stays empty,
            // both while the core lives and after it is gone.
            QCOMPARE(content(ParamClass::PadWaterFlowSpModeFactor), expected ? std::optional(1.1) : none);
        }
        // The core has been destroyed at the end of the block above. A consumer that multiplies by
        // the factor thus finds the neutral 1.0 and not the last 1.1.
        QCOMPARE(content(ParamClass::PadWaterFlowSpModeFactor), expected);
    }

    // A delay of 0 steps once a second on the clock, without re-entering the step.
    void factorWithZeroDelay()
    {
        loadTree();
        setModeParams(10, 1.25, 0);
        QList<std::pair<double, Util::Clock::TimePoint>> published;
        // Connected before the core is built, so that the initial 1.0 is recorded as the first
        // entry.
        connect(sp<Float64ProcessData>(ParamClass::PadWaterFlowSpModeFactor).get(), &Float64ProcessData::contentChanged,
            this, [&] {
                published.append({ factor(), Util::Clock::now() });
            });
        Hydropad::PadWaterFlowSpModeCore core(spNode());
        core.setFullLoad();
        // There is no manual clock in this test, so the three steps take real seconds; the timeout
        // leaves room for them.
        QTRY_COMPARE_WITH_TIMEOUT(factor(), 1.25, 8000);
        // Exactly 1.0, 1.1, 1.2 and 1.25: more entries would mean repeated values, fewer would
        // mean skipped steps.
        QCOMPARE(published.size(), 4);
        QCOMPARE(published.at(0).first, 1.0);
        // Starts at 2 to measure the distance between steps only, from 1.1 to 1.2 and from 1.2 to
        // 1.25. The first entry comes from building the core, not from a step.
        for (int index = 2; index < published.size(); ++index)
            QVERIFY(published.at(index).second - published.at(index - 1).second >= 1s);
        QCOMPARE(published.at(1).first, 1.1);
        QCOMPARE(published.at(2).first, 1.2);
    }

    // Leaving a delay of 0 for a longer one that has already passed ends that period at once.
    void factorLeavesZeroDelay()
    {
        loadTree();
        TestSupport::ManualClock clock;
        setModeParams(10, 1.5, 0);
        Hydropad::PadWaterFlowSpModeCore core(spNode());
        core.setFullLoad();
        // Five seconds at a delay of 0 give one step, not five: missed seconds are not made up.
        clock.advance(5s);
        QTRY_COMPARE_WITH_TIMEOUT(core.stepCount(), 1, 2000);
        // On the clock: the change at 5 s ends the period at once and the count becomes 2. A new
        // period of 3 s starts there, so nothing happens at 7 s and the third step comes at 8 s.
        sp<Data::Tree::Int64Param>(ParamClass::PadWaterFlowSpModeFactorDelay)->setContent(3);
        QCOMPARE(core.stepCount(), 2);
        clock.advanceIdle(2s);
        QCOMPARE(core.stepCount(), 2);
        clock.advance(1s);
        QTRY_COMPARE_WITH_TIMEOUT(core.stepCount(), 3, 2000);
        QCOMPARE(factor(), 1.3);
    }

    // Base × factor × post factor, or the surge setpoint while surge runs with controlled flow.
    void currentSetpoint_data()
    {
        QTest::addColumn<std::optional<bool>>("surgeActive");
        QTest::addColumn<int>("surgeMode");
        QTest::addColumn<std::optional<double>>("modeFactor");
        QTest::addColumn<int>("postFactorUnit");
        QTest::addColumn<std::optional<double>>("expected");
        const int factorUnit = UnitType::Factor;
        const int controlled = Data::Enum::PadSurgeWaterFlowMode::ControlledWaterFlow;
        const int maximum = Data::Enum::PadSurgeWaterFlowMode::MaximumWaterFlow;
        const std::optional<double> modeFactor = 1.2;
        // 400 × 1.2 × 1.1 = 528, from the base setpoint and post factor set in the test.
        QTest::newRow("product") << std::optional(false) << controlled << modeFactor << factorUnit
                                 << std::optional(528.0);
        // The mode factor is empty on purpose: the surge setpoint of 900 replaces the product and
        // must not depend on its inputs.
        QTest::newRow("controlled surge")
            << std::optional(true) << controlled << none << factorUnit << std::optional(900.0);
        QTest::newRow("surge at maximum flow")
            << std::optional(true) << maximum << modeFactor << factorUnit << std::optional(528.0);
        // An unknown surge state counts as not running, so the product applies.
        QTest::newRow("surge empty") << std::optional<bool>() << controlled << modeFactor << factorUnit
                                     << std::optional(528.0);
        QTest::newRow("factor empty") << std::optional(false) << controlled << none << factorUnit << none;
        QTest::newRow("post factor in percent")
            << std::optional(false) << controlled << modeFactor << int(UnitType::Percent) << none;
    }
    void currentSetpoint()
    {
        QFETCH(std::optional<bool>, surgeActive);
        QFETCH(int, surgeMode);
        QFETCH(std::optional<double>, modeFactor);
        QFETCH(int, postFactorUnit);
        QFETCH(std::optional<double>, expected);
        loadTree([&](const DataTreeFixture &fixture) {
            QVERIFY(fixture.setFloat64Unit(ParamClass::PadWaterFlowSpPostFactor, postFactorUnit));
        });
        sp<Float64ProcessData>(ParamClass::PadWaterFlowSpBase)->setContent(400.0);
        sp<Float64ProcessData>(ParamClass::PadWaterFlowSpModeFactor)->setContent(modeFactor);
        setParam(sp<Float64Param>(ParamClass::PadWaterFlowSpPostFactor), 1.1);
        m_tree->point<BoolProcessData>(Paths::hydroPadFeaturesPadSurge(), ParamClass::PadSurgeActive)
            ->setContent(surgeActive);
        const auto mode = m_tree->point<Data::Tree::EnumParam>(Paths::hydroPadFeaturesPadSurge(),
            ParamClass::PadSurgeWaterFlowMode);
        QCOMPARE(mode->setContent(surgeMode), Data::Tree::DataPointError::None);
        setParam(m_tree->point<Float64Param>(Paths::hydroPadFeaturesPadSurge(), ParamClass::PadSurgeWaterFlowSp), 900);

        Hydropad::PadWaterFlowSpCore core(spNode());
        // All inputs are set by now, yet the output stays empty until update() is called.
        QCOMPARE(content(ParamClass::PadCurWaterFlowSp), none);
        core.update();
        const auto setpoint = content(ParamClass::PadCurWaterFlowSp);
        QVERIFY2(nearOptional(setpoint, expected), qPrintable(text(setpoint)));
        core.invalidateOutput();
        QCOMPARE(content(ParamClass::PadCurWaterFlowSp), none);
    }

    // Alarm exactly while one of the three inputs has no valid value.
    void setpointAlarm_data()
    {
        QTest::addColumn<std::optional<double>>("temp");
        QTest::addColumn<std::optional<double>>("humidity");
        QTest::addColumn<std::optional<double>>("fanCv");
        QTest::addColumn<bool>("alarm");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // A fan at 0 is a valid value; only a missing or NaN input raises the alarm.
        QTest::newRow("all valid, fan at 0")
            << std::optional(30.0) << std::optional(40.0) << std::optional(0.0) << false;
        QTest::newRow("fan empty") << std::optional(30.0) << std::optional(40.0) << none << true;
        QTest::newRow("temperature empty") << none << std::optional(40.0) << std::optional(50.0) << true;
        QTest::newRow("humidity NaN") << std::optional(30.0) << std::optional(nan) << std::optional(50.0) << true;
    }
    void setpointAlarm()
    {
        QFETCH(std::optional<double>, temp);
        QFETCH(std::optional<double>, humidity);
        QFETCH(std::optional<double>, fanCv);
        QFETCH(bool, alarm);
        loadTree();
        setAmbient(temp, humidity);
        setFanCv(fanCv);
        // Fetched outside the block so that the flag can still be read after the core is gone.
        const auto flag
            = m_tree->point<BoolProcessData>(Paths::hydroPadFeaturesDiagnosis(), ParamClass::PadWaterFlowSpAlarmActive);
        {
            Hydropad::PadWaterFlowSpAlarmCore core(m_tree->node(Paths::hydroPadFeaturesDiagnosis()));
            // There is no update() here: the core evaluates its inputs when it is built and sets
            // the flag to true or false right away.
            QCOMPARE(flag->content(), std::optional(alarm));
            // Valid again: cleared within the change.
            setAmbient(20, 50);
            setFanCv(10);
            QCOMPARE(flag->content(), std::optional(false));
            setFanCv(none);
            QCOMPARE(flag->content(), std::optional(true));
        }
        // After the core is gone the flag is empty, not false, so that nobody reads a missing
        // check as no alarm.
        QCOMPARE(flag->content(), std::nullopt);
    }
};

// Provides a QCoreApplication without a GUI, whose event loop runs during the QTRY waits. The moc
// file included below is needed because the class with Q_OBJECT is defined in a source file and
// not in a header.
QTEST_GUILESS_MAIN(TestPadWaterFlowSp)
#include "tst_padwaterflowsp.moc"
