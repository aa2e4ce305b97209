#pragma once

#include "data/tree/param/StringParam.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
// Stands for another String parameter, possibly itself a decorator: every
// operation is passed on unchanged and the decorated one's change signals are repeated
// as this object's own, so a subclass can override single operations and reach the
// stored value through the qualified StringParamDecorator:: versions.
class StringParamDecorator : public StringParam
{
    Q_OBJECT

public:
    // decorated must not be empty.
    explicit StringParamDecorator(const std::shared_ptr<StringParam> &decorated, QObject *parent = nullptr);
    ~StringParamDecorator() override;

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
    QString pcrePattern() const override;

private:
    std::shared_ptr<StringParam> m_decorated;
};

} // namespace Data::Tree
