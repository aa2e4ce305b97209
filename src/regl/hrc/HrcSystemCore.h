#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "timers/ParamTimer.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class BoolProcessData;
class Float64Param;
class Float64ProcessData;
class Int64Param;
class Int64ProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {

class FlowControl;
class HrcOperationCore;

// Supervises the heat-recovery system of one coil (the node's sub-index). While heat recovery is
// enabled and requested, an inlet temperature above the alarm maximum raises the alarm after the
// alarm delay, and the alarm ends once the temperature has stayed below the maximum less the stop
// hysteresis for the stop time. When the valve starts operating, the start-up time runs, during
// which the valve holds its minimum position. The owner steps it in its own step.
class HrcSystemCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    enum AlarmState { Normal = 0, StartDelay = 1, Active = 2, StopDelay = 3 };
    enum StartupState { Idle = 0, Running = 1, Done = 2 };

    // node: the coil's FlowControl/Features/HrcSystem/ForCoil node.
    HrcSystemCore(FlowControl *flowControl, HrcOperationCore *owner, std::shared_ptr<Data::Tree::Node> node);
    ~HrcSystemCore() override;

    // The alarm evaluation, then the start-up evaluation.
    void process() override;

    // False without a value.
    bool alarmTempMaxActive() const;
    bool startupTimeActive() const;
    AlarmState alarmState() const { return m_alarmState; }
    StartupState startupState() const { return m_startupState; }

public slots:
    void onHrcRequestActiveChanged();
    void onStartupTimeChanged();
    void onStartupTimeExpiredChanged(bool active);
    void onStartupTimeRemainingTick();
    void onAlarmStartTimeChanged();
    void onAlarmStartTimeExpiredChanged(bool active);
    void onAlarmStopTimeChanged();
    void onAlarmStopTimeExpiredChanged(bool active);
    void onAlarmStopTimeRemainingTick();

private:
    bool enabledAndRequested() const;
    void evaluateAlarm();
    void evaluateStartup();
    void setAlarmState(AlarmState state);
    void setStartupState(StartupState state);

    FlowControl *m_flowControl;
    HrcOperationCore *m_owner;
    std::shared_ptr<Data::Tree::Float64Param> m_alarmTempMax;
    std::shared_ptr<Data::Tree::Float64Param> m_alarmStopTempHyst;
    std::shared_ptr<Data::Tree::Int64Param> m_alarmStartTime;
    std::shared_ptr<Data::Tree::Int64Param> m_alarmStopTime;
    std::shared_ptr<Data::Tree::Int64Param> m_startupTime;
    std::shared_ptr<Data::Tree::BoolProcessData> m_monitorActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_alarmTempMaxActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_alarmStopTimeActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_startupTimeActive;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_alarmStopTimeRemaining;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_startupTimeRemaining;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_inletTemp;
    Util::ParamTimer m_startupTimer;
    Util::ParamTimer m_alarmStartTimer;
    Util::ParamTimer m_alarmStopTimer;
    AlarmState m_alarmState = Normal;
    StartupState m_startupState = Idle;
};

} // namespace Regl
