/*
 * Gives the shared emergency state its heat-recovery parts: the coil's regulation node with its
 * switch, the alarm delay and the interval state.
 */
#include "heatx/monitor/HrcValveEmcyState.h"

#include "data/tree/Paths.h"
#include "heatx/monitor/EmcyMonitor.h"
#include "heatx/monitor/HrcValveEmcyIntervalState.h"

namespace HeatX::Monitor {

HrcValveEmcyState::HrcValveEmcyState(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager)
    : EmcyState(std::move(node), eventManager)
{
    // Called here because the base constructor could not reach this class's createMonitor().
    resetMonitor();
}

HrcValveEmcyState::~HrcValveEmcyState() = default;

std::unique_ptr<EmcyMonitor> HrcValveEmcyState::createMonitor()
{
    // Each call builds a fresh interval state, whose ownership passes through makeMonitor() to the
    // new monitor.
    return makeMonitor(Data::Tree::Paths::flowControlRegulationHrcOperationForCoil,
        Data::Tree::ParamClass::HrcOperationOn, Data::Tree::ParamClass::HrcValveEmcyAlarmDelay,
        std::make_unique<HrcValveEmcyIntervalState>(node()));
}

} // namespace HeatX::Monitor
