// The purge's diagnosis and its small parts: the delayed conductivity warning with its event and
// fail-safe signal, the release input, the external drain request and the valve output.
#include "PurgeRig.h"
#include "regl/purge/PurgeDeviationCore.h"
#include "regl/purge/PurgeDiagnosis.h"
#include "regl/purge/PurgeExtDrainCore.h"
#include "regl/purge/PurgeReleaseCore.h"
#include "regl/purge/PurgeValveCore.h"
#include "support/SqlRows.h"
#include "util/OptionalConversions.h"

#include <QSignalSpy>

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::Float64Param;
using Data::Tree::Int64Param;
using Data::Tree::ParamClass;
using namespace std::chrono_literals;
namespace Paths = Data::Tree::Paths;
namespace Purge = Regl::Purge;

namespace {

// Selects this test's rows in the event log: events() compares it with event_classes_id, so events
// of other classes raised in the same run cannot upset the expected lists.
constexpr int basinConductivityHigh = 122;

} // namespace

// Runs the diagnosis and the small purge cores against a data tree from PurgeRig and reads their
// results back from that tree and its event log. The warning tests share one path: build() sets
// the limits and creates the diagnosis, setConductivity() feeds the meter, the rig's clock passes
// the delay, and the helpers read the chart state, the data points and the events. The release,
// drain and valve tests create their own core on a tree node and leave m_diagnosis null. Results
// are optional values, where empty means that nobody supplies a value and is distinct from false.
class TestPurgeDiagnosis : public QObject
{
    Q_OBJECT

    std::unique_ptr<PurgeRig> m_rig;
    // Null until build() has run, so isActive() may only be called after it. It is built on the
    // rig's nodes, event manager and log connection and therefore has to go before m_rig.
    std::unique_ptr<Purge::PurgeDiagnosis> m_diagnosis;

    std::shared_ptr<Data::Tree::Node> warningNode() const
    {
        return m_rig->tree.node(Paths::automaticPurgeFeaturesDiagnosisConductivityWarning());
    }
    std::optional<bool> warnActive() const
    {
        return warningNode()->dataPoint<BoolProcessData>(ParamClass::ConductivityWarnActive)->content();
    }
    std::optional<bool> signal(ParamClass::Id id) const
    {
        return m_rig->tree
            .point<BoolProcessData>(Paths::automaticPurgeFeaturesDiagnosisConductivityWarningActive(), id)
            ->content();
    }
    // Takes the state's name as written in the chart, such as "preWarning"; it looks at the live
    // chart, whereas warnActive() reads what the chart has published to the tree.
    bool isActive(const char *state) const
    {
        return m_diagnosis->conductivityWarning().chart().isActive(QString::fromLatin1(state));
    }
    // An empty value stands for a meter without a reading. Settling here lets callers check the
    // chart state directly afterwards, without a waiting macro.
    void setConductivity(std::optional<double> value)
    {
        m_rig->conductivity()->setContent(value);
        PurgeRig::settle();
    }
    // "open" or "stopped" per conductivity event, oldest first.
    QStringList events() const
    {
        // The query yields 1 while an event has no stop entry, which becomes "open". Ending a
        // warning turns its existing row from "open" to "stopped" and adds no row.
        QStringList rows;
        for (const auto &row : TestSupport::sqlRows(m_rig->tree.eventLogPath(),
                 QStringLiteral("SELECT event_objects_stop IS NULL FROM event_objects WHERE event_classes_id = %1 "
                                "ORDER BY event_objects_id")
                     .arg(basinConductivityHigh)))
            rows << (row.value(0).toBool() ? QStringLiteral("open") : QStringLiteral("stopped"));
        return rows;
    }
    // Purge on, maximum 2000 µS/cm, delay 30 s.
    void build(long long delay = 30)
    {
        // This overrides whatever a test set before the call, so a test that needs the purge off
        // must switch it off after build(). The limits are also written before the diagnosis is
        // created, which thus meets them at its construction.
        m_rig->purge<BoolParam>(ParamClass::AutomaticPurgeOn)->setContent(true);
        warningNode()->dataPoint<Float64Param>(ParamClass::ConductivityWarnMax)->setContent(2000.0);
        // The delay is in seconds: the default 30 is matched by advancing the clock by 30s.
        warningNode()->dataPoint<Int64Param>(ParamClass::ConductivityWarnDelay)->setContent(delay);
        m_diagnosis
            = std::make_unique<Purge::PurgeDiagnosis>(m_rig->tree.node(Paths::automaticPurgeFeaturesDiagnosis()),
                m_rig->tree.eventManager(), m_rig->log.connection());
        PurgeRig::settle();
    }
    // Needs a preceding build() with the default delay and an event log without earlier
    // conductivity events, because it expects exactly one open event. It leaves the conductivity
    // at 2001.0.
    void raiseWarning()
    {
        // Just above the maximum of 2000.0, which itself still counts as inside.
        setConductivity(2001.0);
        QVERIFY(isActive("preWarning"));
        m_rig->clock.advance(30s);
        // The clock is moved by hand, but the chart reacts through the event loop, so the check
        // has to keep the loop running until the warning shows up.
        QTRY_COMPARE(warnActive(), std::optional(true));
        QCOMPARE(events(), QStringList({ "open" }));
        QCOMPARE(signal(ParamClass::DigitalSignalValue), std::optional(true));
    }

private slots:
    // QSignalSpy can only store signal arguments whose types the meta-type system knows, so the
    // type is registered before valve() spies on contentChanged.
    void initTestCase() { qRegisterMetaType<BoolProcessData::ContentType>("BoolProcessData::ContentType"); }
    void init()
    {
        // Qt Test calls this before each test function and each data row, so switches, limits and
        // events left by one case do not reach the next.
        m_rig = std::make_unique<PurgeRig>();
        QVERIFY(m_rig->tree.isValid());
    }
    void cleanup()
    {
        // The diagnosis is destroyed while the tree, event manager and connection it was given
        // still exist. Tests that never built one pass through here with a null pointer.
        m_diagnosis.reset();
        m_rig.reset();
    }

