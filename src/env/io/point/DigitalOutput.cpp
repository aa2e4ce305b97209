#include "env/io/point/DigitalOutput.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"

namespace Env::Io {

using Data::Tree::dataPointOf;

namespace {

using Data::Tree::ParamClass;

} // namespace

DigitalOutput::DigitalOutput(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_signalInvert(dataPointOf<Data::Tree::BoolParam>(node, ParamClass::SignalInvert))
    , m_srcDigitalSignalValue(dataPointOf<Data::Tree::NodeParam>(node, ParamClass::DigitalSignalSrc),
          ParamClass::DigitalSignalValue)
    , m_srcDigitalSignalFailSafe(dataPointOf<Data::Tree::NodeParam>(node, ParamClass::DigitalSignalSrc),
          ParamClass::DigitalSignalFailSafe)
    , m_digitalSignalValue(dataPointOf<Data::Tree::BoolProcessData>(node, ParamClass::DigitalSignalValue))
{
    if (m_signalInvert) {
        connect(m_signalInvert.get(), &Data::Tree::BoolParam::contentChanged, this,
            &DigitalOutput::onSignalInvertChanged);
    }
    connect(&m_srcDigitalSignalValue, &Data::Tree::LinkedBoolContent::contentChanged, this,
        &DigitalOutput::onSrcDigitalSignalValueChanged);
    connect(&m_srcDigitalSignalFailSafe, &Data::Tree::LinkedBoolContent::contentChanged, this,
        &DigitalOutput::onSrcDigitalSignalFailSafeChanged);
    if (m_digitalSignalValue) {
        connect(m_digitalSignalValue.get(), &Data::Tree::BoolProcessData::contentChanged, this,
            &DigitalOutput::digitalSignalValueChanged);
    }
    // The output holds a state from the start, also without a source.
    updateDigitalSignalValue();
}

DigitalOutput::~DigitalOutput() = default;

std::optional<bool> DigitalOutput::digitalSignalValue() const
{
    return m_digitalSignalValue ? m_digitalSignalValue->content() : std::nullopt;
}

void DigitalOutput::onSrcDigitalSignalValueChanged()
{
    updateDigitalSignalValue();
}

void DigitalOutput::onSrcDigitalSignalFailSafeChanged()
{
    updateDigitalSignalValue();
}

void DigitalOutput::onSignalInvertChanged()
{
    updateDigitalSignalValue();
}

bool DigitalOutput::calculateDigitalSignalValue() const
{
    // An invalid source counts as inactive, so a fail-safe source drives its output as for an
    // inactive signal.
    bool state = m_srcDigitalSignalValue.content().value_or(false);
    if (const auto failSafe = m_srcDigitalSignalFailSafe.content())
        state = state != *failSafe;
    if (const auto inverted = m_signalInvert ? m_signalInvert->content() : std::nullopt)
        state = state != *inverted;
    return state;
}

Data::Tree::DataPointError::Id DigitalOutput::updateDigitalSignalValue()
{
    const std::optional<bool> state = calculateDigitalSignalValue();
    qCDebug(logCategoryEnvIoDigitalOutput) << m_digitalSignalValue << "-->" << state;
    if (!m_digitalSignalValue)
        return Data::Tree::DataPointError::None;
    return m_digitalSignalValue->setContent(state);
}

} // namespace Env::Io
