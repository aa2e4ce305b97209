#pragma once

#include "data/tree/process/Int64ProcessData.h"
#include "data/tree/process/TypedProcessData.h"

namespace Data::Tree {

// The Int64 process data that the tree's factory creates; it holds its value in memory only.
class Int64ProcessDataImpl : public Int64ProcessData
{
    Q_OBJECT

public:
    explicit Int64ProcessDataImpl(const Int64ParamClass &paramClass, QObject *parent = nullptr);
    ~Int64ProcessDataImpl() override;

    ParamClass::Id paramClassId() const override;
    QString paramClassName() const override;
    std::weak_ptr<Node> node() const override;
    void setNode(const std::weak_ptr<Node> &node) override;
    UnitType::Id unitTypeId() const override;
    ContentType content() const override;
    DataPointError::Id setContent(const ContentType &content) override;

private:
    TypedProcessData<DataTypeConstant<DataType::Int64Type>> m_data;
};

} // namespace Data::Tree
