/*
 * Checks that the two setpoint shifters turn a base setpoint and their inputs into CurTempSp or
 * CurPressSp, with the matching status flags. A test builds a UnitTree, writes parameters, selects
 * sources and feeds signal values, then constructs a shifter on the offset node of coil 0 and
 * reads the results back from the tree. The helpers reach the data points through the shared
 * m_tree, so the tree has to be built before the first of them is called. Units and missing
 * defaults are settled in the callback given to UnitTree, while values are written afterwards. No
 * event loop runs between a change and its check, so the shifters must answer within the
 * setContent or select call itself.
 */
#include "data/enum/SpOffsetMode.h"
#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/setpoint/PressSetpointShifter.h"
#include "regl/setpoint/TempSetpointShifter.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

using Data::Enum::SpOffsetMode;
using Data::Tree::BoolProcessData;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Regl::PressSetpointShifter;
using Regl::TempSetpointShifter;
using TestSupport::DataTreeFixture;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

// Typed as std::optional<double> because a value streamed into a test row must have the exact type
// of its column; std::nullopt would not match.
const std::optional<double> none;
// A mode of 0 leaves SpOffsetMode without a value.
constexpr int noMode = 0;
// Kept as int, like offset and noMode, since the mode column is declared as int and QFETCH checks
// the type.
constexpr int reference = SpOffsetMode::Reference;
constexpr int offset = SpOffsetMode::Offset;

// Makes a parameter class start without a value.
void dropDefault(const DataTreeFixture &fixture, const char *table, ParamClass::Id id)
{
    // QVERIFY in a helper only leaves the helper: a failed statement marks the test as failed, but
    // the caller runs on.
    QVERIFY(fixture.exec(QStringLiteral("UPDATE %1 SET %1_default = NULL WHERE param_classes_id = %2;\n")
                             .arg(QLatin1String(table))
                             .arg(int(id))));
}

// Two empty values are equal, an empty and a filled one are not. The tolerance absorbs the
// rounding of unit conversions, yet is far below the smallest shift tested, 0.0009 K. A NaN result
// fails, because the comparison with NaN is false.
bool near(const std::optional<double> &actual, const std::optional<double> &expected)
{
    if (!actual || !expected)
        return actual.has_value() == expected.has_value();
    return std::abs(*actual - *expected) < 1e-6;
}

} // namespace

