#pragma once

#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/TypedProcessData.h"

namespace Data::Tree {

// The Float64 process data that the tree's factory creates; it holds its value in memory only.
class Float64ProcessDataImpl : public Float64ProcessData
{
    Q_OBJECT

public:
    explicit Float64ProcessDataImpl(const Float64ParamClass &paramClass, QObject *parent = nullptr);
    ~Float64ProcessDataImpl() override;

    ParamClass::Id paramClassId() const override;
    QString paramClassName() const override;
    std::weak_ptr<Node> node() const override;
    void setNode(const std::weak_ptr<Node> &node) override;
    UnitType::Id unitTypeId() const override;
    int decimals() const override;
    ContentType content() const override;
    DataPointError::Id setContent(const ContentType &content) override;

private:
    TypedProcessData<DataTypeConstant<DataType::Float64Type>> m_data;
};

} // namespace Data::Tree
