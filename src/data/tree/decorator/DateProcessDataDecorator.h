#pragma once

#include "data/tree/process/DateProcessData.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
// Stands for another Date process data, possibly itself a decorator: every
// operation is passed on unchanged and the decorated one's change signals are repeated
// as this object's own, so a subclass can override single operations and reach the
// stored value through the qualified DateProcessDataDecorator:: versions.
class DateProcessDataDecorator : public DateProcessData
{
    Q_OBJECT

public:
    // decorated must not be empty.
    explicit DateProcessDataDecorator(const std::shared_ptr<DateProcessData> &decorated, QObject *parent = nullptr);
    ~DateProcessDataDecorator() override;

    ParamClass::Id paramClassId() const override;
    QString paramClassName() const override;
    QString name() const override;
    std::weak_ptr<Node> node() const override;
    void setNode(const std::weak_ptr<Node> &node) override;
    ContentType content() const override;
    DataPointError::Id setContent(const ContentType &content) override;

private:
    std::shared_ptr<DateProcessData> m_decorated;
};

} // namespace Data::Tree
