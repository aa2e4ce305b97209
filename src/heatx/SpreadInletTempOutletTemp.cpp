/*
 * Connects an absolute SpreadValue to the coil's inlet and outlet data points, so that a change of
 * either one rewrites the spread; 20 °C in and 26 °C out gives 6 K, as does the reverse.
 */
#include "heatx/SpreadInletTempOutletTemp.h"

#include "data/tree/Paths.h"
#include "data/tree/process/Float64ProcessData.h"

namespace HeatX {

SpreadInletTempOutletTemp::SpreadInletTempOutletTemp(const std::shared_ptr<Data::Tree::Node> &node)
    : DeltaTemp(node)
    , m_spread(node, &Data::Tree::Paths::heatExchangerCoilsCoilInletTemp,
          &Data::Tree::Paths::heatExchangerCoilsCoilOutletTemp, SpreadValue::Sign::Absolute)
{
    // Without this first write the output would keep its earlier content until one of the sources
    // changes.
    onRelatedTempValuesChanged();
    if (const auto &first = m_spread.first())
        connect(first.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &SpreadInletTempOutletTemp::onRelatedTempValuesChanged);
    if (const auto &second = m_spread.second())
        connect(second.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &SpreadInletTempOutletTemp::onRelatedTempValuesChanged);
}

SpreadInletTempOutletTemp::~SpreadInletTempOutletTemp() = default;

// Takes none of the signal's arguments, because update() reads both sources afresh.
void SpreadInletTempOutletTemp::onRelatedTempValuesChanged()
{
    m_spread.update();
}

std::optional<double> SpreadInletTempOutletTemp::relatedTempDifference() const
{
    return m_spread.difference();
}

} // namespace HeatX
