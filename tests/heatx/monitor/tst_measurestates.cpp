/*
 * Nine kinds of measure state are each built on their own monitor node and shown to follow the
 * right value, limits, delay and event class, using one table and one test body. The remaining
 * tests cover the life of a state: construction without a usable node, a reset during an alarm and
 * destruction during an alarm. Parameters and values are written to the rig's tree, the state is
 * built on a node of it, and after settle() the outcome is read from the state and the rig's event
 * list. A last test queries the database behind the tree directly.
 */
#include "MonitorRig.h"
#include "data/tree/Paths.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "heatx/monitor/AmbientHumidityMeasureState.h"
#include "heatx/monitor/AmbientTempMeasureState.h"
#include "heatx/monitor/BrinePressMeasureState.h"
#include "heatx/monitor/HrcAdvancedControlTempMeasureState.h"
#include "heatx/monitor/InletTempMeasureState.h"
#include "heatx/monitor/MeasureMonitor.h"
#include "heatx/monitor/MonitorState.h"
#include "heatx/monitor/OutletTempMeasureState.h"
#include "heatx/monitor/RefrigPressMeasureState.h"
#include "heatx/monitor/RefrigTempMeasureState.h"
#include "heatx/monitor/WetBulbTempMeasureState.h"
#include "support/LogCapture.h"

#include <QTest>

#include <functional>

using namespace Data::Tree;
using namespace HeatX::Monitor;
using MonitorTest::MonitorRig;
using MonitorTest::settle;

namespace {

using Factory = std::function<std::unique_ptr<MeasureState>(std::shared_ptr<Node>, Data::Evt::EventManager *)>;

// Hides the concrete class behind a common signature, so that states of different types fit into
// one data table. It works for any State derived from MeasureState whose constructor takes the
// node and the event manager.
template<typename State>
Factory factoryOf()
{
    return [](std::shared_ptr<Node> node, Data::Evt::EventManager *events) {
        return std::make_unique<State>(std::move(node), events);
    };
}

// What one kind of measure state is expected to watch.
struct Watched
{
    Factory make;
    // This node carries max, duration and the on switch. The measured value lives on a separate
    // node, so a row has to name both.
    PurePath monitorNode;
    ParamClass::Id max;
    ParamClass::Id duration;
    PurePath valueNode;
    ParamClass::Id value;
};

} // namespace

// QTest keeps column data by metatype, so the struct is registered before addColumn and QFETCH use
// it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Watched)

