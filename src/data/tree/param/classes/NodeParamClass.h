#pragma once

#include "data/tree/DataPointError.h"
#include "data/tree/NodeClass.h"
#include "data/tree/NodeInterface.h"
#include "data/tree/ParamClass.h"

#include <optional>

namespace Data::Tree {

// A reference to a node whose class belongs to the class's node interface. The content (the
// designated node's entry id) is resolved by the node parameter; the check takes its class.
class NodeParamClass : public ParamClass
{
public:
    using ContentType = std::optional<int>;

    // nodeInterface points into the NodeInterfaces of the same schema and must not be null.
    NodeParamClass(Id id, QString name, bool persistent, DataPointType::Id dataPointTypeId,
        const NodeInterface *nodeInterface);
    ~NodeParamClass() override;

    DataType::Id dataTypeId() const override { return DataType::NodeType; }

    // A node parameter has no default.
    ContentType defaultContent() const { return {}; }
    DataPointError::Id check(NodeClass::Id nodeClassId) const;

    const NodeInterface *nodeInterface() const { return m_nodeInterface; }

private:
    const NodeInterface *m_nodeInterface;
};

} // namespace Data::Tree
