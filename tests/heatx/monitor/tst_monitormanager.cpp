/*
 * Runs a MonitorManager on a unit tree and checks which coil cores it keeps as the coil count
 * changes, and how the monitors' alarms and switches end up in six summary flags. ManagerRig owns
 * the tree: a test writes counts and switches into it, calls build(), changes a data point and
 * reads the flags back with summary(). Monitor nodes are put into the tree before build(), so that
 * the cores find them. Several tests write the alarm point by hand, while the last two let a real
 * measure state raise the alarm from a temperature.
 */
#include "MonitorEvents.h"
#include "MonitorRig.h"
#include "data/tree/Paths.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "heatx/SpreadOutletTempAmbientTemp.h"
#include "heatx/monitor/MeasureState.h"
#include "heatx/monitor/MonitorCore.h"
#include "heatx/monitor/MonitorManager.h"
#include "support/LogCapture.h"

#include <QTest>

using namespace Data::Tree;
using namespace HeatX::Monitor;
using MonitorTest::MonitorRig;
using MonitorTest::settle;
using TestSupport::UnitTree;

namespace {

const QStringList monitorNames { "ambient", "humidity", "inlet", "outlet", "brine", "spread" };

// The monitor nodes the tests use, by name: two of the unit, four of coil 0.
const PurePath &monitorPath(const QString &name)
{
    // The last return is the fallback: "spread" and a misspelt name both give the spread node, and
    // no error tells them apart.
    if (name == QLatin1String("ambient"))
        return Paths::motorManagementFeaturesMonitorsForAmbientTemp();
    if (name == QLatin1String("humidity"))
        return Paths::motorManagementFeaturesMonitorsForAmbientHumidity();
    if (name == QLatin1String("inlet"))
        return Paths::motorManagementFeaturesMonitorsForCoilForInletTemp(0);
    if (name == QLatin1String("outlet"))
        return Paths::motorManagementFeaturesMonitorsForCoilForOutletTemp(0);
    if (name == QLatin1String("brine"))
        return Paths::motorManagementFeaturesMonitorsForCoilForBrinePress(0);
    return Paths::motorManagementFeaturesMonitorsForCoilForSpreadOutletTempAmbientTemp(0);
}

// Ambient, inlet and outlet share the temperature switch, which is the fallback here, whereas
// monitorPath() falls back to spread. A new name needs a branch in both, or node and switch no
// longer fit together.
ParamClass::Id groupSwitchOf(const QString &name)
{
    if (name == QLatin1String("humidity"))
        return ParamClass::MonitorHumidityGroupAlarmOn;
    if (name == QLatin1String("brine"))
        return ParamClass::MonitorPressGroupAlarmOn;
    if (name == QLatin1String("spread"))
        return ParamClass::MonitorSpreadGroupAlarmOn;
    return ParamClass::MonitorTempGroupAlarmOn;
}

// The unit tree with its Monitors node, the coil count and the summary flags.
class ManagerRig
{
public:
    explicit ManagerRig(const UnitTree::Prepare &prepare = {})
        : m_tree(prepare)
    {
    }

    UnitTree &tree() { return m_tree; }
    std::shared_ptr<Node> monitors() const { return m_tree.node(Paths::motorManagementFeaturesMonitors()); }
    // Asking for a node is enough to have it in the tree: some tests call this and drop the
    // result, only so that the manager finds the node.
    std::shared_ptr<Node> monitorNode(const QString &name) const { return m_tree.node(monitorPath(name)); }
    // The caller owns the manager, which works on the rig's nodes and event manager. The rig
    // therefore has to be declared first, so that the manager is destroyed before the tree.
    std::unique_ptr<MonitorManager> build() const
    {
        return std::make_unique<MonitorManager>(monitors(), m_tree.eventManager());
    }

    bool setCoilCount(qint64 count) const
    {
        return m_tree.point<Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount)->setContent(count)
            == DataPointError::None;
    }

