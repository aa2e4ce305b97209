// The purge monitor decides from availability and the operator's switch whether a purge core
// exists, builds each core from scratch and saves the basin meters' water consumption.
#include "PurgeRig.h"
#include "data/Quantity.h"
#include "data/purge/PurgeDataManager.h"
#include "regl/feature/FeatureManager.h"
#include "regl/feature/FeatureServices.h"
#include "regl/motor/MotorManagement.h"
#include "regl/purge/PurgeCore.h"
#include "regl/purge/PurgeMonitor.h"
#include "timers/ParamTimer.h"
#include "util/OptionalConversions.h"

#include <QSignalSpy>

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::DataPointError;
using Data::Tree::ParamClass;
using Regl::Purge::PurgeCore;
using Regl::Purge::PurgeMonitor;
using namespace std::chrono_literals;

// Checks when the monitor creates and deletes its purge core and when the meters' consumption
// reaches the log database. Availability and the operator's switch are data points that the tests
// set before or after build(); the monitor derives the requested and enabled flags from them and
// holds a core only while enabled is true. Core changes are checked directly after a switch, while
// the core's chart needs settling first. For the consumption, database triggers record the order
// of the writes.
class TestPurgeMonitor : public QObject
{
    Q_OBJECT

    std::unique_ptr<PurgeRig> m_rig;
    // Null until build(), and released before the rig whose node, event manager and log connection
    // it was given. survivesMotorManagementRestart() leaves it null, since the monitor there
    // belongs to motor management.
    std::unique_ptr<PurgeMonitor> m_monitor;

    std::shared_ptr<BoolProcessData> available() const
    {
        return m_rig->purge<BoolProcessData>(ParamClass::AutomaticPurgeAvail);
    }
    std::shared_ptr<BoolParam> on() const { return m_rig->purge<BoolParam>(ParamClass::AutomaticPurgeOn); }
    // Follows the switch alone: it is true even when the purge is not available. An empty switch
    // gives false, not empty.
    std::optional<bool> requested() const
    {
        return m_rig->purge<BoolProcessData>(ParamClass::AutomaticPurgeRequested)->content();
    }
    // True only if availability and switch both hold true. This flag decides whether a core
    // exists.
    std::optional<bool> enabled() const
    {
        return m_rig->purge<BoolProcessData>(ParamClass::AutomaticPurgeEnabled)->content();
    }
    void build()
    {
        m_monitor
            = std::make_unique<PurgeMonitor>(m_rig->purgeNode(), m_rig->tree.eventManager(), m_rig->log.connection());
    }
    // Records the order in which the two consumption columns are written.
    void recordWrites()
    {
        // The triggers fire when an UPDATE names the column, even if the stored number stays the
        // same, so they catch each write and not just changes of value. Call this once per test,
        // because the table and triggers may not exist yet.
        QVERIFY(m_rig->log.exec(QStringLiteral(
            "CREATE TABLE writes (meter TEXT);\n"
            "CREATE TRIGGER inlet_written AFTER UPDATE OF purge_basin_inlet_water_consumption ON automatic_purge "
            "BEGIN INSERT INTO writes VALUES ('inlet'); END;\n"
            "CREATE TRIGGER outlet_written AFTER UPDATE OF purge_basin_outlet_water_consumption ON automatic_purge "
            "BEGIN INSERT INTO writes VALUES ('outlet'); END;")));
    }
    // Reads the rows by rowid from 1 to the count, which gives the order of writing. This needs a
    // gapless numbering: clear the table completely, as writeBack() does, since SQLite then starts
    // again at 1. Deleting single rows would leave gaps.
    QStringList writes() const
    {
        QStringList meters;
        const int count = m_rig->log.value(QStringLiteral("SELECT COUNT(*) FROM writes")).toInt();
        for (int i = 1; i <= count; ++i)
            meters << m_rig->log.value(QStringLiteral("SELECT meter FROM writes WHERE rowid = %1").arg(i)).toString();
        return meters;
    }
    // Reads the row with the highest id, the newest one. The column name is put into the text
    // because SQL cannot bind identifiers as values.
    QVariant stored(const char *column) const
    {
        return m_rig->log.value(
            QStringLiteral("SELECT %1 FROM automatic_purge ORDER BY automatic_purge_id DESC LIMIT 1")
                .arg(QLatin1String(column)));
    }

private slots:
    // Needed before availabilityChangeKeepsCore() spies on contentChanged, as a spy stores only
    // argument types known to the meta-type system.
    void initTestCase() { qRegisterMetaType<BoolProcessData::ContentType>("BoolProcessData::ContentType"); }
    void init()
    {
        m_rig = std::make_unique<PurgeRig>();
        QVERIFY(m_rig->tree.isValid());
    }
    void cleanup()
    {
        // The monitor may still own a running core here, so it has to go while the tree and the
        // log connection exist.
        m_monitor.reset();
        m_rig.reset();
    }