// Each test function puts a fresh tree into m_tree, so no row sees the values of the row before.
// The helpers dereference m_tree without a check.
class TestSetpointShifter : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    // The node a shifter is constructed on; it also carries the source selections that wireSources
    // makes.
    std::shared_ptr<Data::Tree::Node> shifterNode()
    {
        return m_tree->node(Paths::motorManagementFeaturesSpOffsetForCoil(0));
    }
    std::shared_ptr<Float64ProcessData> regulationPoint(ParamClass::Id id)
    {
        return m_tree->point<Float64ProcessData>(Paths::motorManagementRegulationForCoil(0), id);
    }
    // Index 0 is the ambient temperature that wireSources selects; any other index gives the wet
    // bulb temperature, used for changing the selection.
    std::shared_ptr<Float64ProcessData> referenceSignal(int i)
    {
        return m_tree->point<Float64ProcessData>(
            i == 0 ? Paths::heatExchangerAmbientTemp() : Paths::heatExchangerWetBulbTemp(), ParamClass::TempValue);
    }
    // The id picks the path as well as the value: RelTempValue leads to the temperature offset
    // signals, any other id to the pressure ones.
    std::shared_ptr<Float64ProcessData> offsetSignal(int i, ParamClass::Id id = ParamClass::RelTempValue)
    {
        return m_tree->point<Float64ProcessData>(id == ParamClass::RelTempValue
                ? Paths::envSensorsTempSpOffsetSignal(i)
                : Paths::envSensorsPressSpOffsetSignal(i),
            id);
    }
    template<typename T, typename V>
    void setParam(const Data::Tree::PurePath &path, ParamClass::Id id, const V &value)
    {
        // Compares the error returned by the write, so a value the parameter refuses shows up here
        // and not later as a wrong setpoint.
        QCOMPARE(m_tree->point<T>(path, id)->setContent(value), Data::Tree::DataPointError::None);
    }
    void setShift(bool on, int mode)
    {
        const auto &node = Paths::motorManagementFeaturesSpOffsetForCoil(0);
        setParam<Data::Tree::BoolParam>(node, ParamClass::SpOffsetOn, on);
        // With noMode nothing is written and the parameter keeps its start value, which is empty
        // only if dropDefault was run for SpOffsetMode while the tree was prepared.
        if (mode != noMode)
            setParam<Data::Tree::EnumParam>(node, ParamClass::SpOffsetMode, mode);
    }
    // Reference from the ambient temperature, offset from offset signal 0, limit signal from
    // digital input 0; all with the values given.
    void wireSources(ParamClass::Id offsetSrc = ParamClass::TempSpOffsetSrc,
        ParamClass::Id offsetValue = ParamClass::RelTempValue)
    {
        // The reference is selected for the pressure tests too; there its signal is left without a
        // value.
        QVERIFY(UnitTree::select(shifterNode(), ParamClass::TempSpOffsetRefSrc,
            m_tree->node(Paths::heatExchangerAmbientTemp())));
        // The source parameter and the signal node are chosen by separate arguments, so a caller
        // has to pass a matching pair: TempSpOffsetSrc with RelTempValue, or PressSpOffsetSrc with
        // PressValue.
        QVERIFY(UnitTree::select(shifterNode(), offsetSrc,
            m_tree->node(offsetValue == ParamClass::RelTempValue ? Paths::envSensorsTempSpOffsetSignal(0)
                                                                 : Paths::envSensorsPressSpOffsetSignal(0))));
        QVERIFY(UnitTree::select(
            m_tree->node(Paths::motorManagementFeaturesSpOffsetForCoilLimitSpOffsetMaxSwitchLimitSpOffsetMax(0)),
            ParamClass::LimitSpOffsetMaxSignalSrc, m_tree->node(Paths::envDevicesIocDigitalInput(0))));
    }
    // Writes the digital input that wireSources selected as the limit signal; without that
    // selection the shifter has no link to it.
    void setLimitSignal(bool active)
    {
        m_tree->point<BoolProcessData>(Paths::envDevicesIocDigitalInput(0), ParamClass::DigitalSignalValue)
            ->setContent(active);
    }
    // SpOffsetActive lives on the offset node itself, the limit's flag one level below; any id
    // other than SpOffsetActive is looked up on the limit node.
    std::optional<bool> status(ParamClass::Id id)
    {
        const auto &node = id == ParamClass::SpOffsetActive
            ? Paths::motorManagementFeaturesSpOffsetForCoil(0)
            : Paths::motorManagementFeaturesSpOffsetForCoilLimitSpOffsetMax(0);
        return m_tree->point<BoolProcessData>(node, id)->content();
    }