    // The switches "A" (alarm message), "W" (warning message) and "G" (group) named are on, the
    // others off.
    void setSwitches(const QString &name, const QString &on) const
    {
        // The off switches are written too, because one never set counts with its default, which
        // is on for the alarm message and the group. "W" writes false, true, false.
        const auto node = monitorNode(name);
        node->dataPoint<BoolParam>(ParamClass::MonitorReglAlarmOn)->setContent(on.contains(QLatin1Char('A')));
        node->dataPoint<BoolParam>(ParamClass::MonitorReglWarningOn)->setContent(on.contains(QLatin1Char('W')));
        node->dataPoint<BoolParam>(groupSwitchOf(name))->setContent(on.contains(QLatin1Char('G')));
    }

    std::shared_ptr<BoolProcessData> alarm(const QString &name) const
    {
        return monitorNode(name)->dataPoint<BoolProcessData>(ParamClass::SignalMonitorStateAlarm);
    }

    // The six summary flags in their order as digits, "-" for no content.
    QString summary() const
    {
        QString digits;
        // The position in the string is the position in this list: "100001" is the alarm message
        // and the spread group, "001000" the temperature group alone. Reordering the ids would
        // change the meaning of the expected strings.
        for (const auto id : { ParamClass::OneMonitorReglAlarmActive, ParamClass::OneMonitorReglWarningActive,
                 ParamClass::OneTempGroupAlarmActive, ParamClass::OnePressGroupAlarmActive,
                 ParamClass::OneHumidityGroupAlarmActive, ParamClass::OneSpreadGroupAlarmActive }) {
            const auto content
                = m_tree.point<BoolProcessData>(Paths::motorManagementFeaturesDiagnosis(), id)->content();
            // The optional separates a flag without content, "-", from one that holds false, "0".
            // The manager fills all six when it is built, hence "000000" after build().
            digits += content ? (*content ? QLatin1Char('1') : QLatin1Char('0')) : QLatin1Char('-');
        }
        return digits;
    }

private:
    UnitTree m_tree;
};

// The coil index of each core, in the manager's order.
QList<int> coresOf(const MonitorManager &manager)
{
    QList<int> coils;
    for (const auto &core : manager.coilCores())
        coils << core->node()->subidx();
    return coils;
}

QList<int> coilsUpTo(int count)
{
    QList<int> coils;
    for (int i = 0; i < count; ++i)
        coils << i;
    return coils;
}

} // namespace

