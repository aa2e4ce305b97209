/*
 * Decides what a universal I/O pin used as an analog input publishes, and gives its events their
 * origin. Alarm changes of the signal monitor pass through onAlarmActiveChanged to the owner,
 * which recomputes the value; the owner is held as a plain pointer and must outlive this state.
 */
#include "env/io/UioAiState.h"

#include "data/evt/UioEventMonitor.h"
#include "data/tree/Node.h"
#include "env/io/UioAnalogInput.h"
#include "env/io/SignalMonitor.h"

namespace Env::Io {

UioAiState::UioAiState(std::shared_ptr<Data::Tree::Node> node, UioAnalogInput *owner)
    : QObject(nullptr)
    , Data::Tree::TreeProcessor(std::move(node))
    , m_owner(owner)
{
}

UioAiState::~UioAiState() = default;

std::optional<double> UioAiState::signalValue() const
{
    if (m_signalMonitor && m_signalMonitor->alarmActive())
        return std::nullopt;
    return analogSignalValue();
}

void UioAiState::rebuildSignalMonitor()
{
    // The old monitor empties the state data points as it is destroyed. Assigning directly would
    // run that after the new monitor had written its own states to them.
    m_signalMonitor.reset();
    m_signalMonitor = createSignalMonitor();
    if (m_signalMonitor)
        connect(m_signalMonitor.get(), &SignalMonitor::alarmActiveChanged, this,
            &UioAiState::onAlarmActiveChanged);
}

Data::Evt::EventManager *UioAiState::eventManager() const
{
    return m_owner ? m_owner->eventManager() : nullptr;
}

std::unique_ptr<Data::Evt::SingleEventMonitor> UioAiState::createEventMonitor(int eventClassId) const
{
    // The number is cast unchecked, so it must be a valid event class.
    return std::make_unique<Data::Evt::UioEventMonitor>(
        eventManager(), Data::Evt::EventClass::Id(eventClassId), moduleIndex(), nodeSubidx());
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
    // A module node without a sub-index gives 0, as a chain that ends early does.
    return grandparent->parentSubidx().value_or(0);
}

void UioAiState::updateAnalogSignalValue()
{
    if (m_owner)
        m_owner->updateAnalogSignalValue();
}

void UioAiState::onAlarmActiveChanged()
{
    updateAnalogSignalValue();
}

} // namespace Env::Io