private slots:
    // Runs after each data row, also when a check ended it early. The shifters are locals of the
    // test function and are gone by then, so the tree outlives them.
    void cleanup() { m_tree.reset(); }

    // The temperature shift in degrees Celsius: the worked examples of the reference mode
    // (maximum 35, delta 3 K, limit 28) first, then the edges of each rule.
    void temperature_data()
    {
        // The values of a row are streamed in the order of these columns. Optional columns let a
        // row leave out an input, as opposed to giving it the value 0.
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("mode");
        QTest::addColumn<std::optional<double>>("base");
        QTest::addColumn<std::optional<double>>("referenceValue");
        QTest::addColumn<std::optional<double>>("offsetValue");
        QTest::addColumn<std::optional<double>>("limit");
        QTest::addColumn<bool>("limitSignal");
        QTest::addColumn<std::optional<double>>("expected");
        QTest::addColumn<bool>("spOffsetActive");
        QTest::addColumn<bool>("limitActive");

        // Shared by most rows, so that a row differs from its neighbours only in what it tests.
        const std::optional<double> base(20.0);
        const std::optional<double> limit(28.0);
        const auto value = [](double v) { return std::optional(v); };
        // The reference is capped at the maximum, then the delta is added: min(30, 35) + 3 = 33,
        // above the base of 20.
        QTest::newRow("reference 30") << true << reference << base << value(30) << none << limit << false << value(33)
                                      << true << false;
        // The same 33 with the limit signal active is cut to 28, and both flags are expected.
        QTest::newRow("reference 30, limited")
            << true << reference << base << value(30) << none << limit << true << value(28) << true << true;
        // The cap applies before the delta: min(40, 35) + 3 = 38, so the result may exceed the
        // maximum of 35.
        QTest::newRow("reference 40, capped")
            << true << reference << base << value(40) << none << limit << false << value(38) << true << false;
        // 24 + 3 = 27 is under the limit of 28. The active signal changes nothing, and the limit
        // flag stays false.
        QTest::newRow("reference 24, limit above")
            << true << reference << base << value(24) << none << limit << true << value(27) << true << false;
        QTest::newRow("reference 10, below the base")
            << true << reference << base << value(10) << none << limit << false << value(20) << false << false;

        // Switched off, the base passes through unchanged, and an active limit signal raises no
        // flag.
        QTest::newRow("shift off") << false << reference << base << value(30) << none << limit << true << value(20)
                                   << false << false;
        QTest::newRow("no mode is Reference")
            << true << noMode << base << value(30) << none << limit << false << value(33) << true << false;
        QTest::newRow("base empty") << true << reference << none << value(30) << none << limit << true << none << false
                                    << false;
        QTest::newRow("base empty, Offset")
            << true << offset << none << none << value(-2) << limit << true << none << false << false;
        // In Reference mode the limit value is needed even while its signal is inactive: without
        // it the base stays at 20 instead of rising to 33.
        QTest::newRow("no limit value, signal inactive")
            << true << reference << base << value(30) << none << none << false << value(20) << false << false;
        QTest::newRow("no reference") << true << reference << base << none << none << limit << false << value(20)
                                      << false << false;
        // Cut to 15, the result would lie below the base, so the base of 20 wins. Nothing counts
        // as shifted or limited then, and both flags are false.
        QTest::newRow("limit below the base")
            << true << reference << base << value(30) << none << value(15) << true << value(20) << false << false;
        // Unlike Reference, Offset may lower the setpoint: 20 - 2 = 18. The reference of 30 has no
        // part in the result.
        QTest::newRow("Offset -2 K") << true << offset << base << value(30) << value(-2) << limit << false << value(18)
                                     << true << false;
        QTest::newRow("Offset without a signal")
            << true << offset << base << value(30) << none << limit << false << value(20) << false << false;
        // In Offset mode the limit does not change the setpoint, 20 + 1 = 21, but its flag is
        // still worked out. With the signal active and no limit value it is expected to be true.
        QTest::newRow("Offset, the limit's test without a limit value")
            << true << offset << base << value(30) << value(1) << none << true << value(21) << true << true;
        // Tells the two readings apart: capped, the reference gives 35 + 3 = 38, which does not
        // reach the limit of 40; uncapped it does, so the flag has to be true. The setpoint is
        // again just 20 + 1.
        QTest::newRow("Offset, the limit's test on the uncapped reference")
            << true << offset << base << value(40) << value(1) << value(40) << true << value(21) << true << true;
        // The shift is applied however small it is; only the flag has a threshold. 0.0009 K leaves
        // it false, 0.001 K in the next row sets it.
        QTest::newRow("shift of 0.0009 K")
            << true << offset << base << none << value(0.0009) << limit << false << value(20.0009) << false << false;
        QTest::newRow("shift of 0.001 K")
            << true << offset << base << none << value(0.001) << limit << false << value(20.001) << true << false;
    }

    void temperature()
    {
        QFETCH(bool, on);
        QFETCH(int, mode);
        QFETCH(std::optional<double>, base);
        QFETCH(std::optional<double>, referenceValue);
        QFETCH(std::optional<double>, offsetValue);
        QFETCH(std::optional<double>, limit);
        QFETCH(bool, limitSignal);
        QFETCH(std::optional<double>, expected);
        QFETCH(bool, spOffsetActive);
        QFETCH(bool, limitActive);

        // The defaults are dropped for exactly those rows that later skip the write, since a
        // parameter with a default would not be empty.
        m_tree = std::make_unique<UnitTree>([&](const DataTreeFixture &fixture) {
            if (mode == noMode)
                dropDefault(fixture, "param_enum_classes", ParamClass::SpOffsetMode);
            if (!limit)
                dropDefault(fixture, "param_float64_classes", ParamClass::TempLimitSpOffsetMax);
        });
        QVERIFY(m_tree->isValid());
        setShift(on, mode);
        const auto &node = Paths::motorManagementFeaturesSpOffsetForCoil(0);
        // The maximum of 35 and the delta of 3 that the expected values of the rows are worked out
        // with.
        setParam<Float64Param>(node, ParamClass::TempSpOffsetMax, 35.0);
        setParam<Float64Param>(node, ParamClass::TempSpOffsetDelta, 3.0);
        if (limit)
            setParam<Float64Param>(Paths::motorManagementFeaturesSpOffsetForCoilLimitSpOffsetMax(0),
                ParamClass::TempLimitSpOffsetMax, limit);
        wireSources();

        // Built on the inputs at hand...
        regulationPoint(ParamClass::NoOffsetTempSp)->setContent(base);
        referenceSignal(0)->setContent(referenceValue);
        offsetSignal(0)->setContent(offsetValue);
        setLimitSignal(limitSignal);
        // The inputs are already in place and do not change again, so the constructor has to
        // compute the result by itself.
        auto shifter = std::make_unique<TempSetpointShifter>(shifterNode());
        const auto curTempSp = regulationPoint(ParamClass::CurTempSp);
        // The message prints -999 for an empty setpoint.
        QVERIFY2(near(curTempSp->content(), expected),
            qPrintable(QString::number(curTempSp->content().value_or(-999))));
        QCOMPARE(status(ParamClass::SpOffsetActive), std::optional(spOffsetActive));
        QCOMPARE(status(ParamClass::LimitSpOffsetMaxActive), std::optional(limitActive));

        // ...and following them as they come.
        shifter.reset();
        // The destructor empties the setpoint, so a value found later must come from the second
        // shifter.
        QCOMPARE(curTempSp->content(), none);
        regulationPoint(ParamClass::NoOffsetTempSp)->setContent(none);
        referenceSignal(0)->setContent(none);
        offsetSignal(0)->setContent(none);
        // Set to the opposite first, so that writing the row's value below is a real change that
        // the new shifter has to notice.
        setLimitSignal(!limitSignal);
        // Starts on empty inputs and gets them one at a time. Intermediate results are not
        // checked; only the state after the last input has to equal that of the first shifter.
        shifter = std::make_unique<TempSetpointShifter>(shifterNode());
        regulationPoint(ParamClass::NoOffsetTempSp)->setContent(base);
        referenceSignal(0)->setContent(referenceValue);
        offsetSignal(0)->setContent(offsetValue);
        setLimitSignal(limitSignal);
        QVERIFY(near(curTempSp->content(), expected));
        QCOMPARE(status(ParamClass::SpOffsetActive), std::optional(spOffsetActive));
        QCOMPARE(status(ParamClass::LimitSpOffsetMaxActive), std::optional(limitActive));
    }

    // The units that the data points show: the shift computes in degrees Celsius and kelvin and
    // writes CurTempSp in its own unit; a value in a unit of another quantity, or not finite,
    // counts as none.
    void temperatureUnits_data()
    {
        QTest::addColumn<bool>("imperial");
        // The id of the one parameter class that gets a unit of the wrong quantity, or 0 for none.
        QTest::addColumn<int>("foreignClass");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("input");
        QTest::addColumn<std::optional<double>>("expected");

        const int noClass = 0;
        QTest::newRow("metric, reference") << false << noClass << reference << 20.0 << 30.0 << std::optional(33.0);
        // 68 °F is 20 °C and 86 °F is 30 °C; 30 + 3 = 33 °C is 91.4 °F.
        QTest::newRow("imperial, reference") << true << noClass << reference << 68.0 << 86.0 << std::optional(91.4);
        QTest::newRow("metric, offset") << false << noClass << offset << 20.0 << -2.0 << std::optional(18.0);
        // A difference converts by the factor alone: -3.6 °F is -2 K. 20 - 2 = 18 °C is written as
        // 64.4 °F.
        QTest::newRow("imperial, offset") << true << noClass << offset << 68.0 << -3.6 << std::optional(64.4);
        // Without a usable base there is no setpoint at all, while the unusable delta or offset in
        // the rows below only cancels the shift and leaves 20.
        QTest::newRow("base in bar") << false << int(ParamClass::NoOffsetTempSp) << reference << 20.0 << 30.0 << none;
        // Here the inputs are good but the result cannot be expressed in percent, so nothing is
        // written.
        QTest::newRow("CurTempSp in percent")
            << false << int(ParamClass::CurTempSp) << reference << 20.0 << 30.0 << none;
        // DegC is an absolute temperature, not a difference, and so does not count as a delta of 3
        // K.
        QTest::newRow("delta in DegC: no shift")
            << false << int(ParamClass::TempSpOffsetDelta) << reference << 20.0 << 30.0 << std::optional(20.0);
        QTest::newRow("offset in DegC: no shift")
            << false << int(ParamClass::RelTempValue) << offset << 20.0 << -2.0 << std::optional(20.0);
        QTest::newRow("offset NaN: no shift")
            << false << noClass << offset << 20.0 << std::numeric_limits<double>::quiet_NaN() << std::optional(20.0);
        QTest::newRow("reference infinite: no shift")
            << false << noClass << reference << 20.0 << std::numeric_limits<double>::infinity() << std::optional(20.0);
        QTest::newRow("base NaN") << false << noClass << reference << std::numeric_limits<double>::quiet_NaN() << 30.0
                                  << none;
    }

    void temperatureUnits()
    {
        QFETCH(bool, imperial);
        QFETCH(int, foreignClass);
        QFETCH(int, mode);
        QFETCH(double, base);
        QFETCH(double, input);
        QFETCH(std::optional<double>, expected);

        m_tree = std::make_unique<UnitTree>([&](const DataTreeFixture &fixture) {
            // Absolute temperatures get DegF and differences DeltaDegF. Mixing them up would add
            // or drop the 32 degrees of the absolute scale.
            if (imperial) {
                for (auto id : { ParamClass::NoOffsetTempSp, ParamClass::CurTempSp, ParamClass::TempValue,
                         ParamClass::TempSpOffsetMax, ParamClass::TempLimitSpOffsetMax })
                    QVERIFY(fixture.setFloat64Unit(id, UnitType::DegF));
                for (auto id : { ParamClass::TempSpOffsetDelta, ParamClass::RelTempValue })
                    QVERIFY(fixture.setFloat64Unit(id, UnitType::DeltaDegF));
            }
            // Percent and bar are no temperatures at all. DegC is foreign only to the remaining
            // classes tested, the delta and the offset, because they hold differences.
            const int foreignUnit = foreignClass == ParamClass::CurTempSp ? UnitType::Percent
                : foreignClass == ParamClass::NoOffsetTempSp              ? UnitType::Bar
                                                                          : UnitType::DegC;
            if (foreignClass)
                QVERIFY(fixture.setFloat64Unit(foreignClass, foreignUnit));
        });
        QVERIFY(m_tree->isValid());
        setShift(true, mode);
        const auto &node = Paths::motorManagementFeaturesSpOffsetForCoil(0);
        // 35 °C, 3 K and 28 °C shown in the tree's units.
        setParam<Float64Param>(node, ParamClass::TempSpOffsetMax, imperial ? 95.0 : 35.0);
        // 3 K times 1.8 is 5.4, without the 32 that the two absolute values include: 35 · 1.8 + 32
        // = 95 and 28 · 1.8 + 32 = 82.4.
        setParam<Float64Param>(node, ParamClass::TempSpOffsetDelta, imperial ? 5.4 : 3.0);
        setParam<Float64Param>(Paths::motorManagementFeaturesSpOffsetForCoilLimitSpOffsetMax(0),
            ParamClass::TempLimitSpOffsetMax, imperial ? 82.4 : 28.0);
        wireSources();
        regulationPoint(ParamClass::NoOffsetTempSp)->setContent(base);
        (mode == reference ? referenceSignal(0) : offsetSignal(0))->setContent(input);

        TempSetpointShifter shifter(shifterNode());
        const auto curTempSp = regulationPoint(ParamClass::CurTempSp)->content();
        QVERIFY2(near(curTempSp, expected), qPrintable(QString::number(curTempSp.value_or(-999))));
    }

    // A new selection of a source recomputes at once.
    void followsTheSourceSelection()
    {
        // Maximum, delta and limit are not written here, so the expected numbers rest on the
        // defaults of the tree, with a delta of 3 K.
        m_tree = std::make_unique<UnitTree>();
        QVERIFY(m_tree->isValid());
        setShift(true, reference);
        wireSources();
        regulationPoint(ParamClass::NoOffsetTempSp)->setContent(20.0);
        referenceSignal(0)->setContent(30.0);
        // Both candidates of each source hold different values from the start, so a changed result
        // can only come from the new selection.
        referenceSignal(1)->setContent(25.0);
        offsetSignal(0)->setContent(1.0);
        offsetSignal(1)->setContent(-4.0);
        TempSetpointShifter shifter(shifterNode());
        const auto curTempSp = regulationPoint(ParamClass::CurTempSp);
        QCOMPARE(curTempSp->content(), std::optional(33.0));

        QVERIFY(UnitTree::select(shifterNode(), ParamClass::TempSpOffsetRefSrc,
            m_tree->node(Paths::heatExchangerWetBulbTemp())));
        // Now 25 + 3 from the wet bulb temperature.
        QCOMPARE(curTempSp->content(), std::optional(28.0));
        // Selecting nullptr clears the source. Without a reference there is no shift, and the base
        // of 20 remains.
        QVERIFY(UnitTree::select(shifterNode(), ParamClass::TempSpOffsetRefSrc, nullptr));
        QCOMPARE(curTempSp->content(), std::optional(20.0));

        // The reference is still unselected, which Offset mode does not need: 20 + 1 = 21, then 20
        // - 4 = 16 with the second signal.
        setShift(true, offset);
        QCOMPARE(curTempSp->content(), std::optional(21.0));
        QVERIFY(UnitTree::select(shifterNode(), ParamClass::TempSpOffsetSrc,
            m_tree->node(Paths::envSensorsTempSpOffsetSignal(1))));
        QCOMPARE(curTempSp->content(), std::optional(16.0));
    }

    // The status data points keep their last values when the shifter goes; CurTempSp does not.
    void destruction()
    {
        m_tree = std::make_unique<UnitTree>();
        QVERIFY(m_tree->isValid());
        setShift(true, offset);
        wireSources();
        regulationPoint(ParamClass::NoOffsetTempSp)->setContent(20.0);
        offsetSignal(0)->setContent(1.0);
        auto shifter = std::make_unique<TempSetpointShifter>(shifterNode());
        QCOMPARE(status(ParamClass::SpOffsetActive), std::optional(true));
        shifter.reset();
        QCOMPARE(regulationPoint(ParamClass::CurTempSp)->content(), none);
        QCOMPARE(status(ParamClass::SpOffsetActive), std::optional(true));
        // A base that changes after the shifter is gone must not bring a setpoint back, which
        // would show a connection left behind.
        regulationPoint(ParamClass::NoOffsetTempSp)->setContent(22.0);
        QCOMPARE(regulationPoint(ParamClass::CurTempSp)->content(), none);
    }

    // The pressure shift in bar: only the Offset mode shifts.
    void pressure_data()
    {
        QTest::addColumn<bool>("psig");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("mode");
        QTest::addColumn<std::optional<double>>("base");
        QTest::addColumn<std::optional<double>>("offsetValue");
        QTest::addColumn<std::optional<double>>("expected");
        QTest::addColumn<bool>("spOffsetActive");

        const auto value = [](double v) { return std::optional(v); };
        QTest::newRow("Offset +0.5 bar") << false << true << offset << value(15) << value(0.5) << value(15.5) << true;
        QTest::newRow("Offset -0.5 bar") << false << true << offset << value(15) << value(-0.5) << value(14.5) << true;
        // Both signal and base are present, so only the mode keeps the setpoint at 15. The psig
        // row further down multiplies each value by 14.503773758649924 psi per bar, expecting 15 +
        // 0.5 = 15.5 bar.
        QTest::newRow("Reference: unchanged")
            << false << true << reference << value(15) << value(0.5) << value(15) << false;
        QTest::newRow("off") << false << false << offset << value(15) << value(0.5) << value(15) << false;
        QTest::newRow("Offset without a signal") << false << true << offset << value(15) << none << value(15) << false;
        QTest::newRow("base empty") << false << true << offset << none << value(0.5) << none << false;
        // 15 bar and 0.5 bar shown in psig, written back in psig.
        QTest::newRow("psig") << true << true << offset << value(15 * 14.503773758649924)
                              << value(0.5 * 14.503773758649924) << value(15.5 * 14.503773758649924) << true;
    }

    void pressure()
    {
        QFETCH(bool, psig);
        QFETCH(bool, on);
        QFETCH(int, mode);
        QFETCH(std::optional<double>, base);
        QFETCH(std::optional<double>, offsetValue);
        QFETCH(std::optional<double>, expected);
        QFETCH(bool, spOffsetActive);

        m_tree = std::make_unique<UnitTree>([&](const DataTreeFixture &fixture) {
            if (psig) {
                // Covers the base, the result and the offset signal, so every pressure the shift
                // reads or writes in this test is in psig.
                for (auto id : { ParamClass::NoOffsetPressSp, ParamClass::CurPressSp, ParamClass::PressValue })
                    QVERIFY(fixture.setFloat64Unit(id, UnitType::Psig));
            }
        });
        QVERIFY(m_tree->isValid());
        setShift(on, mode);
        // Passes the pressure pair explicitly, as the defaults would wire the temperature offset.
        wireSources(ParamClass::PressSpOffsetSrc, ParamClass::PressValue);
        regulationPoint(ParamClass::NoOffsetPressSp)->setContent(base);
        offsetSignal(0, ParamClass::PressValue)->setContent(offsetValue);
        auto shifter = std::make_unique<PressSetpointShifter>(shifterNode());
        const auto curPressSp = regulationPoint(ParamClass::CurPressSp);
        QVERIFY2(near(curPressSp->content(), expected),
            qPrintable(QString::number(curPressSp->content().value_or(-999))));
        QCOMPARE(status(ParamClass::SpOffsetActive), std::optional(spOffsetActive));
        // Never a temperature setpoint.
        QCOMPARE(regulationPoint(ParamClass::CurTempSp)->content(), none);

        // Taking the signal away while the shifter lives leads back to the base, and giving it
        // again restores the shift. In rows without a shift the setpoint stays at the base
        // throughout.
        offsetSignal(0, ParamClass::PressValue)->setContent(none);
        QVERIFY(near(curPressSp->content(), base));
        offsetSignal(0, ParamClass::PressValue)->setContent(offsetValue);
        QVERIFY(near(curPressSp->content(), expected));
        shifter.reset();
        QCOMPARE(curPressSp->content(), none);
    }
};

// Creates a QCoreApplication without a GUI. The moc file has to be included after the class, since
// Q_OBJECT is used in a .cpp file.
QTEST_GUILESS_MAIN(TestSetpointShifter)
#include "tst_setpointshifter.moc"