    // Only the last row gives a core. Empty counts as false for both inputs, but the switch still
    // decides the request: "availability empty" is requested and not enabled.
    void enableFollowsAvailabilityAndSwitch_data()
    {
        QTest::addColumn<std::optional<bool>>("avail");
        QTest::addColumn<std::optional<bool>>("switchOn");
        QTest::addColumn<bool>("expectRequested");
        QTest::addColumn<bool>("expectEnabled");
        QTest::newRow("not available") << std::optional(false) << std::optional(true) << true << false;
        QTest::newRow("availability empty") << std::optional<bool>() << std::optional(true) << true << false;
        QTest::newRow("switch empty") << std::optional(true) << std::optional<bool>() << false << false;
        QTest::newRow("switch off") << std::optional(true) << std::optional(false) << false << false;
        QTest::newRow("on") << std::optional(true) << std::optional(true) << true << true;
    }

    void enableFollowsAvailabilityAndSwitch()
    {
        QFETCH(std::optional<bool>, avail);
        QFETCH(std::optional<bool>, switchOn);
        QFETCH(bool, expectRequested);
        QFETCH(bool, expectEnabled);
        available()->setContent(avail);
        on()->setContent(switchOn);
        if (switchOn.has_value())
            QCOMPARE(on()->content(), switchOn);
        // Both inputs are set before the monitor exists, so these rows check what it derives at
        // construction, without a change to prompt it.
        build();
        QCOMPARE(requested(), std::optional(expectRequested));
        QCOMPARE(enabled(), std::optional(expectEnabled));
        QCOMPARE(m_monitor->purgeCore() != nullptr, expectEnabled);
    }

    // Off deletes a running purge at once; on again gives a core that starts from scratch.
    void switchReplacesCore()
    {
        available()->setContent(true);
        build();
        // Availability alone creates no core; the switch has not been turned on yet.
        QVERIFY(!m_monitor->purgeCore());
        QCOMPARE(on()->setContent(true), DataPointError::None);
        QVERIFY(m_monitor->purgeCore());
        PurgeRig::settle();
        m_rig->startupReallyDone()->setContent(true);
        m_rig->conductivity()->setContent(1200.0);
        PurgeRig::settle();
        // Runs the core's periodic update by hand instead of waiting for its timer, which takes
        // the chart from startup to the active purge.
        m_monitor->purgeCore()->onUpdateTimerTimeout();
        PurgeRig::settle();
        QVERIFY(m_monitor->purgeCore()->chart().isActive(QStringLiteral("activePurge")));
        // Uses up 20 s of the 60 s start time, leaving 40 s. The old core thus has progress that a
        // replacement must not inherit.
        m_rig->clock.advance(20s);
        QTRY_COMPARE(m_rig->remaining(ParamClass::PurgeStartTimeRemaining), std::optional(40LL));

        QCOMPARE(on()->setContent(false), DataPointError::None);
        QVERIFY(!m_monitor->purgeCore());
        QCOMPARE(enabled(), std::optional(false));
        QCOMPARE(on()->setContent(true), DataPointError::None);
        // The address says nothing about a new core, since memory can be reused. The checks that
        // follow prove it by state: the chart is in startup, both timers stand at 0 ms and the
        // remaining start time is back at 60 s instead of 40 s.
        PurgeCore *core = m_monitor->purgeCore();
        QVERIFY(core);
        PurgeRig::settle();
        QVERIFY(core->chart().isActive(QStringLiteral("startup")));
        QCOMPARE(core->purgeStartTimer().elapsed(), 0ms);
        QCOMPARE(core->purgeDelayTimer().elapsed(), 0ms);
        QCOMPARE(m_rig->remaining(ParamClass::PurgeStartTimeRemaining), std::optional(60LL));

        // The switch stays on here, so the loss of availability alone removes the core.
        available()->setContent(std::nullopt);
        available()->setContent(false);
        QVERIFY(!m_monitor->purgeCore());
        // Switched off before availability returns; otherwise the return would create a core at
        // once.
        on()->setContent(false);
        available()->setContent(true);
        QVERIFY(!m_monitor->purgeCore());
    }

    // Neither deleted nor rebuilt while AutomaticPurgeEnabled stays as it is.
    void availabilityChangeKeepsCore()
    {
        on()->setContent(true);
        // Empty availability already gives enabled false, so the later change to false alters the
        // input but not the result.
        available()->setContent(std::nullopt);
        build();
        const auto enabledPoint = m_rig->purge<BoolProcessData>(ParamClass::AutomaticPurgeEnabled);
        QSignalSpy enabledChanges(enabledPoint.get(), &BoolProcessData::contentChanged);
        available()->setContent(false);
        // No change may be reported, because the core's existence hangs on this flag and not on
        // the availability point.
        QCOMPARE(enabledChanges.count(), 0);
        QVERIFY(!m_monitor->purgeCore());

        available()->setContent(true);
        PurgeCore *core = m_monitor->purgeCore();
        QVERIFY(core);
        // Calls the handler directly with nothing changed. The core must be kept, as replacing it
        // would throw away a running purge's state and timers.
        m_monitor->onAutomaticPurgeAvailChanged();
        QCOMPARE(m_monitor->purgeCore(), core);
    }

