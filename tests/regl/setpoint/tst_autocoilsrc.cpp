/*
 * Exercises the temperature and pressure coil sources, which derive an effective setpoint and a
 * deviation from a setpoint parameter and a process value. The data tree is the channel for
 * values: a test writes the inputs to data points, builds a source on a regulation node and reads
 * the results from that same node. Inputs are written before the source exists, so the first
 * checks cover what it computes on construction, and later writes cover how it follows changes.
 * One test puts a ProcessValueSelector in front, so that the process value comes from a measured
 * outlet temperature. A source has to be gone before cleanup() drops the tree, which holds because
 * the sources are locals of the tests.
 */
#include "data/enum/HeatExchanger.h"
#include "data/enum/MediumDimension.h"
#include "data/enum/OperatingMode.h"
#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/coil/PressAutoCoilSrc.h"
#include "regl/coil/ProcessValueSelector.h"
#include "regl/coil/TempAutoCoilSrc.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

using Data::Enum::OperatingMode;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::NodeClass;
using Data::Tree::NodeKey;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Regl::PressAutoCoilSrc;
using Regl::TempAutoCoilSrc;
using TestSupport::DataTreeFixture;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

// Has the same type as content(), so it serves both as an expected result and as the "no value"
// written to a point.
const std::optional<double> none;

// Two empty values match and an empty one never matches a number. Two numbers may differ by less
// than 0.001, which unit conversions need: 0.5 bar is about 7.25189 psi, and the table expects
// 7.2519.
bool near(const std::optional<double> &actual, const std::optional<double> &expected)
{
    if (!actual || !expected)
        return actual.has_value() == expected.has_value();
    // With a NaN the comparison is false, so a NaN result cannot pass for a number.
    return std::abs(*actual - *expected) < 1e-3;
}

// The regulation classes of one quantity.
struct Kind
{
    // Read as a Float64Param on the node of setpoint 0, whereas the three classes below are
    // Float64ProcessData on the regulation node itself.
    ParamClass::Id setpoint;
    ParamClass::Id processValue;
    ParamClass::Id effectiveSetpoint;
    ParamClass::Id deviation;
};

// The initialisers are positional and share one type, so two swapped entries would still compile.
const Kind temperature { ParamClass::TempSp, ParamClass::CurTempPv, ParamClass::CurTempSp,
    ParamClass::CurTempSpDeviation };
const Kind pressure { ParamClass::PressSp, ParamClass::CurPressPv, ParamClass::CurPressSp,
    ParamClass::CurPressSpDeviation };

} // namespace

class TestAutoCoilSrc : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    std::shared_ptr<Data::Tree::Node> regulationNode()
    {
        return m_tree->node(Paths::motorManagementRegulationForCoil(0));
    }
    std::shared_ptr<Float64ProcessData> regulationPoint(ParamClass::Id id)
    {
        return regulationNode()->dataPoint<Float64ProcessData>(id);
    }
    // A failing QCOMPARE records the failure but returns from this helper only; the calling test
    // runs on.
    void setSetpoint(ParamClass::Id id, double value)
    {
        QCOMPARE(
            m_tree->point<Float64Param>(Paths::motorManagementRegulationForCoilSetpoint(0, 0), id)->setContent(value),
            Data::Tree::DataPointError::None);
    }
    // Returns the common base, so that deviation() can hold and destroy either source in the same
    // way.
    std::unique_ptr<Data::Tree::TreeProcessor> makeSource(bool isPressure)
    {
        if (isPressure)
            return std::make_unique<PressAutoCoilSrc>(regulationNode(), OperatingMode::AutoInternal);
        return std::make_unique<TempAutoCoilSrc>(regulationNode(), OperatingMode::AutoInternal);
    }

