/*
 * Keeps a free-cooling valve's control value in percent and tracks whether an analog output is
 * wired to it. Values pass through the start and base limits on their way into the data point, and
 * readers get the stored result back. Separately, a change at any analog output's source triggers
 * a fresh look at the wiring, and listeners hear of it only when the answer differs.
 */
#include "regl/freecooling/FreeCoolingValveCore.h"

#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/sen/QuantityUnits.h"
#include "regl/blocks/AnalogOutputWiring.h"
#include "regl/blocks/UnitValues.h"

#include <algorithm>

namespace Regl {

using Data::Tree::dataPointOf;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;

const Dimensionless FreeCoolingValveCore::ZeroPercent = Dimensionless::from_value(0.0);
const Dimensionless FreeCoolingValveCore::HundredPercent = Dimensionless::from_value(100.0);

FreeCoolingValveCore::FreeCoolingValveCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_cvBase(dataPointOf<Float64Param>(node, ParamClass::FreeCoolingValveCvBase))
    , m_cvStart(dataPointOf<Float64Param>(node, ParamClass::FreeCoolingValveCvStart))
    , m_valveCv(dataPointOf<Float64ProcessData>(node, ParamClass::FreeCoolingValveCv))
    , m_analogSignal(node, ParamClass::FreeCoolingValveCv, NodeClass::FreeCoolingValveCv)
{
    // A new core never passes on the value an earlier one left.
    setValveCv(std::nullopt);
    // Every output is followed, wired to the valve or not, so wiring any of them re-evaluates.
    for (const auto &source : analogOutputSignalSources(node ? node->rootNode() : nullptr))
        connect(source.get(), &Data::Tree::NodeParam::contentChanged, this, &FreeCoolingValveCore::onAoConfigChanged);
    // Nothing can be connected to this object yet, so a signal emitted here reaches no listener;
    // those connecting later hear only of later changes.
    updateValveAvailable();
}

FreeCoolingValveCore::~FreeCoolingValveCore() = default;

std::optional<Dimensionless> FreeCoolingValveCore::valveCv() const
{
    return quantityOf<Dimensionless>(percentValue(m_valveCv.get()));
}

bool FreeCoolingValveCore::isValveOpen() const
{
    // Both an empty value and exactly 0 % count as not open.
    const auto cv = valveCv();
    return cv && *cv > ZeroPercent;
}

void FreeCoolingValveCore::setValveCv(std::optional<Dimensionless> value)
{
    // Limits apply at the moment of writing: a changed start or base leaves the stored value alone
    // until the next call.
    const auto limited = limitedCv(value);
    setMetricValue(m_valveCv.get(), limited ? std::optional(limited->value()) : std::nullopt,
        Env::Sen::QuantityUnits::percent());
}

void FreeCoolingValveCore::onAoConfigChanged(const std::optional<int> &)
{
    // The changed output's new value is not enough to decide, as another output may still be wired
    // to the valve; all are checked again.
    updateValveAvailable();
}

// Below the start the valve stays shut; once open, at least at its base. A start or base without
// a valid percent is no limit.
std::optional<Dimensionless> FreeCoolingValveCore::limitedCv(std::optional<Dimensionless> value) const
{
    // Empty stays empty rather than becoming 0 %, so "no value" remains distinct from "shut".
    if (!value || !m_cvLimitsActive)
        return value;
    const auto start = quantityOf<Dimensionless>(percentValue(m_cvStart.get())).value_or(ZeroPercent);
    // With start 10 and base 20: 5 gives 0, 10 gives 20 because the start itself already opens,
    // and 50 stays 50. Without a start only negative values are cut to 0.
    if (*value < start)
        return ZeroPercent;
    const auto base = quantityOf<Dimensionless>(percentValue(m_cvBase.get())).value_or(ZeroPercent);
    return std::max(*value, base);
}

bool FreeCoolingValveCore::calcValveAvailable() const
{
    const auto valveNode = node();
    if (!valveNode)
        return false;
    return isWiredToAnalogOutput(analogOutputSignalSources(valveNode->rootNode()),
        Data::Tree::childOf(valveNode, NodeClass::FreeCoolingValveCv));
}

void FreeCoolingValveCore::updateValveAvailable()
{
    const bool available = calcValveAvailable();
    if (available == m_valveAvailable)
        return;
    // Stored before the signal goes out, so a slot that leads back here finds the new state and
    // does not emit again.
    m_valveAvailable = available;
    emit isValveAvailableChanged(available);
}

} // namespace Regl
