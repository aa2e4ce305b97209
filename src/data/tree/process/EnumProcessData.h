#pragma once

#include "data/tree/point/EnumDataPoint.h"
#include "data/tree/process/ProcessData.h"

#include <QObject>

namespace Data::Tree {

// A run-time Enum value published by a component under its node. The content starts empty and
// every write is taken as it is (answer None); contentChanged comes only on a real change.
class EnumProcessData : public QObject, public EnumDataPoint, public ProcessData
{
    Q_OBJECT
    Q_PROPERTY(Data::Tree::DataType::Id dataTypeId READ dataTypeId CONSTANT)
    Q_PROPERTY(Data::Tree::DataPointType::Id dataPointTypeId READ dataPointTypeId CONSTANT)
    Q_PROPERTY(Data::Tree::ParamClass::Id paramClassId READ paramClassId CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariant content READ variantContent WRITE setVariantContent NOTIFY contentChanged)
    Q_PROPERTY(Data::Tree::EnumType::Id enumTypeId READ enumTypeId CONSTANT)

public:
    using ContentType = EnumDataPoint::ContentType;

    explicit EnumProcessData(QObject *parent = nullptr);
    ~EnumProcessData() override;

    void invalidate() override;

signals:
    void contentChanged(const EnumProcessData::ContentType &newContent, const EnumProcessData::ContentType &oldContent);
};

} // namespace Data::Tree
