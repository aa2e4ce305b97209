/*
 * Drives the deviation alarm of single coils and of the whole unit through a data tree built anew
 * for each test. A test writes switches, limits, releases and deviations as data point contents,
 * builds the monitor or core on a node of that tree, and reads the outcome from alarmActive() and
 * alarmActiveChanged. The helpers all reach the tree through m_tree, so a tree has to be in place
 * before they are called. Charts react through the event loop, so most checks come after
 * settleCharts() or inside a QTRY_ macro.
 */
#include "data/enum/MediumDimension.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/monitor/DeviationCore.h"
#include "regl/monitor/DeviationMonitor.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Regl::DeviationCore;
using Regl::DeviationMonitor;
using TestSupport::DataTreeFixture;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

// The chart takes submitted events from the event loop.
void settleCharts()
{
    // Several rounds, because handling one event may post the next. Tests that expect no change
    // need this wait: QTRY_VERIFY would pass at once on a state that has simply not moved yet.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

} // namespace

// Monitors and cores are locals of the test functions, while the tree is dropped in cleanup(),
// which Qt Test runs after the test function returns. The object under test therefore goes before
// the tree it was built on.
class TestDeviationMonitoring : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    void load(const UnitTree::Prepare &prepare = {})
    {
        // The callback goes to the tree's constructor, so a test can alter class defaults and
        // limits that setting a content cannot reach.
        m_tree = std::make_unique<UnitTree>(prepare);
        QVERIFY(m_tree->isValid());
    }
    std::shared_ptr<Data::Tree::Node> monitorNode(int coil) const
    {
        return m_tree->node(Paths::motorManagementFeaturesInverseRunForCoil(coil));
    }
    void setMonitorOn(int coil, bool on) const
    {
        // Comparing the returned error makes a rejected write fail here, rather than show up later
        // as a missing alarm.
        QCOMPARE(monitorNode(coil)->dataPoint<BoolParam>(ParamClass::InverseRunMonitorOn)->setContent(on),
            Data::Tree::DataPointError::None);
    }
    void setMax(int coil, ParamClass::Id id, double max) const
    {
        QCOMPARE(monitorNode(coil)->dataPoint<Float64Param>(id)->setContent(max), Data::Tree::DataPointError::None);
    }
    std::shared_ptr<BoolProcessData> release(int coil) const
    {
        return m_tree->point<BoolProcessData>(Paths::motorManagementRegulationForCoilRelease(coil),
            ParamClass::ReleaseActive);
    }
    // Defaults to the temperature deviation, which most tests use; mediumDimension() asks for the
    // pressure deviation instead.
    std::shared_ptr<Float64ProcessData> deviation(int coil, ParamClass::Id id = ParamClass::CurTempSpDeviation) const
    {
        return m_tree->point<Float64ProcessData>(Paths::motorManagementRegulationForCoil(coil), id);
    }
    void setCoilCount(std::optional<long long> count) const
    {
        // The parameter has limits. coilCount() sets them to -5 to 10 in its load callback, which
        // covers its values from -1 to 7.
        QCOMPARE(m_tree->point<Data::Tree::Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount)
                     ->setContent(count),
            Data::Tree::DataPointError::None);
    }
    // Monitoring on, the coil released, a temperature band of 3 K and the deviation inside it.
    void enable(int coil) const
    {
        // The limit and a deviation of 0 are written before the switch and the release, so the
        // coil is inside its band when monitoring takes hold. Whatever deviation a test writes
        // next is then a change the monitor can judge.
        setMax(coil, ParamClass::InverseRunMonitorTempSpDeviationMax, 3);
        deviation(coil)->setContent(0);
        setMonitorOn(coil, true);
        release(coil)->setContent(true);
    }

