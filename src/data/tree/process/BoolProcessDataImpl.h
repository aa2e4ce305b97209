#pragma once

#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/TypedProcessData.h"

namespace Data::Tree {

// The Bool process data that the tree's factory creates; it holds its value in memory only.
class BoolProcessDataImpl : public BoolProcessData
{
    Q_OBJECT

public:
    explicit BoolProcessDataImpl(const BoolParamClass &paramClass, QObject *parent = nullptr);
    ~BoolProcessDataImpl() override;

    ParamClass::Id paramClassId() const override;
    QString paramClassName() const override;
    std::weak_ptr<Node> node() const override;
    void setNode(const std::weak_ptr<Node> &node) override;
    ContentType content() const override;
    DataPointError::Id setContent(const ContentType &content) override;

private:
    TypedProcessData<DataTypeConstant<DataType::BoolType>> m_data;
};

} // namespace Data::Tree