    void warningAfterDelay()
    {
        build();
        QCOMPARE(warnActive(), std::optional(false));
        QCOMPARE(signal(ParamClass::DigitalSignalValue), std::optional(false));
        // The fail-safe signal is already true while no warning is active, unlike the value
        // signal, which follows the warning.
        QCOMPARE(signal(ParamClass::DigitalSignalFailSafe), std::optional(true));
        setConductivity(2000.0);
        QVERIFY(isActive("insideInterval"));
        raiseWarning();
        // The warning has a hysteresis: 1990.0 is below the maximum of 2000.0 but keeps it active,
        // while 1980.0, 1 % below the maximum, ends it. Without this gap a reading hovering around
        // the maximum would raise one event after another.
        setConductivity(1990.0);
        QCOMPARE(warnActive(), std::optional(true));
        setConductivity(1980.0);
        QCOMPARE(warnActive(), std::optional(false));
        QCOMPARE(signal(ParamClass::DigitalSignalValue), std::optional(false));
        QCOMPARE(events(), QStringList({ "stopped" }));
    }

    // A return inside ends the pre-warning; a later rise waits the full delay again.
    void preWarningEndsInside_data()
    {
        QTest::addColumn<std::optional<double>>("inside");
        QTest::newRow("at the maximum") << std::optional(2000.0);
        // A missing reading is treated like one inside the limit and does not keep the pre-warning
        // running.
        QTest::newRow("empty") << std::optional<double>();
    }

    void preWarningEndsInside()
    {
        QFETCH(std::optional<double>, inside);
        build();
        setConductivity(2500.0);
        // 20 s of the 30 s delay pass, so the pre-warning is still running when the conductivity
        // returns.
        m_rig->clock.advance(20s);
        QTRY_COMPARE(m_diagnosis->conductivityWarning().chart().isActive(QStringLiteral("preWarning")), true);
        setConductivity(inside);
        QVERIFY(isActive("insideInterval"));
        setConductivity(2500.0);
        // 40 s have now passed above the maximum in total, but only 20 s since the second rise. A
        // timer that had kept its first 20 s would already have warned here.
        m_rig->clock.advanceIdle(20s);
        QCOMPARE(warnActive(), std::optional(false));
        // Completes the 30 s counted from the second rise.
        m_rig->clock.advance(10s);
        QTRY_COMPARE(warnActive(), std::optional(true));
    }

