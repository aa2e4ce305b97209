#include "data/tree/point/NodeDataPoint.h"

#include "data/tree/node/Node.h"
#include "util/OptionalConversions.h"

namespace Data::Tree {

NodeDataPoint::~NodeDataPoint() = default;

QDebug NodeDataPoint::debugPrint(QDebug debug) const
{
    return printContent(debug, "NodeDataPoint", content());
}

QVariant NodeDataPoint::variantContent() const
{
    return Util::convertStdOptionalToQVariant(content());
}

void NodeDataPoint::setVariantContent(const QVariant &content)
{
    setContent(Util::convertQVariantToStdOptional<int>(content));
}

std::shared_ptr<Node> NodeDataPoint::targetNode() const
{
    if (const auto owner = node().lock())
        return owner->referencedNode(*this);
    return {};
}

DataPointError::Id NodeDataPoint::setContentFrom(const NodeDataPoint &other)
{
    return setContent(other.content());
}

} // namespace Data::Tree
