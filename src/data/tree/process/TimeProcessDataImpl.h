#pragma once

#include "data/tree/process/TimeProcessData.h"
#include "data/tree/process/TypedProcessData.h"

namespace Data::Tree {

// The Time process data that the tree's factory creates; it holds its value in memory only.
class TimeProcessDataImpl : public TimeProcessData
{
    Q_OBJECT

public:
    explicit TimeProcessDataImpl(const TimeParamClass &paramClass, QObject *parent = nullptr);
    ~TimeProcessDataImpl() override;

    ParamClass::Id paramClassId() const override;
    QString paramClassName() const override;
    std::weak_ptr<Node> node() const override;
    void setNode(const std::weak_ptr<Node> &node) override;
    ContentType content() const override;
    DataPointError::Id setContent(const ContentType &content) override;

private:
    TypedProcessData<DataTypeConstant<DataType::TimeType>> m_data;
};

} // namespace Data::Tree