private slots:
    // QtTest calls this after every data row too, so no row sees the contents or units left by the
    // one before.
    void cleanup() { m_tree.reset(); }

    // Setpoint − process value, each read in its own unit, written in the deviation's unit.
    void deviation_data()
    {
        QTest::addColumn<bool>("isPressure");
        QTest::addColumn<double>("setpoint");
        QTest::addColumn<double>("processValue");
        QTest::addColumn<int>("processValueUnit");
        QTest::addColumn<int>("deviationUnit");
        QTest::addColumn<std::optional<double>>("expected");

        QTest::newRow("30 °C against 35 °C")
            << false << 30.0 << 35.0 << int(UnitType::DegC) << int(UnitType::DeltaDegC) << std::optional(-5.0);
        // A difference converts by the factor 9/5 alone, without the 32 degree offset: −5 × 9/5 =
        // −9.
        QTest::newRow("in DeltaDegF") << false << 30.0 << 35.0 << int(UnitType::DegC) << int(UnitType::DeltaDegF)
                                      << std::optional(-9.0);
        // 95 °F is (95 − 32) × 5/9 = 35 °C, so the result is the same −5 as in the first row.
        QTest::newRow("process value 95 °F")
            << false << 30.0 << 95.0 << int(UnitType::DegF) << int(UnitType::DeltaDegC) << std::optional(-5.0);
        // A temperature difference has no counterpart in percent; the deviation must stay empty
        // instead of showing a bare −5.
        QTest::newRow("deviation in percent")
            << false << 30.0 << 35.0 << int(UnitType::DegC) << int(UnitType::Percent) << none;
        QTest::newRow("process value in bar")
            << false << 30.0 << 35.0 << int(UnitType::Bar) << int(UnitType::DeltaDegC) << none;
        // NaN counts as no usable value: the deviation is empty, not NaN.
        QTest::newRow("process value NaN") << false << 30.0 << std::numeric_limits<double>::quiet_NaN()
                                           << int(UnitType::DegC) << int(UnitType::DeltaDegC) << none;
        QTest::newRow("15 bar against 14.5 bar")
            << true << 15.0 << 14.5 << int(UnitType::Bar) << int(UnitType::Bar) << std::optional(0.5);
        // 15 − 14.5 = 0.5 bar, times about 14.5038 psi per bar.
        QTest::newRow("in Psig") << true << 15.0 << 14.5 << int(UnitType::Bar) << int(UnitType::Psig)
                                 << std::optional(7.2519);
        QTest::newRow("pressure deviation in DeltaDegC")
            << true << 15.0 << 14.5 << int(UnitType::Bar) << int(UnitType::DeltaDegC) << none;
    }

    void deviation()
    {
        QFETCH(bool, isPressure);
        QFETCH(double, setpoint);
        QFETCH(double, processValue);
        QFETCH(int, processValueUnit);
        QFETCH(int, deviationUnit);
        QFETCH(std::optional<double>, expected);
        const Kind &kind = isPressure ? pressure : temperature;

        // The units are set in the callback given to the tree's constructor, before any content is
        // written. A QVERIFY failing in the lambda leaves the lambda only.
        m_tree = std::make_unique<UnitTree>([&](const DataTreeFixture &fixture) {
            QVERIFY(fixture.setFloat64Unit(kind.processValue, processValueUnit));
            QVERIFY(fixture.setFloat64Unit(kind.deviation, deviationUnit));
        });
        QVERIFY(m_tree->isValid());
        setSetpoint(kind.setpoint, setpoint);
        regulationPoint(kind.processValue)->setContent(processValue);
        auto source = makeSource(isPressure);
        // No shift is set up here, so the effective setpoint equals the parameter.
        QCOMPARE(regulationPoint(kind.effectiveSetpoint)->content(), std::optional(setpoint));
        const auto deviation = regulationPoint(kind.deviation);
        // On failure the message prints the deviation found, with -999 standing for an empty one.
        QVERIFY2(near(deviation->content(), expected),
            qPrintable(QString::number(deviation->content().value_or(-999))));

        // Without a process value there is no deviation, and it is back with the value.
        regulationPoint(kind.processValue)->setContent(none);
        QCOMPARE(deviation->content(), none);
        regulationPoint(kind.processValue)->setContent(processValue);
        QVERIFY(near(deviation->content(), expected));

        // The points outlive the source, so they can still be read: both outputs must be emptied
        // on destruction, not left at their last number.
        source.reset();
        QCOMPARE(deviation->content(), none);
        QCOMPARE(regulationPoint(kind.effectiveSetpoint)->content(), none);
    }

    // A new setpoint reaches the deviation through selection and shift.
    void followsTheSetpoint()
    {
        m_tree = std::make_unique<UnitTree>();
        QVERIFY(m_tree->isValid());
        setSetpoint(ParamClass::TempSp, 30.0);
        regulationPoint(ParamClass::CurTempPv)->setContent(35.0);
        TempAutoCoilSrc source(regulationNode(), OperatingMode::AutoInternal);
        // The deviation was 30 − 35 = −5 on construction; now it must become 36 − 35 = 1 without
        // rebuilding the source.
        setSetpoint(ParamClass::TempSp, 36.0);
        QCOMPARE(regulationPoint(ParamClass::CurTempSpDeviation)->content(), std::optional(1.0));
    }

    // The whole chain of coil 0: one setpoint of 30 °C, a dry cooler whose outlet is at 35 °C.
    void endToEnd()
    {
        m_tree = std::make_unique<UnitTree>();
        QVERIFY(m_tree->isValid());
        QCOMPARE(regulationNode()->dataPoint<Data::Tree::Int64Param>(ParamClass::SetpointCount)->setContent(1),
            Data::Tree::DataPointError::None);
        setSetpoint(ParamClass::TempSp, 30.0);
        m_tree->point<Float64ProcessData>(Paths::heatExchangerCoilsCoilOutletTemp(0), ParamClass::TempValue)
            ->setContent(35.0);
        // Fills CurTempPv from the outlet temperature. It has to live as long as the checks below,
        // since a destroyed selector empties its target.
        Regl::ProcessValueSelector processValue(regulationNode(), Data::Enum::HeatExchanger::DryCooler,
            Data::Enum::MediumDimension::Temperature);
        TempAutoCoilSrc source(regulationNode(), OperatingMode::AutoInternal);

        // Checked in the order of the chain, so the first failure shows the broken stage: 30 is
        // selected, passes the shift unchanged, and 30 − 35 gives −5.
        QCOMPARE(regulationPoint(ParamClass::NoOffsetTempSp)->content(), std::optional(30.0));
        QCOMPARE(regulationPoint(ParamClass::CurTempSp)->content(), std::optional(30.0));
        QCOMPARE(regulationPoint(ParamClass::CurTempPv)->content(), std::optional(35.0));
        QCOMPARE(regulationPoint(ParamClass::CurTempSpDeviation)->content(), std::optional(-5.0));
    }

    // A coil that the path catalogue does not hold has no shifter: a warning, no effective
    // setpoint and no deviation, and nothing thrown.
    void coilOutsideTheCatalogue()
    {
        m_tree = std::make_unique<UnitTree>();
        QVERIFY(m_tree->isValid());
        // Coil numbers start at 0, so coilCount is the first one outside. The node is fetched from
        // its parent by key, as there is no catalogue path to ask for.
        const auto node
            = m_tree->node(Paths::motorManagementRegulation())->getChild(NodeKey(NodeClass::ForCoil, Paths::coilCount));
        QVERIFY(node);
        // With a process value present, the empty deviation below can only come from the lacking
        // effective setpoint.
        node->dataPoint<Float64ProcessData>(ParamClass::CurTempPv)->setContent(35.0);
        // Has to exist before the source, because the warning is logged during construction.
        TestSupport::LogCapture log;
        TempAutoCoilSrc source(node, OperatingMode::AutoInternal);
        QVERIFY(log.contains(QStringLiteral("coil 5 is outside the path catalogue")));
        QCOMPARE(node->dataPoint<Float64ProcessData>(ParamClass::CurTempSp)->content(), none);
        QCOMPARE(node->dataPoint<Float64ProcessData>(ParamClass::CurTempSpDeviation)->content(), none);
    }
};

// Runs the tests without a GUI application. The moc file is included below because the Q_OBJECT
// class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestAutoCoilSrc)
#include "tst_autocoilsrc.moc"