    void purgeOffEndsWarning()
    {
        build();
        raiseWarning();
        // The conductivity stays at 2001.0, so the switch alone ends the warning. The flag becomes
        // false, not empty, because the diagnosis still exists.
        m_rig->purge<BoolParam>(ParamClass::AutomaticPurgeOn)->setContent(false);
        PurgeRig::settle();
        QVERIFY(isActive("monitorInactive"));
        QCOMPARE(warnActive(), std::optional(false));
        QCOMPARE(events(), QStringList({ "stopped" }));
    }

    // A conductivity already too high when the purge is switched on is judged at once.
    void highWhenEnabled()
    {
        m_rig->conductivity()->setContent(2500.0);
        m_rig->purge<BoolParam>(ParamClass::AutomaticPurgeOn)->setContent(false);
        build(0);
        // The conductivity remains at 2500.0 from here on. The later switch-on therefore brings no
        // change of the reading, and the chart has to judge the value it finds.
        m_rig->purge<BoolParam>(ParamClass::AutomaticPurgeOn)->setContent(false);
        PurgeRig::settle();
        QVERIFY(isActive("monitorInactive"));
        m_rig->purge<BoolParam>(ParamClass::AutomaticPurgeOn)->setContent(true);
        // Delay 0: the warning follows the pre-warning at the next evaluation. The first warning
        // came with the build, whose purge was on, and ended when it was switched off.
        QTRY_COMPARE(warnActive(), std::optional(true));
        QCOMPARE(events(), QStringList({ "stopped", "open" }));
    }

    // A conductivity already too high when the warning is built with the purge on (as at a
    // start) is judged as soon as the chart runs, and warns after the full delay.
    void highWhenBuilt()
    {
        // Set before the diagnosis exists, so it receives no change notification for this value
        // and must read it by itself.
        m_rig->conductivity()->setContent(2500.0);
        build();
        QTRY_VERIFY(isActive("preWarning"));
        QCOMPARE(warnActive(), std::optional(false));
        m_rig->clock.advance(30s);
        QTRY_COMPARE(warnActive(), std::optional(true));
        QCOMPARE(events(), QStringList({ "open" }));
    }

    void destroyedDuringWarning()
    {
        build();
        raiseWarning();
        // Destruction in mid-warning must close the open event and empty the points. Empty instead
        // of false tells readers that the conductivity is no longer being judged.
        m_diagnosis.reset();
        QCOMPARE(warnActive(), std::nullopt);
        QCOMPARE(signal(ParamClass::DigitalSignalValue), std::nullopt);
        QCOMPARE(events(), QStringList({ "stopped" }));
    }

    void release()
    {
        const auto releaseNode = m_rig->tree.node(Paths::automaticPurgeRegulationPurgeRelease());
        const auto releaseActive = releaseNode->dataPoint<BoolProcessData>(ParamClass::PurgeReleaseActive);
        auto core = std::make_unique<Purge::PurgeReleaseCore>(releaseNode);
        // With no digital input selected the purge counts as released.
        QCOMPARE(releaseActive->content(), std::optional(true));
        const auto input = m_rig->tree.node(Paths::envDevicesIocDigitalInput(0));
        // The input is set to false before it is selected, so the selection alone takes the
        // release away. These checks follow without settling: the core updates within the call.
        input->dataPoint<BoolProcessData>(ParamClass::DigitalSignalValue)->setContent(false);
        const auto switchNode = m_rig->tree.node(Paths::automaticPurgeRegulationPurgeReleaseSwitchPurgeRelease());
        QVERIFY(TestSupport::UnitTree::select(switchNode, ParamClass::DigitalInputSrc, input));
        QCOMPARE(releaseActive->content(), std::optional(false));
        // Inversion turns the input's false into a release without the input changing.
        switchNode->dataPoint<BoolParam>(ParamClass::SignalInvert)->setContent(true);
        QCOMPARE(releaseActive->content(), std::optional(true));
        core.reset();
        QCOMPARE(releaseActive->content(), std::nullopt);
    }

