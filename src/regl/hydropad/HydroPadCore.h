#pragma once

#include "HydroPadSc.h"
#include "data/tree/node/TreeProcessor.h"
#include "regl/blocks/StateSlotTimers.h"
#include "util/Disconnector.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace Data {
class SqliteConnection;
}
namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class EnumParam;
class Float64Param;
class Float64ProcessData;
class Int64Param;
class Node;
} // namespace Data::Tree
namespace HeatX {
class PadWaterMeter;
}
namespace Util {
class ParamTimer;
}

namespace Regl::Hydropad {

class PadDiagnosis;
class PadDrainValveCore;
class PadExtDrainCore;
class PadExtSurgeCore;
class PadFanCvCore;
class PadFullLoadReleaseCore;
class PadManualModeCore;
class PadReleaseCore;
class PadWaterFlowBalancer;
class PadWaterFlowSpBaseCore;
class PadWaterFlowSpCore;
class PadWaterFlowSpModeCore;

// The wetted-pad control on Server/HydroPad, alive while its feature is active. It waits for
// commissioning, wets the pads when released, the fans run high enough, the air is warm and the
// water flow sufficient, makes surges, drains on interval, frost or request, and hands the valves
// to the operator in manual mode. Every 500 ms it commands the water-flow setpoint chain, the
// wetting valves and the drain valve for the chart's current state, then submits the events whose
// conditions hold; the chart takes them in that order, so the order is their priority.
class HydroPadCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds updateInterval { 500 };

    // The event manager and the permanent-log connection of the data store, for the diagnosis.
    HydroPadCore(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
        Data::SqliteConnection *eternalLogConnection);
    // Members go first, then the four state outputs are emptied: no pad wets or drains without
    // its control. PadManualModeOn and the bus requests keep their stored values.
    ~HydroPadCore() override;

    // The pad diagnosis' service-interval counters, written when a software update starts installing.
    virtual void writeBackPadServiceIntervals();

    PadDiagnosis *padDiagnosis() const { return m_padDiagnosis.get(); }
    const HydroPadSc &chart() const { return m_chart; }

    bool isWettingCondition() const;
    bool isAutoStopCondition() const;
    bool isFrost() const;

public slots:
    void onPadWaterFlowSpAlarmActiveChanged();
    void onPadManualModeActiveChanged();
    void onPadSurgeOnChanged();
    void onPadExtDrainActiveChanged();
    void onPadExtSurgeActiveChanged();
    void onStartupReallyDoneChanged();
    void onPadDrainIntervalTimerExpiredChanged(bool expired);
    void onPadSurgeIntervalTimerExpiredChanged(bool expired);
    void onPadSurgeDurationTimerExpiredChanged(bool expired);
    void onUpdateTimerTimeout();
    void onStartupChanged(bool active);
    void onModeManualOutputsChanged(bool active);
    void onModeAutoChanged(bool active);
    void onDrainingExtChanged(bool active);
    void onDrainableChanged(bool active);
    void onIdleChanged(bool active);
    void onIdleDryChanged(bool active);
    void onIdleWetChanged(bool active);
    void onWettingChanged(bool active);
    void onWettingAutoChanged(bool active);
    void onWettingAutoPartialChanged(bool active);
    void onWettingAutoFullChanged(bool active);
    void onWettingSurgeChanged(bool active);

private:
    void bindDataPoints();
    void buildMembers(Data::Evt::EventManager *eventManager, Data::SqliteConnection *eternalLogConnection);
    void connectInputs();
    void connectStates();
    void updateEvents();
    void submit(const char *event);
    void submit(const char *event, const char *key, bool value);
    bool isActive(const char *state) const;
    bool isControlledSurge() const;
    int wettingValveMode() const;
    std::optional<bool> drainValveClose() const;
    void rebuildWaterFlowSpModeCore();
    void writeWettingActive();
    void writeDrainActive();
    void writeSurgeActive();
    void writeFullLoadActive();
    void emptyStateOutputs();