class TestMeasureStates : public QObject
{
    Q_OBJECT

private slots:
    // Each state on coil 2 (or on the unit's node) watches its value against its own limits: a
    // value above the max raises its high event, for coil 2 or without coil.
    void statesWatchTheirValues_data()
    {
        // The high event class differs in each row, so a state wired to the events of another
        // quantity fails even where both share an interval state class.
        QTest::addColumn<Watched>("watched");
        QTest::addColumn<QString>("intervalState");
        QTest::addColumn<QString>("event");

        namespace P = Paths;
        const auto row = [](const char *name, const Watched &watched, const char *intervalState, const char *event) {
            QTest::newRow(name) << watched << QString::fromLatin1(intervalState) << QString::fromLatin1(event);
        };
        // "41 2" is the high event class followed by the coil index. Coil 2 instead of 0 shows
        // that the index is taken from the node and is not a default.
        row("inlet",
            { factoryOf<InletTempMeasureState>(), P::motorManagementFeaturesMonitorsForCoilForInletTemp(2),
                ParamClass::MonitorInletTempMax, ParamClass::MonitorInletTempDuration,
                P::heatExchangerCoilsCoilInletTemp(2), ParamClass::TempValue },
            "HeatX::Monitor::TempMonitorIntervalState", "41 2 started open");
        row("HRC control",
            { factoryOf<HrcAdvancedControlTempMeasureState>(),
                P::motorManagementFeaturesMonitorsForCoilForHrcAdvancedControlTemp(2),
                ParamClass::MonitorHrcAdvancedControlTempMax, ParamClass::MonitorHrcAdvancedControlTempDuration,
                P::heatExchangerCoilsCoilHrcAdvancedControlTemp(2), ParamClass::TempValue },
            "HeatX::Monitor::TempMonitorIntervalState", "67 2 started open");
        row("brine",
            { factoryOf<BrinePressMeasureState>(), P::motorManagementFeaturesMonitorsForCoilForBrinePress(2),
                ParamClass::MonitorBrinePressMax, ParamClass::MonitorBrinePressDuration,
                P::heatExchangerCoilsCoilBrinePress(2), ParamClass::PressValue },
            "HeatX::Monitor::PressMonitorIntervalState", "47 2 started open");
        // The ambient node belongs to no coil, so its path function takes no index and the event
        // carries "-" in place of one.
        row("ambient",
            { factoryOf<AmbientTempMeasureState>(), P::motorManagementFeaturesMonitorsForAmbientTemp(),
                ParamClass::MonitorAmbientTempMax, ParamClass::MonitorAmbientTempDuration,
                P::heatExchangerAmbientTemp(), ParamClass::TempValue },
            "HeatX::Monitor::TempMonitorIntervalState", "45 - started open");
        row("humidity",
            { factoryOf<AmbientHumidityMeasureState>(), P::motorManagementFeaturesMonitorsForAmbientHumidity(),
                ParamClass::MonitorAmbientHumidityMax, ParamClass::MonitorAmbientHumidityDuration,
                P::heatExchangerAmbientHumidity(), ParamClass::HumidityValue },
            "HeatX::Monitor::HumidityMonitorIntervalState", "53 - started open");
        row("outlet",
            { factoryOf<OutletTempMeasureState>(), P::motorManagementFeaturesMonitorsForCoilForOutletTemp(2),
                ParamClass::MonitorOutletTempMax, ParamClass::MonitorOutletTempDuration,
                P::heatExchangerCoilsCoilOutletTemp(2), ParamClass::TempValue },
            "HeatX::Monitor::TempMonitorIntervalState", "43 2 started open");
        row("refrigerant pressure",
            { factoryOf<RefrigPressMeasureState>(), P::motorManagementFeaturesMonitorsForCoilForRefrigPress(2),
                ParamClass::MonitorRefrigPressMax, ParamClass::MonitorRefrigPressDuration,
                P::heatExchangerCoilsCoilRefrigPress(2), ParamClass::PressValue },
            "HeatX::Monitor::PressMonitorIntervalState", "51 2 started open");
        row("refrigerant temperature",
            { factoryOf<RefrigTempMeasureState>(), P::motorManagementFeaturesMonitorsForCoilForRefrigTemp(2),
                ParamClass::MonitorRefrigTempMax, ParamClass::MonitorRefrigTempDuration,
                P::heatExchangerCoilsCoilRefrigTemp(2), ParamClass::TempValue },
            "HeatX::Monitor::TempMonitorIntervalState", "49 2 started open");
        // Like the two ambient rows, this quantity exists once per unit, which is why the event is
        // again expected without a coil.
        row("wet bulb",
            { factoryOf<WetBulbTempMeasureState>(), P::motorManagementFeaturesMonitorsForWetBulbTemp(),
                ParamClass::MonitorWetBulbTempMax, ParamClass::MonitorWetBulbTempDuration,
                P::heatExchangerWetBulbTemp(), ParamClass::TempValue },
            "HeatX::Monitor::TempMonitorIntervalState", "55 - started open");
    }

    void statesWatchTheirValues()
    {
        QFETCH(Watched, watched);
        QFETCH(QString, intervalState);
        QFETCH(QString, event);

        MonitorRig rig;
        auto &tree = rig.tree();
        const auto node = tree.node(watched.monitorNode);
        // Limit, delay and switch are written before the state is built. Comparing with
        // DataPointError::None makes a refused write fail here and not later as a missing alarm.
        QCOMPARE(node->dataPoint<Float64Param>(watched.max)->setContent(10.0), DataPointError::None);
        // With a delay of 0 the alarm follows the value directly, so the test needs no clock.
        QCOMPARE(node->dataPoint<Int64Param>(watched.duration)->setContent(0), DataPointError::None);
        QCOMPARE(node->dataPoint<BoolParam>(ParamClass::MonitorOn)->setContent(true), DataPointError::None);
        // 8 lies below the max of 10 and must stay quiet; the later 50 lies above it in whatever
        // quantity the row measures. One pair of numbers therefore serves temperatures, pressures
        // and humidity.
        tree.point<Float64ProcessData>(watched.valueNode, watched.value)->setContent(8.0);

        const auto state = watched.make(node, tree.eventManager());
        QVERIFY(state->monitor());
        // metaObject() is virtual, so this yields the qualified name of the concrete class and
        // shows which unit handling the state has chosen.
        QCOMPARE(QString::fromLatin1(state->monitor()->intervalState()->metaObject()->className()), intervalState);
        settle();
        QVERIFY(!state->alarmActive());
        tree.point<Float64ProcessData>(watched.valueNode, watched.value)->setContent(50.0);
        settle();
        QVERIFY(state->alarmActive());
        // Comparing the whole list also rules out additional events, such as a low or unavailable
        // one.
        QCOMPARE(rig.events(), QStringList { event });
    }

