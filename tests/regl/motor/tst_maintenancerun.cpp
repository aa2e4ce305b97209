#include "CountingRunFixture.h"
#include "data/enum/FanLayout.h"
#include "heatx/FanPositioner.h"
#include "regl/fangroup/FanGroupCore.h"
#include "support/LogCapture.h"

#include <QTest>

#include <memory>
#include <optional>

using namespace std::chrono_literals;
using Data::Tree::ParamClass;
using Regl::MaintenanceRunCore;

// The test plays the fan group core, the owner that starts and stops the runs, except where the
// real one does.
class TestMaintenanceRun : public QObject, public CountingRunFixture
{
    Q_OBJECT

    std::unique_ptr<MaintenanceRunCore> m_core;

    Remaining remaining(int group = 0) const
    {
        return CountingRunFixture::remaining(maintenanceRun(group), ParamClass::MaintenanceRunIntervalRemaining);
    }
    std::optional<bool> runActive() const
    {
        return flag(maintenanceRun(), ParamClass::MaintenanceRunActive)->content();
    }
    void setInterval(std::optional<long long> hours, int group = 0) const
    {
        QVERIFY(setInt64(maintenanceRun(group), ParamClass::MaintenanceRunInterval, hours));
    }
    void switchOn(bool on, int group = 0) const
    {
        QVERIFY(setOn(maintenanceRun(group), ParamClass::MaintenanceRunOn, on));
    }
    void requests(bool start, bool stop) const
    {
        QCOMPARE(m_core->startRequest(), start);
        QCOMPARE(m_core->stopRequest(), stop);
    }
    // Group 0 switched on, with the given interval in hours; its fans turn until told otherwise.
    void build(std::optional<long long> hours = 1)
    {
        setInterval(hours);
        switchOn(true);
        setGroupActive(0, true);
        m_core = makeMaintenanceRun();
        QVERIFY(m_core);
        settle();
    }

private slots:
    void init() { initClocks(); }

    void cleanup()
    {
        m_core.reset();
        resetAll();
    }

    // With interval 0 the group's stop is enough; an empty FanActive stands still too.
    void zeroInterval_data()
    {
        QTest::addColumn<std::optional<bool>>("standing");
        QTest::newRow("fans stopped") << std::optional(false);
        QTest::newRow("FanActive empty") << std::optional<bool>();
    }

    void zeroInterval()
    {
        QFETCH(std::optional<bool>, standing);
        QVERIFY(loadTree());
        build(0);
        requests(false, false);
        setGroupActive(0, standing);
        settle();
        requests(true, false);
    }

    // Only an uninterrupted standstill reaches the interval.
    void shortTurnClears()
    {
        QVERIFY(loadTree());
        build();
        QCOMPARE(remaining(), Remaining(1));
        setGroupActive(0, false);
        settle();
        advance(59min);
        QTRY_COMPARE(remaining(), Remaining(0));
        setGroupActive(0, true);
        settle();
        QCOMPARE(remaining(), Remaining(1));
        setGroupActive(0, false);
        settle();
        advanceIdle(59min);
        requests(false, false);
        advance(1min);
        QTRY_VERIFY(m_core->startRequest());
    }

    void runCycle()
    {
        QVERIFY(loadTree());
        build();
        setGroupActive(0, false);
        settle();
        advance(1h);
        QTRY_VERIFY(m_core->startRequest());

        // The run clears the standstill, and the request falls with it.
        m_core->startRunning();
        QTRY_COMPARE(runActive(), std::optional(true));
        requests(false, false);
        QCOMPARE(remaining(), Remaining(1));

        advance(1min);
        QTRY_VERIFY(m_core->stopRequest());
        requests(false, true);
        m_core->stopRunning();
        QTRY_COMPARE(runActive(), std::optional(false));
        requests(false, false);

        // The standstill after the run counts from zero.
        advanceIdle(59min);
        requests(false, false);
        advance(1min);
        QTRY_VERIFY(m_core->startRequest());
    }

    // Switched off during a run: stop at once. Switched on after a long enough standstill:
    // start at once, as counting went on while off.
    void switchedOffAndOn()
    {
        QVERIFY(loadTree());
        build(0);
        setGroupActive(0, false);
        settle();
        m_core->startRunning();
        QTRY_COMPARE(runActive(), std::optional(true));
        switchOn(false);
        requests(false, true);
        m_core->stopRunning();
        QTRY_COMPARE(runActive(), std::optional(false));

        setInterval(1);
        settle();
        advance(2h);
        QTRY_COMPARE(remaining(), Remaining(0));
        requests(false, true);
        switchOn(true);
        requests(true, false);
    }

    // Each core counts the standstill of its own group.
    void twoGroups()
    {
        QVERIFY(loadTree());
        build();
        setInterval(1, 1);
        switchOn(true, 1);
        setGroupActive(1, false);
        const auto second = makeMaintenanceRun(1);
        QVERIFY(second);
        settle();
        advance(1h);
        QTRY_VERIFY(second->startRequest());
        QVERIFY(!m_core->startRequest());
        QCOMPARE(remaining(0), Remaining(1));
        QCOMPARE(remaining(1), Remaining(0));
    }

    // A group outside the path catalogue gets no core.
    void outsideCatalogue()
    {
        QVERIFY(loadTree());
        TestSupport::LogCapture log;
        const auto node = tree->node(Data::Tree::Paths::motorManagementFeaturesMaintenanceRun())
                              ->getChild(Data::Tree::NodeKey(Data::Tree::NodeClass::ForFanGroup, 2));
        QVERIFY(node);
        QVERIFY(!MaintenanceRunCore::create(node));
        QVERIFY(log.contains(QStringLiteral("fan group 2 is outside the path catalogue (0 to 1)")));
    }

    // The group's own core: at FanCv 0 it runs the fans at full speed after the standstill, for
    // the duration, and a block ends the run.
    void throughFanGroupCore()
    {
        QVERIFY(loadTree());
        setInterval(1);
        switchOn(true);
        const auto core
            = Regl::FanGroupCore::create(tree->node(Data::Tree::Paths::motorManagementRegulationForFanGroup(0)), { 0 },
                {}, HeatX::FanPositioner(1, 3, Data::Enum::FanLayout::AlongRow));
        QVERIFY(core);
        core->setFanCv(0.0);
        const auto output = tree->point<Data::Tree::Float64ProcessData>(
            Data::Tree::Paths::motorManagementRegulationForFanGroup(0), ParamClass::OutputFanGroupCv);
        settle();
        QVERIFY(!core->isInMaintenanceRun());
        QCOMPARE(runActive(), std::optional(false));

        advance(1h);
        QTRY_VERIFY(core->isInMaintenanceRun());
        QCOMPARE(output->content(), std::optional(Regl::FanGroupCore::maintenanceRunFanCv));
        QTRY_COMPARE(runActive(), std::optional(true));

        advance(1min);
        QTRY_VERIFY(!core->isInMaintenanceRun());
        QTRY_COMPARE(runActive(), std::optional(false));
        QCOMPARE(output->content(), std::optional(0.0));

        advance(1h);
        QTRY_VERIFY(core->isInMaintenanceRun());
        core->setMaintenanceRunBlocked(true);
        QTRY_VERIFY(!core->isInMaintenanceRun());
        QTRY_COMPARE(runActive(), std::optional(false));
    }
};

QTEST_GUILESS_MAIN(TestMaintenanceRun)

#include "tst_maintenancerun.moc"
