#pragma once

#include "data/tree/link/DataPointLink.h"
#include "data/tree/node/TreeProcessor.h"
#include "data/tree/process/BoolProcessData.h"

#include <QObject>

#include <array>
#include <memory>

namespace Data::Tree {
class Node;
}

namespace Regl {

// The motor side's summary on MotorManagement/Features/Diagnosis: folds the group flags of fans,
// drives, pumps, valves, monitors, the spray-water device and the purge into the alarm, warning
// and operating messages and the motor side's LED requests, and offers the operating message and
// the four monitoring group messages as digital signals (the group messages fail-safe). Motor
// management owns it; everything it computes is empty again once it is gone. Recomputed on change
// only; a flag without a value is left out of every OR.
class MotorDiagnosis : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit MotorDiagnosis(std::shared_ptr<Data::Tree::Node> node);
    ~MotorDiagnosis() override;

private:
    using Flag = std::shared_ptr<Data::Tree::BoolProcessData>;
    using Link = Data::Tree::DataPointLink<const Data::Tree::BoolProcessData, Data::Tree::BoolProcessData>;

    enum Input {
        OneFanVitalAlarm,
        AllFansVitalAlarm,
        OneExtFanDriveAlarm,
        OneExtFanAlarm,
        OneCirculationPumpWarning,
        OneCirculationPumpMonitorWarning,
        OneValveEmcyAlarm,
        OneMonitorReglAlarm,
        OneMonitorReglWarning,
        OneTempGroupAlarm,
        OnePressGroupAlarm,
        OneHumidityGroupAlarm,
        OneSpreadGroupAlarm,
        DawWarning,
        FanActive,
        PurgeConductivityWarn,
        InputCount
    };
    using Inputs = std::array<Flag, InputCount>;

    static Inputs bindInputs(const std::shared_ptr<Data::Tree::Node> &node);
    void connectInputs();
    void updateMotorReglAlarmActive();
    void updateMotorReglWarningActive();
    void updateLedWarningActive();
    void updateMotorReglOperationActive();
    void setGroupAlarmsFailSafe();

    Inputs m_inputs;
    Flag m_motorReglAlarmActive;
    Flag m_motorReglWarningActive;
    Flag m_motorReglOperationActive;
    Flag m_ledWarningActive;
    // Destroyed in reverse order, each leaving its target empty.
    Link m_ledAlarmLink;
    Link m_ledOperationLink;
    Link m_operationSignalLink;
    Link m_tempGroupSignalLink;
    Link m_pressGroupSignalLink;
    Link m_humidityGroupSignalLink;
    Link m_spreadGroupSignalLink;
};

} // namespace Regl
