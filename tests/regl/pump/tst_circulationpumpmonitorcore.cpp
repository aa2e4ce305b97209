/*
 * Runs CirculationPumpMonitorCore on a rig's data tree and permanent log and checks how many
 * monitors a coil count gives, how their warnings are summarised, how resets are routed and what
 * reaches the log's tables. A test builds the rig, sets monitoring, input wiring and usually the
 * coil count in the tree, and then creates the core on that state. Stimulus goes in through the
 * run inputs and the manual clock; results come back through data points, log tables and captured
 * messages. The core borrows from the rig, so it is a local of the test and dies before cleanup
 * drops the rig.
 */
#include "PumpRig.h"

#include "data/tree/Paths.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "env/act/pump/DigitalSignalTwinPump.h"
#include "env/act/pump/NullTwinPump.h"
#include "regl/pump/CirculationPumpMonitor.h"
#include "regl/pump/CirculationPumpMonitorCore.h"
#include "support/EternalLogCopy.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/OptionalVariant.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Data::Tree::ParamClass;
using Regl::CirculationPumpMonitorCore;
using TestSupport::LogCapture;
using namespace std::chrono_literals;
namespace Paths = Data::Tree::Paths;

namespace {

// Used both for the filter rule that turns debug output on and for picking captured messages, so
// it has to equal the category the core logs under.
const QString category = QStringLiteral("tavo.regl.CirculationPumpMonitorCore");

// False for a null monitor as well as for another driver, so a coil without a monitor fails the
// check rather than crashing the test.
bool isDigitalSignalTwinPump(const Regl::CirculationPumpMonitor *monitor)
{
    return monitor && dynamic_cast<const Env::Act::Pump::DigitalSignalTwinPump *>(monitor->twinPump());
}

} // namespace

