/*
 * Chooses between the measured value and no value for an analog input, depending on its monitor's
 * alarm. An alarm change leads through onAlarmActiveChanged to the subclass's
 * updateAnalogSignalValue.
 */
#include "env/io/aistate/AiStateBase.h"

#include "data/tree/process/Float64ProcessData.h"
#include "env/io/SignalMonitor.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"

namespace Env::Io {

AiStateBase::AiStateBase(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager)
    : QObject(nullptr)
    , Data::Tree::TreeProcessor(std::move(node))
    , m_eventManager(eventManager)
{
}

AiStateBase::~AiStateBase() = default;

std::optional<double> AiStateBase::signalValue() const
{
    if (m_signalMonitor && m_signalMonitor->alarmActive())
        return std::nullopt;
    return analogSignalValue();
}

void AiStateBase::rebuildSignalMonitor()
{
    // Destroyed before its successor is created, since its destructor empties data points that the
    // new monitor fills.
    m_signalMonitor.reset();
    m_signalMonitor = createSignalMonitor();
    if (m_signalMonitor)
        connect(m_signalMonitor.get(), &SignalMonitor::alarmActiveChanged, this, &AiStateBase::onAlarmActiveChanged);
}

void AiStateBase::publishSignalValue(const AiStateBase *state,
    const std::shared_ptr<Data::Tree::Float64ProcessData> &analogSignalValue)
{
    if (!analogSignalValue)
        return;
    const std::optional<double> value = state ? state->signalValue() : std::nullopt;
    qCDebug(logCategoryEnvIoAnalogInput) << analogSignalValue << "-->" << value;
    // This tests whether a value is present, not its size: 0.0 is published as 0.0. Otherwise the
    // point is emptied, so that no outdated value remains.
    if (value && analogSignalValue->unitTypeId() == Data::Tree::UnitType::Factor)
        analogSignalValue->setContent(value);
    else
        analogSignalValue->setContent(std::nullopt);
}

void AiStateBase::onAlarmActiveChanged()
{
    updateAnalogSignalValue();
}

} // namespace Env::Io
