/*
 * Specialises EmcyState for the bypass valve by building a monitor from its regulation path,
 * switch parameter, alarm delay and temperature interval.
 */
#include "heatx/monitor/BypassValveEmcyState.h"

#include "data/tree/Paths.h"
#include "heatx/monitor/BypassValveEmcyIntervalState.h"
#include "heatx/monitor/EmcyMonitor.h"

namespace HeatX::Monitor {

BypassValveEmcyState::BypassValveEmcyState(std::shared_ptr<Data::Tree::Node> node,
    Data::Evt::EventManager *eventManager)
    : EmcyState(std::move(node), eventManager)
{
    // Called here because a virtual call during the base constructor would not reach this class's
    // createMonitor().
    resetMonitor();
}

BypassValveEmcyState::~BypassValveEmcyState() = default;

std::unique_ptr<EmcyMonitor> BypassValveEmcyState::createMonitor()
{
    // Each call creates a new interval state, whose ownership passes to makeMonitor().
    return makeMonitor(Data::Tree::Paths::flowControlRegulationForBypassValve, Data::Tree::ParamClass::BypassValveOn,
        Data::Tree::ParamClass::BypassValveEmcyAlarmDelay, std::make_unique<BypassValveEmcyIntervalState>(node()));
}

} // namespace HeatX::Monitor