// Coils on digital signals; head p of coil c runs while digital input 2c + p is on.
class TestCirculationPumpMonitorCore : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::ManualClock> m_clock;
    // Declared after the clock and therefore destroyed before it, the same order that cleanup
    // follows explicitly.
    std::unique_ptr<PumpRig> m_rig;

    // The script goes in through the rig's constructor, which lets a test change the schema's
    // defaults and limits before the tree is used. An empty script is skipped.
    void makeRig(const QString &script = {})
    {
        m_rig = std::make_unique<PumpRig>(
            [&](const TestSupport::DataTreeFixture &fixture) { QVERIFY(script.isEmpty() || fixture.exec(script)); });
        QVERIFY(m_rig->isValid());
        // The monitor feature is marked available here, before a test creates its core, so that no
        // test has to do it itself.
        m_rig->tree()
            .point<Data::Tree::BoolProcessData>(Paths::motorManagementFeaturesCirculationPumpMonitor(),
                ParamClass::CirculationPumpMonitorAvail)
            ->setContent(true);
    }
    std::shared_ptr<Data::Tree::Int64Param> coilCount() const
    {
        return m_rig->tree().point<Data::Tree::Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount);
    }
    // Monitoring on for the coils, the heads' inputs wired and off where the controller has them.
    void monitorCoils(std::initializer_list<int> coils) const
    {
        // Coil c takes inputs 2c and 2c + 1, so coil 2 needs inputs 4 and 5. The second loop
        // condition stops at the end of the controller's inputs: with five of them, head 0 of coil
        // 2 would be wired to input 4 and head 1 left out.
        for (const int coil : coils) {
            QCOMPARE(m_rig->twinPumpNode(coil)
                         ->dataPoint<Data::Tree::BoolParam>(ParamClass::CirculationPumpMonitorOn)
                         ->setContent(true),
                Data::Tree::DataPointError::None);
            for (int pump = 0; pump < 2 && 2 * coil + pump < Paths::iocDigitalInputCount; ++pump)
                QVERIFY(m_rig->wireRunInput(coil, pump));
        }
    }
    // The caller owns the core and has to drop it before the rig, whose event manager and log
    // connection it was given. It is settled before it is returned, so checks can follow directly.
    std::unique_ptr<CirculationPumpMonitorCore> makeCore() const
    {
        auto core = std::make_unique<CirculationPumpMonitorCore>(
            m_rig->tree().node(Paths::motorManagementFeaturesCirculationPumpMonitor()), nullptr, m_rig->eventManager(),
            m_rig->eternalLog().connection());
        PumpRig::settle();
        return core;
    }
    // An empty data point comes back as an invalid QVariant, which lets a test tell a summary that
    // nobody writes from one that says false.
    QVariant summaryShown() const
    {
        return TestSupport::plainVariant(
            m_rig->tree()
                .point<Data::Tree::BoolProcessData>(Paths::motorManagementFeaturesDiagnosis(),
                    ParamClass::OneCirculationPumpMonitorWarningActive)
                ->variantContent());
    }
    // A negative pump, -1 in these tests, reads the coil's twin-pump node; 0 and 1 read the head's
    // own node. The point found is dereferenced unchecked, so the id must exist on the chosen
    // node.
    QVariant shown(int coil, int pump, ParamClass::Id id) const
    {
        const auto node = pump < 0 ? m_rig->twinPumpNode(coil) : m_rig->headNode(coil, pump);
        return TestSupport::plainVariant(node->findDataPoint(id)->variantContent());
    }
    // The start counts of heads 0 and 1 of coils 0 and 1.
    QString startCounts() const
    {
        // Coil by coil, head by head: "1 0 1 1" means that head 1 of coil 0 stands at zero and the
        // other three heads at one.
        QStringList counts;
        for (int coil = 0; coil < 2; ++coil) {
            for (int pump = 0; pump < 2; ++pump)
                counts << shown(coil, pump, ParamClass::CirculationPumpStartCount).toString();
        }
        return counts.join(QLatin1Char(' '));
    }
    void run(int coil, int pump, bool running) const
    {
        m_rig->setRunning(coil, pump, running);
        PumpRig::settle();
    }
    // Both heads of the coil run, for longer than the cycling maximum duration.
    void raiseWarning(int coil) const
    {
        // Precondition: the caller has set the coil's TwinPumpCyclingMaxDuration to 10. The clock
        // moves once both heads are on, so the full 11 s count as overlap and exceed that limit by
        // one second.
        run(coil, 0, true);
        run(coil, 1, true);
        m_clock->advance(11s);
    }

