/*
 * Connects an absolute SpreadValue to one coil's outlet temperature and to the ambient
 * temperature, whose path takes no coil index, so that a change of either one rewrites the spread.
 */
#include "heatx/SpreadOutletTempAmbientTemp.h"

#include "data/tree/Paths.h"
#include "data/tree/process/Float64ProcessData.h"

namespace HeatX {

SpreadOutletTempAmbientTemp::SpreadOutletTempAmbientTemp(const std::shared_ptr<Data::Tree::Node> &node)
    : DeltaTemp(node)
    , m_spread(node, &Data::Tree::Paths::heatExchangerCoilsCoilOutletTemp, &Data::Tree::Paths::heatExchangerAmbientTemp,
          SpreadValue::Sign::Absolute)
{
    // Covers values that were already present before this object existed, for which no signal will
    // arrive.
    onRelatedTempValuesChanged();
    if (const auto &first = m_spread.first())
        connect(first.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &SpreadOutletTempAmbientTemp::onRelatedTempValuesChanged);
    // Null if the coil index was rejected or the ambient node has no such data point.
    if (const auto &second = m_spread.second())
        connect(second.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &SpreadOutletTempAmbientTemp::onRelatedTempValuesChanged);
}

SpreadOutletTempAmbientTemp::~SpreadOutletTempAmbientTemp() = default;

void SpreadOutletTempAmbientTemp::onRelatedTempValuesChanged()
{
    m_spread.update();
}

std::optional<double> SpreadOutletTempAmbientTemp::relatedTempDifference() const
{
    return m_spread.difference();
}

} // namespace HeatX
