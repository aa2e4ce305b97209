#pragma once

#include "data/tree/param/Int64Param.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
// Stands for another Int64 parameter, possibly itself a decorator: every
// operation is passed on unchanged and the decorated one's change signals are repeated
// as this object's own, so a subclass can override single operations and reach the
// stored value through the qualified Int64ParamDecorator:: versions.
class Int64ParamDecorator : public Int64Param
{
    Q_OBJECT

public:
    // decorated must not be empty.
    explicit Int64ParamDecorator(const std::shared_ptr<Int64Param> &decorated, QObject *parent = nullptr);
    ~Int64ParamDecorator() override;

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
    UnitType::Id unitTypeId() const override;
    long long minValue() const override;
    long long maxValue() const override;

private:
    std::shared_ptr<Int64Param> m_decorated;
};

} // namespace Data::Tree
