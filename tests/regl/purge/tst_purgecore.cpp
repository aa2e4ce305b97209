// The purge cycle on the unit's tree: thresholds, phase and pause on the test's clock, the
// priorities of external draining, manual mode and commissioning, and the remaining times.
#include "PurgeRig.h"
#include "data/tree/UnitType.h"
#include "regl/purge/PurgeCore.h"
#include "support/LogCapture.h"
#include "timers/ParamTimer.h"
#include "util/OptionalConversions.h"

#include <QSignalSpy>
#include <QTimer>

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::DataPointError;
using Data::Tree::Float64Param;
using Data::Tree::Int64Param;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Regl::Purge::PurgeCore;
using namespace std::chrono_literals;
namespace Paths = Data::Tree::Paths;

namespace {

using Remaining = std::optional<long long>;
// Stands for "leave the unit as the schema has it"; build then runs no script.
constexpr int schemaUnit = -1;

} // namespace

// Control takes two steps here, and most tests rest on it. An update reads the measurements and
// writes the valve for the state the chart is in; the chart itself moves when the event loop runs.
// A new state therefore reaches the valve one update later, which is why tests often call pass
// twice or check the state before the valve.
class TestPurgeCore : public QObject
{
    Q_OBJECT

    std::unique_ptr<PurgeRig> m_rig;
    // Declared after the rig and so destroyed first, because it works on the rig's node, event
    // manager and log connection.
    std::unique_ptr<PurgeCore> m_core;

    // The unit of the remaining time belongs to the schema, so it is changed while the rig is
    // built, before the core exists.
    void build(int remainingUnit = schemaUnit)
    {
        m_rig = std::make_unique<PurgeRig>([remainingUnit](const TestSupport::DataTreeFixture &fixture) {
            if (remainingUnit != schemaUnit)
                fixture.exec(TestSupport::DataTreeFixture::unitScript(ParamClass::PurgeStartTimeRemaining,
                    "param_int64_classes", remainingUnit));
        });
        QVERIFY(m_rig->tree.isValid());
        m_core = std::make_unique<PurgeCore>(m_rig->purgeNode(), m_rig->tree.eventManager(), m_rig->log.connection());
        // The chart starts from the event loop.
        PurgeRig::settle();
    }
    bool isActive(const char *state) const { return m_core->chart().isActive(QString::fromLatin1(state)); }
    // One update and the chart's answer to it.
    void pass()
    {
        // The update has to come first: settling beforehand would leave the chart's reaction to
        // this update still queued when the caller checks the state.
        m_core->onUpdateTimerTimeout();
        PurgeRig::settle();
    }
    void commission()
    {
        m_rig->startupReallyDone()->setContent(true);
        PurgeRig::settle();
        // The callers have switched on neither external draining nor manual mode at this point, so
        // idle is where the chart comes to rest.
        QVERIFY(isActive("idle"));
    }
    // Commissioned, then purging from a conductivity of 1000 with the valve open.
    void startPurge()
    {
        commission();
        // Exactly the start threshold, which already starts a purge. The first pass brings the
        // chart to activePurge, and the second opens the valve for that state.
        m_rig->conductivity()->setContent(1000.0);
        pass();
        QVERIFY(isActive("activePurge"));
        pass();
        QCOMPARE(m_rig->valveOpen(), std::optional(true));
    }
    void setExtDrain(bool on)
    {
        QCOMPARE(
            m_rig->tree.point<BoolParam>(Paths::automaticPurgeFeaturesPurgeExtDrain(), ParamClass::PurgeBusExtDrain)
                ->setContent(on),
            DataPointError::None);
        PurgeRig::settle();
    }
    // The valve follows at the next update, before the chart hears of a new start.
    void expectIdle()
    {
        QVERIFY(isActive("idle"));
        // Stopped timers at zero mean that the next purge gets its full phase and not the rest of
        // an interrupted one.
        QCOMPARE(m_core->purgeStartTimer().elapsed(), 0ms);
        QCOMPARE(m_core->purgeDelayTimer().elapsed(), 0ms);
        QVERIFY(!m_core->purgeStartTimer().isRunning());
        QVERIFY(!m_core->purgeDelayTimer().isRunning());
        // Called directly and not through pass: if the conductivity still asks for a purge,
        // settling first could move the chart on and the closed valve would never be seen.
        m_core->onUpdateTimerTimeout();
        QCOMPARE(m_rig->valveOpen(), std::optional(false));
        PurgeRig::settle();
    }

private slots:
    // QSignalSpy keeps signal arguments as QVariants, so the content type of contentChanged must
    // be registered before zeroDurations spies on it.
    void initTestCase() { qRegisterMetaType<BoolProcessData::ContentType>("BoolProcessData::ContentType"); }
    void cleanup()
    {
        m_core.reset();
        m_rig.reset();
    }

