/*
 * Picks the emergency state that suits a valve node and holds the part the valves share: owning
 * the monitor, answering for its alarm and assembling it. A subclass's constructor calls
 * resetMonitor(), which calls the subclass's createMonitor(), which in turn hands its paths,
 * classes and interval state to makeMonitor().
 */
#include "heatx/monitor/EmcyState.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Int64Param.h"
#include "heatx/monitor/BypassValveEmcyState.h"
#include "heatx/monitor/EmcyMonitor.h"
#include "heatx/monitor/FreeCoolingValveEmcyState.h"
#include "heatx/monitor/HrcValveEmcyState.h"
#include "heatx/monitor/MonitorState.h"

namespace HeatX::Monitor {

std::unique_ptr<EmcyState> EmcyState::create(const std::shared_ptr<Data::Tree::Node> &node,
    Data::Evt::EventManager *eventManager)
{
    using Data::Tree::NodeClass;
    // A null node is turned into a value-initialised id, so the switch never dereferences it.
    switch (node ? node->nodeClassId() : NodeClass::Id {}) {
    case NodeClass::ForBypassValve:
        return std::make_unique<BypassValveEmcyState>(node, eventManager);
    case NodeClass::ForHrcValve:
        return std::make_unique<HrcValveEmcyState>(node, eventManager);
    case NodeClass::ForFreeCoolingValve:
        return std::make_unique<FreeCoolingValveEmcyState>(node, eventManager);
    default:
        return nullptr;
    }
}

EmcyState::EmcyState(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager)
    : TreeProcessor(std::move(node))
    , m_eventManager(eventManager)
{
}

// Defined here because deleting the monitor needs the complete EmcyMonitor, which the header only
// declares.
EmcyState::~EmcyState() = default;

bool EmcyState::alarmActive() const
{
    return m_monitor && m_monitor->alarmActive();
}

int EmcyState::valveIndex() const
{
    return nodeSubidx();
}

// Not to be called from this class's constructor: createMonitor() is still pure virtual there.
void EmcyState::resetMonitor()
{
    // The assignment alone would run createMonitor() first and destroy the old monitor only
    // afterwards.
    m_monitor.reset();
    m_monitor = createMonitor();
}

std::unique_ptr<EmcyMonitor> EmcyState::makeMonitor(const Data::Tree::PurePath &(*regulationPath)(int),
    Data::Tree::ParamClass::Id funcOnClass, Data::Tree::ParamClass::Id alarmDelayClass,
    std::unique_ptr<MonitorState> intervalState)
{
    const auto own = node();
    // The valve's switch lies on the regulation node of the same coil, reached from the own node;
    // the alarm delay lies on the own node itself.
    const auto regulation = own ? own->getNode(regulationPath(valveIndex())) : nullptr;
    return std::make_unique<EmcyMonitor>(own, Data::Tree::dataPointOf<Data::Tree::BoolParam>(regulation, funcOnClass),
        Data::Tree::dataPointOf<Data::Tree::Int64Param>(own, alarmDelayClass), std::move(intervalState),
        m_eventManager);
}

} // namespace HeatX::Monitor
