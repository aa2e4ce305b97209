#pragma once

#include "data/tree/param/TypedParam.h"

#include <memory>

namespace Data::Tree {

class Node;

// The state of a Node parameter: the shared parameter behaviour for the Node data type, with
// its own check and the use-count notifications of the nodes it stops and starts designating.
class NodeParamImplPrivate : public TypedParam<DataTypeConstant<DataType::NodeType>, NodeParamImplPrivate>
{
public:
    using TypedParam::TypedParam;
    ~NodeParamImplPrivate() override;

    // Empty is valid; otherwise the own node must live (else BadCheck) and the tree must hold a
    // node with that entry id whose class is in the class's interface (else BadValue).
    DataPointError::Id check(const ContentType &content) const;
    // The node that the content designates, searched from the root of the own node.
    std::shared_ptr<Node> designatedNode() const;
    // After a change: the node designated before, then the one designated now, emit
    // useCountChanged.
    void notifyUseCounts(const std::shared_ptr<Node> &previous) const;
};

} // namespace Data::Tree
