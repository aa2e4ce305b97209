/*
 * Finds the two operands of a coil's deviation check and announces their changes. A content change
 * first lets the subclass refresh its converted copy and then emits stateChanged, on which the
 * monitor evaluates the limits.
 */
#include "regl/monitor/DeviationState.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/coil/CoilNode.h"

namespace Regl {

// The virtual update methods cannot reach the subclass from this constructor, so the subclass
// reads the first values itself. The node's sub-index selects the coil's regulation node.
DeviationState::DeviationState(const std::shared_ptr<Data::Tree::Node> &node,
    Data::Tree::ParamClass::Id deviationMaxClassId, Data::Tree::ParamClass::Id deviationClassId)
    : TreeProcessor(node)
    , m_deviationMax(Data::Tree::dataPointOf<Data::Tree::Float64Param>(node, deviationMaxClassId))
    , m_deviation(Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(
          coilNode(node, Data::Tree::Paths::motorManagementRegulation(), Data::Tree::NodeClass::ForCoil, nodeSubidx()),
          deviationClassId))
{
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
    // Refreshed before the signal, or a listener would judge the new maximum by the old copy.
    updateDeviationMax();
    emit stateChanged();
}

void DeviationState::onDeviationChanged()
{
    updateDeviation();
    emit stateChanged();
}

} // namespace Regl
