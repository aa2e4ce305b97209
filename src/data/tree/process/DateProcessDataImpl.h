#pragma once

#include "data/tree/process/DateProcessData.h"
#include "data/tree/process/TypedProcessData.h"

namespace Data::Tree {

// The Date process data that the tree's factory creates; it holds its value in memory only.
class DateProcessDataImpl : public DateProcessData
{
    Q_OBJECT

public:
    explicit DateProcessDataImpl(const DateParamClass &paramClass, QObject *parent = nullptr);
    ~DateProcessDataImpl() override;

    ParamClass::Id paramClassId() const override;
    QString paramClassName() const override;
    std::weak_ptr<Node> node() const override;
    void setNode(const std::weak_ptr<Node> &node) override;
    ContentType content() const override;
    DataPointError::Id setContent(const ContentType &content) override;

private:
    TypedProcessData<DataTypeConstant<DataType::DateType>> m_data;
};

} // namespace Data::Tree
