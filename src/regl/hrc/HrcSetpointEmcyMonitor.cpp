/*
 * Detects that continuous control depends on an external analog setpoint that has no value, and
 * reports it in two ways. emcyActive() evaluates the condition afresh from the data tree at each
 * call, while update() passes it to the event monitor. Input changes only emit a signal; the owner
 * must then call both, as nothing here updates the event by itself.
 */
#include "regl/hrc/HrcSetpointEmcyMonitor.h"

#include "data/enum/HrcControlMode.h"
#include "data/enum/HrcSetpointMode.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/coil/CoilNode.h"

namespace Regl {

namespace {

using Data::Tree::dataPointOf;
using Data::Tree::ParamClass;

int hrcSetpointEmcyCoil(const std::shared_ptr<Data::Tree::Node> &node)
{
    return node ? node->subidx() : -1;
}

} // namespace

// The control mode is read from the parent of the coil's node, the other inputs from nodes of the
// coil. A missing data point is left unconnected.
HrcSetpointEmcyMonitor::HrcSetpointEmcyMonitor(Data::Evt::EventManager *eventManager,
    std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_eventMonitor(eventManager, Data::Evt::EventClass::HrcValveEmcyTempSpSignalUnavailable,
          hrcSetpointEmcyCoil(node))
    , m_signalMonitorStateActive(dataPointOf<Data::Tree::BoolProcessData>(
          coilNode(node, Data::Tree::Paths::flowControlFeaturesEmcyOperationForHrcValve, hrcSetpointEmcyCoil(node)),
          ParamClass::SignalMonitorStateActive))
    , m_curTempSp(dataPointOf<Data::Tree::Float64ProcessData>(node, ParamClass::CurHrcTempSp))
    , m_setpointMode(dataPointOf<Data::Tree::EnumParam>(node, ParamClass::HrcSetpointMode))
    , m_controlMode(dataPointOf<Data::Tree::EnumParam>(node ? node->parent() : nullptr, ParamClass::HrcControlMode))
{
    // Emitted for each input change, even if the condition stays the same, so receivers have to
    // evaluate it again.
    const auto announce = [this] { emit emcyMonitorStateChanged(); };
    if (m_controlMode)
        connect(m_controlMode.get(), &Data::Tree::EnumParam::contentChanged, this, announce);
    if (m_setpointMode)
        connect(m_setpointMode.get(), &Data::Tree::EnumParam::contentChanged, this, announce);
    if (m_curTempSp)
        connect(m_curTempSp.get(), &Data::Tree::Float64ProcessData::contentChanged, this, announce);
    if (m_signalMonitorStateActive)
        connect(m_signalMonitorStateActive.get(), &Data::Tree::BoolProcessData::contentChanged, this, announce);
}

HrcSetpointEmcyMonitor::~HrcSetpointEmcyMonitor() = default;

// A missing setpoint data point is a setpoint without value.
bool HrcSetpointEmcyMonitor::emcyActive() const
{
    // All four must hold. An empty mode equals no enum value, so an unset control or setpoint mode
    // gives no emergency, and neither does an empty monitor state.
    return Data::Tree::contentOf(m_signalMonitorStateActive).value_or(false)
        && Data::Tree::contentOf(m_controlMode) == Data::Enum::HrcControlMode::HrcContinuousControl
        && Data::Tree::contentOf(m_setpointMode) == Data::Enum::HrcSetpointMode::HrcTempSetpointExternalAnalog
        && !Data::Tree::contentOf(m_curTempSp).has_value();
}

void HrcSetpointEmcyMonitor::update()
{
    // Without an event manager only the event is dropped; emcyActive() still steers the valve.
    if (m_eventMonitor.eventManager())
        m_eventMonitor.setEventActive(emcyActive());
}

} // namespace Regl
