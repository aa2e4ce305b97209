#pragma once

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "regl/motor/InverseRunCore.h"
#include "regl/motor/MaintenanceRunCore.h"
#include "regl/unit/ClockMonitor.h"
#include "support/FixedTimeOfDay.h"
#include "support/ManualClock.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QTest>

#include <chrono>
#include <memory>
#include <optional>

// The unit tree, the manual process clock and a fixed time of day of the counting-run tests, with
// the inputs and outputs of the inverse run and of the maintenance runs. The time of day is 03:00,
// inside the inverse run's default window from 02:00 to 04:00.
class CountingRunFixture
{
public:
    using Remaining = std::optional<long long>;

    std::unique_ptr<TestSupport::ManualClock> clock;
    std::unique_ptr<TestSupport::FixedTimeOfDay> timeOfDay;
    std::unique_ptr<TestSupport::UnitTree> tree;

    void initClocks()
    {
        clock = std::make_unique<TestSupport::ManualClock>();
        timeOfDay = std::make_unique<TestSupport::FixedTimeOfDay>(QTime(3, 0));
    }
    void resetAll()
    {
        tree.reset();
        timeOfDay.reset();
        clock.reset();
    }
    bool loadTree(const TestSupport::UnitTree::Prepare &prepare = {})
    {
        tree = std::make_unique<TestSupport::UnitTree>(prepare);
        if (!tree->isValid())
            return false;
        // Versions are stored on every write; the tests need no durable commits.
        tree->queryValue(QStringLiteral("PRAGMA synchronous = OFF"));
        return true;
    }

    // Removes a parameter's schema default, so that it starts empty; type is the data type in the
    // schema's table names (bool, int64, time).
    static QString noDefaultScript(const char *type, Data::Tree::ParamClass::Id id)
    {
        return QStringLiteral(
            "UPDATE param_%1_classes SET param_%1_classes_default = NULL WHERE param_classes_id = %2;\n")
            .arg(QLatin1String(type))
            .arg(int(id));
    }
    bool loadWithoutDefault(const char *type, Data::Tree::ParamClass::Id id)
    {
        return loadTree(
            [&](const TestSupport::DataTreeFixture &fixture) { QVERIFY(fixture.exec(noDefaultScript(type, id))); });
    }

    static const Data::Tree::PurePath &inverseRun() { return Data::Tree::Paths::motorManagementFeaturesInverseRun(); }
    static const Data::Tree::PurePath &maintenanceRun(int group = 0)
    {
        return Data::Tree::Paths::motorManagementFeaturesMaintenanceRunForFanGroup(group);
    }
    std::unique_ptr<Regl::InverseRunCore> makeInverseRun() const
    {
        return std::make_unique<Regl::InverseRunCore>(tree->node(inverseRun()));
    }
    std::unique_ptr<Regl::MaintenanceRunCore> makeMaintenanceRun(int group = 0) const
    {
        return Regl::MaintenanceRunCore::create(tree->node(maintenanceRun(group)));
    }

    template<typename T, typename V>
    bool setParam(const Data::Tree::PurePath &path, Data::Tree::ParamClass::Id id, const V &content) const
    {
        const auto param = tree->point<T>(path, id);
        return param && param->setContent(content) == Data::Tree::DataPointError::None;
    }
    bool setInt64(const Data::Tree::PurePath &path, Data::Tree::ParamClass::Id id, std::optional<long long> value) const
    {
        return setParam<Data::Tree::Int64Param>(path, id, value);
    }
    bool setOn(const Data::Tree::PurePath &path, Data::Tree::ParamClass::Id id, std::optional<bool> on) const
    {
        return setParam<Data::Tree::BoolParam>(path, id, on);
    }
    std::shared_ptr<Data::Tree::BoolProcessData> flag(const Data::Tree::PurePath &path,
        Data::Tree::ParamClass::Id id) const
    {
        return tree->point<Data::Tree::BoolProcessData>(path, id);
    }
    Remaining remaining(const Data::Tree::PurePath &path, Data::Tree::ParamClass::Id id) const
    {
        return tree->point<Data::Tree::Int64ProcessData>(path, id)->content();
    }

    // The unit's fans (inverse run) or those of a group.
    void setFansActive(std::optional<bool> active) const
    {
        flag(Data::Tree::Paths::heatExchangerFans(), Data::Tree::ParamClass::FanActive)->setContent(active);
    }
    void setGroupActive(int group, std::optional<bool> active) const
    {
        flag(Data::Tree::Paths::heatExchangerFansFanGroupsFanGroup(group), Data::Tree::ParamClass::FanActive)
            ->setContent(active);
    }
    void setMotorAlarm(std::optional<bool> active) const
    {
        flag(Data::Tree::Paths::motorManagementFeaturesDiagnosis(), Data::Tree::ParamClass::MotorReglAlarmActive)
            ->setContent(active);
    }
    // Wires a start contact to the first digital input and sets that input.
    void setContact(const Data::Tree::PurePath &switchPath, bool on) const
    {
        const auto input = tree->node(Data::Tree::Paths::envDevicesIocDigitalInput(0));
        QVERIFY(TestSupport::UnitTree::select(tree->node(switchPath), Data::Tree::ParamClass::DigitalInputSrc, input));
        input->dataPoint<Data::Tree::BoolProcessData>(Data::Tree::ParamClass::DigitalSignalValue)->setContent(on);
    }
    // Coil 0's setpoint deviation leaves its inverse-run band of 3 K: the deviation alarm. The
    // monitor judges changes only, once it is enabled.
    void raiseDeviationAlarm() const
    {
        settle();
        const auto monitor = Data::Tree::Paths::motorManagementFeaturesInverseRunForCoil(0);
        QVERIFY((setParam<Data::Tree::Float64Param>(monitor,
            Data::Tree::ParamClass::InverseRunMonitorTempSpDeviationMax, 3.0)));
        QVERIFY(setOn(monitor, Data::Tree::ParamClass::InverseRunMonitorOn, true));
        const auto deviation = tree->point<Data::Tree::Float64ProcessData>(
            Data::Tree::Paths::motorManagementRegulationForCoil(0), Data::Tree::ParamClass::CurTempSpDeviation);
        deviation->setContent(0.0);
        flag(Data::Tree::Paths::motorManagementRegulationForCoilRelease(0), Data::Tree::ParamClass::ReleaseActive)
            ->setContent(true);
        settle();
        deviation->setContent(-5.0);
        settle();
    }

    // Lets the charts take the events submitted so far.
    static void settle()
    {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
    // The inverse run's window is checked now, as the monitor's own tick does every few seconds.
    static void checkWindow(Regl::InverseRunCore &core)
    {
        settle();
        core.clockMonitor().updateClockEvents();
        settle();
    }
    // Moves the process clock on; a running timer shows it on the next pass of the event loop.
    void advance(std::chrono::seconds step) const { clock->advance(step); }
    // Moves it on and lets the event loop run, for checks that nothing changes on the move.
    void advanceIdle(std::chrono::seconds step) const { clock->advanceIdle(step); }
};
