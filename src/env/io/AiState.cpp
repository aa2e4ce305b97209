/*
 * Combines the measurement of the concrete state with the alarm of its signal monitor. An alarm
 * change travels from the monitor through onAlarmActiveChanged() to the owner, which is asked to
 * recompute its signal. The monitor does not exist until rebuildSignalMonitor() has run.
 */
#include "env/io/AiState.h"

#include "data/evt/LocalAnalogInputEventMonitor.h"
#include "data/tree/Node.h"
#include "env/io/AnalogInput.h"
#include "env/io/SignalMonitor.h"

namespace Env::Io {

// The owner is held as a plain pointer and must outlive its use here; null is accepted and turns
// updates into no-ops.
AiState::AiState(std::shared_ptr<Data::Tree::Node> node, AnalogInput *owner)
    : QObject(nullptr)
    , Data::Tree::TreeProcessor(std::move(node))
    , m_owner(owner)
{
}

AiState::~AiState() = default;

std::optional<double> AiState::signalValue() const
{
    if (m_signalMonitor && m_signalMonitor->alarmActive())
        return std::nullopt;
    return analogSignalValue();
}

void AiState::rebuildSignalMonitor()
{
    m_signalMonitor.reset();
    m_signalMonitor = createSignalMonitor();
    // With no monitor, signalValue() passes the measurement through unchecked.
    if (m_signalMonitor)
        connect(m_signalMonitor.get(), &SignalMonitor::alarmActiveChanged, this,
            &AiState::onAlarmActiveChanged);
}

Data::Evt::EventManager *AiState::eventManager() const
{
    return m_owner ? m_owner->eventManager() : nullptr;
}

std::unique_ptr<Data::Evt::SingleEventMonitor> AiState::createEventMonitor(int eventClassId) const
{
    return std::make_unique<Data::Evt::LocalAnalogInputEventMonitor>(
        eventManager(), Data::Evt::EventClass::Id(eventClassId), nodeSubidx());
}

void AiState::updateAnalogSignalValue()
{
    if (m_owner)
        m_owner->updateAnalogSignalValue();
}

void AiState::onAlarmActiveChanged()
{
    updateAnalogSignalValue();
}

} // namespace Env::Io
