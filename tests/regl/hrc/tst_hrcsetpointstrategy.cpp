/*
 * Checks how a setpoint strategy forms the deviation between setpoint and process value, publishes
 * it, and turns it into a control value at each tick of the PID loop. The deviation follows its
 * inputs at once, while the control value changes only in onPidTimerTimeout(), which the tests
 * call themselves and so need no waiting. make() records the signalled control values in
 * m_signalled, so the tests can tell a computed value from an announced one. Units, hold
 * conditions and the deletion of the strategy each have their own tests. The tree has to be loaded
 * and the inputs set before a strategy is made.
 */
#include "data/enum/HrcControlWorkingDirection.h"
#include "data/enum/HrcSetpointMode.h"
#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/hrc/HrcSetpointRelTempValue.h"
#include "regl/hrc/HrcSetpointStrategy.h"
#include "regl/hrc/HrcSetpointTempValue.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QTest>

#include <limits>
#include <memory>
#include <optional>

using Data::Enum::HrcControlWorkingDirection;
using Data::Enum::HrcSetpointMode;
using Data::Tree::BoolProcessData;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Regl::HrcSetpointStrategy;
using TestSupport::DataTreeFixture;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

constexpr int coil = 1;
const std::optional<double> none;

// Two empty values are near each other, and an empty one is not near any number, 0 included. NaN
// is near nothing, since a comparison with NaN is false.
bool near(std::optional<double> actual, std::optional<double> expected)
{
    if (!actual || !expected)
        return actual.has_value() == expected.has_value();
    // The unit conversions give results such as 5.4 that need not be exact in binary, so a small
    // absolute tolerance is used.
    return qAbs(*actual - *expected) < 1e-9;
}

// One hold input: where it lives and the value of its row.
struct HoldInput
{
    // A function that returns the path for a coil, so that one table can hold inputs from
    // different nodes.
    const Data::Tree::PurePath &(*path)(int);
    ParamClass::Id id;
};

// Manual mode belongs to the unit and has no coil. The unused index only gives the function the
// type that HoldInput::path needs.
const Data::Tree::PurePath &manualModePath(int)
{
    return Paths::motorManagementFeaturesManualMode();
}

// The one input that has to be true for the control to run. The ones below stop it when they are
// true.
const HoldInput request { Paths::flowControlRegulationHrcOperationForCoilHrcRequest, ParamClass::HrcRequestActive };
const HoldInput manualMode { manualModePath, ParamClass::ManualModeActive };
const HoldInput emergency { Paths::flowControlFeaturesEmcyOperationForHrcValve, ParamClass::HrcValveEmcyAlarmActive };
const HoldInput systemAlarm { Paths::flowControlFeaturesHrcSystemForCoil, ParamClass::HrcSystemAlarmTempMaxActive };
const HoldInput startup { Paths::flowControlFeaturesHrcSystemForCoil, ParamClass::HrcSystemStartupTimeActive };
const HoldInput belowMin { Paths::flowControlFeaturesDiagnosisForCoil, ParamClass::InletTempLessHrcValveTempMin };
const HoldInput aboveBand { Paths::flowControlFeaturesDiagnosisForCoil,
    ParamClass::InletTempGreaterHrcValveTempMaxMinusHrcValveTempHyst };
// The rows of hold_data() name an input by its position here, from 0 for the request to 6 for the
// upper band. Changing the order changes what those rows test.
const HoldInput holdInputs[] = { request, manualMode, emergency, systemAlarm, startup, belowMin, aboveBand };

} // namespace

