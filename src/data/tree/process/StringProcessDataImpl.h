#pragma once

#include "data/tree/process/StringProcessData.h"
#include "data/tree/process/TypedProcessData.h"

namespace Data::Tree {

// The String process data that the tree's factory creates; it holds its value in memory only.
class StringProcessDataImpl : public StringProcessData
{
    Q_OBJECT

public:
    explicit StringProcessDataImpl(const StringParamClass &paramClass, QObject *parent = nullptr);
    ~StringProcessDataImpl() override;

    ParamClass::Id paramClassId() const override;
    QString paramClassName() const override;
    std::weak_ptr<Node> node() const override;
    void setNode(const std::weak_ptr<Node> &node) override;
    ContentType content() const override;
    DataPointError::Id setContent(const ContentType &content) override;

private:
    TypedProcessData<DataTypeConstant<DataType::StringType>> m_data;
};

} // namespace Data::Tree
