#pragma once

#include "data/tree/param/DateParam.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
// Stands for another Date parameter, possibly itself a decorator: every
// operation is passed on unchanged and the decorated one's change signals are repeated
// as this object's own, so a subclass can override single operations and reach the
// stored value through the qualified DateParamDecorator:: versions.
class DateParamDecorator : public DateParam
{
    Q_OBJECT

public:
    // decorated must not be empty.
    explicit DateParamDecorator(const std::shared_ptr<DateParam> &decorated, QObject *parent = nullptr);
    ~DateParamDecorator() override;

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

private:
    std::shared_ptr<DateParam> m_decorated;
};

} // namespace Data::Tree
