/*
 * Tests the emergency monitoring of the bypass, free-cooling and heat-recovery valves through the
 * data tree: a case writes temperatures, limits and switches into the tree and looks at what the
 * interval or emergency states make of them. Each case calls load() first, because the helpers
 * work on the shared m_tree, and builds its state after the starting values are in place. Interval
 * states are checked right after a write, with a spy counting stateChanged. An alarm comes by way
 * of the event loop, so the cases that raise one settle the charts first and then poll for it.
 */
#include "data/enum/HrcControlMode.h"
#include "data/enum/OperatingMode.h"
#include "data/tree/Paths.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "heatx/monitor/BypassValveEmcyIntervalState.h"
#include "heatx/monitor/EmcyMonitor.h"
#include "heatx/monitor/EmcyState.h"
#include "heatx/monitor/FreeCoolingValveEmcyIntervalState.h"
#include "heatx/monitor/FreeCoolingValveEmcyState.h"
#include "heatx/monitor/HrcValveEmcyIntervalState.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::DataPointError;
using Data::Tree::EnumParam;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using HeatX::Monitor::EmcyState;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

// One wait might not be enough, as handling an event can queue another; the later rounds take
// those in.
void settleEmcyCharts()
{
    for (int round = 0; round < 5; ++round)
        QTest::qWait(2);
}

} // namespace

// The valves' emergency interval states, the emergency states and their monitors on the unit's
// own tree, coil 0 unless a case names another.
class TestEmcyMonitor : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    void load(bool fahrenheit = false)
    {
        m_tree = std::make_unique<UnitTree>([=](const TestSupport::DataTreeFixture &fixture) {
            // Without Fahrenheit the schema keeps the units it comes with.
            if (!fahrenheit)
                return;
            for (int id :
                { ParamClass::TempValue, ParamClass::BypassValveEmcyTempMax, ParamClass::BypassValveEmcyTempMin })
                QVERIFY(fixture.setFloat64Unit(id, UnitType::DegF));
            // The hysteresis is a difference and not a temperature, so it takes the delta unit,
            // which has no offset of 32: 2 degrees Celsius are 3.6 here, not 35.6.
            QVERIFY(fixture.setFloat64Unit(ParamClass::BypassValveEmcyTempHyst, UnitType::DeltaDegF));
        });
        QVERIFY(m_tree->isValid());
    }
    std::shared_ptr<Data::Tree::Node> node(const Data::Tree::PurePath &path) const { return m_tree->node(path); }
    // False when the tree rejects the write, so that callers can verify it.
    bool setFloat(const Data::Tree::PurePath &path, ParamClass::Id id, std::optional<double> value) const
    {
        return m_tree->point<Float64Param>(path, id)->setContent(value) == DataPointError::None;
    }
    std::shared_ptr<Float64ProcessData> temp(const Data::Tree::PurePath &path) const
    {
        return m_tree->point<Float64ProcessData>(path, ParamClass::TempValue);
    }
    // The bypass valve's limits of coil 0.
    void setBypassLimits(double max, double min, double hyst) const
    {
        const auto &at = Paths::flowControlFeaturesEmcyOperationForBypassValve(0);
        QVERIFY(setFloat(at, ParamClass::BypassValveEmcyTempMax, max));
        QVERIFY(setFloat(at, ParamClass::BypassValveEmcyTempMin, min));
        QVERIFY(setFloat(at, ParamClass::BypassValveEmcyTempHyst, hyst));
    }
    // The free-cooling valve's conditions of coil 0.
    void setFreeCooling(std::optional<bool> on, std::optional<bool> release, std::optional<bool> manual,
        std::optional<int> mode) const
    {
        // The four conditions are written one after another, so a state that already exists passes
        // through combinations in between. Only what the flags say after the last write counts.
        m_tree->point<BoolParam>(Paths::flowControlRegulationFreeCoolingForCoil(0), ParamClass::FreeCoolingOn)
            ->setContent(on);
        m_tree
            ->point<BoolProcessData>(Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingRelease(0),
                ParamClass::FreeCoolingReleaseActive)
            ->setContent(release);
        m_tree->point<BoolProcessData>(Paths::motorManagementFeaturesManualMode(), ParamClass::ManualModeActive)
            ->setContent(manual);
        m_tree->point<EnumParam>(Paths::motorManagementRegulation(), ParamClass::OperatingMode)->setContent(mode);
    }
    // Keeps empty apart from false: nullopt means that the point has no content.
    std::optional<bool> freeCoolingFlag(ParamClass::Id id) const
    {
        return m_tree->point<BoolProcessData>(Paths::flowControlFeaturesEmcyOperationForFreeCoolingValve(0), id)
            ->content();
    }