private slots:
    void init() { m_clock = std::make_unique<TestSupport::ManualClock>(); }

    void cleanup()
    {
        // Runs after a failed test too, so the debug rule set in oneWarningForAll does not carry
        // over into the tests after it.
        QLoggingCategory::setFilterRules(QString());
        m_rig.reset();
        m_clock.reset();
    }

    // A new coil count builds every monitor anew, with its twin pump, also those of coils that
    // stay.
    void coilCountRebuildsAll()
    {
        makeRig();
        // Coil 2 is prepared although the count starts at 2; when the count rises to 3, its new
        // monitor then finds monitoring on and gets a real driver.
        monitorCoils({ 0, 1, 2 });
        QCOMPARE(coilCount()->setContent(2), Data::Tree::DataPointError::None);
        auto core = makeCore();
        QCOMPARE(core->monitorCount(), 2);
        // The count alone would not show that monitor 0 was replaced, and its old pointer must not
        // be used after the rebuild. The destroyed signals prove it for the monitor and for both
        // twin pumps.
        QSignalSpy coil0Gone(core->monitor(0), &QObject::destroyed);
        QSignalSpy twinPump0Gone(core->monitor(0)->twinPump(), &QObject::destroyed);
        QSignalSpy twinPump1Gone(core->monitor(1)->twinPump(), &QObject::destroyed);

        // No settle stands between this write and the checks, so the rebuild has to be finished
        // when setContent returns.
        QCOMPARE(coilCount()->setContent(3), Data::Tree::DataPointError::None);
        QCOMPARE(coil0Gone.count(), 1);
        QCOMPARE(twinPump0Gone.count(), 1);
        QCOMPARE(twinPump1Gone.count(), 1);
        QCOMPARE(core->monitorCount(), 3);
        for (int coil = 0; coil < 3; ++coil)
            QVERIFY2(isDigitalSignalTwinPump(core->monitor(coil)), qPrintable(QString::number(coil)));
    }

    // One monitor per coil of the catalogue's range; none without a count.
    void coilCountBounds_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QVariant>("count");
        QTest::addColumn<int>("monitors");
        QTest::addColumn<QString>("warning");

        // The schema default is set to NULL and the invalid QVariant keeps the test from writing a
        // count, so the core meets an empty data point. Zero, in the next row, is a valid count
        // and gives no warning.
        QTest::newRow("no count") << QStringLiteral(
            "UPDATE param_int64_classes SET param_int64_classes_default = NULL WHERE param_classes_id = 161;\n")
                                  << QVariant() << 0 << QStringLiteral("no valid coil count");
        QTest::newRow("no coil") << QString() << QVariant(0) << 0 << QString();
        QTest::newRow("one coil") << QString() << QVariant(1) << 1 << QString();
        QTest::newRow("five coils") << QString() << QVariant(5) << 5 << QString();
        // The raised maximum lets the tree accept 7. The core still has to stop at its own limit
        // of five monitors and name both numbers in its warning.
        QTest::newRow("seven coils, from a stored set")
            << QStringLiteral("UPDATE param_int64_classes SET param_int64_classes_max = 9 "
                              "WHERE param_classes_id = 161;\n")
            << QVariant(7) << 5 << QStringLiteral("coil count 7 above 5");
    }

    void coilCountBounds()
    {
        QFETCH(QString, script);
        QFETCH(QVariant, count);
        QFETCH(int, monitors);
        QFETCH(QString, warning);

        makeRig(script);
        if (count.isValid())
            QCOMPARE(coilCount()->setContent(count.toLongLong()), Data::Tree::DataPointError::None);
        // Capturing starts after the tree is prepared and before the core is made, so what is
        // counted comes from the core's start. The summary must read false even with no monitor at
        // all, not stay empty.
        LogCapture log;
        auto core = makeCore();
        QCOMPARE(core->monitorCount(), monitors);
        QCOMPARE(summaryShown(), QVariant(false));
        const auto warnings = log.messages(QtWarningMsg, category);
        QCOMPARE(warnings.size(), warning.isEmpty() ? 0 : 1);
        if (!warning.isEmpty())
            QVERIFY2(warnings.first().text.contains(warning), qPrintable(warnings.first().text));
    }

    // Any coil's twin-pump warning is the unit's; each write is traced.
    void oneWarningForAll()
    {
        makeRig();
        monitorCoils({ 0, 1 });
        QVERIFY(m_rig->setTwinPumpParam(1, ParamClass::TwinPumpCyclingMaxDuration, 10));
        QCOMPARE(coilCount()->setContent(2), Data::Tree::DataPointError::None);
        // Coil 0 keeps to one running head throughout, so the warning raised later has to come
        // from coil 1.
        run(0, 0, true);
        auto core = makeCore();
        QCOMPARE(summaryShown(), QVariant(false));

        // Debug output is turned on after the core has started, which keeps the traces of its
        // start out of the capture. The last trace is then expected to be the summary's change to
        // true.
        QLoggingCategory::setFilterRules(category + QStringLiteral(".debug=true"));
        LogCapture log;
        raiseWarning(1);
        QTRY_COMPARE(summaryShown(), QVariant(true));
        QVERIFY(core->monitor(1)->warningActive());
        QVERIFY(!core->monitor(0)->warningActive());
        const auto traces = log.messages(QtDebugMsg, category);
        QVERIFY(!traces.isEmpty());
        QVERIFY2(traces.last().text.contains(QLatin1String("OneCirculationPumpMonitorWarningActive"))
                && traces.last().text.endsWith(QLatin1String("<-- true")),
            qPrintable(traces.last().text));

        // Head 1 runs on alone. Ending the overlap is enough to clear the warning and the summary;
        // neither a reset nor more time on the clock is needed.
        run(1, 0, false);
        QTRY_COMPARE(summaryShown(), QVariant(false));
    }

    // A coil that is gone takes its warning along at once, and so does the whole core.
    void summaryAfterFewerCoils()
    {
        makeRig();
        monitorCoils({ 0, 1 });
        QVERIFY(m_rig->setTwinPumpParam(1, ParamClass::TwinPumpCyclingMaxDuration, 10));
        QCOMPARE(coilCount()->setContent(2), Data::Tree::DataPointError::None);
        run(0, 0, true);
        auto core = makeCore();
        raiseWarning(1);
        QTRY_COMPARE(summaryShown(), QVariant(true));

        // Coil 1 still has its warning when its monitor is removed. The summary is compared
        // without waiting, so it has to be worked out again within this write.
        QCOMPARE(coilCount()->setContent(1), Data::Tree::DataPointError::None);
        QCOMPARE(core->monitorCount(), 1);
        QCOMPARE(summaryShown(), QVariant(false));

        // Without the core nobody summarises any more.
        core.reset();
        // Empty rather than false, since false would claim that the coils are still being watched
        // and none of them warns.
        QCOMPARE(summaryShown(), QVariant());
    }

    // The resets reach the one coil, or the one head, asked for; an index without a monitor or
    // head is refused and changes nothing.
    void resets_data()
    {
        QTest::addColumn<bool>("wholeTwinPump");
        QTest::addColumn<int>("coil");
        QTest::addColumn<int>("head");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<bool>("refused");

        // The counts are in the order of startCounts, and each head begins the test at 1. Clearing
        // head 1 of coil 0 gives "1 0 1 1", clearing the twin pump of coil 1 gives "1 1 0 0"; rows
        // for a whole twin pump ignore the head column.
        QTest::newRow("head 1 of coil 0") << false << 0 << 1 << QStringLiteral("1 0 1 1") << false;
        QTest::newRow("twin pump of coil 1") << true << 1 << 0 << QStringLiteral("1 1 0 0") << false;
        // The refused rows lie one step outside each range: coils -1 and 2 with two monitors,
        // heads -1 and 2 with two heads. Their counts stay at "1 1 1 1".
        QTest::newRow("head of coil -1") << false << -1 << 0 << QStringLiteral("1 1 1 1") << true;
        QTest::newRow("head of coil 2 of 2") << false << 2 << 0 << QStringLiteral("1 1 1 1") << true;
        QTest::newRow("head 2") << false << 0 << 2 << QStringLiteral("1 1 1 1") << true;
        QTest::newRow("head -1") << false << 0 << -1 << QStringLiteral("1 1 1 1") << true;
        QTest::newRow("twin pump of coil 2 of 2") << true << 2 << 0 << QStringLiteral("1 1 1 1") << true;
        QTest::newRow("twin pump of coil -1") << true << -1 << 0 << QStringLiteral("1 1 1 1") << true;
    }

    void resets()
    {
        QFETCH(bool, wholeTwinPump);
        QFETCH(int, coil);
        QFETCH(int, head);
        QFETCH(QString, counts);
        QFETCH(bool, refused);

        makeRig();
        monitorCoils({ 0, 1 });
        QCOMPARE(coilCount()->setContent(2), Data::Tree::DataPointError::None);
        auto core = makeCore();
        // Each head is switched on once, so a count of 1 can be told from a reset one. The
        // comparison below confirms this start before anything is reset.
        for (int c = 0; c < 2; ++c) {
            for (int pump = 0; pump < 2; ++pump)
                run(c, pump, true);
        }
        QCOMPARE(startCounts(), QStringLiteral("1 1 1 1"));

        LogCapture log;
        const bool reset = wholeTwinPump ? core->resetTwinPumpData(coil) : core->resetPumpHeadData(coil, head);
        QCOMPARE(reset, !refused);
        QCOMPARE(startCounts(), counts);
        // No category is given, so a warning from elsewhere during the reset would fail this check
        // too.
        QCOMPARE(log.messages(QtWarningMsg).size(), refused ? 1 : 0);
    }

    // A coil without a twin-pump driver (its monitor off) has nothing to reset, and says so.
    void resetWithoutDriver()
    {
        makeRig();
        // Coil 0 lies within the coil count and gets a monitor, but with monitoring off that
        // monitor holds a NullTwinPump.
        monitorCoils({ 1 });
        QCOMPARE(coilCount()->setContent(2), Data::Tree::DataPointError::None);
        auto core = makeCore();
        QVERIFY(dynamic_cast<const Env::Act::Pump::NullTwinPump *>(core->monitor(0)->twinPump()));
        run(1, 0, true);
        run(1, 1, true);

        LogCapture log;
        QVERIFY(!core->resetPumpHeadData(0, 1));
        QVERIFY(!core->resetTwinPumpData(0));
        // The resets return false as they do for a bad index, yet without a warning, because the
        // coil exists. The counts of coil 1 below show that the request was not passed on to
        // another coil.
        QCOMPARE(log.messages(QtWarningMsg).size(), 0);
        QCOMPARE(shown(1, 0, ParamClass::CirculationPumpStartCount), QVariant(1LL));
        QCOMPARE(shown(1, 1, ParamClass::CirculationPumpStartCount), QVariant(1LL));
    }

    // Before an update every coil's operating data are stored, coil by coil.
    void storeInCoilOrder()
    {
        makeRig();
        monitorCoils({ 0, 1, 2 });
        QCOMPARE(coilCount()->setContent(3), Data::Tree::DataPointError::None);
        auto core = makeCore();
        // The trigger notes the coil behind each updated row of pumps, in the order of the
        // updates. A row without a match in multi_pumps adds nothing to the list.
        QVERIFY(m_rig->eternalLog().exec(
            QStringLiteral("CREATE TABLE stored_coils (coil INTEGER);\n"
                           "CREATE TRIGGER stored_coils_log AFTER UPDATE ON pumps BEGIN INSERT INTO stored_coils "
                           "SELECT multi_pumps_coil_subidx FROM multi_pumps WHERE pumps_id = NEW.pumps_id; END;\n")));
        core->storeOperatingData();
        // The exact text checks number as well as order: a coil stored twice would show up as
        // "0,0,1,2".
        QTRY_COMPARE(m_rig->eternalLog().value(QStringLiteral("SELECT group_concat(coil) FROM stored_coils")),
            QVariant(QStringLiteral("0,1,2")));
    }

    // A rebuilt monitor's driver goes on with the rows its predecessor stored.
    void rowsContinueAcrossRebuild()
    {
        makeRig();
        monitorCoils({ 0 });
        auto core = makeCore();
        run(0, 0, true);
        // 7200 s are two hours, and the twin pump's operating time counts in hours, hence the 2.
        m_clock->advance(7200s);
        QTRY_COMPARE(shown(0, -1, ParamClass::CirculationPumpOperatingTime), QVariant(2LL));

        // The new count replaces monitor 0 as well. Its operating time and start count must be
        // there at once, which works only if the new driver reads the stored rows.
        QCOMPARE(coilCount()->setContent(2), Data::Tree::DataPointError::None);
        QCOMPARE(shown(0, -1, ParamClass::CirculationPumpOperatingTime), QVariant(2LL));
        QCOMPARE(shown(0, 0, ParamClass::CirculationPumpStartCount), QVariant(1LL));
        // Coil 1 has monitoring off and adds no row. A second row would mean that the rebuilt
        // driver had started a new record for coil 0.
        QCOMPARE(m_rig->eternalLog().value(QStringLiteral("SELECT COUNT(*) FROM multi_pumps")), QVariant(1));
    }
};

QTEST_MAIN(TestCirculationPumpMonitorCore)
#include "tst_circulationpumpmonitorcore.moc"
