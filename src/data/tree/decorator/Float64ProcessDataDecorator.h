#pragma once

#include "data/tree/process/Float64ProcessData.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
// Stands for another Float64 process data, possibly itself a decorator: every
// operation is passed on unchanged and the decorated one's change signals are repeated
// as this object's own, so a subclass can override single operations and reach the
// stored value through the qualified Float64ProcessDataDecorator:: versions.
class Float64ProcessDataDecorator : public Float64ProcessData
{
    Q_OBJECT

public:
    // decorated must not be empty.
    explicit Float64ProcessDataDecorator(const std::shared_ptr<Float64ProcessData> &decorated,
        QObject *parent = nullptr);
    ~Float64ProcessDataDecorator() override;

    ParamClass::Id paramClassId() const override;
    QString paramClassName() const override;
    QString name() const override;
    std::weak_ptr<Node> node() const override;
    void setNode(const std::weak_ptr<Node> &node) override;
    ContentType content() const override;
    DataPointError::Id setContent(const ContentType &content) override;
    UnitType::Id unitTypeId() const override;
    int decimals() const override;

private:
    std::shared_ptr<Float64ProcessData> m_decorated;
};

} // namespace Data::Tree