private slots:
    // Runs after each case and each data row. The states are locals of the test functions and are
    // gone by then, so none of them outlives its tree.
    void cleanup() { m_tree.reset(); }

    // The bypass interval in °C and the same in °F: above strictly beyond the maximum, back at
    // the maximum less the hysteresis.
    void bypassInterval_data()
    {
        QTest::addColumn<bool>("fahrenheit");
        QTest::newRow("°C") << false;
        QTest::newRow("°F") << true;
    }
    void bypassInterval()
    {
        QFETCH(bool, fahrenheit);
        load(fahrenheit);
        // Turns the Celsius figures of the test into the unit of the tree: 30 becomes 86 and 5
        // becomes 41. The hysteresis does not go through it, because the offset must not be added
        // to a difference.
        const auto inTree = [&](double celsius) { return fahrenheit ? celsius * 1.8 + 32 : celsius; };
        setBypassLimits(inTree(30), inTree(5), fahrenheit ? 3.6 : 2);
        const auto outlet = temp(Paths::heatExchangerCoilsCoilOutletTemp(0));
        HeatX::Monitor::BypassValveEmcyIntervalState state(
            node(Paths::flowControlFeaturesEmcyOperationForBypassValve(0)));
        // Attached after the state was built, so it counts only what the writes below cause.
        QSignalSpy changed(&state, &HeatX::Monitor::MonitorState::stateChanged);

        // Exactly the maximum still belongs to the interval; 30.1 is the first value here that
        // counts as above.
        outlet->setContent(inTree(30));
        QVERIFY(!state.isAboveInterval());
        outlet->setContent(inTree(30.1));
        QVERIFY(state.isAboveInterval());
        // 28 °C is 82.4 °F, which comes back a hair above 28 °C.
        outlet->setContent(inTree(28) - (fahrenheit ? 1e-9 : 0));
        // The maximum 30 less the hysteresis 2 gives 28, and the bound itself counts as back. 28.1
        // is below the maximum but not yet back.
        QVERIFY(state.isAtOrBelowMaxMinusHyst());
        outlet->setContent(inTree(28.1));
        QVERIFY(!state.isAtOrBelowMaxMinusHyst());
        outlet->setContent(inTree(4.9));
        QVERIFY(state.isBelowInterval());
        // One announcement for each of the five writes: 30 at the maximum, 30.1 above it, 28 at
        // the return point, 28.1 between the two, and 4.9 below the minimum of 5.
        QCOMPARE(changed.count(), 5);
        QCOMPARE(state.lowEventId(), Data::Evt::EventClass::BypassValveEmcyTempLow);
    }

    // Free cooling judges its valve only with an ambient temperature; only its presence counts.
    void freeCoolingNeedsAmbient()
    {
        load();
        temp(Paths::heatExchangerCoilsCoilOutletTemp(0))->setContent(20.0);
        const auto ambient = temp(Paths::heatExchangerAmbientTemp());
        // Emptied before the state is built, which therefore has to start as invalid although the
        // outlet already has a usable 20.0.
        ambient->setContent(std::nullopt);
        HeatX::Monitor::FreeCoolingValveEmcyIntervalState state(
            node(Paths::flowControlFeaturesEmcyOperationForFreeCoolingValve(0)));
        QVERIFY(state.isValueInvalid());
        QVERIFY(!state.isValueValid());

        QSignalSpy changed(&state, &HeatX::Monitor::MonitorState::stateChanged);
        ambient->setContent(10.0);
        QCOMPARE(changed.count(), 1);
        QVERIFY(state.isValueValid());
        // From 10 to 11 the temperature stays present, so the count remains at 1. Emptying it
        // afterwards changes the presence and brings the count to 2.
        ambient->setContent(11.0);
        QCOMPARE(changed.count(), 1);
        ambient->setContent(std::nullopt);
        QCOMPARE(changed.count(), 2);
        QVERIFY(state.isValueInvalid());
    }

    // Heat recovery in continuous control also needs the advanced control temperature.
    void hrcValidity_data()
    {
        // The mode and the advanced temperature are the input. "valid" is what the state says of
        // its value as a whole, "condition" the result of the check on the advanced temperature
        // alone.
        QTest::addColumn<std::optional<int>>("mode");
        QTest::addColumn<std::optional<double>>("advanced");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("condition");
        const std::optional<int> step = int(Data::Enum::HrcControlMode::HrcStepControl);
        const std::optional<int> continuous = int(Data::Enum::HrcControlMode::HrcContinuousControl);
        QTest::newRow("step, no advanced") << step << std::optional<double>() << true << true;
        QTest::newRow("continuous, no advanced") << continuous << std::optional<double>() << false << false;
        QTest::newRow("continuous, advanced") << continuous << std::optional(15.0) << true << true;
    }
    void hrcValidity()
    {
        const std::optional<int> step = int(Data::Enum::HrcControlMode::HrcStepControl);
        QFETCH(std::optional<int>, mode);
        QFETCH(std::optional<double>, advanced);
        QFETCH(bool, valid);
        QFETCH(bool, condition);
        load();
        // The inlet temperature is present in all rows, so that only the mode and the advanced
        // temperature can make the value invalid.
        temp(Paths::heatExchangerCoilsCoilInletTemp(0))->setContent(20.0);
        const auto advancedTemp = temp(Paths::heatExchangerCoilsCoilHrcAdvancedControlTemp(0));
        const auto controlMode
            = m_tree->point<EnumParam>(Paths::flowControlRegulationHrcOperation(), ParamClass::HrcControlMode);
        // Emptied before the spy is attached, so that this write is not among the counted changes.
        advancedTemp->setContent(std::nullopt);
        HeatX::Monitor::HrcValveEmcyIntervalState state(node(Paths::flowControlFeaturesEmcyOperationForHrcValve(0)));
        QSignalSpy changed(&state, &HeatX::Monitor::MonitorState::stateChanged);
        // The first row writes the mode that is already set and no temperature, so it expects 0
        // announcements. The second changes only the mode and expects 1, the third changes both
        // and expects 2.
        QCOMPARE(controlMode->setContent(mode), DataPointError::None);
        advancedTemp->setContent(advanced);
        QCOMPARE(state.isValueValid(), valid);
        // Both questions are asked because they are separate methods, and they must give opposite
        // answers.
        QCOMPARE(state.isValueInvalid(), !valid);
        QCOMPARE(state.calcCondiTempValueAdvancedHrcControlValid(), condition);
        // The default mode is step control: a change of mode or of the advanced temperature's
        // presence is announced.
        QCOMPARE(changed.count(), int(mode != step) + int(advanced.has_value()));
    }

    // Only the three valve node classes make a state.
    void createByNodeClass()
    {
        load();
        // This node belongs to free cooling too, but it is the regulation's node and not the
        // valve's emergency node, so create() must return null. A null node gives the same result.
        QVERIFY(!EmcyState::create(node(Paths::flowControlRegulationFreeCoolingForCoil(0)), m_tree->eventManager()));
        QVERIFY(!EmcyState::create(nullptr, m_tree->eventManager()));
        // Coil 1 and not 0, so that an index left at zero would be noticed in the comparisons
        // below.
        for (const auto *path : { &Paths::flowControlFeaturesEmcyOperationForBypassValve(1),
                 &Paths::flowControlFeaturesEmcyOperationForHrcValve(1),
                 &Paths::flowControlFeaturesEmcyOperationForFreeCoolingValve(1) }) {
            const auto state = EmcyState::create(node(*path), m_tree->eventManager());
            QVERIFY(state);
            QVERIFY(state->monitor());
            QCOMPARE(state->valveIndex(), 1);
            QCOMPARE(state->monitor()->coilIndex(), std::optional(1));
            QVERIFY(!state->alarmActive());
        }
    }

    // The free-cooling valve watches only while free cooling is on, released, not in manual mode
    // and the unit runs automatically.
    void freeCoolingDisable()
    {
        load();
        // The starting point at which the valve is watched. An empty manual mode counts as not
        // manual, and the external bus mode counts as automatic.
        setFreeCooling(true, true, std::nullopt, int(Data::Enum::OperatingMode::AutoExternalBus));
        const auto state = EmcyState::create(node(Paths::flowControlFeaturesEmcyOperationForFreeCoolingValve(0)),
            m_tree->eventManager());
        QCOMPARE(freeCoolingFlag(ParamClass::MonitorCondiDisableActive), std::optional(false));
        // While the state exists the alarm point holds false and is not empty.
        QCOMPARE(freeCoolingFlag(ParamClass::FreeCoolingValveEmcyAlarmActive), std::optional(false));

        // From here each call but the last breaks one condition and keeps the others: first the
        // operating mode, then the release, where empty counts as not released, then manual mode.
        // The last call restores them all and shows that the disabling does not stick.
        setFreeCooling(true, true, std::nullopt, int(Data::Enum::OperatingMode::SlaveExternalAnalog));
        QCOMPARE(freeCoolingFlag(ParamClass::MonitorCondiDisableActive), std::optional(true));
        setFreeCooling(true, std::nullopt, std::nullopt, int(Data::Enum::OperatingMode::AutoInternal));
        QCOMPARE(freeCoolingFlag(ParamClass::MonitorCondiDisableActive), std::optional(true));
        setFreeCooling(true, true, true, int(Data::Enum::OperatingMode::AutoInternal));
        QCOMPARE(freeCoolingFlag(ParamClass::MonitorCondiDisableActive), std::optional(true));
        setFreeCooling(true, true, false, int(Data::Enum::OperatingMode::AutoInternal));
        QCOMPARE(freeCoolingFlag(ParamClass::MonitorCondiDisableActive), std::optional(false));
    }

    // The free-cooling alarm follows the monitor's alarm value for value; once the state is gone
    // it is empty.
    void freeCoolingAlarmFollowsMonitor()
    {
        load();
        // The conditions must allow watching, or the monitor would be disabled and no alarm could
        // come.
        setFreeCooling(true, true, false, int(Data::Enum::OperatingMode::AutoInternal));
        const auto &at = Paths::flowControlFeaturesEmcyOperationForFreeCoolingValve(0);
        QVERIFY(setFloat(at, ParamClass::FreeCoolingValveEmcyTempMax, 30));
        QVERIFY(setFloat(at, ParamClass::FreeCoolingValveEmcyTempMin, 5));
        QVERIFY(setFloat(at, ParamClass::FreeCoolingValveEmcyTempHyst, 1));
        // No delay, so the alarm need not wait once the temperature is out of range.
        QVERIFY(m_tree->point<Data::Tree::Int64Param>(at, ParamClass::FreeCoolingValveEmcyAlarmDelay)->setContent(0)
            == DataPointError::None);
        // The ambient temperature has to be present for the valve's value to be valid; its size
        // plays no part.
        temp(Paths::heatExchangerAmbientTemp())->setContent(10.0);
        temp(Paths::heatExchangerCoilsCoilOutletTemp(0))->setContent(20.0);
        auto state = EmcyState::create(node(at), m_tree->eventManager());
        // Lets the charts take in the 20.0, which lies between 5 and 30, before the temperature
        // leaves the interval.
        settleEmcyCharts();
        // 2.0 is below the minimum of 5.
        temp(Paths::heatExchangerCoilsCoilOutletTemp(0))->setContent(2.0);
        QTRY_VERIFY_WITH_TIMEOUT(state->alarmActive(), 2000);
        // Read without a further wait: the point must already carry the alarm at the moment the
        // state reports it.
        QCOMPARE(freeCoolingFlag(ParamClass::FreeCoolingValveEmcyAlarmActive), std::optional(true));
        // Destroyed while the tree lives on, so that the point can still be read. Empty then tells
        // "nobody is watching" from false, which means "no alarm".
        state.reset();
        QCOMPARE(freeCoolingFlag(ParamClass::FreeCoolingValveEmcyAlarmActive), std::nullopt);
    }

    // Switching the valve function off disables the monitor and ends an alarm.
    void functionOff()
    {
        load();
        setBypassLimits(30, 5, 2);
        const auto &at = Paths::flowControlFeaturesEmcyOperationForBypassValve(0);
        QVERIFY(m_tree->point<Data::Tree::Int64Param>(at, ParamClass::BypassValveEmcyAlarmDelay)->setContent(0)
            == DataPointError::None);
        const auto bypassOn
            = m_tree->point<BoolParam>(Paths::flowControlRegulationForBypassValve(0), ParamClass::BypassValveOn);
        // Switched on before the state is built, so that the monitor starts enabled and the drop
        // to 2.0 can raise the alarm.
        bypassOn->setContent(true);
        temp(Paths::heatExchangerCoilsCoilOutletTemp(0))->setContent(20.0);
        const auto state = EmcyState::create(node(at), m_tree->eventManager());
        settleEmcyCharts();
        temp(Paths::heatExchangerCoilsCoilOutletTemp(0))->setContent(2.0);
        QTRY_VERIFY_WITH_TIMEOUT(state->alarmActive(), 2000);
        // The outlet temperature stays at 2.0, still below the minimum of 5, so only the switching
        // off can end the alarm.
        bypassOn->setContent(false);
        QTRY_VERIFY_WITH_TIMEOUT(!state->alarmActive(), 2000);
        // A disabled monitor reports false here and does not leave the point empty.
        QCOMPARE(m_tree->point<BoolProcessData>(at, ParamClass::SignalMonitorStateActive)->content(),
            std::optional(false));
    }
};

QTEST_GUILESS_MAIN(TestEmcyMonitor)
#include "tst_emcymonitor.moc"
