#pragma once

#include "data/tree/process/EnumProcessData.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
// Stands for another Enum process data, possibly itself a decorator: every
// operation is passed on unchanged and the decorated one's change signals are repeated
// as this object's own, so a subclass can override single operations and reach the
// stored value through the qualified EnumProcessDataDecorator:: versions.
class EnumProcessDataDecorator : public EnumProcessData
{
    Q_OBJECT

public:
    // decorated must not be empty.
    explicit EnumProcessDataDecorator(const std::shared_ptr<EnumProcessData> &decorated, QObject *parent = nullptr);
    ~EnumProcessDataDecorator() override;

    ParamClass::Id paramClassId() const override;
    QString paramClassName() const override;
    QString name() const override;
    std::weak_ptr<Node> node() const override;
    void setNode(const std::weak_ptr<Node> &node) override;
    ContentType content() const override;
    DataPointError::Id setContent(const ContentType &content) override;
    const EnumType *enumType() const override;
    EnumType::Id enumTypeId() const override;

private:
    std::shared_ptr<EnumProcessData> m_decorated;
};

} // namespace Data::Tree
