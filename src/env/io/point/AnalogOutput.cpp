#include "env/io/point/AnalogOutput.h"

#include "data/enum/AnalogOutputProfile.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/io/aostate/FixedVoltageAoState.h"
#include "env/io/aostate/ParamVoltageAoState.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"

namespace Env::Io {

using Data::Tree::dataPointOf;

namespace {

using Data::Enum::AnalogOutputProfile;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;

// "<data point with its content> <-- <previous content>" after each change of the point.
template<typename Point, typename Level>
void traceChanges(AnalogOutput *output, const std::shared_ptr<Point> &point, Level write)
{
    if (!point)
        return;
    QObject::connect(point.get(), &Point::contentChanged, output,
        [point = std::weak_ptr<Point>(point), write](const typename Point::ContentType &,
            const typename Point::ContentType &oldContent) { write(point.lock(), oldContent); });
}

} // namespace

AnalogOutput::AnalogOutput(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_analogOutputProfile(dataPointOf<Data::Tree::EnumParam>(node, ParamClass::AnalogOutputProfile))
    , m_signalInvert(dataPointOf<Data::Tree::BoolParam>(node, ParamClass::SignalInvert))
    , m_srcAnalogSignalValue(dataPointOf<Data::Tree::NodeParam>(node, ParamClass::AnalogSignalSrc),
          ParamClass::AnalogSignalValue)
    , m_analogSignalValue(dataPointOf<Float64ProcessData>(node, ParamClass::AnalogSignalValue))
    , m_analogOutputVoltage(dataPointOf<Float64ProcessData>(node, ParamClass::AnalogOutputVoltage))
{
    m_aoState = createAoState();

    if (m_analogOutputProfile) {
        connect(m_analogOutputProfile.get(), &Data::Tree::EnumParam::contentChanged, this,
            &AnalogOutput::onAnalogOutputProfileChanged);
    }
    if (m_signalInvert) {
        connect(m_signalInvert.get(), &Data::Tree::BoolParam::contentChanged, this,
            &AnalogOutput::onSignalInvertChanged);
    }
    connect(&m_srcAnalogSignalValue, &Data::Tree::LinkedFloat64Content::contentChanged, this,
        &AnalogOutput::onSrcAnalogSignalValueChanged);
    if (m_analogOutputVoltage) {
        connect(m_analogOutputVoltage.get(), &Float64ProcessData::contentChanged, this,
            &AnalogOutput::analogOutputVoltageChanged);
    }
    connectTraces();

    updateAnalogSignalValue();
}

AnalogOutput::~AnalogOutput()
{
    // The state goes first: its limit slots call back into this output.
    m_aoState.reset();
}

std::optional<double> AnalogOutput::analogOutputVoltage() const
{
    if (!m_analogOutputVoltage || m_analogOutputVoltage->unitTypeId() != UnitType::Volt)
        return std::nullopt;
    return m_analogOutputVoltage->content();
}

void AnalogOutput::updateAnalogOutputVoltage()
{
    std::optional<double> signal;
    if (m_analogSignalValue && m_analogSignalValue->unitTypeId() == UnitType::Factor)
        signal = m_analogSignalValue->content();
    const auto voltage = m_aoState ? m_aoState->updateOutput(signal) : std::nullopt;
    if (!m_analogOutputVoltage)
        return;
    // The output is driven with 0 V rather than left without a value.
    const double volts = voltage.value_or(defaultAnalogOutputVoltage);
    m_analogOutputVoltage->setContent(
        m_analogOutputVoltage->unitTypeId() == UnitType::Volt ? std::optional<double>(volts) : std::nullopt);
}

void AnalogOutput::onAnalogOutputProfileChanged()
{
    m_aoState.reset();
    m_aoState = createAoState();
    updateAnalogOutputVoltage();
}

void AnalogOutput::onSignalInvertChanged()
{
    updateAnalogSignalValue();
}

void AnalogOutput::onSrcAnalogSignalValueChanged()
{
    updateAnalogSignalValue();
}

std::unique_ptr<AoState> AnalogOutput::createAoState()
{
    const auto profile = m_analogOutputProfile ? m_analogOutputProfile->content() : std::nullopt;
    switch (profile.value_or(AnalogOutputProfile::Voltage_0_10V)) {
    case AnalogOutputProfile::Voltage_2_10V:
        return std::make_unique<FixedVoltageAoState>(node(), this, 10.0, 2.0);
    case AnalogOutputProfile::CustomVoltage:
        return std::make_unique<ParamVoltageAoState>(node(), this);
    default:
        return std::make_unique<FixedVoltageAoState>(node(), this, 10.0, 0.0);
    }
}

std::optional<double> AnalogOutput::srcAnalogSignalValue() const
{
    const auto source = m_srcAnalogSignalValue.content();
    if (!source || m_srcAnalogSignalValue.unitTypeId() != UnitType::Factor)
        return std::nullopt;
    const bool inverted = m_signalInvert ? m_signalInvert->content().value_or(false) : false;
    // No limit: a source outside 0 to 1 passes through; the state cuts the voltage off.
    return inverted ? 1.0 - *source : *source;
}

void AnalogOutput::updateAnalogSignalValue()
{
    const auto signal = srcAnalogSignalValue();
    if (m_analogSignalValue) {
        m_analogSignalValue->setContent(m_analogSignalValue->unitTypeId() == UnitType::Factor ? signal : std::nullopt);
    }
    updateAnalogOutputVoltage();
}

void AnalogOutput::connectTraces()
{
    // Made only while the level is enabled at construction, so that outputs built without
    // tracing pay nothing for it.
    const QLoggingCategory &category = logCategoryEnvIoAnalogOutput();
    if (category.isInfoEnabled()) {
        traceChanges(this, m_analogOutputProfile, [](const auto &point, const auto &oldContent) {
            qCInfo(logCategoryEnvIoAnalogOutput) << point << "<--" << oldContent;
        });
    }
    if (category.isDebugEnabled()) {
        const auto write = [](const auto &point, const auto &oldContent) {
            qCDebug(logCategoryEnvIoAnalogOutput) << point << "<--" << oldContent;
        };
        traceChanges(this, m_analogSignalValue, write);
        traceChanges(this, m_analogOutputVoltage, write);
    }
}

} // namespace Env::Io