class TestMonitorManager : public QObject
{
    Q_OBJECT

private slots:
    // The filter rules are process-wide. Without this the debug category that two tests switch on
    // would stay on for the tests after them.
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }

    // Every change rebuilds all coil cores, the old ones destroyed from coil 0 up.
    void coilCoresFollowTheCount_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("1 to 3") << 1 << 3;
        QTest::newRow("3 to 2") << 3 << 2;
        QTest::newRow("2 to 0") << 2 << 0;
        QTest::newRow("0 to 5") << 0 << 5;
    }

    void coilCoresFollowTheCount()
    {
        QFETCH(int, from);
        QFETCH(int, to);

        ManagerRig rig;
        QVERIFY(rig.setCoilCount(from));
        const auto manager = rig.build();
        QVERIFY(manager->unitCore());
        QCOMPARE(coresOf(*manager), coilsUpTo(from));
        QCOMPARE(rig.summary(), QStringLiteral("000000"));

        QList<int> destroyed;
        for (const auto &core : manager->coilCores()) {
            // The index is taken now and captured by value. QObject emits destroyed from its own
            // destructor, when the MonitorCore part is already gone, so the core could not be
            // asked for its node then.
            const int coil = core->node()->subidx();
            connect(core.get(), &QObject::destroyed, this, [&destroyed, coil] { destroyed << coil; });
        }
        QVERIFY(rig.setCoilCount(to));
        // From 3 to 2 the list has to be 0, 1, 2 and not just 2, as cores 0 and 1 are replaced as
        // well. Only the first cores were connected, so the new ones add nothing.
        QCOMPARE(destroyed, coilsUpTo(from));
        QCOMPARE(coresOf(*manager), coilsUpTo(to));
    }

    // An empty count builds no coil core; one above the catalogue's five builds five and says so.
    void countsOutsideTheCatalogue_data()
    {
        QTest::addColumn<QString>("schema");
        QTest::addColumn<int>("cores");
        QTest::addColumn<QString>("warning");
        QTest::newRow("empty") << "UPDATE param_int64_classes SET param_int64_classes_default = NULL "
                                  "WHERE param_classes_id = 161;\n"
                               << 0 << QString();
        // The maximum is raised to 9 along with the default of 7, so that the value lies within
        // the range of its class and the limit of five is applied by the monitors, which log the
        // refusal.
        QTest::newRow("7") << "UPDATE param_int64_classes SET param_int64_classes_max = 9, "
                              "param_int64_classes_default = 7 WHERE param_classes_id = 161;\n"
                           << 5 << "Coil count 7 refused";
    }

    void countsOutsideTheCatalogue()
    {
        QFETCH(QString, schema);
        QFETCH(int, cores);
        QFETCH(QString, warning);

        ManagerRig rig([&schema](const TestSupport::DataTreeFixture &fixture) { QVERIFY(fixture.exec(schema)); });
        TestSupport::LogCapture log;
        const auto manager = rig.build();
        QCOMPARE(coresOf(*manager), coilsUpTo(cores));
        const auto warnings = log.messages(QtWarningMsg, QStringLiteral("tavo.heatx.Monitors"));
        QCOMPARE(warnings.size(), warning.isEmpty() ? 0 : 1);
        if (!warning.isEmpty())
            QVERIFY2(warnings.first().text.contains(warning), qPrintable(warnings.first().text));
        QCOMPARE(rig.summary(), QStringLiteral("000000"));
    }

    // The unit core takes the unit's monitors and leaves the ForCoil nodes to the coil cores.
    void unitCoreSkipsTheCoils()
    {
        ManagerRig rig;
        rig.monitorNode("ambient");
        rig.monitorNode("humidity");
        rig.tree().node(Paths::motorManagementFeaturesMonitorsForWetBulbTemp());
        rig.tree().node(Paths::motorManagementFeaturesMonitorsForCoil(0));
        rig.tree().node(Paths::motorManagementFeaturesMonitorsForCoil(1));
        QVERIFY(rig.setCoilCount(2));
        // The messages looked for are debug messages written during build(), so the category has
        // to be on by then.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.heatx.Monitors.debug=true"));
        TestSupport::LogCapture log;
        const auto manager = rig.build();
        QCOMPARE(manager->unitCore()->measureStates().size(), std::size_t(3));
        // The node name is cut out of the message: the part after the last slash starts with
        // ForCoil@0 and a closing quote, and the text before that quote is the name. The list
        // proves that nothing but the two coil nodes was passed over.
        QStringList notAvailable;
        for (const auto &message : log.messages(QtDebugMsg, QStringLiteral("tavo.heatx.Monitors")))
            if (message.text.startsWith(QLatin1String("Measure state for Node("))
                && message.text.endsWith(QLatin1String(" not available.")))
                notAvailable << message.text.section(QLatin1Char('/'), -1).section(QLatin1Char('"'), 0, 0);
        QCOMPARE(notAvailable, (QStringList { "ForCoil@0", "ForCoil@1" }));
        QCOMPARE(log.count(QStringLiteral(" added")), 3);
    }

    // Measure states are keyed by node class alone, so ForInletTemp@0 and ForInletTemp@1 compete
    // for one entry. The first keeps it and the second is only named in a warning. The core is
    // built directly, as this needs no manager.
    void secondMonitorOfAClassIsRefused()
    {
        ManagerRig rig;
        const auto forCoil = rig.tree().node(Paths::motorManagementFeaturesMonitorsForCoil(0));
        forCoil->getChild(NodeKey(NodeClass::ForInletTemp, 0));
        forCoil->getChild(NodeKey(NodeClass::ForInletTemp, 1));
        TestSupport::LogCapture log;
        MonitorCore core(forCoil, rig.tree().eventManager());
        QCOMPARE(core.measureStates().size(), std::size_t(1));
        QCOMPARE(core.measureStates().at(NodeClass::ForInletTemp)->node()->subidx(), 0);
        const auto warnings = log.messages(QtWarningMsg, QStringLiteral("tavo.heatx.Monitors"));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().text.contains(QLatin1String("ForInletTemp@1"))
                && warnings.first().text.endsWith(QLatin1String("already exists, hence not added")),
            qPrintable(warnings.first().text));
    }

    void childlessNodeGivesNothing()
    {
        ManagerRig rig;
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.heatx.Monitors.debug=true"));
        TestSupport::LogCapture log;
        MonitorCore core(rig.tree().node(Paths::motorManagementFeaturesMonitorsForCoil(3)), nullptr);
        QVERIFY(core.measureStates().empty());
        QVERIFY(log.messages().isEmpty());
    }

    // The monitors named are in alarm with the switches given ("A", "W", "G"); every other monitor
    // has all its switches on but no alarm. The flags: alarm message, warning message, temperature,
    // pressure, humidity and spread group.
    void summary_data()
    {
        // An entry is a monitor name, a colon and its switches, with blanks between entries.
        // "inlet:G outlet:" puts both in alarm, inlet with only the group switch on and outlet
        // with none.
        QTest::addColumn<QString>("alarms");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no alarm") << ""
                                  << "000000";
        QTest::newRow("two temperatures, one with the group") << "inlet:G outlet:"
                                                              << "001000";
        QTest::newRow("spread with alarm and group") << "spread:AG"
                                                     << "100001";
        QTest::newRow("humidity, all off") << "humidity:"
                                           << "000000";
        // This row and the next reach the same flag by different routes, here through the unit
        // core and there through the core of coil 0.
        QTest::newRow("the unit's ambient") << "ambient:G"
                                            << "001000";
        QTest::newRow("the coil's inlet") << "inlet:G"
                                          << "001000";
        QTest::newRow("brine with warning and group") << "brine:WG"
                                                      << "010100";
        QTest::newRow("humidity with all on") << "humidity:AWG"
                                              << "110010";
    }

    void summary()
    {
        QFETCH(QString, alarms);
        QFETCH(QString, expected);

        ManagerRig rig;
        QMap<QString, QString> inAlarm;
        for (const QString &alarm : alarms.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            inAlarm.insert(alarm.section(QLatin1Char(':'), 0, 0), alarm.section(QLatin1Char(':'), 1));
        // Monitors not in alarm get all three switches on. If a flag followed the switches instead
        // of the alarms, the "no alarm" row would show it.
        for (const QString &name : monitorNames)
            rig.setSwitches(name, inAlarm.value(name, QStringLiteral("AWG")));
        const auto manager = rig.build();
        QCOMPARE(rig.summary(), QStringLiteral("000000"));
        for (auto alarm = inAlarm.cbegin(); alarm != inAlarm.cend(); ++alarm)
            rig.alarm(alarm.key())->setContent(true);
        QCOMPARE(rig.summary(), expected);
    }

    // Switches nobody has set yet count with their defaults: the alarm message and the group on,
    // the warning message off.
    void unsetSwitchesCountWithTheirDefaults()
    {
        ManagerRig rig;
        // Looks without creating. monitorNode() puts the node in place, and the check proves that
        // its switch does not exist yet, so the result below rests on the defaults.
        QVERIFY(!rig.monitorNode("outlet")->findDataPoint(ParamClass::MonitorReglAlarmOn));
        const auto manager = rig.build();
        rig.alarm("outlet")->setContent(true);
        QCOMPARE(rig.summary(), QStringLiteral("101000"));
    }

    void switchTakesEffectAtOnce()
    {
        ManagerRig rig;
        rig.setSwitches("outlet", "A");
        const auto manager = rig.build();
        rig.alarm("outlet")->setContent(true);
        QCOMPARE(rig.summary(), QStringLiteral("100000"));
        rig.monitorNode("outlet")->dataPoint<BoolParam>(ParamClass::MonitorReglWarningOn)->setContent(true);
        QCOMPARE(rig.summary(), QStringLiteral("110000"));
    }

    // However often the cores were rebuilt, one change runs the summary once.
    void oneSummaryPerChange()
    {
        ManagerRig rig;
        rig.setSwitches("inlet", "G");
        const auto manager = rig.build();
        // Write 0 sets 2, write 1 sets 1, and the last, write 9, leaves 1, so coil 0 and its inlet
        // monitor are there for the alarm. A connection left behind by one of the replaced cores
        // would show as an extra run of the summary.
        for (int write = 0; write < 10; ++write)
            QVERIFY(rig.setCoilCount(write % 2 ? 1 : 2));
        const std::size_t before = manager->summaryRuns();
        rig.alarm("inlet")->setContent(true);
        QCOMPARE(manager->summaryRuns() - before, std::size_t(1));
        QCOMPARE(rig.summary(), QStringLiteral("001000"));
    }

    // A monitor whose measure state could build no monitor has no alarm to follow.
    void monitorWithoutAlarm()
    {
        ManagerRig rig([](const TestSupport::DataTreeFixture &fixture) {
            QVERIFY(fixture.exec(QStringLiteral("DELETE FROM param_float64_classes WHERE param_classes_id = %1;\n")
                                     .arg(ParamClass::MonitorAmbientHumidityMax)));
        });
        QVERIFY(rig.tree().isValid());
        rig.monitorNode("humidity");
        TestSupport::LogCapture log;
        const auto manager = rig.build();
        const auto warnings = log.messages(QtWarningMsg, QStringLiteral("tavo.heatx.Monitors"));
        QVERIFY(!warnings.isEmpty());
        QVERIFY2(warnings.last().text.startsWith(QLatin1String("Monitor not available for Node("))
                && warnings.last().text.contains(QLatin1String("ForAmbientHumidity@0")),
            qPrintable(warnings.last().text));
        // findDataPoint() is needed here: alarm() goes through dataPoint(), which would create the
        // very point whose absence is to be proved.
        QVERIFY(!rig.monitorNode("humidity")->findDataPoint(ParamClass::SignalMonitorStateAlarm));
    }

    void destroyingLeavesTheSummary()
    {
        ManagerRig rig;
        rig.setSwitches("spread", "AG");
        auto manager = rig.build();
        rig.alarm("spread")->setContent(true);
        QCOMPARE(rig.summary(), QStringLiteral("100001"));
        manager.reset();
        // The alarm loses its content when the manager goes, yet the summary is not run again, so
        // the flags keep what they last held. A coil dropped while the manager lives is different:
        // there the flag is cleared.
        QCOMPARE(rig.alarm("spread")->content(), std::nullopt);
        QCOMPARE(rig.summary(), QStringLiteral("100001"));
    }

    // A real alarm of coil 2 ends with its core and leaves the summary.
    void droppedCoilLeavesTheSummary()
    {
        MonitorRig rig;
        const auto node = rig.tree().node(Paths::motorManagementFeaturesMonitorsForCoilForInletTemp(2));
        // Coil 2 gets a maximum of 30, no delay and its monitor switched on, so the 40.0 written
        // below is an alarm without waiting.
        QVERIFY(rig.setParam(2, "max", "30") && rig.setParam(2, "delay", "0") && rig.setParam(2, "on", "1"));
        // The summary finds the switch, it never creates it.
        QCOMPARE(node->dataPoint<BoolParam>(ParamClass::MonitorTempGroupAlarmOn)->setContent(true),
            DataPointError::None);
        rig.value(2)->setContent(40.0);
        // A count of 3 covers the coils 0 to 2, so coil 2 just gets a core. Lowering the count to
        // 2 further down leaves it without one.
        QCOMPARE(rig.tree().point<Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount)->setContent(3),
            DataPointError::None);
        MonitorManager manager(rig.tree().node(Paths::motorManagementFeaturesMonitors()), rig.tree().eventManager());
        settle();
        const auto tempGroup = rig.tree().point<BoolProcessData>(Paths::motorManagementFeaturesDiagnosis(),
            ParamClass::OneTempGroupAlarmActive);
        QCOMPARE(tempGroup->content(), std::optional<bool>(true));

        QCOMPARE(rig.tree().point<Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount)->setContent(2),
            DataPointError::None);
        // Read without settle(): by the time setContent() returns, the count change has dropped
        // the core and run the summary again.
        QCOMPARE(tempGroup->content(), std::optional<bool>(false));
        QCOMPARE(rig.flags(2), QStringLiteral("----"));
        QCOMPARE(rig.events(), QStringList { "41 2 started stopped" });
    }

    // The spread of coil 0 computed by the heat-exchanger model raises its alarm through the
    // manager's core; the ambient falling below the condition's minimum suspends the monitor.
    void spreadAlarmEndToEnd()
    {
        ManagerRig rig;
        auto &tree = rig.tree();
        const auto outlet
            = tree.point<Float64ProcessData>(Paths::heatExchangerCoilsCoilOutletTemp(0), ParamClass::TempValue);
        const auto ambient = tree.point<Float64ProcessData>(Paths::heatExchangerAmbientTemp(), ParamClass::TempValue);
        // Both temperatures are in place before the model object is created, since its result is
        // compared right after: 30 - 10 = 20.
        outlet->setContent(30.0);
        ambient->setContent(10.0);
        const auto spreadNode = tree.node(Paths::heatExchangerCoilsCoilSpreadOutletTempAmbientTemp(0));
        HeatX::SpreadOutletTempAmbientTemp spread(spreadNode);
        QCOMPARE(spreadNode->dataPoint<Float64ProcessData>(ParamClass::RelTempValue)->content(),
            std::optional<double>(20.0));
        // An empty fan value counts as below a set minimum and would suspend the monitor, so the
        // fan gets a value before the manager is built.
        tree.point<Float64ProcessData>(Paths::motorManagementRegulationForCoilFanCv(0), ParamClass::FanCv)
            ->setContent(50.0);

        const auto node = rig.monitorNode("spread");
        // The spread of 20 exceeds the maximum of 15 and the duration is 0, so the alarm need not
        // wait. The ambient of 10 lies above the minimum of 5, so the condition lets the monitor
        // run.
        QCOMPARE(node->dataPoint<Float64Param>(ParamClass::MonitorSpreadOutletTempAmbientTempMax)->setContent(15.0),
            DataPointError::None);
        QCOMPARE(node->dataPoint<Int64Param>(ParamClass::MonitorSpreadOutletTempAmbientTempDuration)->setContent(0),
            DataPointError::None);
        const auto ambientMin
            = node->dataPoint<Float64Param>(ParamClass::AmbientTempMinMonitorSpreadOutletTempAmbientTemp);
        QCOMPARE(ambientMin->setContent(5.0), DataPointError::None);
        QCOMPARE(node->dataPoint<BoolParam>(ParamClass::MonitorOn)->setContent(true), DataPointError::None);
        rig.setSwitches("spread", "G");

        const auto manager = rig.build();
        settle();
        QCOMPARE(rig.summary(), QStringLiteral("000001"));
        QCOMPARE(MonitorTest::measureEvents(tree.eventLogPath()), QStringList { "61 0 started open" });
        QVERIFY(MonitorTest::eventMessages(*tree.eventManager())
                    .contains(QStringLiteral("Monitor coil 1 spread between outlet and ambient temperature high.")));

        // With the ambient at 4 the spread grows to 30 - 4 = 26, still further above 15. The alarm
        // can therefore only end through the condition, as 4 is below the minimum of 5.
        ambient->setContent(4.0);
        settle();
        QCOMPARE(rig.alarm("spread")->content(), std::optional<bool>(false));
        QCOMPARE(rig.summary(), QStringLiteral("000000"));
        QCOMPARE(MonitorTest::measureEvents(tree.eventLogPath()), QStringList { "61 0 started stopped" });
    }
};

// Runs the tests with a QCoreApplication, without a GUI. The .moc include has to follow because
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestMonitorManager)
#include "tst_monitormanager.moc"