    void startupKeepsValveClosed()
    {
        build();
        // Both 1500, well above the start of 1000, and external draining ask for an open valve;
        // startup has to override the two of them. Valve and signal must read false, not empty.
        m_rig->conductivity()->setContent(1500.0);
        setExtDrain(true);
        pass();
        QVERIFY(isActive("startup"));
        QCOMPARE(m_rig->valveOpen(), std::optional(false));
        QCOMPARE(m_rig->valveSignal(), std::optional(false));
        m_rig->startupReallyDone()->setContent(true);
        PurgeRig::settle();
        QVERIFY(isActive("commissioned"));
        // Commissioning can be taken back: the chart returns to startup and does not stay
        // commissioned.
        m_rig->startupReallyDone()->setContent(false);
        PurgeRig::settle();
        QVERIFY(isActive("startup"));
    }

    // Phase, pause and a fresh phase, until the conductivity falls to the stop threshold.
    void purgeCycle()
    {
        build();
        commission();
        // One below the start threshold leaves the chart idle; 1000 itself starts the purge.
        m_rig->conductivity()->setContent(999.0);
        pass();
        QVERIFY(isActive("idle"));
        m_rig->conductivity()->setContent(1000.0);
        // The core's own timer: two updates, with the margin a loaded machine needs.
        QTRY_COMPARE_WITH_TIMEOUT(m_rig->valveOpen(), std::optional(true), 6 * int(PurgeCore::updateInterval.count()));
        QCOMPARE(m_rig->regulation<BoolProcessData>(ParamClass::PurgeActive)->content(), std::optional(true));
        QCOMPARE(m_rig->valveSignal(), std::optional(true));
        QCOMPARE(m_rig->remaining(ParamClass::PurgeStartTimeRemaining), Remaining(60));

        // The whole phase of 60 s runs out at once. In the pause the valve closes while
        // PurgeActive stays true, because the cycle as a whole goes on.
        m_rig->clock.advance(60s);
        QTRY_VERIFY(isActive("pausedPurge"));
        pass();
        QCOMPARE(m_rig->valveOpen(), std::optional(false));
        QCOMPARE(m_rig->regulation<BoolProcessData>(ParamClass::PurgeActive)->content(), std::optional(true));
        // 30 of the 120 s of pause are gone, so 90 remain; the next 90 s end the pause and a new
        // phase begins with the full 60.
        m_rig->clock.advance(30s);
        QTRY_COMPARE(m_rig->remaining(ParamClass::PurgeDelayTimeRemaining), Remaining(90));

        m_rig->clock.advance(90s);
        QTRY_VERIFY(isActive("activePurge"));
        QCOMPARE(m_rig->remaining(ParamClass::PurgeStartTimeRemaining), Remaining(60));
        pass();
        QCOMPARE(m_rig->valveOpen(), std::optional(true));

        // Between the thresholds a running purge goes on, though 801 would not start one. The stop
        // threshold is inclusive as well, so 800 ends it.
        m_rig->conductivity()->setContent(801.0);
        pass();
        QVERIFY(isActive("activePurge"));
        m_rig->conductivity()->setContent(800.0);
        pass();
        expectIdle();
        QCOMPARE(m_rig->regulation<BoolProcessData>(ParamClass::PurgeActive)->content(), std::optional(false));
    }

    void releaseWithdrawnInPause()
    {
        build();
        startPurge();
        m_rig->clock.advance(60s);
        QTRY_VERIFY(isActive("pausedPurge"));
        m_rig->clock.advance(30s);
        QTRY_COMPARE(m_rig->remaining(ParamClass::PurgeDelayTimeRemaining), Remaining(90));

        // Input 0 is set to off before it becomes the source of the release switch, so the release
        // is withdrawn as soon as the input is selected.
        const auto input = m_rig->tree.node(Paths::envDevicesIocDigitalInput(0));
        input->dataPoint<BoolProcessData>(ParamClass::DigitalSignalValue)->setContent(false);
        QVERIFY(TestSupport::UnitTree::select(
            m_rig->tree.node(Paths::automaticPurgeRegulationPurgeReleaseSwitchPurgeRelease()),
            ParamClass::DigitalInputSrc, input));
        QCOMPARE(
            m_rig->tree
                .point<BoolProcessData>(Paths::automaticPurgeRegulationPurgeRelease(), ParamClass::PurgeReleaseActive)
                ->content(),
            std::optional(false));
        pass();
        expectIdle();
        // The interrupted pause had 90 s left and is back at its full 120.
        QCOMPARE(m_rig->remaining(ParamClass::PurgeDelayTimeRemaining), Remaining(120));
        // Not released: the conductivity alone starts nothing.
        pass();
        // The conductivity is still 1000 from startPurge, enough for a start, so the missing
        // release is what keeps the chart idle.
        QVERIFY(isActive("idle"));
    }

