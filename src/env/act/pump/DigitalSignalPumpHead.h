#pragma once

#include "env/act/pump/PumpDataCollector.h"
#include "env/act/pump/PumpHead.h"
#include "timers/ParamTimer.h"
#include "util/Disconnector.h"

#include <memory>

class QScxmlEvent;

namespace Data {
class SqliteConnection;
}
namespace Data::Evt {
class CirculationPumpEventMonitor;
class EventManager;
} // namespace Data::Evt
namespace Data::Pump {
class PumpHeadRecord;
}
namespace Regl {
class SwitchCore;
}

namespace Env::Act::Pump {

class DigitalSignalPumpHeadSc;

// One head of a twin pump that changes over between its heads by itself and tells the controller
// through one digital input per head whether the head runs. Counts the head's hours and starts,
// and supervises the changeover: once started, a head must run for the twin pump's minimum run
// time (one short run is tolerated), and it must not stay stopped longer than the maximum
// interval. The supervision rests while the pump's alarm input is active. The first state of the
// run input after the build or a new choice of the input is the pump as it is: no start and no
// short run, and the supervision starts from it.
//
// A head whose operating data can be neither read nor created in the pump store counts from zero
// in memory and never writes: creating its rows later could overwrite rows it failed to read.
class DigitalSignalPumpHead : public PumpHead
{
    Q_OBJECT

public:
    // The owner is the twin pump, which stores the operating data of the pair and both heads.
    DigitalSignalPumpHead(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
        Data::SqliteConnection *connection, Pump *owner);
    ~DigitalSignalPumpHead() override;

    bool warningActive() const override;
    void storeOperatingData() override;
    void resetOperatingData() override;

private slots:
    void onAlarmCirculationPumpActiveChanged();
    void onMinRunTimerExpiredChanged(bool expired);
    void onMaxStopTimerExpiredChanged(bool expired);
    void onPumpDataCollectorOperatingTimeChanged();
    void onPumpDataCollectorStartCountChanged();
    void onPumpDataCollectorSyncRequested();

private:
    void updateCirculationPumpOperationActive();
    void takeFoundOperation(bool active, bool wasActive);
    bool alarmActive() const;
    void enableMonitor();
    void connectChart();
    void applyRecord();
    void resetEarlyStopAllowance();

    // Chart handlers: the state ones get the state's new activity; the event ones run when the
    // event is submitted, while the chart still shows the states before its transition.
    void onMonitorInactiveChanged(bool active);
    void onMinRunTimeNotReachedChanged(bool active);
    void onMinRunTimeReachedChanged(bool active);
    void onMaxStopTimeNotExceededChanged(bool active);
    void onMaxStopTimeExceededChanged(bool active);
    void onPumpStartEvent(const QScxmlEvent &event);
    void onPumpStopEvent(const QScxmlEvent &event);

    Pump *m_owner;
    std::shared_ptr<Data::Tree::BoolProcessData> m_alarmActive;
    Data::SqliteConnection *m_connection;
    std::unique_ptr<Data::Pump::PumpHeadRecord> m_record;
    std::unique_ptr<Regl::SwitchCore> m_startOperationSwitch;
    Util::ParamTimer m_minRunTimer;
    Util::ParamTimer m_maxStopTimer;
    std::unique_ptr<Data::Evt::CirculationPumpEventMonitor> m_minRunEvent;
    std::unique_ptr<Data::Evt::CirculationPumpEventMonitor> m_maxStopEvent;
    const int m_earlyStopAllowanceReset = 1;
    int m_earlyStopAllowance = 1;
    std::unique_ptr<DigitalSignalPumpHeadSc> m_chart;
    PumpDataCollector m_dataCollector;
    Util::Disconnector m_alarmConnection;
    Util::Disconnector m_startOperationConnection;
    Util::Disconnector m_startAwaitedConnection;
    Util::Disconnector m_minRunTimerConnection;
    Util::Disconnector m_maxStopTimerConnection;
};

} // namespace Env::Act::Pump
