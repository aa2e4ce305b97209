#include "env/dev/UioType1.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "env/io/point/DigitalInput.h"
#include "env/io/point/DigitalOutput.h"
#include "env/io/point/UioAnalogInput.h"
#include "net/canbus/CanBusManager.h"
#include "net/canbus/canopen/CanOpenManager.h"
#include "net/canbus/canopen/CanOpenRpdo.h"
#include "net/canbus/canopen/ObjectDirectory.h"
#include "net/canbus/co/ObjectDictionary.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"

#include <cmath>

namespace Env::Dev {

namespace {

constexpr quint16 measuredValues = 0x2210;
constexpr quint16 digitalStates = 0x2220;
constexpr quint16 impulseCounters = 0x2223;
constexpr quint8 noState = 255;
constexpr int digitalInputProfile = 9;
constexpr int digitalOutputProfile = 11;

std::optional<double> finite(float value)
{
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

} // namespace

UioType1::UioType1(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
    Net::Canbus::CanBusManager *canBusManager)
    : TreeProcessor(node)
    , m_eventManager(eventManager)
    , m_objectDirectory(canBusManager->objectDirectory())
{
    if (node)
        m_profile = node->dataPoint<Data::Tree::EnumParam>(Data::Tree::ParamClass::UioType1Profile);
    if (m_profile)
        connect(m_profile.get(), &Data::Tree::EnumParam::contentChanged, this, &UioType1::onUioType1ProfileChanged);
    onUioType1ProfileChanged();
    auto *canOpen = canBusManager->canOpenManager();
    if (auto *rpdo = canOpen->rxPdo(nodeSubidx()))
        connect(rpdo, &Net::Canbus::Canopen::CanOpenRpdo::rxPdoChanged, this, &UioType1::onRxPdoChanged);
    if (auto *rpdo = canOpen->rxPdo(3))
        connect(rpdo, &Net::Canbus::Canopen::CanOpenRpdo::rxPdoChanged, this, &UioType1::onRxPdo4Changed);
}

UioType1::~UioType1()
{
    m_digitalOutput.reset();
    m_digitalInput.reset();
    m_analogInput.reset();
}

int UioType1::uioType1Profile() const
{
    return m_profile ? m_profile->content().value_or(1) : 1;
}

bool UioType1::digitalOutputValue() const
{
    return m_digitalOutput ? m_digitalOutput->digitalSignalValue().value_or(false) : false;
}

void UioType1::onUioType1ProfileChanged()
{
    m_analogInput.reset();
    m_digitalInput.reset();
    m_digitalOutput.reset();
    const std::optional<int> profile = m_profile ? m_profile->content() : std::nullopt;
    if (profile && *profile >= 1 && *profile <= 8) {
        m_analogInput = std::make_unique<Env::Io::UioAnalogInput>(node(), m_eventManager);
        connect(m_analogInput.get(), &Env::Io::UioAnalogInput::uioPinOperatingModeChanged, this,
            &UioType1::uioPinOperatingModeChanged);
        if (m_analogInput->aiState())
            uioPinOperatingModeChanged(m_analogInput->uioPinOperatingModeId(), nodeSubidx());
        return;
    }
    if (!profile || *profile == digitalInputProfile) {
        m_digitalInput = std::make_unique<Env::Io::DigitalInput>(node());
    } else if (*profile == digitalOutputProfile) {
        m_digitalOutput = std::make_unique<Env::Io::DigitalOutput>(node());
        connect(m_digitalOutput.get(), &Env::Io::DigitalOutput::digitalSignalValueChanged, this,
            &UioType1::onDigitalOutputChanged);
    } else {
        return;
    }
    m_pinOperatingMode = profile == digitalOutputProfile ? Data::Enum::UioPinOperatingMode::DigitalOutputOpenCollector
                                                         : Data::Enum::UioPinOperatingMode::DigitalInputDigitalMode;
    emit uioType1Changed(nodeSubidx() + 1, m_pinOperatingMode);
}

void UioType1::uioPinOperatingModeChanged(Data::Enum::UioPinOperatingMode::Id mode, int subidx)
{
    m_pinOperatingMode = mode;
    emit uioType1Changed(subidx + 1, mode);
}

void UioType1::onRxPdoChanged()
{
    const Net::Canbus::Co::ObjectDictionary *dictionary = m_objectDirectory->canOpenDevice();
    const auto sub = static_cast<quint8>(nodeSubidx() + 1);
    const std::optional<int> profile = m_profile ? m_profile->content() : std::nullopt;
    if (profile && *profile >= 1 && *profile <= 8) {
        if (!m_analogInput || !dictionary->hasObject(measuredValues))
            return;
        const auto value = dictionary->value<float>(measuredValues, sub);
        if (!value)
            return;
        const std::optional<double> raw = finite(*value);
        m_analogInput->setRawContent(raw);
        qCDebug(logCategoryEnvDevZpeUio) << "Raw IO-value:" << *value << "Filtered IO-value:" << raw
                                         << "IO-Index:" << int(sub);
        return;
    }
    if ((profile && *profile != digitalInputProfile) || !m_digitalInput)
        return;
    if (dictionary->hasObject(impulseCounters)) {
        if (const auto counter = dictionary->value<quint32>(impulseCounters, sub))
            m_digitalInput->setImpulseCounter(Env::Io::DigitalInput::Count(*counter));
    }
    if (dictionary->hasObject(measuredValues)) {
        if (const auto frequency = dictionary->value<float>(measuredValues, sub))
            m_digitalInput->setImpulseFreq(finite(*frequency));
    }
}

void UioType1::onRxPdo4Changed()
{
    const Net::Canbus::Co::ObjectDictionary *dictionary = m_objectDirectory->canOpenDevice();
    if (!m_digitalInput || !dictionary->hasObject(digitalStates))
        return;
    const auto byte = dictionary->value<quint8>(digitalStates, static_cast<quint8>(nodeSubidx() + 1));
    if (!byte || *byte == noState)
        return;
    const quint8 state = *byte != 0 ? 1 : 0;
    if (m_digitalInputReceived && state == m_lastDigitalInputState)
        return;
    m_digitalInputReceived = true;
    m_lastDigitalInputState = state;
    m_digitalInput->setRawContent(state != 0);
}

void UioType1::onDigitalOutputChanged()
{
    emit uioDigitalOutputValueChanged(nodeSubidx(), digitalOutputValue());
}

void UioType1::clearInputs()
{
    if (m_analogInput)
        m_analogInput->setRawContent(std::nullopt);
    if (m_digitalInput)
        m_digitalInput->setRawContent(std::nullopt);
    m_digitalInputReceived = false;
}

} // namespace Env::Dev
