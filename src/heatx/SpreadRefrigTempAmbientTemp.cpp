/*
 * Connects an absolute SpreadValue to the coil's refrigerant temperature and the ambient
 * temperature; when the refrigerant temperature becomes empty, its change signal leads to an empty
 * spread as well.
 */
#include "heatx/SpreadRefrigTempAmbientTemp.h"

#include "data/tree/Paths.h"
#include "data/tree/process/Float64ProcessData.h"

namespace HeatX {

SpreadRefrigTempAmbientTemp::SpreadRefrigTempAmbientTemp(const std::shared_ptr<Data::Tree::Node> &node)
    : DeltaTemp(node)
    , m_spread(node, &Data::Tree::Paths::heatExchangerCoilsCoilRefrigTemp, &Data::Tree::Paths::heatExchangerAmbientTemp,
          SpreadValue::Sign::Absolute)
{
    // The sources may already hold values, so the spread is computed once without waiting for a
    // signal.
    onRelatedTempValuesChanged();
    if (const auto &first = m_spread.first())
        connect(first.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &SpreadRefrigTempAmbientTemp::onRelatedTempValuesChanged);
    if (const auto &second = m_spread.second())
        connect(second.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &SpreadRefrigTempAmbientTemp::onRelatedTempValuesChanged);
}

SpreadRefrigTempAmbientTemp::~SpreadRefrigTempAmbientTemp() = default;

// Serves both sources alike: whichever changed, the whole difference is computed again.
void SpreadRefrigTempAmbientTemp::onRelatedTempValuesChanged()
{
    m_spread.update();
}

std::optional<double> SpreadRefrigTempAmbientTemp::relatedTempDifference() const
{
    return m_spread.difference();
}

} // namespace HeatX
