/*
 * Binds fifteen input flags once, connects their changes to update methods and recomputes the
 * affected outputs as ORs over the bound flags. Nothing is counted or remembered between updates,
 * so each output depends only on the current inputs. The two totals also feed links that carry
 * them to digital signal points, while the LED flags are written only to this object's own node. A
 * new input needs an enumerator, a row in bindInputs(), a connection and a place in at least one
 * OR.
 */
#include "regl/unit/Diagnosis.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "regl/unit/DiagnosisFlags.h"

#include <utility>

namespace Regl {

using Data::Tree::BoolProcessData;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
using Data::Tree::dataPointOf;

// The node parameter is moved into the base class, so everything after that reads it back through
// this->node(). The totals must be initialised before the links that take them as sources, which
// the declaration order guarantees.
Diagnosis::Diagnosis(std::shared_ptr<Data::Tree::Node> node, const std::shared_ptr<Data::Tree::Node> &motorNode,
    const std::shared_ptr<Data::Tree::Node> &padNode)
    : TreeProcessor(std::move(node))
    , m_inputs(bindInputs(this->node(), motorNode, padNode))
    , m_allReglAlarmActive(dataPointOf<BoolProcessData>(motorNode, ParamClass::AllReglAlarmActive))
    , m_allReglWarningActive(dataPointOf<BoolProcessData>(motorNode, ParamClass::AllReglWarningActive))
    , m_ledAlarmActive(dataPointOf<BoolProcessData>(this->node(), ParamClass::LedAlarmActive))
    , m_ledWarningActive(dataPointOf<BoolProcessData>(this->node(), ParamClass::LedWarningActive))
    , m_ledOperationActive(dataPointOf<BoolProcessData>(this->node(), ParamClass::LedOperationActive))
    , m_alarmSignalLink(m_allReglAlarmActive,
          diagnosisSignalPoint(motorNode, NodeClass::AllReglAlarmActive, ParamClass::DigitalSignalValue))
    , m_warningSignalLink(m_allReglWarningActive,
          diagnosisSignalPoint(motorNode, NodeClass::AllReglWarningActive, ParamClass::DigitalSignalValue))
{
    // Inputs and links are connected before the first calculation, so the totals written below are
    // changes the links can already see.
    connectInputs();
    m_alarmSignalLink.connect();
    m_warningSignalLink.connect();
    markSignalFailSafe(motorNode, NodeClass::AllReglAlarmActive);
    markSignalFailSafe(motorNode, NodeClass::AllReglWarningActive);
    // The connections report later changes only. Calculating all five outputs once picks up flags
    // that were already set before this object existed.
    updateAllReglAlarmActive();
    updateAllReglWarningActive();
    updateLedAlarmActive();
    updateLedWarningActive();
    updateLedOperationActive();
}

// The links empty the signal copies; the five outputs keep their last content.
Diagnosis::~Diagnosis() = default;

// Most flags lie on the motor or pad node; the Modbus watchdog flag is on the unit's own node and
// the two monitor flags on a node looked up from it.
Diagnosis::Inputs Diagnosis::bindInputs(const std::shared_ptr<Data::Tree::Node> &node,
    const std::shared_ptr<Data::Tree::Node> &motorNode, const std::shared_ptr<Data::Tree::Node> &padNode)
{
    const auto extDevice = node ? node->getNode(Data::Tree::Paths::featuresExtDeviceMonitor()) : nullptr;
    const struct
    {
        Input input;
        // A reference, so the rows may not outlive this call; they refer to the parameters and to
        // the local extDevice.
        const std::shared_ptr<Data::Tree::Node> &node;
        ParamClass::Id paramClass;
    } rows[] = {
        { MotorReglAlarm, motorNode, ParamClass::MotorReglAlarmActive },
        { MotorReglWarning, motorNode, ParamClass::MotorReglWarningActive },
        { MotorLedAlarm, motorNode, ParamClass::LedAlarmActive },
        { MotorLedWarning, motorNode, ParamClass::LedWarningActive },
        { MotorLedOperation, motorNode, ParamClass::LedOperationActive },
        { HydroReglAlarm, padNode, ParamClass::HydroReglAlarmActive },
        { HydroReglWarning, padNode, ParamClass::HydroReglWarningActive },
        { HydroLedAlarm, padNode, ParamClass::LedAlarmActive },
        { HydroLedWarning, padNode, ParamClass::LedWarningActive },
        { HydroLedOperation, padNode, ParamClass::LedOperationActive },
        { OneSensorAlarm, motorNode, ParamClass::OneSensorAlarmActive },
        { OneTxio8Warning, motorNode, ParamClass::OneTxio8WarningActive },
        { OneModbusWatchdogWarning, node, ParamClass::OneModbusWatchdogWarningActive },
        { ExtDeviceMonitorAlarm, extDevice, ParamClass::ExtDeviceMonitorAlarmActive },
        { ExtDeviceMonitorWarning, extDevice, ParamClass::ExtDeviceMonitorWarningActive },
    };
    Inputs inputs;
    // The enumerator selects the slot, so the order of the rows does not matter. An enumerator
    // without a row would keep a null pointer.
    for (const auto &row : rows)
        inputs[row.input] = dataPointOf<BoolProcessData>(row.node, row.paramClass);
    return inputs;
}

// The device-side flags and the external device monitor first, then the two diagnoses.
void Diagnosis::connectInputs()
{
    using Update = void (Diagnosis::*)();
    // These flags count towards a total and its LED alike, so one connection refreshes both. The
    // motor and pad sides deliver separate flags for total and LED, and each of those refreshes a
    // single output.
    const Update alarms = &Diagnosis::updateAlarms;
    const Update warnings = &Diagnosis::updateWarnings;
    const std::pair<Input, Update> connections[] = {
        { OneSensorAlarm, warnings },
        { OneTxio8Warning, warnings },
        { OneModbusWatchdogWarning, warnings },
        { ExtDeviceMonitorAlarm, alarms },
        { ExtDeviceMonitorWarning, warnings },
        { MotorReglAlarm, &Diagnosis::updateAllReglAlarmActive },
        { MotorReglWarning, &Diagnosis::updateAllReglWarningActive },
        { MotorLedAlarm, &Diagnosis::updateLedAlarmActive },
        { MotorLedWarning, &Diagnosis::updateLedWarningActive },
        { MotorLedOperation, &Diagnosis::updateLedOperationActive },
        { HydroReglAlarm, &Diagnosis::updateAllReglAlarmActive },
        { HydroReglWarning, &Diagnosis::updateAllReglWarningActive },
        { HydroLedAlarm, &Diagnosis::updateLedAlarmActive },
        { HydroLedWarning, &Diagnosis::updateLedWarningActive },
        { HydroLedOperation, &Diagnosis::updateLedOperationActive },
    };
    for (const auto &[input, update] : connections) {
        // Inputs without a data point stay null in the array and get no connection. The update
        // methods take no arguments, so the changed content is ignored and read again from the
        // flags.
        if (m_inputs[input])
            connect(m_inputs[input].get(), &BoolProcessData::contentChanged, this, update);
    }
}

void Diagnosis::updateAllReglAlarmActive()
{
    // The whole OR is evaluated again on each change. If the motor alarm clears while the external
    // device alarm is still true, the total therefore stays true.
    writeDiagnosisFlag(m_allReglAlarmActive,
        anyActive({ m_inputs[MotorReglAlarm], m_inputs[HydroReglAlarm], m_inputs[ExtDeviceMonitorAlarm] }));
}

// A sensor alarm is a warning of the unit, not an alarm.
void Diagnosis::updateAllReglWarningActive()
{
    // If only OneSensorAlarm is true, this total and the warning LED become true while the alarm
    // total and the alarm LED stay false.
    writeDiagnosisFlag(m_allReglWarningActive,
        anyActive({ m_inputs[MotorReglWarning], m_inputs[HydroReglWarning], m_inputs[OneSensorAlarm],
            m_inputs[OneTxio8Warning], m_inputs[OneModbusWatchdogWarning], m_inputs[ExtDeviceMonitorWarning] }));
}

void Diagnosis::updateLedAlarmActive()
{
    // Uses the LED flags of both sides, not their alarm flags, so the LED can differ from the
    // total: MotorReglAlarm true with MotorLedAlarm false sets the total but not the LED.
    writeDiagnosisFlag(m_ledAlarmActive,
        anyActive({ m_inputs[MotorLedAlarm], m_inputs[HydroLedAlarm], m_inputs[ExtDeviceMonitorAlarm] }));
}

void Diagnosis::updateLedWarningActive()
{
    writeDiagnosisFlag(m_ledWarningActive,
        anyActive({ m_inputs[MotorLedWarning], m_inputs[HydroLedWarning], m_inputs[OneSensorAlarm],
            m_inputs[OneTxio8Warning], m_inputs[OneModbusWatchdogWarning], m_inputs[ExtDeviceMonitorWarning] }));
}

void Diagnosis::updateLedOperationActive()
{
    // Only the two sides count here; neither the external device monitor nor the device-side flags
    // affect the operation LED.
    writeDiagnosisFlag(m_ledOperationActive, anyActive({ m_inputs[MotorLedOperation], m_inputs[HydroLedOperation] }));
}

void Diagnosis::updateAlarms()
{
    // The total is written before the LED, so a listener called directly on the total's change may
    // still read the previous LED flag.
    updateAllReglAlarmActive();
    updateLedAlarmActive();
}

void Diagnosis::updateWarnings()
{
    updateAllReglWarningActive();
    updateLedWarningActive();
}

} // namespace Regl
