/*
 * Runs one meter per wetting section and combines them into a common consumption and flow. The
 * meters report changes by signal, and both sums are then formed anew from the whole list rather
 * than adjusted by a difference. One meter without a value empties the sum concerned, so a partial
 * figure is not published. Teardown needs a fixed order: final total, disconnection, clearing of
 * the flow, then the meters.
 */
#include "heatx/PadSplitWaterMeterState.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "heatx/PadBasicWaterMeter.h"

namespace HeatX {

using Data::Tree::dataPointOf;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

PadSplitWaterMeterState::PadSplitWaterMeterState(std::shared_ptr<Data::Tree::Node> node,
    Data::Hydropad::PadServiceIntervalManager *manager)
    : PadWaterMeterState(node, manager)
    , m_totalFlow(dataPointOf<Data::Tree::Float64ProcessData>(node, ParamClass::PadCurWaterFlowPv))
{
    // The meters must exist before the two updates, which loop over them. Each meter is connected
    // only after its own constructor has run, so its first values raise no slot here and the sums
    // are formed explicitly.
    createBasicWaterMeters();
    updatePadCurWaterFlowPv();
    updateWaterConsumption();
}

PadSplitWaterMeterState::~PadSplitWaterMeterState()
{
    // Needs the meters still in place, as their counts are part of the final total.
    updateWaterConsumption();
    // A meter clears its flow while it is destroyed: the sum is not formed from half-gone meters.
    for (const auto &meter : m_meters)
        disconnect(meter.get(), nullptr, this, nullptr);
    // With the meters disconnected, nothing else would empty the sum.
    if (m_totalFlow)
        m_totalFlow->setContent(std::nullopt);
    m_meters.clear();
}

std::optional<double> PadSplitWaterMeterState::waterConsumption() const
{
    auto total = initialWaterConsumption();
    for (const auto &meter : m_meters) {
        const auto counted = meter->waterConsumption();
        // Example: a start of 500 litres with sections at 20 and 30 gives 550; if the second
        // section has no value the result is empty, not 520.
        if (!total || !counted)
            return std::nullopt;
        *total += *counted;
    }
    return total;
}

void PadSplitWaterMeterState::updatePadCurWaterFlowPv()
{
    std::optional<double> total = 0.0;
    for (const auto &meter : m_meters) {
        const auto flow = meter->waterFlowPv();
        // Example: 300 and 200 litres per hour give 500, while 300 and an empty flow give an empty
        // sum.
        if (!flow) {
            total.reset();
            break;
        }
        *total += *flow;
    }
    if (!m_totalFlow)
        return;
    // The sum is in litres per hour and is not converted, so a data point in another unit is
    // emptied.
    const bool litresPerHour = m_totalFlow->unitTypeId() == Data::Tree::UnitType::LitrePerHour;
    m_totalFlow->setContent(litresPerHour ? total : std::nullopt);
}

void PadSplitWaterMeterState::createBasicWaterMeters()
{
    m_meters.clear();
    m_meters.reserve(basicWaterMeterCount);
    // Without a node there are no meters, and the consumption stays at the starting total.
    if (!node())
        return;
    const auto padMeterNode = node()->getNode(Paths::heatExchangerPadWaterMeter());
    // Shared by the meters: a change of rate or unit reaches both, and each freezes its own
    // litres.
    const auto rate = dataPointOf<Data::Tree::Float64Param>(padMeterNode, ParamClass::PadWaterMeterImpulseRate);
    const auto unit = dataPointOf<Data::Tree::EnumParam>(padMeterNode, ParamClass::PadWaterMeterImpulseUnit);
    for (int section = 0; section < basicWaterMeterCount; ++section) {
        const auto sectionNode
            = node()->getNode(Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSectionPadWaterMeter(section));
        // Only the impulse source is taken from this node; the flow of section 0 still goes to its
        // own section node.
        const auto sourceNode = section == 0 ? padMeterNode : sectionNode;
        auto meter = std::make_unique<PadBasicWaterMeter>(sectionNode,
            dataPointOf<Data::Tree::NodeParam>(sourceNode, ParamClass::ImpulseSrc), rate, unit);
        connect(meter.get(), &PadBasicWaterMeter::waterFlowPvChanged, this,
            &PadSplitWaterMeterState::updatePadCurWaterFlowPv);
        connect(meter.get(), &PadBasicWaterMeter::waterConsumptionChanged, this,
            &PadWaterMeterState::updateWaterConsumption);
        m_meters.push_back(std::move(meter));
    }
}

} // namespace HeatX
