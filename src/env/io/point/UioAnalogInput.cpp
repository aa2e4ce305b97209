#include "env/io/point/UioAnalogInput.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/io/Quantity.h"
#include "env/io/SensorSelection.h"
#include "env/io/aistate/FixedCurrentUioAiState.h"
#include "env/io/aistate/FixedVoltageUioAiState.h"
#include "env/io/aistate/ParamCurrentUioAiState.h"
#include "env/io/aistate/ParamResistanceUioAiState.h"
#include "env/io/aistate/ParamVoltageUioAiState.h"
#include "env/io/aistate/RtdUioAiState.h"
#include "env/io/aistate/UioAiState.h"
#include "util/Logging.h"

namespace Env::Io {

namespace {

using Data::Tree::ParamClass;

enum AiProfile {
    AiVoltage_0_10V = 1,
    AiVoltage_2_10V = 2,
    AiCurrent_0_20mA = 3,
    AiCurrent_4_20mA = 4,
    AiResistanceThermometer = 5,
    AiCustomVoltage = 6,
    AiCustomCurrent = 7,
    AiCustomResistance = 8,
};

} // namespace

UioAnalogInput::UioAnalogInput(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager)
    : QObject(nullptr)
    , Data::Tree::TreeProcessor(node)
    , m_eventManager(eventManager)
{
    if (node) {
        m_profile = node->dataPoint<Data::Tree::EnumParam>(ParamClass::UioType1Profile);
        m_analogSignalValue = node->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::AnalogSignalValue);
        m_used = node->dataPoint<Data::Tree::BoolProcessData>(ParamClass::AnalogInputUsed);
        connect(node.get(), &Data::Tree::Node::useCountChanged, this, &UioAnalogInput::onUseCountChanged);
    }
    if (m_profile)
        connect(m_profile.get(), &Data::Tree::EnumParam::contentChanged, this,
            &UioAnalogInput::onUioType1ProfileChanged);
    updateAnalogInputUsed();
    updateAiState();
}

UioAnalogInput::~UioAnalogInput()
{
    m_aiState.reset();
}

Data::Enum::UioPinOperatingMode::Id UioAnalogInput::uioPinOperatingModeId() const
{
    return m_aiState ? m_aiState->uioPinOperatingModeId() : Data::Enum::UioPinOperatingMode::VoltageMeasurement;
}

int UioAnalogInput::uioType1Profile() const
{
    return m_profile ? m_profile->content().value_or(AiVoltage_0_10V) : AiVoltage_0_10V;
}

std::unique_ptr<UioAiState> UioAnalogInput::createAiState()
{
    switch (uioType1Profile()) {
    case AiVoltage_0_10V:
        return std::make_unique<FixedVoltageUioAiState>(node(), this, volts(10), volts(0), volts(11), volts(0));
    case AiVoltage_2_10V:
        return std::make_unique<FixedVoltageUioAiState>(node(), this, volts(10), volts(2), volts(11), volts(1));
    case AiCurrent_0_20mA:
        return std::make_unique<FixedCurrentUioAiState>(node(), this, milliAmperes(20), milliAmperes(0),
            milliAmperes(22), milliAmperes(0));
    case AiCurrent_4_20mA:
        return std::make_unique<FixedCurrentUioAiState>(node(), this, milliAmperes(20), milliAmperes(4),
            milliAmperes(22), milliAmperes(2));
    case AiResistanceThermometer:
        return std::make_unique<RtdUioAiState>(node(), this);
    case AiCustomVoltage:
        return std::make_unique<ParamVoltageUioAiState>(node(), this);
    case AiCustomCurrent:
        return std::make_unique<ParamCurrentUioAiState>(node(), this);
    case AiCustomResistance:
        return std::make_unique<ParamResistanceUioAiState>(node(), this);
    default:
        return nullptr;
    }
}

void UioAnalogInput::updateAiState()
{
    // The old state goes first: its monitor ends the pin's events and its measurement is emptied.
    m_aiState.reset();
    m_aiState = createAiState();
    if (!m_aiState)
        return;
    connect(m_aiState.get(), &UioAiState::uioPinOperatingModeIdChanged, this,
        &UioAnalogInput::onUioPinOperatingModeChanged);
    notifyUioPinOperatingMode();
}

void UioAnalogInput::onUioType1ProfileChanged()
{
    updateAiState();
}

void UioAnalogInput::onUioPinOperatingModeChanged()
{
    notifyUioPinOperatingMode();
}

void UioAnalogInput::notifyUioPinOperatingMode()
{
    if (!m_aiState)
        return;
    qCInfo(logCategoryEnvIoUioAnalogInput) << node() << " --> " << m_aiState->uioPinOperatingModeId();
    emit uioPinOperatingModeChanged(m_aiState->uioPinOperatingModeId(), nodeSubidx());
}

void UioAnalogInput::setRawContent(const std::optional<double> &newContent)
{
    if (m_aiState)
        m_aiState->writeRawContent(newContent);
    updateAnalogSignalValue();
}

void UioAnalogInput::updateAnalogSignalValue()
{
    AiStateBase::publishSignalValue(m_aiState.get(), m_analogSignalValue);
}

void UioAnalogInput::updateAnalogInputUsed()
{
    if (m_used)
        m_used->setContent(SensorSelection::countSelecting(node()) != 0);
}

void UioAnalogInput::onUseCountChanged()
{
    updateAnalogInputUsed();
}

} // namespace Env::Io