    void withoutNodeNoMonitor()
    {
        MonitorRig rig;
        // A null node is accepted: the state is constructed without a monitor, and alarmActive()
        // must still answer, with false.
        InletTempMeasureState state(nullptr, rig.tree().eventManager());
        QVERIFY(!state.monitor());
        QVERIFY(!state.alarmActive());
    }

    // Refused with one warning that names the node, before any indexed path is resolved.
    void coilOutsideTheCatalogue()
    {
        MonitorRig rig;
        // The node is reached key by key from the common monitors node. It does exist in the tree,
        // as the check below confirms, so the refusal comes from the coil index 5 and not from a
        // null node.
        const auto node = rig.tree()
                              .node(Paths::motorManagementFeaturesMonitors())
                              ->getChild(NodeKey(NodeClass::ForCoil, 5))
                              ->getChild(NodeKey(NodeClass::ForInletTemp, 0));
        QVERIFY(node);
        // Capturing starts after the lookup, so the count of one covers the construction of the
        // state.
        TestSupport::LogCapture log;
        InletTempMeasureState state(node, rig.tree().eventManager());
        QVERIFY(!state.monitor());
        const auto warnings = log.messages(QtWarningMsg, QStringLiteral("tavo.heatx.Monitors"));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().text.contains(QLatin1String("ForCoil@5")), qPrintable(warnings.first().text));
    }

    // The old monitor ends its event before the new one raises its own.
    void resetEndsTheOldMonitorFirst()
    {
        MonitorRig rig;
        // The value is already too high before the state exists, so the alarm comes from judging
        // the present value and not from a change.
        rig.value(0)->setContent(31.0);
        const auto state = rig.inletState(0, {});
        settle();
        QVERIFY(state->alarmActive());
        state->resetMonitor();
        settle();
        QVERIFY(state->alarmActive());
        // 31 is still above the max after the reset, so the new monitor raises the alarm again as
        // a second event. The closed entry standing first shows that two events of the same class
        // and coil are never open together.
        QCOMPARE(rig.events(), (QStringList { "41 0 started stopped", "41 0 started open" }));
    }

    void destroyedWithAnAlarm()
    {
        MonitorRig rig;
        rig.value(0)->setContent(31.0);
        auto state = rig.inletState(0, {});
        settle();
        QCOMPARE(rig.flags(0), QStringLiteral("1101"));
        // Nothing is settled between this and the checks, so the destructor itself must have
        // cleared the flags and the remaining delay and ended the event by the time it returns.
        state.reset();
        QCOMPARE(rig.flags(0), QStringLiteral("----"));
        QCOMPARE(rig.remaining(0), std::nullopt);
        QCOMPARE(rig.events(), QStringList { "41 0 started stopped" });
    }

    // Every delay of the measured-value and valve emergency monitors has a default in a timer unit
    // in the generated default database.
    void delayClassesHaveTimerDefaults()
    {
        MonitorRig rig;
        QStringList delays;
        // The list is kept by hand: a delay class added elsewhere is covered only once its id is
        // entered here.
        for (int id : { ParamClass::MonitorInletTempDuration, ParamClass::MonitorHrcAdvancedControlTempDuration,
                 ParamClass::MonitorBrinePressDuration, ParamClass::MonitorAmbientTempDuration,
                 ParamClass::MonitorAmbientHumidityDuration, ParamClass::MonitorOutletTempDuration,
                 ParamClass::MonitorRefrigPressDuration, ParamClass::MonitorRefrigTempDuration,
                 ParamClass::MonitorWetBulbTempDuration, ParamClass::BypassValveEmcyAlarmDelay,
                 ParamClass::HrcValveEmcyAlarmDelay, ParamClass::FreeCoolingValveEmcyAlarmDelay })
            delays << QString::number(id);
        // The query counts the listed classes that meet all conditions. A class that is absent,
        // has no default or uses another unit lowers the count below the 12 ids. The day unit is
        // not among the accepted ones, in line with the monitor test in which a delay in days
        // never expires.
        const QVariant timed = rig.tree().queryValue(
            QStringLiteral("SELECT count(*) FROM param_int64_classes WHERE param_classes_id IN (%1) "
                           "AND param_int64_classes_default IS NOT NULL AND unit_types_id IN (%2, %3, %4, %5)")
                .arg(delays.join(QLatin1Char(',')))
                .arg(UnitType::Second)
                .arg(UnitType::Minute)
                .arg(UnitType::Hour)
                .arg(UnitType::Month));
        QCOMPARE(timed.toInt(), delays.size());
    }
};

QTEST_GUILESS_MAIN(TestMeasureStates)
#include "tst_measurestates.moc"
