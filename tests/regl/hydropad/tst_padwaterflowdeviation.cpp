// The pads' water-flow deviation warning: the core's band, delay and exit hysteresis, and the
// manager with its single and split arrangements and their events.
#include "data/evt/Event.h"
#include "data/evt/EventManager.h"
#include "data/tree/DataPointError.h"
#include "data/tree/Paths.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/hydropad/PadWaterFlowDeviationCore.h"
#include "regl/hydropad/PadWaterFlowDeviationManager.h"
#include "support/ChartRecorder.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/SqlRows.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::DataPointError;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::Int64Param;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Regl::Hydropad::PadWaterFlowDeviationCore;
using Regl::Hydropad::PadWaterFlowDeviationManager;
using namespace std::chrono_literals;
namespace Paths = Data::Tree::Paths;

namespace {

constexpr int padSection = -1;
using Flag = std::optional<bool>;

// Lets queued chart events run.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The unit tree on the test clock, with the pads' flows, setpoints and flags by section;
// padSection stands for the whole pad.
struct DeviationRig
{
    TestSupport::ManualClock clock;
    TestSupport::UnitTree tree;

    explicit DeviationRig(const TestSupport::UnitTree::Prepare &prepare = {})
        : tree(prepare)
    {
    }

    std::shared_ptr<Data::Tree::Node> padNode() const
    {
        return tree.node(Paths::hydroPadFeaturesDiagnosisPadWaterFlowDeviation());
    }
    bool setLimits(double maximum, long long delaySeconds) const
    {
        return padNode()->dataPoint<Float64Param>(ParamClass::PadWaterFlowDeviationWarnMax)->setContent(maximum)
            == DataPointError::None
            && padNode()->dataPoint<Int64Param>(ParamClass::PadWaterFlowDeviationWarnDelay)->setContent(delaySeconds)
            == DataPointError::None;
    }
    bool setSplit(bool on) const
    {
        return tree.point<BoolParam>(Paths::hydroPadFeaturesPadSplitWetting(), ParamClass::PadSplitWettingOn)
                   ->setContent(on)
            == DataPointError::None;
    }
    std::shared_ptr<Float64ProcessData> flow(int section) const
    {
        return tree.point<Float64ProcessData>(section == padSection
                ? Paths::heatExchangerPadWaterMeter()
                : Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSectionPadWaterMeter(section),
            ParamClass::PadCurWaterFlowPv);
    }
    std::shared_ptr<Float64ProcessData> setpoint(int section) const
    {
        return tree.point<Float64ProcessData>(section == padSection
                ? Paths::hydroPadRegulationPadWaterFlowSp()
                : Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSectionPadWaterFlowSp(section),
            ParamClass::PadCurWaterFlowSp);
    }
    std::shared_ptr<BoolProcessData> flagPoint(int section) const
    {
        return section == padSection
            ? padNode()->dataPoint<BoolProcessData>(ParamClass::PadWaterFlowDeviationWarnActive)
            : tree.point<BoolProcessData>(
                Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSectionPadWaterFlowDeviation(section),
                ParamClass::PadWaterFlowDeviationWarnActive);
    }
    Flag flag(int section = padSection) const { return flagPoint(section)->content(); }
    void setFlow(int section, std::optional<double> value) const
    {
        flow(section)->setContent(value);
        settle();
    }
    void setSetpoint(int section, std::optional<double> value) const
    {
        setpoint(section)->setContent(value);
        settle();
    }
    // The deviation events, oldest first, as "class section open|stopped" ("-" without a section).
    QStringList events() const
    {
        QStringList rows;
        for (const auto &row : TestSupport::sqlRows(tree.eventLogPath(),
                 QStringLiteral("SELECT e.event_classes_id, s.pad_water_flow_section_event_objects_section_index, "
                                "e.event_objects_stop IS NULL FROM event_objects e "
                                "LEFT JOIN pad_water_flow_section_event_objects s USING (event_objects_id) "
                                "WHERE e.event_classes_id IN (97, 136) ORDER BY e.event_objects_id")))
            rows << QStringLiteral("%1 %2 %3")
                        .arg(row[0].toInt())
                        .arg(row[1].isNull() ? QStringLiteral("-") : row[1].toString())
                        .arg(row[2].toBool() ? QStringLiteral("open") : QStringLiteral("stopped"));
        return rows;
    }
    // The messages of the running events the manager lists.
    QStringList runningMessages() const
    {
        QStringList messages;
        const auto *manager = tree.eventManager();
        for (int row = 0; row < manager->rowCount(); ++row) {
            const auto *event
                = manager->data(manager->index(row), Data::Evt::EventManager::EventRole).value<Data::Evt::Event *>();
            if (event && event->isActive())
                messages << event->message();
        }
        return messages;
    }
};

} // namespace

