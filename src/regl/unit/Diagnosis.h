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

// The unit's alarm, warning and LED summary on Server/Diagnosis, alive for the whole run whatever
// feature is on: folds the motor side's and the pad side's messages, the external device monitor
// and the device-side group flags into the total alarm and warning and the three panel LED flags,
// and offers the two totals as fail-safe digital signals below the motor diagnosis node.
// Recomputed on change only; a flag without a value is left out of every OR.
class Diagnosis : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The creator resolves the motor-side and pad-side diagnosis nodes.
    Diagnosis(std::shared_ptr<Data::Tree::Node> node, const std::shared_ptr<Data::Tree::Node> &motorNode,
        const std::shared_ptr<Data::Tree::Node> &padNode);
    ~Diagnosis() override;

private:
    using Flag = std::shared_ptr<Data::Tree::BoolProcessData>;
    using Link = Data::Tree::DataPointLink<const Data::Tree::BoolProcessData, Data::Tree::BoolProcessData>;

    enum Input {
        MotorReglAlarm,
        MotorReglWarning,
        MotorLedAlarm,
        MotorLedWarning,
        MotorLedOperation,
        HydroReglAlarm,
        HydroReglWarning,
        HydroLedAlarm,
        HydroLedWarning,
        HydroLedOperation,
        OneSensorAlarm,
        OneTxio8Warning,
        OneModbusWatchdogWarning,
        ExtDeviceMonitorAlarm,
        ExtDeviceMonitorWarning,
        InputCount
    };
    using Inputs = std::array<Flag, InputCount>;

    static Inputs bindInputs(const std::shared_ptr<Data::Tree::Node> &node,
        const std::shared_ptr<Data::Tree::Node> &motorNode, const std::shared_ptr<Data::Tree::Node> &padNode);
    void connectInputs();
    // Both totals and their LEDs, for the flags that count towards both.
    void updateAllReglAlarmActive();
    void updateAllReglWarningActive();
    void updateLedAlarmActive();
    void updateLedWarningActive();
    void updateLedOperationActive();
    void updateAlarms();
    void updateWarnings();

    Inputs m_inputs;
    Flag m_allReglAlarmActive;
    Flag m_allReglWarningActive;
    Flag m_ledAlarmActive;
    Flag m_ledWarningActive;
    Flag m_ledOperationActive;
    // Destroyed second first, each leaving its signal copy empty.
    Link m_alarmSignalLink;
    Link m_warningSignalLink;
};

} // namespace Regl
