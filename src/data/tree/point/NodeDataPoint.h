#pragma once

#include "data/tree/NodeInterface.h"
#include "data/tree/point/DataPoint.h"

#include <optional>

namespace Data::Tree {

// The typed interface of every Node data point, parameter or process data.
// The content is the entry id of the designated node.
class NodeDataPoint : public virtual DataPoint
{
public:
    using ContentType = std::optional<int>;

    ~NodeDataPoint() override;

    DataType::Id dataTypeId() const override { return DataType::NodeType; }
    QDebug debugPrint(QDebug debug) const override;
    QVariant variantContent() const override;
    void setVariantContent(const QVariant &content) override;

    // The node interface of the parameter class.
    virtual const NodeInterface *nodeInterface() const = 0;
    virtual NodeInterface::Id nodeInterfaceId() const = 0;
    // The node of the tree whose entry id the content holds; empty when the own node is gone,
    // the content is empty or no node has that id.
    std::shared_ptr<Node> targetNode() const;
    virtual ContentType content() const = 0;
    // None when accepted.
    virtual DataPointError::Id setContent(const ContentType &content) = 0;
    // Implemented by the concrete classes as their Qt signal: the new content first.
    virtual void contentChanged(const ContentType &newContent, const ContentType &oldContent) = 0;

    // Copies the other data point's content through this one's setter.
    DataPointError::Id setContentFrom(const NodeDataPoint &other);
};

} // namespace Data::Tree
