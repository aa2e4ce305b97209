/*
 * Turns a digital input's impulse counter into litres and its impulse frequency into a flow. Rate
 * and unit combine into one factor, litres per impulse, which both calculations share. Consumption
 * is a frozen offset plus the current count times that factor, so the factor may change only after
 * freeze has banked the litres reached so far. The flow is written to the data point first, and a
 * change of that data point is what emits waterFlowPvChanged.
 */
#include "heatx/PadBasicWaterMeter.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "heatx/BasinWaterMeter.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"

#include <cmath>

namespace HeatX {

namespace {

using Data::Tree::ParamClass;
using Data::Tree::UnitType;

constexpr double padSecondsPerHour = 3600.0;

// No connection for a data point that the tree could not give.
template<typename Sender, typename Signal, typename Slot>
QMetaObject::Connection padMeterConnection(const Sender &sender, Signal signal, PadBasicWaterMeter *receiver, Slot slot)
{
    // The dereference lets one template take any pointer-like sender that tests false when empty.
    return sender ? QObject::connect(&*sender, signal, receiver, slot) : QMetaObject::Connection();
}

} // namespace

// The initialisers run in the order of the member declarations: rate, unit and flow pointers and
// both followers must exist before the connections that use them. The connections are declared
// last and so are destroyed first, before the objects they refer to.
PadBasicWaterMeter::PadBasicWaterMeter(std::shared_ptr<Data::Tree::Node> node,
    std::shared_ptr<Data::Tree::NodeParam> impulseSrc, std::shared_ptr<Data::Tree::Float64Param> impulseRate,
    std::shared_ptr<Data::Tree::EnumParam> impulseUnit)
    : TreeProcessor(node)
    , m_impulseRate(std::move(impulseRate))
    , m_impulseUnit(std::move(impulseUnit))
    , m_curWaterFlow(Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(node, ParamClass::PadCurWaterFlowPv))
    , m_impulseFreq(impulseSrc, ParamClass::DigitalInputImpulseFreq)
    , m_impulseCounter(impulseSrc, ParamClass::DigitalInputImpulseCounter)
    , m_rateConnection(padMeterConnection(m_impulseRate, &Data::Tree::Float64Param::contentChanged, this,
          &PadBasicWaterMeter::onPadWaterMeterImpulseRateChanged))
    , m_unitConnection(padMeterConnection(m_impulseUnit, &Data::Tree::EnumParam::contentChanged, this,
          &PadBasicWaterMeter::onPadWaterMeterImpulseUnitChanged))
    , m_freqConnection(connect(&m_impulseFreq, &Data::Tree::LinkedFloat64Content::contentChanged, this,
          &PadBasicWaterMeter::onSrcDigitalInputImpulseFreqChanged))
    , m_counterConnection(connect(&m_impulseCounter, &Data::Tree::LinkedInt64Content::contentChanged, this,
          &PadBasicWaterMeter::onSrcDigitalInputImpulseCounterChanged))
    , m_flowConnection(padMeterConnection(m_curWaterFlow, &Data::Tree::Float64ProcessData::contentChanged, this,
          &PadBasicWaterMeter::waterFlowPvChanged))
{
    // The factor comes first because the flow is calculated from it.
    updateLitresPerImpulse();
    updateWaterFlowPv();
    // Takes the first reading as the baseline.
    onSrcDigitalInputImpulseCounterChanged();
}

PadBasicWaterMeter::~PadBasicWaterMeter()
{
    // Disconnected before the clearing below, so that emptying the flow does not emit
    // waterFlowPvChanged from a meter that is being destroyed.
    m_flowConnection.disconnect();
    if (m_curWaterFlow)
        m_curWaterFlow->setContent(std::nullopt);
}

std::optional<double> PadBasicWaterMeter::litresPerImpulseUnit(int unit)
{
    // The pad meters' units have the values and factors of the basin meters' units.
    return BasinWaterMeter::litresPerImpulseUnit(unit);
}

std::optional<double> PadBasicWaterMeter::waterConsumption() const
{
    if (!m_litresPerImpulse)
        return std::nullopt;
    // Example: an offset of 120 litres and 30 impulses at 0.5 litres each give 135 litres.
    return m_waterConsumptionOffset + double(m_impulseCount.absCount()) * *m_litresPerImpulse;
}

std::optional<double> PadBasicWaterMeter::waterFlowPv() const
{
    const auto flow = m_curWaterFlow ? m_curWaterFlow->content() : std::nullopt;
    // A flow with a value implies that the data point exists, so its unit can be read without a
    // further null check. A value in another unit counts as none.
    if (!flow || m_curWaterFlow->unitTypeId() != UnitType::LitrePerHour)
        return std::nullopt;
    return flow;
}

void PadBasicWaterMeter::onPadWaterMeterImpulseRateChanged()
{
    // Must run while the old factor is still set. Example: 100 impulses at 1 litre are banked as
    // 100 litres; if the factor dropped to 0.5 first, the same impulses would count as 50.
    freeze();
    updateLitresPerImpulse();
    updateWaterFlowPv();
}

// Rate and unit enter the same factor, so a change of either needs the same steps in the same
// order.
void PadBasicWaterMeter::onPadWaterMeterImpulseUnitChanged()
{
    onPadWaterMeterImpulseRateChanged();
}

void PadBasicWaterMeter::onSrcDigitalInputImpulseFreqChanged()
{
    updateWaterFlowPv();
}

void PadBasicWaterMeter::onSrcDigitalInputImpulseCounterChanged()
{
    // Taken before the count moves, so that the signal is emitted just when the litres differ.
    // Without a factor both readings are empty and compare equal: the count still advances, but
    // silently.
    const auto before = waterConsumption();
    const auto counter = m_impulseCounter.content();
    // A counter in a unit other than Count is passed on as a missing reading.
    m_impulseCount.update(counter && m_impulseCounter.unitTypeId() == UnitType::Count ? counter : std::nullopt);
    if (waterConsumption() != before)
        emit waterConsumptionChanged();
}

void PadBasicWaterMeter::freeze()
{
    // Without litres per impulse the count runs on and is converted once a valid rate and unit
    // are set.
    const auto consumption = waterConsumption();
    if (!consumption)
        return;
    // Offset and count change together: the litres move into the offset and the count restarts,
    // otherwise the same impulses would be added twice.
    m_waterConsumptionOffset = *consumption;
    m_impulseCount.reset();
}

void PadBasicWaterMeter::updateLitresPerImpulse()
{
    const auto unit = m_impulseUnit ? m_impulseUnit->content() : std::nullopt;
    const auto litresPerUnit = unit ? litresPerImpulseUnit(*unit) : std::nullopt;
    const auto rate = BasinWaterMeter::validImpulseRate(m_impulseRate.get(),
        m_impulseRate ? m_impulseRate->content() : std::nullopt);
    // Without a usable unit or rate the factor is emptied rather than kept, which makes
    // consumption and flow empty as well.
    if (!litresPerUnit || !rate) {
        m_litresPerImpulse.reset();
        return;
    }
    // The rate is in impulses per volume unit, hence the division. Example: a unit of 1000 litres
    // at 10 impulses per unit gives 100 litres per impulse.
    m_litresPerImpulse = *litresPerUnit / *rate;
}

void PadBasicWaterMeter::updateWaterFlowPv()
{
    const auto frequency = m_impulseFreq.content();
    std::optional<double> flow;
    // Example: 2 Hz at 0.5 litres per impulse is 1 litre per second, written as 3600 litres per
    // hour.
    if (frequency && m_impulseFreq.unitTypeId() == UnitType::Hertz && std::isfinite(*frequency) && m_litresPerImpulse)
        flow = *frequency * *m_litresPerImpulse * padSecondsPerHour;
    qCDebug(logCategoryHeatxPadBasicWaterMeter) << m_curWaterFlow << "-->" << flow;
    if (m_curWaterFlow)
        m_curWaterFlow->setContent(
            flow && m_curWaterFlow->unitTypeId() == UnitType::LitrePerHour ? flow : std::nullopt);
}

} // namespace HeatX
