/*
 * Supplies the heat-recovery classes and the coil inlet temperature to the emergency interval and
 * makes validity depend on the control mode. Mode changes and the coming or going of the advanced
 * control temperature are both passed on as stateChanged(), because either can turn the result of
 * isValueValid().
 */
#include "heatx/monitor/HrcValveEmcyIntervalState.h"

#include "data/enum/HrcControlMode.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/Float64ProcessData.h"

namespace HeatX::Monitor {

namespace {

using Data::Enum::HrcControlMode;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

} // namespace

HrcValveEmcyIntervalState::HrcValveEmcyIntervalState(const std::shared_ptr<Data::Tree::Node> &node)
    : EmcyIntervalState(node,
        { ParamClass::HrcValveEmcyTempMax, ParamClass::HrcValveEmcyTempMin, ParamClass::HrcValveEmcyTempHyst,
            Paths::heatExchangerCoilsCoilInletTemp, Data::Evt::EventClass::HrcValveEmcyTempHigh,
            Data::Evt::EventClass::HrcValveEmcyTempLow, Data::Evt::EventClass::HrcValveEmcyTempUnavailable })
    , m_hrcControlMode(Data::Tree::dataPointOf<Data::Tree::EnumParam>(node, Paths::flowControlRegulationHrcOperation(),
          ParamClass::HrcControlMode))
    , m_hrcAdvancedControlTemp(node
              ? Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(node,
                  Paths::heatExchangerCoilsCoilHrcAdvancedControlTemp(node->subidx()), ParamClass::TempValue)
              : nullptr)
{
    // Signal to signal: every mode change is announced, even one that leaves the validity as it
    // was.
    if (m_hrcControlMode)
        connect(m_hrcControlMode.get(), &Data::Tree::EnumParam::contentChanged, this, &MonitorState::stateChanged);
    followPresence(m_hrcAdvancedControlTemp);
}

bool HrcValveEmcyIntervalState::isValueValid() const
{
    // The inlet temperature's own validity comes first; no control mode can make up for it.
    if (!EmcyIntervalState::isValueValid())
        return false;
    const auto mode = Data::Tree::contentOf(m_hrcControlMode);
    // Only continuous control asks for the advanced temperature. In step control, or with an empty
    // mode, the first comparison is already true and an empty temperature does no harm.
    return mode != std::optional(int(HrcControlMode::HrcContinuousControl))
        || Data::Tree::contentOf(m_hrcAdvancedControlTemp).has_value();
}

// Not interchangeable with the mode test in isValueValid(): for an empty mode this returns false,
// while that test passes. It also leaves the inlet temperature out of account.
bool HrcValveEmcyIntervalState::calcCondiTempValueAdvancedHrcControlValid() const
{
    const auto mode = Data::Tree::contentOf(m_hrcControlMode);
    if (mode == std::optional(int(HrcControlMode::HrcStepControl)))
        return true;
    if (mode == std::optional(int(HrcControlMode::HrcContinuousControl)))
        return Data::Tree::contentOf(m_hrcAdvancedControlTemp).has_value();
    return false;
}

} // namespace HeatX::Monitor
