/*
 * Connects a signed SpreadValue to its two source data points, so that a change of either one
 * rewrites the spread; an inlet of 20 °C against a control temperature of 23 °C gives -3 K.
 */
#include "heatx/SpreadInletTempHrcAdvancedControlTemp.h"

#include "data/tree/Paths.h"
#include "data/tree/process/Float64ProcessData.h"

namespace HeatX {

SpreadInletTempHrcAdvancedControlTemp::SpreadInletTempHrcAdvancedControlTemp(
    const std::shared_ptr<Data::Tree::Node> &node)
    : DeltaTemp(node)
    , m_spread(node, &Data::Tree::Paths::heatExchangerCoilsCoilInletTemp,
          &Data::Tree::Paths::heatExchangerCoilsCoilHrcAdvancedControlTemp, SpreadValue::Sign::Signed)
{
    // Writes the spread once from the present values; the connections below only react to later
    // changes.
    onRelatedTempValuesChanged();
    // A source that could not be resolved is null and must not be connected; the spread then stays
    // empty.
    if (const auto &first = m_spread.first())
        connect(first.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &SpreadInletTempHrcAdvancedControlTemp::onRelatedTempValuesChanged);
    if (const auto &second = m_spread.second())
        connect(second.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &SpreadInletTempHrcAdvancedControlTemp::onRelatedTempValuesChanged);
}

SpreadInletTempHrcAdvancedControlTemp::~SpreadInletTempHrcAdvancedControlTemp() = default;

void SpreadInletTempHrcAdvancedControlTemp::onRelatedTempValuesChanged()
{
    m_spread.update();
}

std::optional<double> SpreadInletTempHrcAdvancedControlTemp::relatedTempDifference() const
{
    return m_spread.difference();
}

} // namespace HeatX
