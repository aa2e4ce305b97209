#pragma once

#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/TypedProcessData.h"

namespace Data::Tree {

// The Enum process data that the tree's factory creates; it holds its value in memory only.
class EnumProcessDataImpl : public EnumProcessData
{
    Q_OBJECT

public:
    explicit EnumProcessDataImpl(const EnumParamClass &paramClass, QObject *parent = nullptr);
    ~EnumProcessDataImpl() override;

    ParamClass::Id paramClassId() const override;
    QString paramClassName() const override;
    std::weak_ptr<Node> node() const override;
    void setNode(const std::weak_ptr<Node> &node) override;
    const EnumType *enumType() const override;
    EnumType::Id enumTypeId() const override;
    ContentType content() const override;
    DataPointError::Id setContent(const ContentType &content) override;

private:
    TypedProcessData<DataTypeConstant<DataType::EnumType>> m_data;
};

} // namespace Data::Tree
