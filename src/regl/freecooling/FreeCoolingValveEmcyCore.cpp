/*
 * Turns changes of the alarm data point into a bool signal; the emergency state built on the same
 * node works on that alarm, and the slot re-reads it for each announcement.
 */
#include "regl/freecooling/FreeCoolingValveEmcyCore.h"

#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "heatx/monitor/EmcyState.h"
#include "regl/flow/FlowControl.h"

namespace Regl {

FreeCoolingValveEmcyCore::FreeCoolingValveEmcyCore(FlowControl *flowControl, std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_emcyAlarmActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(node,
          Data::Tree::ParamClass::FreeCoolingValveEmcyAlarmActive))
    , m_emcyState(HeatX::Monitor::EmcyState::create(node, flowControl ? flowControl->eventManager() : nullptr))
{
    // Connected after m_emcyState is built, so a change made during its creation is not announced;
    // the owner reads the starting state with emcyAlarmActive().
    if (m_emcyAlarmActive) {
        connect(m_emcyAlarmActive.get(), &Data::Tree::BoolProcessData::contentChanged, this,
            &FreeCoolingValveEmcyCore::onEmcyAlarmActiveChanged);
    }
}

FreeCoolingValveEmcyCore::~FreeCoolingValveEmcyCore()
{
    // Before the alarm's connection ends, so its last change is still announced.
    m_emcyState.reset();
}

bool FreeCoolingValveEmcyCore::emcyAlarmActive() const
{
    return Data::Tree::contentOf(m_emcyAlarmActive).value_or(false);
}

void FreeCoolingValveEmcyCore::onEmcyAlarmActiveChanged()
{
    // Read afresh, so an emptied alarm goes out as false.
    emit emcyAlarmActiveChanged(emcyAlarmActive());
}

} // namespace Regl
