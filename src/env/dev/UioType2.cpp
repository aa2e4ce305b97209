/*
 * Translates a pin's profile into an operating mode and relays output changes as signals that
 * carry the node's subindex or pin number. The profile is read from its data point on every query,
 * so no copied mode can go stale. A profile change is announced through uioType2Changed, while the
 * two output objects report their values through slots that pass them on as plain floats or bools.
 */
#include "env/dev/UioType2.h"

#include "data/enum/UioPinOperatingMode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "env/io/point/DigitalOutput.h"
#include "env/io/point/UioAnalogOutput.h"
#include "util/Logging.h"

namespace Env::Dev {

namespace {

using Mode = Data::Enum::UioPinOperatingMode;

void warnUnknownProfile()
{
    qCWarning(logCategoryEnvDevZpeUio) << "The map key could not be found."
                                       << "Please check the operating mode map.";
}

} // namespace

// The voltage and current keys here must agree with the cases in analogOutputValue(), which does
// not consult this map.
const std::map<int, int> UioType2::m_operatingMode = {
    { 1, Mode::VoltageOutput },
    { 2, Mode::VoltageOutput },
    { 3, Mode::CurrentOutput },
    { 4, Mode::CurrentOutput },
    { 5, Mode::VoltageOutput },
    { 6, Mode::CurrentOutput },
    { 7, Mode::DigitalOutputPushPull },
};

UioType2::UioType2(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
{
    if (node)
        m_profile = node->dataPoint<Data::Tree::EnumParam>(Data::Tree::ParamClass::UioType2Profile);
    if (m_profile)
        connect(m_profile.get(), &Data::Tree::EnumParam::contentChanged, this, &UioType2::onUioType2ProfileChanged);
    // This slot reads only the profile, so it can run before the outputs exist.
    onUioType2ProfileChanged();
    m_analogOutput = std::make_unique<Env::Io::UioAnalogOutput>(node);
    connect(m_analogOutput.get(), &Env::Io::UioAnalogOutput::analogOutputVoltageChanged, this,
        &UioType2::onAnalogOutputVoltageChanged);
    connect(m_analogOutput.get(), &Env::Io::UioAnalogOutput::analogOutputCurrentChanged, this,
        &UioType2::onAnalogOutputCurrentChanged);
    m_digitalOutput = std::make_unique<Env::Io::DigitalOutput>(node);
    connect(m_digitalOutput.get(), &Env::Io::DigitalOutput::digitalSignalValueChanged, this,
        &UioType2::onDigitalOutputChanged);
}

UioType2::~UioType2()
{
    // The outputs go in reverse order of creation, while the profile data point is still held.
    m_digitalOutput.reset();
    m_analogOutput.reset();
}

int UioType2::uioType2Profile() const
{
    // A missing data point and an empty one both count as profile 1, so they give voltage output
    // without a warning.
    return m_profile ? m_profile->content().value_or(1) : 1;
}

int UioType2::pinOperatingMode() const
{
    const auto it = m_operatingMode.find(uioType2Profile());
    if (it != m_operatingMode.end())
        return it->second;
    warnUnknownProfile();
    return Mode::VoltageOutput;
}

float UioType2::analogOutputValue() const
{
    switch (uioType2Profile()) {
    case 1:
    case 2:
    case 5:
        return static_cast<float>(m_analogOutput->analogOutputVoltage().value_or(0.0));
    case 3:
    case 4:
    case 6:
        return static_cast<float>(m_analogOutput->analogOutputCurrent().value_or(0.0));
    // Profile 7 lands here because it drives the pin digitally, as does any value outside the map.
    default:
        return 0.0F;
    }
}

bool UioType2::digitalOutputValue() const
{
    return m_digitalOutput->digitalSignalValue().value_or(false);
}

void UioType2::onUioType2ProfileChanged()
{
    const auto it = m_operatingMode.find(uioType2Profile());
    // An unknown profile is logged but not announced, so listeners keep the last mode they were
    // sent.
    if (it == m_operatingMode.end()) {
        warnUnknownProfile();
        return;
    }
    // The pin number is the subindex plus 4: subindex 0 reports pin 4 and subindex 1 pin 5. The
    // value signals below send the bare subindex instead.
    emit uioType2Changed(nodeSubidx() + 4, it->second);
}

void UioType2::onAnalogOutputVoltageChanged()
{
    // An empty output is sent as 0, and the signal does not say whether the number is volts or
    // milliamperes.
    emit uioAnalogOutputValueChanged(nodeSubidx(),
        static_cast<float>(m_analogOutput->analogOutputVoltage().value_or(0.0)));
}

void UioType2::onAnalogOutputCurrentChanged()
{
    emit uioAnalogOutputValueChanged(nodeSubidx(),
        static_cast<float>(m_analogOutput->analogOutputCurrent().value_or(0.0)));
}

void UioType2::onDigitalOutputChanged()
{
    emit uioDigitalOutputValueChanged(nodeSubidx(), digitalOutputValue());
}

} // namespace Env::Dev
