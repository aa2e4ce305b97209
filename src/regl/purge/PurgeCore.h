#pragma once

#include "PurgeSc.h"
#include "data/tree/node/TreeProcessor.h"
#include "regl/blocks/StateSlotTimers.h"
#include "timers/ParamTimer.h"
#include "util/Disconnector.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

namespace Data {
class SqliteConnection;
}
namespace Data::Evt {
class EventManager;
}
namespace Data::Purge {
class PurgeDataManager;
}
namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class Float64Param;
class Float64ProcessData;
class Int64ProcessData;
class Node;
} // namespace Data::Tree
namespace HeatX {
class BasinWaterMeter;
}

namespace Regl::Purge {

class PurgeDiagnosis;
class PurgeExtDrainCore;
class PurgeReleaseCore;
class PurgeValveCore;

// The conductivity-driven purge of the basin water on Server/AutomaticPurge. While the released
// purge finds the conductivity at or above PurgeStartConductivity it opens the valve for
// PurgeStartTimeInterval, closes it for PurgeDelayTimeInterval and starts over, until the
// conductivity is at or below PurgeStopConductivity. An external drain request opens the valve
// whatever the conductivity, manual mode hands the valve to PurgeManualDrain, and before
// commissioning the valve stays closed. The valve follows the chart at the 500 ms update.
class PurgeCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds updateInterval { 500 };

    PurgeCore(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
        Data::SqliteConnection *eternalLogConnection);
    ~PurgeCore() override;

    Data::Purge::PurgeDataManager &inletPurgeDataManager() const;
    Data::Purge::PurgeDataManager &outletPurgeDataManager() const;
    const PurgeSc &chart() const { return m_chart; }
    const Util::ParamTimer &purgeStartTimer() const { return *m_purgeStartTimer; }
    const Util::ParamTimer &purgeDelayTimer() const { return *m_purgeDelayTimer; }
    PurgeDiagnosis &diagnosis() const { return *m_diagnosis; }

    // The valve command of the active states: empty outside the states that decide it.
    std::optional<bool> valveDemand() const;
    // A purge needs both thresholds in µS/cm with stop below start; otherwise the valve would
    // open and close in alternate passes.
    bool thresholdsUsable() const;
    bool isStartConditionMet() const;
    bool isStopConditionMet() const;

public slots:
    void onPurgeDelayIntervalTimerExpiredChanged(bool expired);
    void onPurgeStartIntervalTimerExpiredChanged(bool expired);
    void onPurgeDelayIntervalRemainingTick();
    void onPurgeStartIntervalRemainingTick();
    void onUpdateTimerTimeout();
    void onManualModeActiveChanged();
    void onPurgeExtDrainActiveChanged();
    void onStartupReallyDoneChanged();
    void onStartupChanged(bool active);
    void onModeManualOutputChanged(bool active);
    void onModeAutoChanged(bool active);
    void onDrainingExtChanged(bool active);
    void onPurgeableChanged(bool active);
    void onIdleChanged(bool active);
    void onPurgeChanged(bool active);
    void onActivePurgeChanged(bool active);
    void onPausedPurgeChanged(bool active);

private slots:
    void onThresholdChanged();

private:
    void connectStates();
    void updateEvents();
    void submit(const char *event);
    void warnUnusableThresholds() const;
    static void publishRemaining(const Util::ParamTimer &timer, Data::Tree::Int64ProcessData *target);

    std::shared_ptr<Data::Tree::BoolProcessData> m_releaseActive;
    std::shared_ptr<Data::Tree::Float64Param> m_startConductivity;
    std::shared_ptr<Data::Tree::Float64Param> m_stopConductivity;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_conductivity;
    std::shared_ptr<Data::Tree::BoolProcessData> m_manualModeActive;
    std::shared_ptr<Data::Tree::BoolParam> m_manualDrain;
    std::shared_ptr<Data::Tree::BoolProcessData> m_extDrainActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_startupReallyDone;
    std::shared_ptr<Data::Tree::BoolProcessData> m_purgeActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_valveOpen;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_startTimeRemaining;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_delayTimeRemaining;
    std::unique_ptr<PurgeReleaseCore> m_releaseCore;
    std::unique_ptr<PurgeExtDrainCore> m_extDrainCore;
    std::unique_ptr<Util::ParamTimer> m_purgeStartTimer;
    std::unique_ptr<Util::ParamTimer> m_purgeDelayTimer;
    std::unique_ptr<PurgeValveCore> m_valveCore;
    std::unique_ptr<PurgeDiagnosis> m_diagnosis;
    std::unique_ptr<HeatX::BasinWaterMeter> m_inletMeter;
    std::unique_ptr<HeatX::BasinWaterMeter> m_outletMeter;
    PurgeSc m_chart;
    QTimer m_updateTimer;
    // Cut last to first.
    std::vector<std::unique_ptr<Util::Disconnector>> m_connections;
    StateSlotTimers m_stateSlotTimers;
};

} // namespace Regl::Purge
