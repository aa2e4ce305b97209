#pragma once

#include "env/act/pump/PumpDataCollector.h"
#include "env/act/pump/TwinPump.h"
#include "timers/ParamTimer.h"
#include "util/Disconnector.h"

#include <memory>
#include <vector>

namespace Data {
class SqliteConnection;
}
namespace Data::Evt {
class CirculationTwinPumpEventMonitor;
class EventManager;
} // namespace Data::Evt
namespace Data::Pump {
class MultiPumpRecord;
}
namespace Data::Tree {
class Int64Param;
}
namespace Util {
class IntIntervalMonitor;
}

namespace Env::Act::Pump {

class PumpHead;

// The twin pump of a coil whose pump system reports each head's run by a digital signal and
// changes over between the heads by itself. It owns the two heads, expects exactly one of them
// to run (none or both for longer than the cycling maximum duration raises an event), derives
// the heads' maximum stop interval from the cycling interval and warning delay, counts the time
// in which any head runs, and stores its own and the heads' operating data on every sync request
// of any of them and when it is deleted.
class DigitalSignalTwinPump : public TwinPump
{
public:
    DigitalSignalTwinPump(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
        Data::SqliteConnection *connection);
    ~DigitalSignalTwinPump() override;

    bool warningActive() const override;
    void storeOperatingData() override;
    void resetOperatingData() override;
    void connectDevice() override { }
    void disconnectDevice() override { }
    // Head 0 or 1; another number is refused with a warning.
    void resetPumpHeadOperatingData(int pumpIndex) override;

private:
    void createPumpHeads(Data::Evt::EventManager *eventManager);
    void wireActiveCountMonitor();
    void updateCyclingMaxInterval();
    void applyRecord();
    void onPumpHeadOperationActiveChanged();
    void onPumpHeadMonitorWarningActiveChanged();
    void onPumpDataCollectorOperatingTimeChanged();
    void onPumpDataCollectorSyncRequested();
    void onActiveCountAlarmHighChanged(bool active);
    void onActiveCountAlarmLowChanged(bool active);

    std::shared_ptr<Data::Tree::Int64Param> m_cyclingInterval;
    std::shared_ptr<Data::Tree::Int64Param> m_cyclingMaxWarnDelay;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_cyclingMaxInterval;
    Data::SqliteConnection *m_connection;
    std::unique_ptr<Data::Pump::MultiPumpRecord> m_record;
    std::unique_ptr<Data::Evt::CirculationTwinPumpEventMonitor> m_activeCountHighEvent;
    std::unique_ptr<Data::Evt::CirculationTwinPumpEventMonitor> m_activeCountLowEvent;
    std::vector<std::unique_ptr<PumpHead>> m_pumpHeads;
    Util::ParamTimer m_cyclingDurationTimer;
    std::unique_ptr<Util::IntIntervalMonitor> m_activeCountMonitor;
    PumpDataCollector m_dataCollector;
    Util::Disconnector m_cyclingIntervalConnection;
    Util::Disconnector m_cyclingMaxWarnDelayConnection;
};

} // namespace Env::Act::Pump
