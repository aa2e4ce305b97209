/*
 * Ties an analog input state to its universal pin: events are raised with the module index and the
 * pin's sub-index, and value updates go to the owner. A null owner is tolerated, leaving no event
 * manager and turning updates into no-ops.
 */
#include "env/io/aistate/UioAiState.h"

#include "data/evt/UioEventMonitor.h"
#include "data/tree/node/Node.h"
#include "env/io/point/UioAnalogInput.h"

namespace Env::Io {

UioAiState::UioAiState(std::shared_ptr<Data::Tree::Node> node, UioAnalogInput *owner)
    : AiStateBase(std::move(node), owner ? owner->eventManager() : nullptr)
    , m_owner(owner)
{
}

UioAiState::~UioAiState() = default;

std::unique_ptr<Data::Evt::SingleEventMonitor> UioAiState::createEventMonitor(int eventClassId) const
{
    return std::make_unique<Data::Evt::UioEventMonitor>(eventManager(), Data::Evt::EventClass::Id(eventClassId),
        moduleIndex(), nodeSubidx());
}

int UioAiState::moduleIndex() const
{
    // The pin's node lies under Uio, under Zpe, under the module's node, whose sub-index is the
    // module index.
    const std::shared_ptr<Data::Tree::Node> pin = node();
    const std::shared_ptr<Data::Tree::Node> parent = pin ? pin->parent() : nullptr;
    const std::shared_ptr<Data::Tree::Node> grandparent = parent ? parent->parent() : nullptr;
    if (!grandparent)
        return 0;
    // Steps up the third level, to the module's node; a sub-index of 3 there yields 3, a missing
    // one yields 0.
    return grandparent->parentSubidx().value_or(0);
}

void UioAiState::updateAnalogSignalValue()
{
    if (m_owner)
        m_owner->updateAnalogSignalValue();
}

} // namespace Env::Io
