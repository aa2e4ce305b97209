/*
 * Ties the shared state logic to an on-board analog input, whose owner supplies the event manager
 * once at construction and later receives the requests to recompute.
 */
#include "env/io/aistate/AiState.h"

#include "data/evt/LocalAnalogInputEventMonitor.h"
#include "env/io/point/AnalogInput.h"

namespace Env::Io {

AiState::AiState(std::shared_ptr<Data::Tree::Node> node, AnalogInput *owner)
    : AiStateBase(std::move(node), owner ? owner->eventManager() : nullptr)
    , m_owner(owner)
{
}

AiState::~AiState() = default;

std::unique_ptr<Data::Evt::SingleEventMonitor> AiState::createEventMonitor(int eventClassId) const
{
    return std::make_unique<Data::Evt::LocalAnalogInputEventMonitor>(eventManager(),
        Data::Evt::EventClass::Id(eventClassId), nodeSubidx());
}

void AiState::updateAnalogSignalValue()
{
    // A state built without an owner drops the request.
    if (m_owner)
        m_owner->updateAnalogSignalValue();
}

} // namespace Env::Io