private slots:
    void cleanup() { m_tree.reset(); }

    // The magnitude leaves the band strictly above the maximum and is back at the maximum minus 0.1 K.
    void band()
    {
        load();
        enable(0);
        DeviationMonitor monitor(monitorNode(0));
        settleCharts();
        // enable() ran before the monitor existed, so the release was already true at
        // construction. Withdrawing and granting it again gives the existing monitor both changes
        // of the release.
        release(0)->setContent(false);
        release(0)->setContent(true);
        settleCharts();
        // The spy starts after the release has been toggled, so its count covers only the alarm's
        // own rise and fall.
        QSignalSpy spy(&monitor, &DeviationMonitor::alarmActiveChanged);

        // Exactly the maximum of 3 is still inside; the -3.2 that follows has a magnitude of 3.2
        // and is outside.
        deviation(0)->setContent(3.0);
        settleCharts();
        QVERIFY(!monitor.alarmActive());
        deviation(0)->setContent(-3.2);
        QTRY_VERIFY(monitor.alarmActive());
        // Both magnitudes, 3.0 and 2.95, are no longer above the maximum but still over 3 - 0.1 =
        // 2.9, so the alarm holds.
        for (const double kept : { -3.0, 2.95 }) {
            deviation(0)->setContent(kept);
            settleCharts();
            QVERIFY(monitor.alarmActive());
        }
        deviation(0)->setContent(2.9);
        QTRY_VERIFY(!monitor.alarmActive());
        // One rise and one fall: the values in between told nothing.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
    }

    // A coil that is no longer released, or whose monitoring stops, ends its alarm at once.
    void enableEnds_data()
    {
        QTest::addColumn<bool>("viaRelease");
        QTest::addColumn<std::optional<bool>>("releaseContent");
        QTest::newRow("release false") << true << std::optional(false);
        QTest::newRow("release empty") << true << std::optional<bool>();
        // The release content is a mere filler in this row, since it is written only when
        // viaRelease is true.
        QTest::newRow("monitoring off") << false << std::optional(true);
    }

    void enableEnds()
    {
        QFETCH(bool, viaRelease);
        QFETCH(std::optional<bool>, releaseContent);
        load();
        enable(0);
        DeviationMonitor monitor(monitorNode(0));
        settleCharts();
        release(0)->setContent(false);
        release(0)->setContent(true);
        settleCharts();
        deviation(0)->setContent(-4);
        QTRY_VERIFY(monitor.alarmActive());

        if (viaRelease)
            release(0)->setContent(releaseContent);
        else
            setMonitorOn(0, false);
        QTRY_VERIFY(!monitor.alarmActive());
        // Another change outside the band shows that evaluation has stopped, not just that the
        // alarm was cleared once.
        deviation(0)->setContent(-5);
        settleCharts();
        QVERIFY(!monitor.alarmActive());
    }

    // Evaluated on change only: switched on while outside, the alarm waits for the next change.
    void enableWhileOutside()
    {
        load();
        enable(0);
        // Monitoring is off before the deviation moves to -5, so the monitor starts with a value
        // that is already outside and sees no change of it when switched on.
        setMonitorOn(0, false);
        deviation(0)->setContent(-5);
        DeviationMonitor monitor(monitorNode(0));
        settleCharts();
        setMonitorOn(0, true);
        settleCharts();
        QVERIFY(!monitor.alarmActive());
        deviation(0)->setContent(-5.1);
        QTRY_VERIFY(monitor.alarmActive());
    }

    // A coil turning to pressure regulation is judged at once by its pressure band.
    void mediumDimension()
    {
        load();
        enable(0);
        setMax(0, ParamClass::InverseRunMonitorPressSpDeviationMax, 2);
        // The pressure deviation of 3 exceeds its maximum of 2 from the start, yet raises nothing
        // as long as the coil is judged by temperature, whose deviation is 0.
        deviation(0, ParamClass::CurPressSpDeviation)->setContent(3);
        DeviationMonitor monitor(monitorNode(0));
        settleCharts();
        release(0)->setContent(false);
        release(0)->setContent(true);
        settleCharts();
        QVERIFY(!monitor.alarmActive());

        m_tree->point<Data::Tree::EnumProcessData>(Paths::heatExchangerCoilsCoil(0), ParamClass::MediumDimension)
            ->setContent(Data::Enum::MediumDimension::Pressure);
        QTRY_VERIFY(monitor.alarmActive());
        // The magnitude 1.9 is 2 - 0.1, so the pressure band has the same 0.1 return margin as the
        // temperature band.
        deviation(0, ParamClass::CurPressSpDeviation)->setContent(-1.9);
        QTRY_VERIFY(!monitor.alarmActive());
    }

    // The unit's alarm while any coil is in alarm, told once on the rise and once on the fall.
    void twoCoils()
    {
        load();
        setCoilCount(2);
        DeviationCore core(m_tree->node(Paths::motorManagementFeaturesInverseRun()));
        settleCharts();
        // Done after the core is built, because its monitors start switched off when created.
        enable(0);
        enable(1);
        settleCharts();
        QSignalSpy spy(&core, &DeviationCore::alarmActiveChanged);

        deviation(0)->setContent(-4);
        QTRY_VERIFY(core.alarmActive());
        // Coil 1 goes outside before coil 0 comes back, so the two alarms overlap. The unit's
        // alarm must not drop in between, which the count of two signals confirms.
        deviation(1)->setContent(4);
        settleCharts();
        deviation(0)->setContent(0);
        settleCharts();
        QVERIFY(core.alarmActive());
        deviation(1)->setContent(0);
        QTRY_VERIFY(!core.alarmActive());
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), false);

        // New monitors start switched off: a change of the count ends the alarm.
        deviation(1)->setContent(5);
        QTRY_VERIFY(core.alarmActive());
        spy.clear();
        setCoilCount(1);
        // No events are processed after the count is written, so the fall has to be told within
        // that write.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QVERIFY(!core.alarmActive());
    }

    // A switch that cannot be made is reported and counts as off.
    void missingSwitch()
    {
        // The script removes the class of the monitoring switch. enable() cannot be used in this
        // test, as it writes that switch.
        m_tree
            = std::make_unique<UnitTree>(QStringLiteral("DELETE FROM param_bool_classes WHERE param_classes_id = 228;\n"
                                                        "DELETE FROM param_classes WHERE param_classes_id = 228;\n"));
        QVERIFY(m_tree->isValid());
        // Capturing begins before construction, because the message is expected as soon as the
        // constructor returns.
        TestSupport::LogCapture log;
        DeviationMonitor monitor(monitorNode(0));
        QVERIFY(
            log.contains(QStringLiteral("Cannot create DataPoint with Data::Tree::ParamClass::InverseRunMonitorOn")));
        setMax(0, ParamClass::InverseRunMonitorTempSpDeviationMax, 3);
        release(0)->setContent(true);
        settleCharts();
        // The limit is set, the coil released and -4 outside the band of 3, so only the absent
        // switch keeps the alarm away.
        deviation(0)->setContent(-4);
        settleCharts();
        QVERIFY(!monitor.alarmActive());
    }

    // Monitors for the coils of the count, within the path catalogue.
    void coilCount_data()
    {
        QTest::addColumn<std::optional<long long>>("count");
        QTest::addColumn<int>("monitored");
        QTest::addColumn<int>("warnings");
        QTest::newRow("empty") << std::optional<long long>() << 0 << 0;
        QTest::newRow("negative") << std::optional<long long>(-1) << 0 << 0;
        QTest::newRow("zero") << std::optional<long long>(0) << 0 << 0;
        QTest::newRow("three") << std::optional<long long>(3) << 3 << 0;
        // Seven exceeds what the catalogue holds: five coils are monitored, and one warning covers
        // the whole excess rather than one per coil.
        QTest::newRow("seven") << std::optional<long long>(7) << 5 << 1;
    }

    void coilCount()
    {
        QFETCH(std::optional<long long>, count);
        QFETCH(int, monitored);
        QFETCH(int, warnings);
        load([&](const DataTreeFixture &fixture) {
            QVERIFY(fixture.setInt64Limits(ParamClass::CoilCount, -5, 10));
            if (!count)
                QVERIFY(fixture.exec(QStringLiteral("UPDATE param_int64_classes SET param_int64_classes_default = NULL "
                                                    "WHERE param_classes_id = 161;\n")));
        });
        // For the empty row nothing is written, so the content stays at the default that the
        // callback set to NULL.
        if (count)
            setCoilCount(count);
        TestSupport::LogCapture log;
        DeviationCore core(m_tree->node(Paths::motorManagementFeaturesInverseRun()));
        settleCharts();
        QCOMPARE(log.count(QStringLiteral("is beyond the path catalogue")), warnings);

        // The last monitored coil raises the alarm; the next one is not watched.
        for (const int coil : { monitored - 1, monitored }) {
            // A count of zero gives -1, which is skipped, and 0, which must stay silent. A count
            // of three checks that coil 2 raises the alarm and coil 3 does not. Indexes outside
            // the catalogue have no path to write to.
            if (coil < 0 || coil >= Paths::coilCount)
                continue;
            enable(coil);
            settleCharts();
            deviation(coil)->setContent(-4);
            settleCharts();
            QCOMPARE(core.alarmActive(), coil < monitored);
            // Back inside the band, so that an alarm of this coil cannot be mistaken for one of
            // the next.
            deviation(coil)->setContent(0);
            settleCharts();
        }
    }
};

// Supplies main() with a QCoreApplication, enough for the event loop without a GUI. The moc
// include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDeviationMonitoring)
#include "tst_deviationmonitoring.moc"
