/*
 * Drives one SimpleAnalogSignalCore on a test data tree and checks the signal it writes for a
 * given fan drive percentage. The tests build the tree first, then set the percentage and only
 * then create the core, so that both the reading at construction and the later following are
 * covered. The accessors look the data points up in the shared tree at each call. The core lives
 * inside the test function and is therefore gone before cleanup() drops the tree.
 */
#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/SimpleAnalogSignalCore.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QTest>

#include <limits>
#include <memory>

using Data::Tree::Float64ProcessData;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Regl::SimpleAnalogSignalCore;
using TestSupport::DataTreeFixture;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

// The analog fan drive's control value of fan group 0 and its signal node.
class TestSimpleAnalogSignalCore : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    // The units are parameters because the core decides by them whether it gives a signal at all.
    // The defaults are the one pair in the conversion rows that yields one.
    void loadTree(int percentageUnit = UnitType::Percent, int signalUnit = UnitType::Factor)
    {
        m_tree = std::make_unique<UnitTree>([=](const DataTreeFixture &fixture) {
            QVERIFY(fixture.setFloat64Unit(ParamClass::FanDriveCv, percentageUnit));
            QVERIFY(fixture.setFloat64Unit(ParamClass::AnalogSignalValue, signalUnit));
        });
        QVERIFY(m_tree->isValid());
    }
    std::shared_ptr<Data::Tree::Node> ownerNode() const
    {
        return m_tree->node(Paths::motorManagementFeaturesAnalogFanDriveForFanGroup(0));
    }
    std::shared_ptr<Float64ProcessData> percentage() const
    {
        return ownerNode()->dataPoint<Float64ProcessData>(ParamClass::FanDriveCv);
    }
    // The signal sits on the node of the FanDriveCv path, not on the owner node that holds the
    // percentage.
    std::shared_ptr<Float64ProcessData> signal() const
    {
        return m_tree->point<Float64ProcessData>(Paths::motorManagementFeaturesAnalogFanDriveForFanGroupFanDriveCv(0),
            ParamClass::AnalogSignalValue);
    }
    // The core gets no data points, only the owner node, the class of the value to read and the
    // class of the node with the target. Both happen to be named FanDriveCv.
    std::unique_ptr<SimpleAnalogSignalCore> makeCore() const
    {
        return std::make_unique<SimpleAnalogSignalCore>(ownerNode(), ParamClass::FanDriveCv, NodeClass::FanDriveCv);
    }

private slots:
    void cleanup() { m_tree.reset(); }

    // Percent to 0 … 1, limited; no signal without a percentage in Percent or a target in Factor.
    void conversion_data()
    {
        QTest::addColumn<int>("percentageUnit");
        QTest::addColumn<int>("signalUnit");
        QTest::addColumn<std::optional<double>>("percent");
        QTest::addColumn<std::optional<double>>("expected");

        // Typed as int, and the empty value below as an optional, because a row's value must have
        // exactly the type its column was declared with.
        const int percent = UnitType::Percent;
        const int factor = UnitType::Factor;
        const std::optional<double> none;
        QTest::newRow("50 %") << percent << factor << std::optional(50.0) << std::optional(0.5);
        QTest::newRow("0 %") << percent << factor << std::optional(0.0) << std::optional(0.0);
        QTest::newRow("100 %") << percent << factor << std::optional(100.0) << std::optional(1.0);
        // -5 / 100 would be -0.05 and 120 / 100 would be 1.2. Both are cut to the nearest end of
        // the range, not dropped.
        QTest::newRow("-5 % is limited") << percent << factor << std::optional(-5.0) << std::optional(0.0);
        QTest::newRow("120 % is limited") << percent << factor << std::optional(120.0) << std::optional(1.0);
        QTest::newRow("no percentage") << percent << factor << none << none;
        QTest::newRow("NaN") << percent << factor << std::optional(std::numeric_limits<double>::quiet_NaN()) << none;
        // The same 50.0 as in the first row, so only the unit can be the reason for the empty
        // signal.
        QTest::newRow("percentage in Factor") << factor << factor << std::optional(50.0) << none;
        QTest::newRow("signal in Percent") << percent << percent << std::optional(50.0) << none;
    }

    void conversion()
    {
        QFETCH(int, percentageUnit);
        QFETCH(int, signalUnit);
        QFETCH(std::optional<double>, percent);
        QFETCH(std::optional<double>, expected);

        // Present at construction...
        loadTree(percentageUnit, signalUnit);
        percentage()->setContent(percent);
        // No row expects 0.25, so a core that leaves the signal untouched fails, also where the
        // signal has to become empty.
        signal()->setContent(0.25);
        const auto core = makeCore();
        QCOMPARE(signal()->content(), expected);

        // ...and followed afterwards.
        percentage()->setContent(30.0);
        // No row uses 30 %, so going back to the row's value is a real change that the core has to
        // follow.
        percentage()->setContent(percent);
        QCOMPARE(signal()->content(), expected);
    }

    // Once the core is gone the signal is empty and stays so.
    void destruction()
    {
        loadTree();
        percentage()->setContent(50.0);
        auto core = makeCore();
        QCOMPARE(signal()->content(), std::optional(0.5));
        // Destroying the core must clear the 0.5 it wrote, or that value would stay with nothing
        // left to update it.
        core.reset();
        QCOMPARE(signal()->content(), std::nullopt);
        // A connection that outlived the core would show up here as 0.7.
        percentage()->setContent(70.0);
        QCOMPARE(signal()->content(), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestSimpleAnalogSignalCore)
#include "tst_simpleanalogsignalcore.moc"
