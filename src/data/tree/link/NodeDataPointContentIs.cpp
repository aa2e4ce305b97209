/*
 * Tests a node by the entry id held in one of its node data points, treating a missing point as no
 * match.
 */
#include "data/tree/link/NodeDataPointContentIs.h"

#include "data/tree/node/Node.h"
#include "data/tree/point/NodeDataPoint.h"

namespace Data::Tree {

NodeDataPointContentIs::NodeDataPointContentIs(ParamClass::Id paramClassId, int entryId)
    : m_paramClassId(paramClassId)
    , m_content(entryId)
{
}

bool NodeDataPointContentIs::operator()(const Node &node) const
{
    const auto dataPoint = std::dynamic_pointer_cast<NodeDataPoint>(node.findDataPoint(m_paramClassId));
    // Empty content never matches, because m_content is set from an int.
    return dataPoint && dataPoint->content() == m_content;
}

} // namespace Data::Tree
