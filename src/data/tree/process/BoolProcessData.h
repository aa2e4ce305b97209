#pragma once

#include "data/tree/point/BoolDataPoint.h"
#include "data/tree/process/ProcessData.h"

#include <QObject>

namespace Data::Tree {

// A run-time Bool value published by a component under its node. The content starts empty and
// every write is taken as it is (answer None); contentChanged comes only on a real change.
class BoolProcessData : public QObject, public BoolDataPoint, public ProcessData
{
    Q_OBJECT
    Q_PROPERTY(Data::Tree::DataType::Id dataTypeId READ dataTypeId CONSTANT)
    Q_PROPERTY(Data::Tree::DataPointType::Id dataPointTypeId READ dataPointTypeId CONSTANT)
    Q_PROPERTY(Data::Tree::ParamClass::Id paramClassId READ paramClassId CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariant content READ variantContent WRITE setVariantContent NOTIFY contentChanged)

public:
    using ContentType = BoolDataPoint::ContentType;

    explicit BoolProcessData(QObject *parent = nullptr);
    ~BoolProcessData() override;

    void invalidate() override;

signals:
    void contentChanged(const BoolProcessData::ContentType &newContent, const BoolProcessData::ContentType &oldContent);
};

} // namespace Data::Tree