    bool isAmbientWarm() const;
    bool isAmbientCold() const;
    bool isFrostFree() const;
    bool isFanOn() const;
    bool isFanOff() const;
    bool isFullLoadFanOn() const;
    bool isFullLoadFanOff() const;
    bool isWaterFlowSufficient() const;
    bool isWaterFlowLow() const;
    bool isSurgeStart() const;
    bool isSurgeStop() const;
    bool isSurgeCancel() const;
    bool isFullLoadStart() const;
    bool isFullLoadStop() const;
    bool isExtSurgeStart() const;
    bool isDrainStart() const;
    bool isManualStart() const;
    bool isManualStop() const;

    std::shared_ptr<Data::Tree::Float64ProcessData> m_ambientTemp;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_ambientHumidity;
    std::shared_ptr<Data::Tree::BoolProcessData> m_releaseActive;
    std::shared_ptr<Data::Tree::Float64Param> m_wettingCondiFanCvMin;
    std::shared_ptr<Data::Tree::Float64Param> m_wettingCondiFanCvMinOff;
    std::shared_ptr<Data::Tree::Float64Param> m_wettingCondiAmbientTempMin;
    std::shared_ptr<Data::Tree::Int64Param> m_drainInterval;
    std::shared_ptr<Data::Tree::Float64Param> m_frostTemp;
    std::shared_ptr<Data::Tree::BoolParam> m_wettingValveOpenDuringDrain;
    std::shared_ptr<Data::Tree::Float64Param> m_waterFlowSpMin;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_waterFlowSpBase;
    std::shared_ptr<Data::Tree::BoolProcessData> m_fullLoadReleaseActive;
    std::shared_ptr<Data::Tree::Float64Param> m_fullLoadCondiFanCvMin;
    std::shared_ptr<Data::Tree::BoolProcessData> m_fullLoadBypassActive;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_wettingValveCvPid;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_padFanCv;
    std::shared_ptr<Data::Tree::BoolProcessData> m_waterFlowSpAlarmActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_manualModeActive;
    std::shared_ptr<Data::Tree::BoolParam> m_manualDrain;
    std::shared_ptr<Data::Tree::BoolParam> m_surgeOn;
    std::shared_ptr<Data::Tree::BoolProcessData> m_extSurgeActive;
    std::shared_ptr<Data::Tree::EnumParam> m_surgeWaterFlowMode;
    std::shared_ptr<Data::Tree::BoolParam> m_surgeEnforceDurationOn;
    std::shared_ptr<Data::Tree::BoolProcessData> m_extDrainActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_startupReallyDone;
    std::shared_ptr<Data::Tree::BoolParam> m_manualModeOn;
    std::shared_ptr<Data::Tree::BoolProcessData> m_fullLoadActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_wettingActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_drainActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_surgeActive;

    std::unique_ptr<PadManualModeCore> m_manualModeCore;
    std::unique_ptr<PadReleaseCore> m_releaseCore;
    std::unique_ptr<PadFullLoadReleaseCore> m_fullLoadReleaseCore;
    std::unique_ptr<PadExtDrainCore> m_extDrainCore;
    std::unique_ptr<PadExtSurgeCore> m_extSurgeCore;
    std::unique_ptr<PadFanCvCore> m_fanCvCore;
    std::unique_ptr<Util::ParamTimer> m_drainIntervalTimer;
    std::unique_ptr<Util::ParamTimer> m_surgeIntervalTimer;
    std::unique_ptr<Util::ParamTimer> m_surgeDurationTimer;
    std::unique_ptr<PadWaterFlowSpBaseCore> m_waterFlowSpBaseCore;
    std::unique_ptr<PadWaterFlowSpCore> m_waterFlowSpCore;
    std::unique_ptr<PadWaterFlowBalancer> m_waterFlowBalancer;
    std::unique_ptr<PadDrainValveCore> m_drainValveCore;
    std::unique_ptr<PadDiagnosis> m_padDiagnosis;
    std::unique_ptr<HeatX::PadWaterMeter> m_padWaterMeter;
    std::unique_ptr<PadWaterFlowSpModeCore> m_waterFlowSpModeCore;
    HydroPadSc m_chart;
    QTimer m_updateTimer;
    // Cut last to first.
    std::vector<std::unique_ptr<Util::Disconnector>> m_connections;
    StateSlotTimers m_stateSlotTimers;
};

} // namespace Regl::Hydropad
