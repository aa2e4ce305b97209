#pragma once

#include "data/tree/param/NodeParam.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
// Stands for another Node parameter, possibly itself a decorator: every
// operation is passed on unchanged and the decorated one's change signals are repeated
// as this object's own, so a subclass can override single operations and reach the
// stored value through the qualified NodeParamDecorator:: versions.
class NodeParamDecorator : public NodeParam
{
    Q_OBJECT

public:
    // decorated must not be empty.
    explicit NodeParamDecorator(const std::shared_ptr<NodeParam> &decorated, QObject *parent = nullptr);
    ~NodeParamDecorator() override;

    ParamClass::Id paramClassId() const override;
    QString paramClassName() const override;
    QString name() const override;
    std::weak_ptr<Node> node() const override;
    void setNode(const std::weak_ptr<Node> &node) override;
    ContentType content() const override;
    DataPointError::Id setContent(const ContentType &content) override;
    int paramId() const override;
    bool isPersistent() const override;
    bool isContentLost() const override;
    DataPointError::Id check(const ContentType &content) const override;
    ContentType defaultContent() const override;
    DataPointError::Id resetContent() override;
    const NodeInterface *nodeInterface() const override;
    NodeInterface::Id nodeInterfaceId() const override;

private:
    std::shared_ptr<NodeParam> m_decorated;
};

} // namespace Data::Tree
