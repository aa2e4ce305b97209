/*
 * Times what a coil-count write costs with a HeatExchanger, a MonitorManager, both or neither
 * attached to the tree, and what one updateAlarms() call costs with five coils. Both benchmarks
 * first make sure the monitor nodes exist, then set the count, and only then build the objects to
 * be measured. The objects are declared after the tree, so they are destroyed before it.
 */
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Int64Param.h"
#include "heatx/HeatExchanger.h"
#include "heatx/monitor/MonitorCore.h"
#include "heatx/monitor/MonitorManager.h"
#include "support/UnitTree.h"

#include <QTest>

using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

namespace {

using CoilPath = const Data::Tree::PurePath &(*)(int);

// Pointers to the path functions, each taking a coil index, so that one loop can reach the ten
// monitor nodes of any coil.
const std::array<CoilPath, 10> coilMonitorPaths { &Paths::motorManagementFeaturesMonitorsForCoilForInletTemp,
    &Paths::motorManagementFeaturesMonitorsForCoilForOutletTemp,
    &Paths::motorManagementFeaturesMonitorsForCoilForBrinePress,
    &Paths::motorManagementFeaturesMonitorsForCoilForRefrigPress,
    &Paths::motorManagementFeaturesMonitorsForCoilForRefrigTemp,
    &Paths::motorManagementFeaturesMonitorsForCoilForSpreadInletTempOutletTemp,
    &Paths::motorManagementFeaturesMonitorsForCoilForSpreadOutletTempAmbientTemp,
    &Paths::motorManagementFeaturesMonitorsForCoilForSpreadRefrigTempAmbientTemp,
    &Paths::motorManagementFeaturesMonitorsForCoilForHrcAdvancedControlTemp,
    &Paths::motorManagementFeaturesMonitorsForCoilForSpreadInletTempHrcAdvancedControlTemp };

// Every monitor node of the unit and of five coils, with its switches, as the register map and the
// menu leave them.
void addMonitorNodes(const TestSupport::UnitTree &tree)
{
    // With five coils this comes to 3 + 5 × 10 = 53 nodes, the number of measure states that
    // updateAlarms() expects further down.
    std::vector<std::shared_ptr<Data::Tree::Node>> nodes { tree.node(
                                                               Paths::motorManagementFeaturesMonitorsForAmbientTemp()),
        tree.node(Paths::motorManagementFeaturesMonitorsForAmbientHumidity()),
        tree.node(Paths::motorManagementFeaturesMonitorsForWetBulbTemp()) };
    for (int coil = 0; coil < HeatX::HeatExchanger::maxCoilCount; ++coil)
        for (CoilPath path : coilMonitorPaths)
            nodes.push_back(tree.node(path(coil)));
    // The returned points are not used; the call is made so that both switches exist on the node
    // before a manager is built.
    for (const auto &node : nodes)
        for (const auto id : { ParamClass::MonitorReglAlarmOn, ParamClass::MonitorReglWarningOn })
            node->dataPoint<Data::Tree::BoolParam>(id);
}

} // namespace

class BenchMonitorManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("tavo.*.debug=false")); }

    void coilCountWrite_data()
    {
        QTest::addColumn<bool>("heatExchanger");
        QTest::addColumn<bool>("monitors");
        // The baseline: nothing is attached, so the other rows show by their difference what the
        // rebuilds add to the write.
        QTest::newRow("the stored write alone") << false << false;
        QTest::newRow("heat exchanger") << true << false;
        QTest::newRow("monitor manager") << false << true;
        QTest::newRow("both") << true << true;
    }

    // The rebuilds run inside the write, so inside a Modbus master's write request: 1 to 5 and back.
    void coilCountWrite()
    {
        QFETCH(bool, heatExchanger);
        QFETCH(bool, monitors);

        TestSupport::UnitTree tree;
        QVERIFY(tree.isValid());
        addMonitorNodes(tree);
        const auto count = tree.point<Data::Tree::Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount);
        QVERIFY(count->setContent(1) == Data::Tree::DataPointError::None);
        // Stays empty in the rows that do not ask for it, as the manager below does. Both are
        // built while the count is 1, so the first write of 5 makes them grow.
        std::unique_ptr<HeatX::HeatExchanger> model;
        if (heatExchanger)
            model = std::make_unique<HeatX::HeatExchanger>(tree.node(Paths::heatExchanger()));
        std::unique_ptr<HeatX::Monitor::MonitorManager> manager;
        if (monitors)
            manager = std::make_unique<HeatX::Monitor::MonitorManager>(
                tree.node(Paths::motorManagementFeaturesMonitors()), tree.eventManager());
        // Once before measuring: the first rebuild creates and stores the data points of new nodes.
        count->setContent(5);
        // Back to 1, so that the measured block begins with growth as well and its repetitions
        // start from the same count.
        count->setContent(1);
        QBENCHMARK
        {
            count->setContent(5);
            count->setContent(1);
        }
        if (manager)
            QCOMPARE(manager->coilCores().size(), std::size_t(1));
    }

    void updateAlarms()
    {
        TestSupport::UnitTree tree;
        QVERIFY(tree.isValid());
        addMonitorNodes(tree);
        // Set before the manager is built, which therefore starts with five coils and needs no
        // rebuild here.
        tree.point<Data::Tree::Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount)->setContent(5);
        HeatX::Monitor::MonitorManager manager(tree.node(Paths::motorManagementFeaturesMonitors()),
            tree.eventManager());
        std::size_t states = manager.unitCore()->measureStates().size();
        for (const auto &core : manager.coilCores())
            states += core->measureStates().size();
        // Checked before the timing, since a manager with fewer states would merely look faster.
        // The sum is 3 for the unit and 10 for each of the five coils.
        QCOMPARE(states, std::size_t(53));
        QBENCHMARK
        {
            manager.updateAlarms();
        }
    }
};

QTEST_GUILESS_MAIN(BenchMonitorManager)
#include "bench_monitormanager.moc"
