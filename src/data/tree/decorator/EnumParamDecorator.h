#pragma once

#include "data/tree/param/EnumParam.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
// Stands for another Enum parameter, possibly itself a decorator: every
// operation is passed on unchanged and the decorated one's change signals are repeated
// as this object's own, so a subclass can override single operations and reach the
// stored value through the qualified EnumParamDecorator:: versions.
class EnumParamDecorator : public EnumParam
{
    Q_OBJECT

public:
    // decorated must not be empty.
    explicit EnumParamDecorator(const std::shared_ptr<EnumParam> &decorated, QObject *parent = nullptr);
    ~EnumParamDecorator() override;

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
    const EnumType *enumType() const override;
    EnumType::Id enumTypeId() const override;
    int valueCount() const override;
    int subidxAt(int index) const override;
    QString textAt(int index) const override;
    int minSubidx() const override;
    int maxSubidx() const override;

private:
    std::shared_ptr<EnumParam> m_decorated;
};

} // namespace Data::Tree
