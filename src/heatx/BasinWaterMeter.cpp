#include "heatx/BasinWaterMeter.h"

#include "data/enum/BasinWaterMeterImpulseUnit.h"
#include "data/tree/EnumParam.h"
#include "data/tree/Float64Param.h"
#include "data/tree/Float64ProcessData.h"
#include "data/tree/Node.h"
#include "data/tree/NodeParam.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"

#include <cmath>

namespace HeatX {

using Data::Tree::dataPointOf;

namespace {

using Data::Tree::ParamClass;
using Data::Tree::UnitType;

constexpr double secondsPerHour = 3600.0;

} // namespace

BasinWaterMeter::BasinWaterMeter(std::shared_ptr<Data::Tree::Node> node,
    Data::Purge::PurgeDataManager *purgeDataManager, ParamClass::Id impulseRateClass,
    ParamClass::Id impulseUnitClass, ParamClass::Id curWaterFlowClass,
    ParamClass::Id consumptionClass)
    : TreeProcessor(node)
    , m_impulseRate(dataPointOf<Data::Tree::Float64Param>(node, impulseRateClass))
    , m_impulseUnit(dataPointOf<Data::Tree::EnumParam>(node, impulseUnitClass))
    , m_curWaterFlow(dataPointOf<Data::Tree::Float64ProcessData>(node, curWaterFlowClass))
    , m_consumption(dataPointOf<Data::Tree::Float64ProcessData>(node, consumptionClass))
    , m_impulseFreq(dataPointOf<Data::Tree::NodeParam>(node, ParamClass::ImpulseSrc),
          ParamClass::DigitalInputImpulseFreq)
    , m_impulseCounter(dataPointOf<Data::Tree::NodeParam>(node, ParamClass::ImpulseSrc),
          ParamClass::DigitalInputImpulseCounter)
    , m_purgeDataManager(purgeDataManager)
    , m_lastImpulseCounter(validCounter())
{
    if (m_impulseRate) {
        connect(m_impulseRate.get(), &Data::Tree::Float64Param::contentChanged, this,
            &BasinWaterMeter::onBasinWaterMeterImpulseRateChanged);
    }
    if (m_impulseUnit) {
        connect(m_impulseUnit.get(), &Data::Tree::EnumParam::contentChanged, this,
            &BasinWaterMeter::onBasinWaterMeterImpulseUnitChanged);
    }
    connect(&m_impulseFreq, &Data::Tree::LinkedFloat64Content::contentChanged, this,
        &BasinWaterMeter::onSrcDigitalInputImpulseFreqChanged);
    connect(&m_impulseCounter, &Data::Tree::LinkedInt64Content::linkChanged, this,
        &BasinWaterMeter::onImpulseCounterLinkChanged);
    connect(&m_impulseCounter, &Data::Tree::LinkedInt64Content::contentChanged, this,
        &BasinWaterMeter::onSrcDigitalInputImpulseCounterChanged);
    updateCurWaterFlowPv();
}

BasinWaterMeter::~BasinWaterMeter() = default;

std::optional<double> BasinWaterMeter::litresPerImpulseUnit(int unit)
{
    switch (unit) {
    case Data::Enum::BasinWaterMeterImpulseUnit::PerLitre:
        return 1.0;
    case Data::Enum::BasinWaterMeterImpulseUnit::PerCubicMetre:
        // One cubic metre converted to litres in double arithmetic.
        return 999.9999999999995;
    case Data::Enum::BasinWaterMeterImpulseUnit::PerGallon:
        return 3.785412;
    case Data::Enum::BasinWaterMeterImpulseUnit::PerCubicFoot:
        return 28.31684659199998;
    default:
        return std::nullopt;
    }
}

std::optional<double> BasinWaterMeter::curWaterFlow() const
{
    const auto frequency = m_impulseFreq.content();
    if (!frequency || m_impulseFreq.unitTypeId() != UnitType::Hertz || !std::isfinite(*frequency))
        return std::nullopt;
    const auto rate = m_impulseRate ? m_impulseRate->content() : std::nullopt;
    // A rate of zero or below would give an infinite or negative flow.
    if (!rate || m_impulseRate->unitTypeId() != UnitType::Factor || !std::isfinite(*rate)
        || *rate <= 0.0)
        return std::nullopt;
    const auto unit = m_impulseUnit ? m_impulseUnit->content() : std::nullopt;
    const auto litres = unit ? litresPerImpulseUnit(*unit) : std::nullopt;
    if (!litres)
        return std::nullopt;
    const double flow = *frequency / *rate * *litres * secondsPerHour;
    if (!std::isfinite(flow))
        return std::nullopt;
    return flow;
}

void BasinWaterMeter::updateCurWaterFlowPv()
{
    if (!m_curWaterFlow)
        return;
    const auto flow = curWaterFlow();
    m_curWaterFlow->setContent(
        flow && m_curWaterFlow->unitTypeId() == UnitType::LitrePerHour ? flow : std::nullopt);
}

void BasinWaterMeter::onBasinWaterMeterImpulseRateChanged()
{
    updateCurWaterFlowPv();
}

void BasinWaterMeter::onBasinWaterMeterImpulseUnitChanged(
    const std::optional<int> &newContent, const std::optional<int> &oldContent)
{
    Q_UNUSED(newContent)
    Q_UNUSED(oldContent)
    updateCurWaterFlowPv();
}

void BasinWaterMeter::onSrcDigitalInputImpulseFreqChanged()
{
    updateCurWaterFlowPv();
}

void BasinWaterMeter::onSrcDigitalInputImpulseCounterChanged(
    const std::optional<long long> &newContent, const std::optional<long long> &oldContent)
{
    qCDebug(logCategoryHeatxBasinWaterMeter)
        << "onSrcDigitalInputImpulseCounterChanged:" << oldContent << "->" << newContent;
    // The newest valid reading becomes the baseline, also when it cannot be counted.
    m_lastImpulseCounter = validCounter();
}

std::optional<BasinWaterMeter::Count> BasinWaterMeter::calcCounterDeltaImpulses()
{
    const auto current = validCounter();
    if (!current) {
        qCDebug(logCategoryHeatxBasinWaterMeter) << "Invalid new counter value.";
        return std::nullopt;
    }
    if (!m_lastImpulseCounter) {
        qCDebug(logCategoryHeatxBasinWaterMeter) << "Invalid old counter value.";
        return std::nullopt;
    }
    const Count delta = *current - *m_lastImpulseCounter;
    if (delta < 0) {
        qCDebug(logCategoryHeatxBasinWaterMeter) << "Invalid delta counter value:" << *current
                                                 << "-" << *m_lastImpulseCounter << "=" << delta;
        return std::nullopt;
    }
    return delta;
}

void BasinWaterMeter::onImpulseCounterLinkChanged()
{
    qCDebug(logCategoryHeatxBasinWaterMeter) << "Linked impulse counter changed.";
    m_lastImpulseCounter.reset();
}

std::optional<BasinWaterMeter::Count> BasinWaterMeter::validCounter() const
{
    const auto counter = m_impulseCounter.content();
    if (!counter || m_impulseCounter.unitTypeId() != UnitType::Count)
        return std::nullopt;
    return counter;
}

} // namespace HeatX
