/*
 * Folds the motor side's flags into an alarm, a warning and an operating message and passes them
 * on to LEDs and digital signals. The constructor binds the inputs, connects them to the update
 * methods, connects the links and then computes the outputs once. After that a changed input runs
 * the update it feeds, which recomputes its output from the current values, so no state is kept
 * outside the data points. The links carry results and group flags to their targets; the warning
 * LED alone is computed, since it joins the warning with the group alarms.
 */
#include "regl/motor/MotorDiagnosis.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "regl/unit/DiagnosisFlags.h"

#include <utility>

namespace Regl {

namespace Paths = Data::Tree::Paths;
using Data::Tree::BoolProcessData;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
using Data::Tree::dataPointOf;

// The links take their sources from m_inputs and the output points, so those members have to be
// declared, and thereby built, before the links. The node parameter has been moved into the base
// class by then, which is why the initializers ask this->node().
MotorDiagnosis::MotorDiagnosis(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(std::move(node))
    , m_inputs(bindInputs(this->node()))
    , m_motorReglAlarmActive(dataPointOf<BoolProcessData>(this->node(), ParamClass::MotorReglAlarmActive))
    , m_motorReglWarningActive(dataPointOf<BoolProcessData>(this->node(), ParamClass::MotorReglWarningActive))
    , m_motorReglOperationActive(dataPointOf<BoolProcessData>(this->node(), ParamClass::MotorReglOperationActive))
    , m_ledWarningActive(dataPointOf<BoolProcessData>(this->node(), ParamClass::LedWarningActive))
    , m_ledAlarmLink(m_motorReglAlarmActive, dataPointOf<BoolProcessData>(this->node(), ParamClass::LedAlarmActive))
    , m_ledOperationLink(m_motorReglOperationActive,
          dataPointOf<BoolProcessData>(this->node(), ParamClass::LedOperationActive))
    , m_operationSignalLink(m_motorReglOperationActive,
          diagnosisSignalPoint(this->node(), NodeClass::MotorReglOperationActive, ParamClass::DigitalSignalValue))
    , m_tempGroupSignalLink(m_inputs[OneTempGroupAlarm],
          diagnosisSignalPoint(this->node(), NodeClass::TempGroupAlarm, ParamClass::DigitalSignalValue))
    , m_pressGroupSignalLink(m_inputs[OnePressGroupAlarm],
          diagnosisSignalPoint(this->node(), NodeClass::PressGroupAlarm, ParamClass::DigitalSignalValue))
    , m_humidityGroupSignalLink(m_inputs[OneHumidityGroupAlarm],
          diagnosisSignalPoint(this->node(), NodeClass::HumidityGroupAlarm, ParamClass::DigitalSignalValue))
    , m_spreadGroupSignalLink(m_inputs[OneSpreadGroupAlarm],
          diagnosisSignalPoint(this->node(), NodeClass::SpreadGroupAlarm, ParamClass::DigitalSignalValue))
{
    // Inputs and links are connected before the first computation, so that the values written
    // below already pass through the links.
    connectInputs();
    for (Link *link : { &m_ledAlarmLink, &m_ledOperationLink, &m_operationSignalLink, &m_tempGroupSignalLink,
             &m_pressGroupSignalLink, &m_humidityGroupSignalLink, &m_spreadGroupSignalLink })
        link->connect();
    setGroupAlarmsFailSafe();
    // The inputs may hold values already; the outputs show them without waiting for a change.
    updateMotorReglAlarmActive();
    updateMotorReglWarningActive();
    updateMotorReglOperationActive();
    updateLedWarningActive();
}

// The outputs are emptied while the links still follow them, so the LED requests and the
// operating signal go empty too; the links then empty the group signals as they go.
MotorDiagnosis::~MotorDiagnosis()
{
    for (const Flag &output :
        { m_motorReglAlarmActive, m_motorReglWarningActive, m_motorReglOperationActive, m_ledWarningActive })
        writeDiagnosisFlag(output, std::nullopt);
}

// Each row names its own slot in the array, so the order of the table does not matter. An input
// without a row would stay an empty pointer, which connectInputs() passes over.
MotorDiagnosis::Inputs MotorDiagnosis::bindInputs(const std::shared_ptr<Data::Tree::Node> &node)
{
    struct Row
    {
        Input input;
        ParamClass::Id paramClass;
        // Empty: the diagnosis node itself.
        const Data::Tree::PurePath &(*path)();
    };
    static const Row rows[] = {
        { OneFanVitalAlarm, ParamClass::OneFanVitalAlarmActive, nullptr },
        { AllFansVitalAlarm, ParamClass::AllFansVitalAlarmActive, nullptr },
        { OneExtFanDriveAlarm, ParamClass::OneExtFanDriveAlarmActive, nullptr },
        { OneExtFanAlarm, ParamClass::OneExtFanAlarmActive, nullptr },
        { OneCirculationPumpWarning, ParamClass::OneCirculationPumpWarningActive, nullptr },
        { OneCirculationPumpMonitorWarning, ParamClass::OneCirculationPumpMonitorWarningActive, nullptr },
        { OneValveEmcyAlarm, ParamClass::OneValveEmcyAlarmActive, &Paths::flowControlFeaturesDiagnosis },
        { OneMonitorReglAlarm, ParamClass::OneMonitorReglAlarmActive, nullptr },
        { OneMonitorReglWarning, ParamClass::OneMonitorReglWarningActive, nullptr },
        { OneTempGroupAlarm, ParamClass::OneTempGroupAlarmActive, nullptr },
        { OnePressGroupAlarm, ParamClass::OnePressGroupAlarmActive, nullptr },
        { OneHumidityGroupAlarm, ParamClass::OneHumidityGroupAlarmActive, nullptr },
        { OneSpreadGroupAlarm, ParamClass::OneSpreadGroupAlarmActive, nullptr },
        { DawWarning, ParamClass::DawWarningActive, nullptr },
        { FanActive, ParamClass::FanActive, &Paths::heatExchangerFans },
        { PurgeConductivityWarn, ParamClass::ConductivityWarnActive,
            &Paths::automaticPurgeFeaturesDiagnosisConductivityWarning },
    };
    Inputs inputs;
    for (const Row &row : rows) {
        // A row with a path takes its point from the node at that path: FanActive, for example,
        // comes from the fans node, while DawWarning sits on the diagnosis node.
        inputs[row.input] = row.path ? dataPointOf<BoolProcessData>(node, row.path(), row.paramClass)
                                     : dataPointOf<BoolProcessData>(node, row.paramClass);
    }
    return inputs;
}

// In input order.
void MotorDiagnosis::connectInputs()
{
    using Update = void (MotorDiagnosis::*)();
    const Update alarm = &MotorDiagnosis::updateMotorReglAlarmActive;
    const Update warning = &MotorDiagnosis::updateMotorReglWarningActive;
    const Update led = &MotorDiagnosis::updateLedWarningActive;
    // An input is paired with the update whose OR reads it, and the two have to be kept in step:
    // paired with another update, its change would not show until something else triggered the
    // right one. The group alarms go to the LED update, as the warning message does not read them.
    const std::pair<Input, Update> connections[] = {
        { OneFanVitalAlarm, warning },
        { AllFansVitalAlarm, alarm },
        { OneExtFanDriveAlarm, alarm },
        { OneExtFanAlarm, warning },
        { OneCirculationPumpWarning, warning },
        { OneCirculationPumpMonitorWarning, warning },
        { OneValveEmcyAlarm, warning },
        { OneMonitorReglAlarm, alarm },
        { OneMonitorReglWarning, warning },
        { OneTempGroupAlarm, led },
        { OnePressGroupAlarm, led },
        { OneHumidityGroupAlarm, led },
        { OneSpreadGroupAlarm, led },
        { DawWarning, warning },
        { FanActive, &MotorDiagnosis::updateMotorReglOperationActive },
        { PurgeConductivityWarn, warning },
    };
    for (const auto &[input, update] : connections) {
        if (m_inputs[input])
            connect(m_inputs[input].get(), &BoolProcessData::contentChanged, this, update);
    }
}

// One failed fan is a warning, all of them failed an alarm: OneFanVitalAlarm is not read here but
// in the warning update, while AllFansVitalAlarm is read here and not there.
void MotorDiagnosis::updateMotorReglAlarmActive()
{
    writeDiagnosisFlag(m_motorReglAlarmActive,
        anyActive({ m_inputs[AllFansVitalAlarm], m_inputs[OneExtFanDriveAlarm], m_inputs[OneMonitorReglAlarm] }));
}

// The LED request follows, so that it sees the new warning.
void MotorDiagnosis::updateMotorReglWarningActive()
{
    writeDiagnosisFlag(m_motorReglWarningActive,
        anyActive({ m_inputs[OneFanVitalAlarm], m_inputs[OneExtFanAlarm], m_inputs[OneCirculationPumpWarning],
            m_inputs[OneCirculationPumpMonitorWarning], m_inputs[OneValveEmcyAlarm], m_inputs[OneMonitorReglWarning],
            m_inputs[DawWarning], m_inputs[PurgeConductivityWarn] }));
    // No connection watches the warning output, so without this call the LED would keep its old
    // state until a group alarm changed.
    updateLedWarningActive();
}

// The monitoring group messages light the LED without being a warning of their own.
void MotorDiagnosis::updateLedWarningActive()
{
    writeDiagnosisFlag(m_ledWarningActive,
        anyActive({ m_motorReglWarningActive, m_inputs[OneTempGroupAlarm], m_inputs[OnePressGroupAlarm],
            m_inputs[OneHumidityGroupAlarm], m_inputs[OneSpreadGroupAlarm] }));
}

void MotorDiagnosis::updateMotorReglOperationActive()
{
    // The content is passed on as it is: on, off or empty. While FanActive has no value, the
    // operating message is empty too, not off.
    writeDiagnosisFlag(m_motorReglOperationActive, Data::Tree::contentOf(m_inputs[FanActive]));
}

void MotorDiagnosis::setGroupAlarmsFailSafe()
{
    // These are the same four signals that the group links write; a further group signal would
    // need both its link and an entry here.
    for (const auto signal : { NodeClass::TempGroupAlarm, NodeClass::PressGroupAlarm, NodeClass::HumidityGroupAlarm,
             NodeClass::SpreadGroupAlarm })
        markSignalFailSafe(node(), signal);
}

} // namespace Regl
