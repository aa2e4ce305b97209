/*
 * Watches a deviation and its limit and announces each change of either through stateChanged().
 * Both data points are optional; a null one is simply not connected.
 */
#include "regl/DeviationState.h"

#include "data/tree/Float64Param.h"
#include "data/tree/Float64ProcessData.h"

namespace Regl {

DeviationState::DeviationState(std::shared_ptr<Data::Tree::Node> node,
    std::shared_ptr<Data::Tree::Float64Param> deviationMax, std::shared_ptr<Data::Tree::Float64ProcessData> deviation)
    : TreeProcessor(std::move(node))
    , m_deviationMax(std::move(deviationMax))
    , m_deviation(std::move(deviation))
{
    // Only connects: no update runs here, so the first one comes with the first change.
    if (m_deviationMax)
        connect(m_deviationMax.get(), &Data::Tree::Float64Param::contentChanged, this,
            &DeviationState::onDeviationMaxChanged);
    if (m_deviation)
        connect(m_deviation.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &DeviationState::onDeviationChanged);
}

DeviationState::~DeviationState() = default;

void DeviationState::onDeviationMaxChanged()
{
    // Updates before emitting, so that listeners find the new state.
    updateDeviationMax();
    emit stateChanged();
}

void DeviationState::onDeviationChanged()
{
    updateDeviation();
    emit stateChanged();
}

} // namespace Regl
