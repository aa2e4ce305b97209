#pragma once

#include "data/tree/process/NodeProcessData.h"
#include "data/tree/process/TypedProcessData.h"

namespace Data::Tree {

// The Node process data that the tree's factory creates; it holds its value in memory only.
class NodeProcessDataImpl : public NodeProcessData
{
    Q_OBJECT

public:
    explicit NodeProcessDataImpl(const NodeParamClass &paramClass, QObject *parent = nullptr);
    ~NodeProcessDataImpl() override;

    ParamClass::Id paramClassId() const override;
    QString paramClassName() const override;
    std::weak_ptr<Node> node() const override;
    void setNode(const std::weak_ptr<Node> &node) override;
    const NodeInterface *nodeInterface() const override;
    NodeInterface::Id nodeInterfaceId() const override;
    ContentType content() const override;
    DataPointError::Id setContent(const ContentType &content) override;

private:
    TypedProcessData<DataTypeConstant<DataType::NodeType>> m_data;
};

} // namespace Data::Tree