    // The drain is requested when either source is true; an empty source counts as false.
    void extDrain_data()
    {
        QTest::addColumn<std::optional<bool>>("bus");
        QTest::addColumn<std::optional<bool>>("input");
        QTest::addColumn<bool>("expected");
        QTest::newRow("bus alone") << std::optional(true) << std::optional<bool>() << true;
        QTest::newRow("bus, input inactive") << std::optional(true) << std::optional(false) << true;
        QTest::newRow("input") << std::optional(false) << std::optional(true) << true;
        QTest::newRow("input, bus empty") << std::optional<bool>() << std::optional(true) << true;
        QTest::newRow("neither") << std::optional(false) << std::optional(false) << false;
        QTest::newRow("bus empty, no input") << std::optional<bool>() << std::optional<bool>() << false;
    }

    void extDrain()
    {
        QFETCH(std::optional<bool>, bus);
        QFETCH(std::optional<bool>, input);
        QFETCH(bool, expected);
        const auto node = m_rig->tree.node(Paths::automaticPurgeFeaturesPurgeExtDrain());
        const auto active = node->dataPoint<BoolProcessData>(ParamClass::PurgeExtDrainActive);
        const auto busPoint = node->dataPoint<BoolParam>(ParamClass::PurgeBusExtDrain);
        busPoint->setContent(bus);
        // The core is created after the bus value is set but before an input is selected, so the
        // first is read at construction and the second arrives as a change.
        Purge::PurgeExtDrainCore core(node);
        // Rows with an empty input leave the source unselected instead of selecting an input
        // without a value.
        if (input) {
            const auto digitalInput = m_rig->tree.node(Paths::envDevicesIocDigitalInput(0));
            digitalInput->dataPoint<BoolProcessData>(ParamClass::DigitalSignalValue)->setContent(input);
            QVERIFY(TestSupport::UnitTree::select(
                m_rig->tree.node(Paths::automaticPurgeFeaturesPurgeExtDrainSwitchPurgeExtDrain()),
                ParamClass::DigitalInputSrc, digitalInput));
        }
        QCOMPARE(active->content(), std::optional(expected));
        // Clearing the bus request leaves the input alone in charge at once.
        busPoint->setContent(false);
        // Comparing the optional with true gives false for an empty input as well. "bus alone"
        // thus ends at false, while "input" stays at true.
        QCOMPARE(active->content(), std::optional(input == true));
    }

    void valve()
    {
        const auto regulation = m_rig->tree.node(Paths::automaticPurgeRegulation());
        auto core = std::make_unique<Purge::PurgeValveCore>(regulation);
        // Creating the core does not yet drive the output; the signal stays empty until the first
        // command.
        QCOMPARE(m_rig->valveSignal(), std::nullopt);
        QSignalSpy signalChanges(
            m_rig->tree
                .point<BoolProcessData>(Paths::automaticPurgeRegulationPurgeValveOpen(), ParamClass::DigitalSignalValue)
                .get(),
            &BoolProcessData::contentChanged);
        core->setPurgeValveOpen(true);
        QCOMPARE(m_rig->valveSignal(), std::optional(true));
        core->setPurgeValveOpen(true);
        // The repeated command leaves the signal unchanged, so only the first one is reported.
        QCOMPARE(signalChanges.count(), 1);
        core->setPurgeValveOpen(false);
        QCOMPARE(m_rig->valveOpen(), std::optional(false));
        QCOMPARE(m_rig->valveSignal(), std::optional(false));
        // An empty command withdraws the value from both points, whereas false above actively
        // closes the valve.
        core->setPurgeValveOpen(std::nullopt);
        QCOMPARE(m_rig->valveOpen(), std::nullopt);
        QCOMPARE(m_rig->valveSignal(), std::nullopt);
        core->setPurgeValveOpen(true);
        // Destroying the core empties only the output signal. The valve point keeps the last
        // command, here true, so the two points must not be expected to agree afterwards.
        core.reset();
        QCOMPARE(m_rig->valveOpen(), std::optional(true));
        QCOMPARE(m_rig->valveSignal(), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestPurgeDiagnosis)
#include "tst_purgediagnosis.moc"
