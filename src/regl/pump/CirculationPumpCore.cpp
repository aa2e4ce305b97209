/*
 * Copies the state of a pump's alarm switch into a tree value and hands that value on to an event
 * monitor. The switch's change signal writes the value through the slot; process() later reads the
 * value back, not the switch, and sets the event from it.
 */
#include "regl/pump/CirculationPumpCore.h"

#include "data/DataStore.h"
#include "data/evt/CirculationPumpEventMonitor.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "env/blocks/SwitchCore.h"

namespace Regl {

using Data::Tree::ParamClass;

CirculationPumpCore::CirculationPumpCore(std::shared_ptr<Data::Tree::Node> node, Data::DataStore *dataStore,
    int coilIndex, int pumpIndex)
    : TreeProcessor(std::move(node))
    , m_alarmSwitch(std::make_unique<SwitchCore>(
          this->node()->getChild(Data::Tree::NodeKey(Data::Tree::NodeClass::StartAlarmCirculationPump, 0)),
          ParamClass::DigitalInputSrc, false, false))
    , m_alarmPumpActive(this->node()->dataPoint<Data::Tree::BoolProcessData>(ParamClass::AlarmCirculationPumpActive))
    , m_event(std::make_unique<Data::Evt::CirculationPumpEventMonitor>(dataStore->eventManager(),
          Data::Evt::EventClass::CirculationPumpWarning, coilIndex, pumpIndex))
{
    // The signal connected below reports changes only, so a contact that is already active at
    // construction would go unnoticed without this first copy.
    onAlarmPumpChanged(m_alarmSwitch->signalActive());
    connect(m_alarmSwitch.get(), &SwitchCore::signalActiveChanged, this, &CirculationPumpCore::onAlarmPumpChanged);
}

CirculationPumpCore::~CirculationPumpCore() = default;

void CirculationPumpCore::process()
{
    m_event->setEventActive(alarmPumpActive());
}

bool CirculationPumpCore::alarmPumpActive() const
{
    return Data::Tree::contentOf(m_alarmPumpActive).value_or(false);
}

void CirculationPumpCore::onAlarmPumpChanged(bool alarmState)
{
    if (m_alarmPumpActive)
        m_alarmPumpActive->setContent(alarmState);
}

} // namespace Regl