class TestHrcSetpointStrategy : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;
    // The test object is the same for all rows, so init() has to clear this list before each of
    // them.
    QList<double> m_signalled;

    // The optional callback works on the data before the tree is loaded, which is the time to
    // change units, as deviation() does.
    void loadTree(const UnitTree::Prepare &prepare = {})
    {
        m_tree = std::make_unique<UnitTree>(prepare);
        QVERIFY(m_tree->isValid());
    }
    std::shared_ptr<Data::Tree::Node> operationNode() const
    {
        return m_tree->node(Paths::flowControlRegulationHrcOperationForCoil(coil));
    }
    // The connection is made after creation, so the list holds only what is signalled from then
    // on. The start value is checked through controlValue() instead.
    std::unique_ptr<HrcSetpointStrategy> make(int mode)
    {
        auto strategy = HrcSetpointStrategy::create(mode, operationNode());
        if (strategy) {
            connect(strategy.get(), &HrcSetpointStrategy::controlValueChnaged, this,
                [this](Regl::Dimensionless value) { m_signalled << value.value(); });
        }
        return strategy;
    }
    template<typename T>
    std::shared_ptr<T> operationPoint(ParamClass::Id id) const
    {
        return operationNode()->dataPoint<T>(id);
    }
    void setParam(const std::shared_ptr<Data::Tree::Node> &node, ParamClass::Id id, double value) const
    {
        QCOMPARE(node->dataPoint<Float64Param>(id)->setContent(value), Data::Tree::DataPointError::None);
    }
    // An empty value can be set too, since several inputs act differently when empty than when
    // false.
    void setHold(const HoldInput &input, std::optional<bool> value) const
    {
        m_tree->point<BoolProcessData>(input.path(coil), input.id)->setContent(value);
    }
    // Requested, no alarm, inlet temperature in the HRC range.
    void release() const
    {
        // The comparison gives true for the request and false for the other six.
        for (const auto &input : holdInputs)
            setHold(input, input.id == ParamClass::HrcRequestActive);
    }
    // The process value of the absolute modes. The relative mode uses the spread set by
    // setSpread().
    void setAdvancedControlTemp(std::optional<double> value) const
    {
        m_tree
            ->point<Float64ProcessData>(Paths::heatExchangerCoilsCoilHrcAdvancedControlTemp(coil),
                ParamClass::TempValue)
            ->setContent(value);
    }
    void setSpread(std::optional<double> value) const
    {
        m_tree
            ->point<Float64ProcessData>(Paths::heatExchangerCoilsCoilSpreadInletTempHrcAdvancedControlTemp(coil),
                ParamClass::RelTempValue)
            ->setContent(value);
    }
    // Kp 2, Ti 10 s, no derivative part.
    void tunePid() const
    {
        // With a deviation of 5 K these values give 2 × 5 / 10 = 1 % a second, which fits the 0.1
        // % a tick that the tests expect for ticks of 0.1 s.
        const auto pid = m_tree->node(Paths::flowControlRegulationHrcOperationForCoilPid(coil));
        setParam(pid, ParamClass::PidGain, 2);
        setParam(pid, ParamClass::PidTi, 10);
        setParam(pid, ParamClass::PidTd, 0);
    }
    std::optional<double> currentDeviation() const
    {
        return operationPoint<Float64ProcessData>(ParamClass::CurHrcSpDeviation)->content();
    }
    // Reads the control value after each tick, whether it changed or not. m_signalled leaves out
    // repeated values, so the two lists can differ in length.
    QList<double> ticks(HrcSetpointStrategy &strategy, int count) const
    {
        QList<double> values;
        for (int i = 0; i < count; ++i) {
            strategy.onPidTimerTimeout();
            values << strategy.controlValue().value();
        }
        return values;
    }
    static bool nearAll(const QList<double> &actual, const QList<double> &expected)
    {
        // Checked first, as the loop would otherwise read past the end of the shorter list.
        if (actual.size() != expected.size())
            return false;
        for (int i = 0; i < actual.size(); ++i) {
            if (!::near(actual.at(i), expected.at(i)))
                return false;
        }
        return true;
    }