class TestPadWaterFlowDeviation : public QObject
{
    Q_OBJECT

    std::unique_ptr<DeviationRig> m_rig;
    std::unique_ptr<PadWaterFlowDeviationCore> m_core;
    std::unique_ptr<PadWaterFlowDeviationManager> m_manager;
    // A delay of 0 raises the warning without waiting for the timer's tick; the cases about the
    // delay take 5 s.
    std::chrono::seconds m_delay { 0 };

    bool isActive(const char *state) const { return m_core->chart().isActive(QString::fromLatin1(state)); }
    // A core on the pad's total flow; setpoint 1000 l/h, flow 1000 l/h unless given.
    void buildCore(double maximum = 10.0, std::optional<double> setpoint = 1000.0, std::optional<double> flow = 1000.0)
    {
        QVERIFY(m_rig->setLimits(maximum, m_delay.count()));
        m_rig->setpoint(padSection)->setContent(setpoint);
        m_rig->flow(padSection)->setContent(flow);
        m_core = std::make_unique<PadWaterFlowDeviationCore>(m_rig->padNode(), m_rig->flow(padSection),
            m_rig->setpoint(padSection));
        settle();
    }
    // From inside: a flow of 500 l/h, then, for the alarm, the delay.
    void reach(const QString &state)
    {
        QTRY_VERIFY(isActive("insideInterval"));
        if (state == QLatin1String("insideInterval"))
            return;
        m_rig->setFlow(padSection, 500.0);
        QVERIFY(m_delay == 0s || isActive("preAlarm"));
        if (state == QLatin1String("preAlarm"))
            return;
        m_rig->clock.advance(m_delay);
        QTRY_VERIFY(isActive("alarm"));
        QCOMPARE(m_rig->flag(), Flag(true));
    }
    // One process clock at a time: the old rig goes before the new one takes the clock.
    void rebuildRig(const TestSupport::UnitTree::Prepare &prepare)
    {
        m_rig.reset();
        m_rig = std::make_unique<DeviationRig>(prepare);
        QVERIFY(m_rig->tree.isValid());
    }
    // An empty split switch is left as the tree has it.
    void buildManager(std::optional<bool> split)
    {
        QVERIFY(m_rig->setLimits(10.0, m_delay.count()));
        if (split)
            QVERIFY(m_rig->setSplit(*split));
        m_manager = std::make_unique<PadWaterFlowDeviationManager>(m_rig->padNode(), m_rig->tree.eventManager());
        settle();
    }
    // The given flow and a setpoint of 1000 l/h on a section or the pad, then the full delay.
    void warn(int section, double flow = 500.0)
    {
        m_rig->setFlow(section, flow);
        m_rig->setSetpoint(section, 1000.0);
        m_rig->clock.advance(m_delay);
        QTRY_COMPARE(m_rig->flag(section), Flag(true));
    }

private slots:
    void init()
    {
        m_delay = 0s;
        m_rig = std::make_unique<DeviationRig>();
        QVERIFY(m_rig->tree.isValid());
    }
    void cleanup()
    {
        QLoggingCategory::setFilterRules(QString());
        m_manager.reset();
        m_core.reset();
        m_rig.reset();
    }