    // An unusable measurement or threshold ends a purge and starts none; a conflicting pair of
    // thresholds is named once per change.
    void unusableConductivityOrThresholds_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("empty conductivity") << "conductivity";
        QTest::newRow("conductivity in another unit") << "unit";
        // Both rows change the stop threshold: "start" raises it to 1200, above the start of 1000,
        // and "stop" sets it equal to the start. Equal thresholds count as a conflict too.
        QTest::newRow("stop above start") << "start";
        QTest::newRow("stop at start") << "stop";
    }

    void unusableConductivityOrThresholds()
    {
        QFETCH(QString, change);
        m_rig = std::make_unique<PurgeRig>([&change](const TestSupport::DataTreeFixture &fixture) {
            if (change == QLatin1String("unit"))
                fixture.exec(TestSupport::DataTreeFixture::unitScript(ParamClass::ConductivityValue,
                    "param_float64_classes", int(UnitType::Percent)));
        });
        QVERIFY(m_rig->tree.isValid());
        m_core = std::make_unique<PurgeCore>(m_rig->purgeNode(), m_rig->tree.eventManager(), m_rig->log.connection());
        PurgeRig::settle();
        TestSupport::LogCapture capture;
        // Does nothing for "unit", whose change was already made in the schema. That row ends
        // early, since its purge never starts and there is nothing to interrupt.
        const auto apply = [&] {
            if (change == QLatin1String("conductivity"))
                m_rig->conductivity()->setContent(std::nullopt);
            else if (change == QLatin1String("start"))
                m_rig->regulation<Float64Param>(ParamClass::PurgeStopConductivity)->setContent(1200.0);
            else if (change == QLatin1String("stop"))
                m_rig->regulation<Float64Param>(ParamClass::PurgeStopConductivity)->setContent(1000.0);
        };
        commission();
        m_rig->conductivity()->setContent(1000.0);
        pass();
        if (change == QLatin1String("unit")) {
            QVERIFY(isActive("idle"));
            return;
        }
        QVERIFY(isActive("activePurge"));
        apply();
        pass();
        expectIdle();
        // A usable, high value comes back. It restarts the purge after the empty measurement, but
        // not in the threshold rows, where the pair still conflicts.
        m_rig->conductivity()->setContent(5000.0);
        pass();
        pass();
        if (change == QLatin1String("conductivity"))
            QVERIFY(isActive("activePurge"));
        else
            QVERIFY(isActive("idle"));
        // At least four updates have run since the change, two through pass below it, one in
        // expectIdle and one right after apply. A single warning therefore shows that it is not
        // repeated at each update.
        const int warnings = capture.count(QStringLiteral("Purge thresholds unusable"));
        QCOMPARE(warnings, change == QLatin1String("conductivity") ? 0 : 1);
    }

    // Both durations zero: the valve alternates with the update and the event loop goes on.
    void zeroDurations()
    {
        build();
        m_rig->regulation<Int64Param>(ParamClass::PurgeStartTimeInterval)->setContent(0LL);
        m_rig->regulation<Int64Param>(ParamClass::PurgeDelayTimeInterval)->setContent(0LL);
        startPurge();
        bool singleShotFired = false;
        // Fires only when the event loop gets a turn. Phases of zero length that followed one
        // another without waiting for an update would keep it from running.
        QTimer::singleShot(0, this, [&singleShotFired] { singleShotFired = true; });
        QSignalSpy valve(m_rig->regulation<BoolProcessData>(ParamClass::PurgeValveOpen).get(),
            &BoolProcessData::contentChanged);
        // startPurge leaves the valve open, so three changes are close, open and close again.
        QTRY_VERIFY_WITH_TIMEOUT(valve.count() >= 3, 10 * int(PurgeCore::updateInterval.count()));
        QVERIFY(singleShotFired);
        // Asks for the purge as a whole, since either phase may be the current one when the loop
        // above ends.
        QVERIFY(isActive("purge"));
    }

    // External draining opens the valve whatever the conductivity; manual mode hands it to
    // PurgeManualDrain; either ending gives idle and an interrupted purge a fresh phase.
    void priorities()
    {
        build();
        commission();
        // At zero the conductivity can't start a purge, so an open valve has to come from external
        // draining or from the manual command.
        m_rig->conductivity()->setContent(0.0);
        setExtDrain(true);
        QVERIFY(isActive("purgeExt"));
        pass();
        QCOMPARE(m_rig->valveOpen(), std::optional(true));
        setExtDrain(false);
        expectIdle();

        const auto manualDrain
            = m_rig->tree.point<BoolParam>(Paths::automaticPurgeFeaturesManualMode(), ParamClass::PurgeManualDrain);
        // The command is set before the mode is switched on, so manual mode finds it true from its
        // first update.
        manualDrain->setContent(true);
        m_rig->manualModeActive()->setContent(true);
        PurgeRig::settle();
        QVERIFY(isActive("modeManualOutput"));
        pass();
        QCOMPARE(m_rig->valveOpen(), std::optional(true));
        manualDrain->setContent(false);
        pass();
        QCOMPARE(m_rig->valveOpen(), std::optional(false));
        // Manual mode ranks above external draining: the state stays as it is, and the valve keeps
        // following the manual command, which is off.
        setExtDrain(true);
        pass();
        QVERIFY(isActive("modeManualOutput"));
        QCOMPARE(m_rig->valveOpen(), std::optional(false));
        setExtDrain(false);
        m_rig->manualModeActive()->setContent(false);
        PurgeRig::settle();
        expectIdle();

        m_rig->conductivity()->setContent(1000.0);
        pass();
        // Half of the 60 s phase is used up, leaving 30. External draining then resets the
        // remaining time to 60 right away, not just when the purge starts again.
        m_rig->clock.advance(30s);
        QTRY_COMPARE(m_rig->remaining(ParamClass::PurgeStartTimeRemaining), Remaining(30));
        setExtDrain(true);
        QVERIFY(isActive("purgeExt"));
        QCOMPARE(m_rig->remaining(ParamClass::PurgeStartTimeRemaining), Remaining(60));
        setExtDrain(false);
        expectIdle();
        // The conductivity is still at 1000, so one update starts a new phase, again with the full
        // 60 s.
        pass();
        QVERIFY(isActive("activePurge"));
        QCOMPARE(m_rig->remaining(ParamClass::PurgeStartTimeRemaining), Remaining(60));
    }

    void manualModeWithoutCommand()
    {
        m_rig = std::make_unique<PurgeRig>([](const TestSupport::DataTreeFixture &fixture) {
            // With a NULL default the manual command is empty, neither on nor off.
            fixture.exec(QStringLiteral("UPDATE param_bool_classes SET param_bool_classes_default = NULL "
                                        "WHERE param_classes_id = %1;\n")
                             .arg(int(ParamClass::PurgeManualDrain)));
        });
        m_core = std::make_unique<PurgeCore>(m_rig->purgeNode(), m_rig->tree.eventManager(), m_rig->log.connection());
        PurgeRig::settle();
        commission();
        QCOMPARE(m_rig->tree.point<BoolParam>(Paths::automaticPurgeFeaturesManualMode(), ParamClass::PurgeManualDrain)
                     ->content(),
            std::nullopt);
        m_rig->manualModeActive()->setContent(true);
        PurgeRig::settle();
        pass();
        // The empty command is passed on to the valve and its signal as it is; it must not turn
        // into a definite false.
        QCOMPARE(m_rig->valveOpen(), std::nullopt);
        QCOMPARE(m_rig->valveSignal(), std::nullopt);
    }

    void remainingInUnits_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<Remaining>("expected");
        // 5399 s is one second short of 90 minutes, which shows that units are cut and not
        // rounded: 5399 / 60 gives 89 and 5399 / 3600 gives 1. It is less than a month, hence 0,
        // and percent is no unit of time, so the point stays empty.
        QTest::newRow("second") << int(UnitType::Second) << Remaining(5399);
        QTest::newRow("minute") << int(UnitType::Minute) << Remaining(89);
        QTest::newRow("hour") << int(UnitType::Hour) << Remaining(1);
        QTest::newRow("month") << int(UnitType::Month) << Remaining(0);
        QTest::newRow("percent") << int(UnitType::Percent) << Remaining();
    }

    void remainingInUnits()
    {
        QFETCH(int, unit);
        QFETCH(Remaining, expected);
        build(unit);
        // The first core is dropped before the interval is changed, so the second one takes 5399
        // from its start. No purge runs, and the remaining time shows the whole interval in the
        // row's unit.
        m_core.reset();
        m_rig->regulation<Int64Param>(ParamClass::PurgeStartTimeInterval)->setContent(5399LL);
        m_core = std::make_unique<PurgeCore>(m_rig->purgeNode(), m_rig->tree.eventManager(), m_rig->log.connection());
        PurgeRig::settle();
        QCOMPARE(m_rig->remaining(ParamClass::PurgeStartTimeRemaining), expected);
    }
};

QTEST_GUILESS_MAIN(TestPurgeCore)
#include "tst_purgecore.moc"
