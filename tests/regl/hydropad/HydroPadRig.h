/*
 * Puts one pad control on a test tree and drives it by hand: inputs are written as data points,
 * the timer slot is called directly, and chart states and outputs are read back. A written value
 * reaches the control through step(), and the control's events reach the chart through the event
 * loop, so settle() has to run before a state is checked. The usual order is weather, build(),
 * commission(), step(), as in startWetting(). The path helpers reach the same tree the control
 * works on.
 */
#pragma once

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "regl/hydropad/HydroPadCore.h"
#include "support/DataTreeFixture.h"
#include "support/EternalLogCopy.h"
#include "support/ManualClock.h"
#include "support/UnitTree.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>
#include <optional>

// The pad control on the unit's tree with the real event manager and permanent log, the process
// clock in the test's hand and the pad's data points by name. The control is built by build();
// its 500 ms step is called by the test. A built pad waits in "startup" until commission().
struct HydroPadRig
{
    using ParamClass = Data::Tree::ParamClass;
    using BoolParam = Data::Tree::BoolParam;
    using BoolProcessData = Data::Tree::BoolProcessData;
    using Float64Param = Data::Tree::Float64Param;
    using Float64ProcessData = Data::Tree::Float64ProcessData;

    // Members are destroyed in reverse order: the control goes first, while the log connection,
    // event manager and tree it was given still exist. Keep core last.
    TestSupport::ManualClock clock;
    TestSupport::UnitTree tree;
    TestSupport::EternalLogCopy log;
    std::unique_ptr<Regl::Hydropad::HydroPadCore> core;

    explicit HydroPadRig(const TestSupport::UnitTree::Prepare &prepare = {})
        : tree(prepare)
    {
        tree.queryValue(QStringLiteral("PRAGMA synchronous = OFF"));
    }

    void build()
    {
        // The new control is constructed before the assignment deletes an old one. Call
        // core.reset() before rebuilding, or two controls share the node for a moment.
        core = std::make_unique<Regl::Hydropad::HydroPadCore>(tree.node(Data::Tree::Paths::hydroPad()),
            tree.eventManager(), log.connection());
        // The chart starts from the event loop.
        settle();
    }
    static void settle()
    {
        // A fixed number of passes gives events that follow from earlier ones their turn; nothing
        // checks that the queue is empty afterwards.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // One step and the chart's answer to it.
    void step()
    {
        // The clock is not moved here. A test that needs an interval to pass moves it before the
        // step.
        core->onUpdateTimerTimeout();
        settle();
    }
    bool isActive(const char *state) const { return core->chart().isActive(QString::fromLatin1(state)); }
    void commission()
    {
        startupReallyDone()->setContent(true);
        settle();
    }
    // Warm, humid air and fans at 85 % of motor management's one fan group: everything wets.
    void setWettingWeather()
    {
        // In the point's own unit: on a tree prepared for °F, 20.0 would be about -6.7 °C and
        // count as frost.
        ambientTemp()->setContent(20.0);
        setHumidity();
        tree.point<BoolProcessData>(Data::Tree::Paths::motorManagement(), ParamClass::MotorManagementActive)
            ->setContent(true);
        tree.point<Data::Tree::Int64ProcessData>(Data::Tree::Paths::heatExchangerFans(), ParamClass::FanGroupCount)
            ->setContent(1LL);
        setFanGroupCv(0, 85.0);
    }
    // Without it the setpoint alarm holds.
    void setHumidity() const
    {
        tree.point<Float64ProcessData>(Data::Tree::Paths::heatExchangerAmbientHumidity(), ParamClass::HumidityValue)
            ->setContent(50.0);
    }
    // Groups count from 0. An empty value clears the point, which is not the same as 0 %.
    void setFanGroupCv(int group, std::optional<double> value) const
    {
        tree.point<Float64ProcessData>(Data::Tree::Paths::motorManagementRegulationForFanGroupFanCv(group),
                ParamClass::FanCv)
            ->setContent(value);
    }
    // Commissioned in "idleDry", then wetting at partial load.
    void startWetting()
    {
        // The inputs come before build(), and commissioning alone still gives "idleDry": only the
        // step evaluates the weather and starts the wetting. A failed QVERIFY returns from this
        // helper only, so the calling test runs on.
        setWettingWeather();
        build();
        commission();
        QVERIFY(isActive("idleDry"));
        step();
        QVERIFY(isActive("wettingAutoPartial"));
    }

    template<typename T>
    std::shared_ptr<T> at(const Data::Tree::PurePath &path, ParamClass::Id id) const
    {
        return tree.point<T>(path, id);
    }
    template<typename T>
    std::shared_ptr<T> regulation(ParamClass::Id id) const
    {
        return at<T>(Data::Tree::Paths::hydroPadRegulation(), id);
    }
    template<typename T>
    std::shared_ptr<T> surge(ParamClass::Id id) const
    {
        return at<T>(Data::Tree::Paths::hydroPadFeaturesPadSurge(), id);
    }
    template<typename T>
    std::shared_ptr<T> manualMode(ParamClass::Id id) const
    {
        return at<T>(Data::Tree::Paths::hydroPadFeaturesManualMode(), id);
    }
    template<typename T>
    std::shared_ptr<T> fullLoad(ParamClass::Id id) const
    {
        return at<T>(Data::Tree::Paths::hydroPadRegulationPadWaterFlowSpPadFullLoad(), id);
    }
    template<typename T>
    std::shared_ptr<T> waterFlowSp(ParamClass::Id id) const
    {
        return at<T>(Data::Tree::Paths::hydroPadRegulationPadWaterFlowSp(), id);
    }
    std::shared_ptr<Float64ProcessData> ambientTemp() const
    {
        return at<Float64ProcessData>(Data::Tree::Paths::heatExchangerAmbientTemp(), ParamClass::TempValue);
    }
    std::shared_ptr<BoolProcessData> startupReallyDone() const
    {
        return at<BoolProcessData>(Data::Tree::Paths::system(), ParamClass::StartupReallyDone);
    }
    std::shared_ptr<BoolParam> busExtDrain() const
    {
        return at<BoolParam>(Data::Tree::Paths::hydroPadFeaturesPadExtDrain(), ParamClass::PadBusExtDrain);
    }
    std::optional<bool> output(const std::shared_ptr<BoolProcessData> &dataPoint) const { return dataPoint->content(); }
    // The signal means "close": true is a closed valve, as while wetting, false an open one, as in
    // "idleDry", and empty is no command, as after the control has gone.
    std::optional<bool> drainValveSignal() const
    {
        return at<BoolProcessData>(Data::Tree::Paths::hydroPadRegulationPadDrainValveClose(),
            ParamClass::DigitalSignalValue)
            ->content();
    }
    std::optional<double> wettingValveCv() const
    {
        return at<Float64ProcessData>(Data::Tree::Paths::hydroPadRegulationPadWettingValve(),
            ParamClass::PadWettingValveCv)
            ->content();
    }
};
