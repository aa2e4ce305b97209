#pragma once

#include "data/tree/process/Int64ProcessData.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
// Stands for another Int64 process data, possibly itself a decorator: every
// operation is passed on unchanged and the decorated one's change signals are repeated
// as this object's own, so a subclass can override single operations and reach the
// stored value through the qualified Int64ProcessDataDecorator:: versions.
class Int64ProcessDataDecorator : public Int64ProcessData
{
    Q_OBJECT

public:
    // decorated must not be empty.
    explicit Int64ProcessDataDecorator(const std::shared_ptr<Int64ProcessData> &decorated, QObject *parent = nullptr);
    ~Int64ProcessDataDecorator() override;

    ParamClass::Id paramClassId() const override;
    QString paramClassName() const override;
    QString name() const override;
    std::weak_ptr<Node> node() const override;
    void setNode(const std::weak_ptr<Node> &node) override;
    ContentType content() const override;
    DataPointError::Id setContent(const ContentType &content) override;
    UnitType::Id unitTypeId() const override;

private:
    std::shared_ptr<Int64ProcessData> m_decorated;
};

} // namespace Data::Tree
