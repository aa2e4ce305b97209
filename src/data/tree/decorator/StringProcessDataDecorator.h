#pragma once

#include "data/tree/process/StringProcessData.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
// Stands for another String process data, possibly itself a decorator: every
// operation is passed on unchanged and the decorated one's change signals are repeated
// as this object's own, so a subclass can override single operations and reach the
// stored value through the qualified StringProcessDataDecorator:: versions.
class StringProcessDataDecorator : public StringProcessData
{
    Q_OBJECT

public:
    // decorated must not be empty.
    explicit StringProcessDataDecorator(const std::shared_ptr<StringProcessData> &decorated, QObject *parent = nullptr);
    ~StringProcessDataDecorator() override;

    ParamClass::Id paramClassId() const override;
    QString paramClassName() const override;
    QString name() const override;
    std::weak_ptr<Node> node() const override;
    void setNode(const std::weak_ptr<Node> &node) override;
    ContentType content() const override;
    DataPointError::Id setContent(const ContentType &content) override;

private:
    std::shared_ptr<StringProcessData> m_decorated;
};

} // namespace Data::Tree
