#pragma once

#include "data/tree/param/Float64Param.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
// Stands for another Float64 parameter, possibly itself a decorator: every
// operation is passed on unchanged and the decorated one's change signals are repeated
// as this object's own, so a subclass can override single operations and reach the
// stored value through the qualified Float64ParamDecorator:: versions.
class Float64ParamDecorator : public Float64Param
{
    Q_OBJECT

public:
    // decorated must not be empty.
    explicit Float64ParamDecorator(const std::shared_ptr<Float64Param> &decorated, QObject *parent = nullptr);
    ~Float64ParamDecorator() override;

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
    int decimals() const override;
    double minValue() const override;
    double maxValue() const override;

private:
    std::shared_ptr<Float64Param> m_decorated;
};

} // namespace Data::Tree
