#include "env/io/point/AnalogInput.h"

#include "data/enum/AnalogInputProfile.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/io/SensorSelection.h"
#include "env/io/aistate/FixedCurrentAiState.h"
#include "env/io/aistate/FixedVoltageAiState.h"
#include "env/io/aistate/ParamCurrentAiState.h"
#include "env/io/aistate/ParamResistanceAiState.h"
#include "env/io/aistate/ParamVoltageAiState.h"
#include "env/io/aistate/RtdAiState.h"
#include "util/Logging.h"

namespace Env::Io {

AnalogInput::AnalogInput(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager)
    : QObject(nullptr)
    , Data::Tree::TreeProcessor(node)
    , m_eventManager(eventManager)
{
    if (node) {
        m_analogInputProfile = node->dataPoint<Data::Tree::EnumParam>(Data::Tree::ParamClass::AnalogInputProfile);
        m_analogSignalValue
            = node->dataPoint<Data::Tree::Float64ProcessData>(Data::Tree::ParamClass::AnalogSignalValue);
        m_analogInputUsed = node->dataPoint<Data::Tree::BoolProcessData>(Data::Tree::ParamClass::AnalogInputUsed);
    }
    if (m_analogInputProfile)
        connect(m_analogInputProfile.get(), &Data::Tree::EnumParam::contentChanged, this,
            &AnalogInput::onAnalogInputProfileChanged);
    if (node)
        connect(node.get(), &Data::Tree::Node::useCountChanged, this, &AnalogInput::onUseCountChanged);
    // The use is known before the first state exists, so that its signal monitor starts right.
    onUseCountChanged();
    onAnalogInputProfileChanged();
}

AnalogInput::~AnalogInput()
{
    m_aiState.reset();
    m_analogInputUsed.reset();
    m_analogSignalValue.reset();
    m_analogInputProfile.reset();
}

Data::Enum::AnalogInputMode::Id AnalogInput::analogInputModeId() const
{
    return m_aiState ? m_aiState->analogInputModeId() : Data::Enum::AnalogInputMode::Voltage_0_10V;
}

void AnalogInput::setRawContent(const std::optional<double> &newContent)
{
    if (m_aiState)
        m_aiState->writeRawContent(newContent);
    updateAnalogSignalValue();
}

void AnalogInput::updateAnalogSignalValue()
{
    AiStateBase::publishSignalValue(m_aiState.get(), m_analogSignalValue);
}

void AnalogInput::onAnalogInputProfileChanged()
{
    // The old state goes first: its monitor ends its events and its measurement is emptied
    // before the new state builds its own.
    m_aiState.reset();
    m_aiState = createAiState();
    connect(m_aiState.get(), &AiState::analogInputModeIdChanged, this, &AnalogInput::onAnalogInputModeChanged);
    onAnalogInputModeChanged();
}

void AnalogInput::onAnalogInputModeChanged()
{
    qCInfo(logCategoryEnvIoAnalogInput) << node() << " --> " << analogInputModeId();
    emit analogInputModeChanged(analogInputModeId(), nodeSubidx());
}

void AnalogInput::onUseCountChanged()
{
    if (m_analogInputUsed)
        m_analogInputUsed->setContent(SensorSelection::countSelecting(node()) > 0);
}

std::unique_ptr<AiState> AnalogInput::createAiState()
{
    using Profile = Data::Enum::AnalogInputProfile;
    const std::optional<int> profile = m_analogInputProfile ? m_analogInputProfile->content() : std::nullopt;
    switch (profile.value_or(Profile::Voltage_0_10V)) {
    case Profile::Voltage_2_10V:
        return std::make_unique<FixedVoltageAiState>(node(), this, volts(10), volts(2), volts(11), volts(1));
    case Profile::Current_0_20mA:
        return std::make_unique<FixedCurrentAiState>(node(), this, milliAmperes(20), milliAmperes(0), milliAmperes(22),
            milliAmperes(0));
    case Profile::Current_4_20mA:
        return std::make_unique<FixedCurrentAiState>(node(), this, milliAmperes(20), milliAmperes(4), milliAmperes(22),
            milliAmperes(2));
    case Profile::ResistanceThermometer:
        return std::make_unique<RtdAiState>(node(), this);
    case Profile::CustomVoltage:
        return std::make_unique<ParamVoltageAiState>(node(), this);
    case Profile::CustomCurrent:
        return std::make_unique<ParamCurrentAiState>(node(), this);
    case Profile::CustomResistance:
        return std::make_unique<ParamResistanceAiState>(node(), this);
    default:
        // Voltage_0_10V and every value outside the profiles.
        return std::make_unique<FixedVoltageAiState>(node(), this, volts(10), volts(0), volts(11), volts(0));
    }
}

} // namespace Env::Io