    // A flag that already holds true from an earlier monitor still gives the new one its core.
    void enabledFromEarlierMonitor()
    {
        available()->setContent(true);
        on()->setContent(true);
        build();
        QVERIFY(m_monitor->purgeCore());
        // The destroyed monitor leaves the enabled flag at true. The next one therefore sees no
        // change of the flag and must create its core from the value it finds.
        m_monitor.reset();
        QCOMPARE(enabled(), std::optional(true));
        build();
        QVERIFY(m_monitor->purgeCore());
        // False instead of empty shows that the new core's conductivity warning is running, since
        // a destroyed diagnosis leaves this point empty.
        QCOMPARE(m_rig->tree
                     .point<BoolProcessData>(Data::Tree::Paths::automaticPurgeFeaturesDiagnosisConductivityWarning(),
                         ParamClass::ConductivityWarnActive)
                     ->content(),
            std::optional(false));
    }

    // Motor management is rebuilt with its feature; the purge stays on across it.
    void survivesMotorManagementRestart()
    {
        available()->setContent(true);
        on()->setContent(true);
        const auto motorManagement = m_rig->tree.node(Data::Tree::Paths::motorManagement());
        motorManagement->dataPoint<BoolProcessData>(ParamClass::MotorManagementAvail)->setContent(true);
        const auto motorOn = motorManagement->dataPoint<BoolParam>(ParamClass::MotorManagementOn);
        // Switched on before the manager is created, so motor management is expected right after
        // the manager's construction.
        QCOMPARE(motorOn->setContent(true), DataPointError::None);
        Regl::FeatureManager manager(motorManagement->parent(), Regl::FeatureServices {});
        QVERIFY(manager.motorManagement());
        QVERIFY(manager.motorManagement()->purgeMonitor()->purgeCore());
        QCOMPARE(motorOn->setContent(false), DataPointError::None);
        QVERIFY(!manager.motorManagement());
        // Switching motor management off destroys it together with its monitor, but the purge's
        // enabled flag stays. The restart below thus depends on the case tested in
        // enabledFromEarlierMonitor().
        QCOMPARE(enabled(), std::optional(true));
        QCOMPARE(motorOn->setContent(true), DataPointError::None);
        QVERIFY(manager.motorManagement()->purgeMonitor()->purgeCore());
    }

    void writeBack()
    {
        available()->setContent(true);
        build();
        // Recording starts after build(), so writes made while the monitor was created are not
        // counted.
        recordWrites();
        // Without a core there is no consumption to save, and the call must leave the database
        // untouched.
        m_monitor->writeBackWaterConsumption();
        QCOMPARE(writes(), QStringList());

        on()->setContent(true);
        PurgeCore *core = m_monitor->purgeCore();
        QVERIFY(core);
        core->inletPurgeDataManager().updateWaterConsumption(Data::litres(1234));
        core->outletPurgeDataManager().updateWaterConsumption(Data::litres(567));
        // Drops what switching on and updating the meters may have written, so the next list holds
        // only the writes of writeBackWaterConsumption(). It also restarts the numbering that
        // writes() relies on.
        QVERIFY(m_rig->log.exec(QStringLiteral("DELETE FROM writes;")));
        m_monitor->writeBackWaterConsumption();
        // One write per meter, inlet first.
        QCOMPARE(writes(), QStringList({ "inlet", "outlet" }));
        QCOMPARE(stored("purge_basin_inlet_water_consumption").toLongLong(), 1234LL);
        QCOMPARE(stored("purge_basin_outlet_water_consumption").toLongLong(), 567LL);

        core->inletPurgeDataManager().updateWaterConsumption(Data::litres(2000));
        core->outletPurgeDataManager().updateWaterConsumption(Data::litres(900));
        // No explicit write-back precedes this: after switching off, the last values, 2000 and 900
        // litres, must be in the database although the core is gone. The pointer held in core is
        // invalid from here on.
        on()->setContent(false);
        QCOMPARE(stored("purge_basin_inlet_water_consumption").toLongLong(), 2000LL);
        QCOMPARE(stored("purge_basin_outlet_water_consumption").toLongLong(), 900LL);
    }
};

// Provides the event loop that settling and the QTRY checks depend on, without needing a display.
QTEST_GUILESS_MAIN(TestPurgeMonitor)
#include "tst_purgemonitor.moc"