    // Maximum 10 % of a setpoint of 1000 l/h; an alarm ends only at 9 % or less.
    void band_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<std::optional<double>>("flow");
        QTest::addColumn<QString>("to");
        const QString inside = QStringLiteral("insideInterval");
        const QString preAlarm = QStringLiteral("preAlarm");
        const QString alarm = QStringLiteral("alarm");
        QTest::newRow("900 inside") << inside << std::optional(900.0) << inside;
        QTest::newRow("1100 inside") << inside << std::optional(1100.0) << inside;
        QTest::newRow("899 leaves") << inside << std::optional(899.0) << preAlarm;
        QTest::newRow("1101 leaves") << inside << std::optional(1101.0) << preAlarm;
        QTest::newRow("no flow leaves") << inside << std::optional<double>() << preAlarm;
        QTest::newRow("NaN flow leaves") << inside << std::optional(qQNaN()) << preAlarm;
        QTest::newRow("pre-alarm, 900 returns") << preAlarm << std::optional(900.0) << inside;
        QTest::newRow("alarm, 900 stays") << alarm << std::optional(900.0) << alarm;
        QTest::newRow("alarm, 910 returns") << alarm << std::optional(910.0) << inside;
        QTest::newRow("alarm, 1090 returns") << alarm << std::optional(1090.0) << inside;
    }

    void band()
    {
        m_delay = 5s;
        QFETCH(QString, from);
        QFETCH(std::optional<double>, flow);
        QFETCH(QString, to);
        buildCore();
        reach(from);
        m_rig->setFlow(padSection, flow);
        QVERIFY(m_core->chart().isActive(to));
        QCOMPARE(m_rig->flag(), Flag(to == QLatin1String("alarm")));
    }

    // A setpoint that cannot be judged switches the monitoring off; an alarm so ended leaves a
    // valid false.
    void setpointSwitchesOff_data()
    {
        QTest::addColumn<std::optional<double>>("setpoint");
        QTest::addColumn<int>("unit");
        QTest::newRow("empty") << std::optional<double>() << int(UnitType::LitrePerHour);
        QTest::newRow("NaN") << std::optional(qQNaN()) << int(UnitType::LitrePerHour);
        QTest::newRow("infinite") << std::optional(qInf()) << int(UnitType::LitrePerHour);
        QTest::newRow("in m³/h") << std::optional(1000.0) << int(UnitType::CubicMetrePerHour);
    }

    void setpointSwitchesOff()
    {
        QFETCH(std::optional<double>, setpoint);
        QFETCH(int, unit);
        rebuildRig([&](const TestSupport::DataTreeFixture &fixture) {
            QVERIFY(fixture.setFloat64Unit(ParamClass::PadCurWaterFlowSp, unit));
        });
        buildCore(10.0, setpoint);
        QVERIFY(isActive("monitorInactive"));
        QCOMPARE(m_rig->flag(), Flag(false));
        if (unit != UnitType::LitrePerHour)
            return;
        m_rig->setSetpoint(padSection, 1000.0);
        reach(QStringLiteral("alarm"));
        m_rig->setSetpoint(padSection, setpoint);
        QVERIFY(isActive("monitorInactive"));
        QCOMPARE(m_rig->flag(), Flag(false));
    }

    // A delay that has not run out leaves no trace: the next deviation waits the whole delay.
    void delay()
    {
        m_delay = 5s;
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.regl.hydropad.PadWaterFlowDeviationCore.debug=true"));
        TestSupport::LogCapture log;
        buildCore();
        QSignalSpy changes(m_core.get(), &PadWaterFlowDeviationCore::warnActiveChanged);
        reach(QStringLiteral("preAlarm"));
        m_rig->clock.advanceIdle(4s);
        m_rig->setFlow(padSection, 1000.0);
        QVERIFY(isActive("insideInterval"));
        m_rig->setFlow(padSection, 500.0);
        m_rig->clock.advanceIdle(4s);
        QVERIFY(isActive("preAlarm"));
        QCOMPARE(m_rig->flag(), Flag(false));
        QCOMPARE(changes.count(), 0);
        m_rig->clock.advance(1s);
        QTRY_VERIFY(isActive("alarm"));
        QCOMPARE(m_rig->flag(), Flag(true));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(log.count(QStringLiteral("enter preAlarm")), 2);
        QCOMPARE(log.count(QStringLiteral("leave preAlarm")), 2);
    }

    // A maximum below the hysteresis holds an alarm until the monitoring goes off.
    void smallMaximumHoldsAlarm()
    {
        buildCore(0.5);
        reach(QStringLiteral("alarm"));
        m_rig->setFlow(padSection, 1000.0);
        QVERIFY(isActive("alarm"));
        m_rig->setSetpoint(padSection, std::nullopt);
        QVERIFY(isActive("monitorInactive"));
        QCOMPARE(m_rig->flag(), Flag(false));
    }

    // Inputs that never warn, however long they last.
    void neverWarns_data()
    {
        QTest::addColumn<std::optional<double>>("setpoint");
        QTest::addColumn<int>("maximumUnit");
        QTest::newRow("setpoint 0") << std::optional(0.0) << int(UnitType::Percent);
        QTest::newRow("maximum in l/h") << std::optional(1000.0) << int(UnitType::LitrePerHour);
    }

    void neverWarns()
    {
        QFETCH(std::optional<double>, setpoint);
        QFETCH(int, maximumUnit);
        rebuildRig([&](const TestSupport::DataTreeFixture &fixture) {
            QVERIFY(fixture.setFloat64Unit(ParamClass::PadWaterFlowDeviationWarnMax, maximumUnit));
        });
        buildCore(10.0, setpoint, 500.0);
        m_rig->setFlow(padSection, std::nullopt);
        QTest::qWait(20);
        QVERIFY(isActive("insideInterval"));
        QCOMPARE(m_rig->flag(), Flag(false));
    }

    // The flag is valid while the core lives and empty after it, never a stale true.
    void flagLifetime()
    {
        buildCore();
        QCOMPARE(m_rig->flag(), Flag(false));
        reach(QStringLiteral("alarm"));
        m_core.reset();
        QCOMPARE(m_rig->flag(), Flag());
    }

    // A flow already outside when the core starts, and never changing, still warns: the core
    // judges it when the chart enters its first state and again inside.
    void steadyDeviationAtStart()
    {
        m_delay = 5s;
        QVERIFY(m_rig->setLimits(10.0, m_delay.count()));
        m_rig->setpoint(padSection)->setContent(1000.0);
        m_rig->flow(padSection)->setContent(500.0);
        m_core = std::make_unique<PadWaterFlowDeviationCore>(m_rig->padNode(), m_rig->flow(padSection),
            m_rig->setpoint(padSection));
        TestSupport::ChartRecorder recorder(const_cast<Regl::Hydropad::PadDeviationMonitorSc &>(m_core->chart()));
        QTRY_VERIFY(isActive("preAlarm"));
        QCOMPARE(recorder.log(),
            QStringList({ "+monitorInactive", "-monitorInactive", "+monitorActive", "+insideInterval",
                "-insideInterval", "+outsideInterval", "+preAlarm" }));
        m_rig->clock.advance(5s);
        QTRY_COMPARE(m_rig->flag(), Flag(true));
    }

    // Inputs the tree cannot make: their warnings, a missing input counts as empty, a missing
    // flag is not written.
    void missingDataPoints()
    {
        rebuildRig([](const TestSupport::DataTreeFixture &fixture) {
            QVERIFY(fixture.exec(QStringLiteral("DELETE FROM param_bool_classes WHERE param_classes_id = 623;\n"
                                                "DELETE FROM param_float64_classes WHERE param_classes_id = 622;\n"
                                                "DELETE FROM param_classes WHERE param_classes_id IN (622, 623);\n")));
        });
        TestSupport::LogCapture log;
        m_core = std::make_unique<PadWaterFlowDeviationCore>(m_rig->padNode(), nullptr, m_rig->setpoint(padSection));
        for (const char *name : { "PadWaterFlowDeviationWarnMax", "PadWaterFlowDeviationWarnActive" })
            QVERIFY2(
                log.contains(
                    QStringLiteral("Cannot create DataPoint with Data::Tree::ParamClass::%1").arg(QLatin1String(name))),
                name);
        m_rig->setSetpoint(padSection, 1000.0);
        QTRY_VERIFY(isActive("insideInterval"));
        QCOMPARE(m_core->warnActive(), Flag());
        m_core.reset();
        m_core = std::make_unique<PadWaterFlowDeviationCore>(nullptr, nullptr, nullptr);
        settle();
        QVERIFY(isActive("monitorInactive"));
    }

    // Split wetting: the pad's flag is the OR of the sections, each warning section runs its
    // own event, and the pad's event never runs.
    void splitSections()
    {
        buildManager(true);
        QCOMPARE(m_rig->flag(), Flag(false));
        QCOMPARE(m_rig->events(), QStringList());
        m_rig->setFlow(0, 1000.0);
        m_rig->setSetpoint(0, 1000.0);
        warn(1);
        QCOMPARE(m_rig->flag(), Flag(true));
        QCOMPARE(m_rig->flag(0), Flag(false));
        QCOMPARE(m_rig->events(), QStringList({ "136 1 open" }));
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/translations/tavo_en_US.qm")));
        QCoreApplication::installTranslator(&english);
        QCOMPARE(m_rig->runningMessages(), QStringList({ "Water section 2: water volume flow deviation high." }));
        QCoreApplication::removeTranslator(&english);

        warn(0);
        QCOMPARE(m_rig->events(), QStringList({ "136 1 open", "136 0 open" }));
        m_rig->setFlow(0, 1000.0);
        QCOMPARE(m_rig->flag(0), Flag(false));
        QCOMPARE(m_rig->flag(), Flag(true));
        QCOMPARE(m_rig->events(), QStringList({ "136 1 open", "136 0 stopped" }));
        m_rig->setFlow(1, 1000.0);
        QCOMPARE(m_rig->flag(), Flag(false));
        QCOMPARE(m_rig->events(), QStringList({ "136 1 stopped", "136 0 stopped" }));
    }

    // A section's change reaches the pad's flag before its event starts.
    void padFlagBeforeSectionEvent()
    {
        buildManager(true);
        QStringList order;
        QObject context;
        connect(m_rig->flagPoint(padSection).get(), &BoolProcessData::contentChanged, &context,
            [&] { order << QStringLiteral("flag") + QString::number(m_rig->events().size()); });
        warn(1);
        QCOMPARE(order, QStringList({ "flag0" }));
        QCOMPARE(m_rig->events(), QStringList({ "136 1 open" }));
    }

    // Single wetting: the pad's core and PadWaterFlowDeviationHigh.
    void singleEvent_data()
    {
        QTest::addColumn<bool>("emptySwitch");
        QTest::newRow("split wetting off") << false;
        QTest::newRow("split switch empty") << true;
    }

    void singleEvent()
    {
        QFETCH(bool, emptySwitch);
        if (emptySwitch) {
            rebuildRig([](const TestSupport::DataTreeFixture &fixture) {
                QVERIFY(fixture.exec(QStringLiteral("UPDATE param_bool_classes SET param_bool_classes_default = NULL "
                                                    "WHERE param_classes_id = %1;\n")
                                         .arg(int(ParamClass::PadSplitWettingOn))));
            });
            QCOMPARE(
                m_rig->tree.point<BoolParam>(Paths::hydroPadFeaturesPadSplitWetting(), ParamClass::PadSplitWettingOn)
                    ->content(),
                Flag());
        }
        buildManager(emptySwitch ? std::nullopt : std::optional(false));
        QCOMPARE(m_rig->flag(), Flag(false));
        warn(padSection);
        QCOMPARE(m_rig->events(), QStringList({ "97 - open" }));
        m_rig->setFlow(padSection, 1000.0);
        QCOMPARE(m_rig->flag(), Flag(false));
        QCOMPARE(m_rig->events(), QStringList({ "97 - stopped" }));
    }

    // Single to split while the pad warns: the event stops, the flag passes through empty to a
    // valid false, and a section waits the full delay.
    void singleToSplit()
    {
        m_delay = 5s;
        buildManager(false);
        warn(padSection);
        QList<Flag> flags;
        QObject context;
        connect(m_rig->flagPoint(padSection).get(), &BoolProcessData::contentChanged, &context,
            [&](const Flag &content) { flags << content; });
        m_rig->setSetpoint(1, 1000.0);
        m_rig->setFlow(1, 500.0);
        QVERIFY(m_rig->setSplit(true));
        settle();
        QCOMPARE(flags, QList<Flag>({ Flag(), Flag(false) }));
        QCOMPARE(m_rig->events(), QStringList({ "97 - stopped" }));
        m_rig->clock.advanceIdle(4s);
        QCOMPARE(m_rig->flag(1), Flag(false));
        m_rig->clock.advance(1s);
        QTRY_COMPARE(m_rig->flag(1), Flag(true));
        QCOMPARE(m_rig->flag(), Flag(true));
        QCOMPARE(m_rig->events(), QStringList({ "97 - stopped", "136 1 open" }));
    }

    // Split to single: the section events stop, the section flags are left empty, and the pad's
    // flag comes from the single core.
    void splitToSingle()
    {
        buildManager(true);
        warn(0);
        warn(1);
        m_rig->setSetpoint(padSection, 1000.0);
        m_rig->setFlow(padSection, 1000.0);
        QVERIFY(m_rig->setSplit(false));
        settle();
        QCOMPARE(m_rig->flag(0), Flag());
        QCOMPARE(m_rig->flag(1), Flag());
        QCOMPARE(m_rig->flag(), Flag(false));
        QCOMPARE(m_rig->events(), QStringList({ "136 0 stopped", "136 1 stopped" }));
        warn(padSection);
        QCOMPARE(m_rig->events(), QStringList({ "136 0 stopped", "136 1 stopped", "97 - open" }));
    }

    // Flows that were already outside when the manager or a new arrangement was built, and that
    // never change, warn after the delay.
    void steadyDeviationAfterBuild_data()
    {
        QTest::addColumn<bool>("splitAtStart");
        QTest::addColumn<bool>("switchTo");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("single") << false << false << QStringList({ "97 - open" });
        QTest::newRow("split to single") << true << false << QStringList({ "97 - open" });
        QTest::newRow("single to split") << false << true << QStringList({ "136 0 open" });
    }

    void steadyDeviationAfterBuild()
    {
        m_delay = 5s;
        QFETCH(bool, splitAtStart);
        QFETCH(bool, switchTo);
        QFETCH(QStringList, events);
        for (const int section : { padSection, 0 }) {
            m_rig->setpoint(section)->setContent(1000.0);
            m_rig->flow(section)->setContent(500.0);
        }
        buildManager(splitAtStart);
        if (splitAtStart != switchTo) {
            QVERIFY(m_rig->setSplit(switchTo));
            settle();
        }
        m_rig->clock.advance(5s);
        QTRY_COMPARE(m_rig->flag(), Flag(true));
        QCOMPARE(m_rig->events(), events);
    }
};

QTEST_GUILESS_MAIN(TestPadWaterFlowDeviation)

#include "tst_padwaterflowdeviation.moc"