private slots:
    void init() { m_signalled.clear(); }
    // The strategies are local to the tests, so they are deleted before the tree whose data points
    // they use.
    void cleanup() { m_tree.reset(); }

    void create_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("relative");
        QTest::newRow("temperature setpoint") << int(HrcSetpointMode::HrcTempSetpoint) << false;
        QTest::newRow("relative") << int(HrcSetpointMode::HrcRelTempSetpoint) << true;
        QTest::newRow("setpoint signal") << int(HrcSetpointMode::HrcTempSetpointExternalAnalog) << false;
        // Modes that the enumeration does not offer, such as 0 and 9, still produce a strategy:
        // the one for the absolute temperature.
        QTest::newRow("0") << 0 << false;
        QTest::newRow("9") << 9 << false;
    }
    void create()
    {
        QFETCH(int, mode);
        QFETCH(bool, relative);
        loadTree();
        // Debug messages of this category are switched on before the strategy is made, otherwise
        // the message about its creation could be missing.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.regl.Hrc.debug=true"));
        TestSupport::LogCapture capture;
        auto strategy = make(mode);
        QVERIFY(strategy);
        // The two casts exclude each other, so the test shows both what the strategy is and what
        // it is not.
        QCOMPARE(dynamic_cast<Regl::HrcSetpointRelTempValue *>(strategy.get()) != nullptr, relative);
        QCOMPARE(dynamic_cast<Regl::HrcSetpointTempValue *>(strategy.get()) != nullptr, !relative);
        QCOMPARE(strategy->controlValue().value(), HrcSetpointStrategy::ControlValueMin);
        // Deleted while the category is still on and the capture is running, because the message
        // about the removal is expected too.
        strategy.reset();
        // The filter rules hold for the whole process, so they are taken back here for the tests
        // that follow.
        QLoggingCategory::setFilterRules(QString());

        QStringList texts;
        for (const auto &message : capture.messages(QtDebugMsg, QStringLiteral("tavo.regl.Hrc")))
            texts << message.text;
        const QString kind = relative ? QStringLiteral("relative temperature") : QStringLiteral("temperature");
        // The complete list is compared: one message for creation and one for removal, in this
        // order and with the right kind.
        QCOMPARE(texts,
            (QStringList { QStringLiteral("HRC %1 setpoint strategy created.").arg(kind),
                QStringLiteral("HRC %1 setpoint strategy removed.").arg(kind) }));
    }

    // Setpoint and process value are each read in their own unit; the deviation is published in
    // its unit, at once on construction, and read back from there as the error of the step.
    void deviation_data()
    {
        // The published value is in the deviation's own unit, but the first output is not affected
        // by that unit.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("setpointUnit");
        QTest::addColumn<double>("setpoint");
        QTest::addColumn<int>("processValueUnit");
        QTest::addColumn<double>("processValue");
        QTest::addColumn<int>("deviationUnit");
        QTest::addColumn<std::optional<double>>("published");
        QTest::addColumn<double>("firstOutput");

        // The int columns need int values, so the enumeration values are converted here.
        const int absolute = HrcSetpointMode::HrcTempSetpoint;
        const int relative = HrcSetpointMode::HrcRelTempSetpoint;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Kp 2 and no integral part: the first output is 2 × the deviation in kelvin.
        QTest::newRow("°C against °C") << absolute << int(UnitType::DegC) << 35.0 << int(UnitType::DegC) << 30.0
                                       << int(UnitType::DeltaDegC) << std::optional(5.0) << 10.0;
        // 95 °F is (95 - 32) × 5 / 9 = 35 °C, which leaves 5 K against 30 °C and a first output of
        // 2 × 5 = 10.
        QTest::newRow("95 °F against 30 °C") << absolute << int(UnitType::DegF) << 95.0 << int(UnitType::DegC) << 30.0
                                             << int(UnitType::DeltaDegC) << std::optional(5.0) << 10.0;
        // The same 5 K are shown as 5 × 9 / 5 = 9 in the unit DeltaDegF. The output stays 10, so
        // the value is converted back when it is read, and 9 is not taken as kelvin.
        QTest::newRow("written in DeltaDegF") << absolute << int(UnitType::DegC) << 35.0 << int(UnitType::DegC) << 30.0
                                              << int(UnitType::DeltaDegF) << std::optional(9.0) << 10.0;
        // 86 °F is (86 - 32) × 5 / 9 = 30 °C, so the result equals that of the first row.
        QTest::newRow("process value in °F") << absolute << int(UnitType::DegC) << 35.0 << int(UnitType::DegF) << 86.0
                                             << int(UnitType::DeltaDegC) << std::optional(5.0) << 10.0;
        // A temperature difference cannot be subtracted from a temperature. No deviation is
        // published, and the step gives 0.
        QTest::newRow("process value in kelvin difference")
            << absolute << int(UnitType::DegC) << 35.0 << int(UnitType::DeltaDegC) << 30.0 << int(UnitType::DeltaDegC)
            << none << 0.0;
        QTest::newRow("process value NaN") << absolute << int(UnitType::DegC) << 35.0 << int(UnitType::DegC) << nan
                                           << int(UnitType::DeltaDegC) << none << 0.0;
        // Both inputs are good here, but a temperature difference cannot be written in percent. As
        // the step reads the published value, it has no error to work with and gives 0.
        QTest::newRow("deviation in percent") << absolute << int(UnitType::DegC) << 35.0 << int(UnitType::DegC) << 30.0
                                              << int(UnitType::Percent) << none << 0.0;
        // 9 in DeltaDegF is 5 K. Less the spread of 2 K this leaves 3 K, and the output is 2 × 3 =
        // 6.
        QTest::newRow("relative 9 ΔF against 2 K")
            << relative << int(UnitType::DeltaDegF) << 9.0 << int(UnitType::DeltaDegC) << 2.0
            << int(UnitType::DeltaDegC) << std::optional(3.0) << 6.0;
        // 3.6 in DeltaDegF is 2 K, so 5 - 2 = 3 K, shown as 3 × 9 / 5 = 5.4. The output is again
        // 6.
        QTest::newRow("relative in DeltaDegF")
            << relative << int(UnitType::DeltaDegC) << 5.0 << int(UnitType::DeltaDegF) << 3.6
            << int(UnitType::DeltaDegF) << std::optional(5.4) << 6.0;
        // The reverse mix-up: an absolute temperature where the relative mode needs a difference
        // also leaves the deviation empty.
        QTest::newRow("relative setpoint in °C") << relative << int(UnitType::DegC) << 5.0 << int(UnitType::DeltaDegC)
                                                 << 2.0 << int(UnitType::DeltaDegC) << none << 0.0;
    }
    void deviation()
    {
        QFETCH(int, mode);
        QFETCH(int, setpointUnit);
        QFETCH(double, setpoint);
        QFETCH(int, processValueUnit);
        QFETCH(double, processValue);
        QFETCH(int, deviationUnit);
        QFETCH(std::optional<double>, published);
        QFETCH(double, firstOutput);

        const bool relative = mode == HrcSetpointMode::HrcRelTempSetpoint;
        // The absolute setpoint is the copy of HrcTempSp; both show the same unit.
        const auto setpointClasses = relative ? QList<int> { ParamClass::HrcRelTempSp }
                                              : QList<int> { ParamClass::HrcTempSp, ParamClass::CurHrcTempSp };
        const int processValueClass = relative ? ParamClass::RelTempValue : ParamClass::TempValue;
        // The units are part of the data from which the tree is loaded, so they are set in the
        // callback and not afterwards.
        loadTree([&](const DataTreeFixture &fixture) {
            for (const int id : setpointClasses)
                QVERIFY(fixture.setFloat64Unit(id, setpointUnit));
            QVERIFY(fixture.setFloat64Unit(processValueClass, processValueUnit));
            QVERIFY(fixture.setFloat64Unit(ParamClass::CurHrcSpDeviation, deviationUnit));
        });
        tunePid();
        // Comes after tunePid(), which sets 10. A value of 0 takes the integral part out, so one
        // tick shows the proportional part alone.
        setParam(m_tree->node(Paths::flowControlRegulationHrcOperationForCoilPid(coil)), ParamClass::PidTi, 0);
        // The first class is the parameter in both lists. CurHrcTempSp is only given the matching
        // unit; its content comes from the strategy.
        setParam(operationNode(), ParamClass::Id(setpointClasses.first()), setpoint);
        if (relative)
            setSpread(processValue);
        else
            setAdvancedControlTemp(processValue);
        // Needed for the first output: an input left empty, such as the request, would hold the
        // control.
        release();

        // The deviation is checked before the first tick, so it has to come from the construction.
        const auto strategy = make(mode);
        QVERIFY2(near(currentDeviation(), published), qPrintable(QString::number(currentDeviation().value_or(-999))));
        // Expected in the rows without a deviation as well, NaN included. This answer therefore
        // does not tell whether a deviation could be formed.
        QCOMPARE(strategy->isProcessValueValid(), true);
        strategy->onPidTimerTimeout();
        QVERIFY2(::near(strategy->controlValue().value(), firstOutput),
            qPrintable(QString::number(strategy->controlValue().value())));
        // A result of 0 equals the initial control value and is not signalled.
        QCOMPARE(m_signalled.size(), firstOutput == 0.0 ? 0 : 1);
    }

    // Deviation +5 K, Kp 2, Ti 10 s: regulating, the control value grows by 0.1 % a tick; held,
    // every step is the first after a reset to 0.
    void hold_data()
    {
        // An index into holdInputs. With -1 the inputs stay as release() sets them.
        QTest::addColumn<int>("input");
        QTest::addColumn<std::optional<bool>>("value");
        QTest::addColumn<bool>("held");

        const auto yes = std::optional(true);
        const auto no = std::optional(false);
        const std::optional<bool> empty;
        QTest::newRow("regulating") << -1 << empty << false;
        QTest::newRow("request false") << 0 << no << true;
        // An empty request counts as no request, so it holds just as false does.
        QTest::newRow("request empty") << 0 << empty << true;
        QTest::newRow("manual mode") << 1 << yes << true;
        // Empty counts as not active for manual mode, the valve emergency and the start-up time,
        // so the control goes on.
        QTest::newRow("manual mode empty") << 1 << empty << false;
        QTest::newRow("valve emergency") << 2 << yes << true;
        QTest::newRow("valve emergency empty") << 2 << empty << false;
        QTest::newRow("system alarm") << 3 << yes << true;
        QTest::newRow("start-up") << 4 << yes << true;
        QTest::newRow("start-up empty") << 4 << empty << false;
        QTest::newRow("below the minimum") << 5 << yes << true;
        // For the two inlet temperature conditions empty counts as true. While it is unknown
        // whether the inlet is in its range, the control is held.
        QTest::newRow("below the minimum empty") << 5 << empty << true;
        QTest::newRow("above max - hyst") << 6 << yes << true;
        QTest::newRow("above max - hyst empty") << 6 << empty << true;
    }
    void hold()
    {
        QFETCH(int, input);
        QFETCH(std::optional<bool>, value);
        QFETCH(bool, held);

        loadTree();
        tunePid();
        setAdvancedControlTemp(30.0);
        release();
        // Written after release(), which would otherwise set the input back.
        if (input >= 0)
            setHold(holdInputs[input], value);
        const auto strategy = make(HrcSetpointMode::HrcTempSetpoint);
        // The setpoint parameter is not written here. The deviation of 5 shows that it is 35 in
        // the tree as loaded: 35 - 30 = 5.
        QCOMPARE(currentDeviation(), std::optional(5.0));

        const auto values = ticks(*strategy, 3);
        // The first step after a reset gives half of a full increment, 0.05, and each further one
        // adds 0.1. Under hold, each tick is such a first step, so the value stays at 0.05 and
        // does not become 0.
        const QList<double> expected = held ? QList<double> { 0.05, 0.05, 0.05 } : QList<double> { 0.05, 0.15, 0.25 };
        QVERIFY2(nearAll(values, expected), qPrintable(QString::number(values.last())));
        // Only changes are signalled.
        QVERIFY(nearAll(m_signalled, held ? QList<double> { 0.05 } : expected));

        // Released again, regulation goes on from there without a further reset.
        release();
        // The last held tick already counts as the first step, so the next gives 0.05 + 0.1 =
        // 0.15. In the rows without hold it is 0.25 + 0.1 = 0.35.
        QVERIFY(nearAll(ticks(*strategy, 1), { held ? 0.15 : 0.35 }));
    }

    // The direction is changed while the strategy is running, so it must take effect without a new
    // strategy.
    void invertedWorkingDirection()
    {
        loadTree();
        tunePid();
        setAdvancedControlTemp(30.0);
        release();
        const auto strategy = make(HrcSetpointMode::HrcTempSetpoint);
        QVERIFY(nearAll(ticks(*strategy, 3), { 0.05, 0.15, 0.25 }));
        QCOMPARE(operationPoint<Data::Tree::EnumParam>(ParamClass::HrcControlWorkingDirection)
                     ->setContent(int(HrcControlWorkingDirection::Inverted)),
            Data::Tree::DataPointError::None);
        // With the same deviation of +5 K the control now works downwards. The value goes to 0 at
        // the next tick and stays there, as it does not become negative.
        QVERIFY(nearAll(ticks(*strategy, 2), { 0.0, 0.0 }));
        // Two ticks gave 0, but only the first of them was a change.
        QVERIFY(nearAll(m_signalled, { 0.05, 0.15, 0.25, 0.0 }));
    }

    // Without a deviation the step yields nothing and the control value falls to 0.
    void lostProcessValue()
    {
        loadTree();
        tunePid();
        setAdvancedControlTemp(30.0);
        release();
        const auto strategy = make(HrcSetpointMode::HrcTempSetpoint);
        QVERIFY(nearAll(ticks(*strategy, 2), { 0.05, 0.15 }));
        // The deviation is empty right after this write, before any tick. The control value keeps
        // 0.15 until the tick that follows.
        setAdvancedControlTemp(none);
        QCOMPARE(currentDeviation(), none);
        QVERIFY(!strategy->isProcessValueValid());
        QVERIFY(nearAll(ticks(*strategy, 1), { 0.0 }));
        // Infinity is a number for the data point but gives no deviation, just like the missing
        // value above.
        setAdvancedControlTemp(std::numeric_limits<double>::infinity());
        QCOMPARE(currentDeviation(), none);
        QVERIFY(nearAll(ticks(*strategy, 1), { 0.0 }));
        // The two ticks at 0 have different causes but the same result, so a single 0 is
        // signalled.
        QVERIFY(nearAll(m_signalled, { 0.05, 0.15, 0.0 }));
    }

    // A new HrcRelTempSp (e.g. from its holding register) is published at once; the controller
    // sees it at the next tick.
    void relativeSetpointRepublishesAtOnce()
    {
        loadTree();
        tunePid();
        setSpread(3.0);
        release();
        const auto strategy = make(HrcSetpointMode::HrcRelTempSetpoint);
        // The relative setpoint has not been written yet, so it is 5 as loaded: 5 - 3 = 2.
        QCOMPARE(currentDeviation(), std::optional(2.0));
        setParam(operationNode(), ParamClass::HrcRelTempSp, 8.0);
        // 8 - 3 = 5 without a tick in between. The changed spread below gives 8 - 4.5 = 3.5 in the
        // same way.
        QCOMPARE(currentDeviation(), std::optional(5.0));
        setSpread(4.5);
        QCOMPARE(currentDeviation(), std::optional(3.5));
    }

    void deletionLeavesDeviationEmpty_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("absolute") << int(HrcSetpointMode::HrcTempSetpoint);
        QTest::newRow("relative") << int(HrcSetpointMode::HrcRelTempSetpoint);
    }
    void deletionLeavesDeviationEmpty()
    {
        QFETCH(int, mode);
        loadTree();
        // Both process values are set because the rows share this code and each mode reads only
        // one of them.
        setAdvancedControlTemp(30.0);
        setSpread(3.0);
        auto strategy = make(mode);
        // Without a deviation at this point, the empty one after the deletion would prove nothing.
        QVERIFY(currentDeviation());
        strategy.reset();
        QCOMPARE(currentDeviation(), none);
        // Deleting the strategy also has to leave the current setpoint empty, in the relative mode
        // as well.
        QCOMPARE(operationPoint<Float64ProcessData>(ParamClass::CurHrcTempSp)->content(), none);
        // New process values after the deletion must not be answered by anything that is still
        // connected.
        setAdvancedControlTemp(31.0);
        setSpread(4.0);
        QCOMPARE(currentDeviation(), none);
    }
};

// An application object without a GUI is enough here, since the ticks are called directly.
QTEST_GUILESS_MAIN(TestHrcSetpointStrategy)
#include "tst_hrcsetpointstrategy.moc"
