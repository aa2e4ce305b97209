#pragma once

#include "data/tree/point/Float64DataPoint.h"
#include "data/tree/process/ProcessData.h"

#include <QObject>

namespace Data::Tree {

// A run-time Float64 value published by a component under its node. The content starts empty and
// every write is taken as it is (answer None); contentChanged comes only on a real change.
class Float64ProcessData : public QObject, public Float64DataPoint, public ProcessData
{
    Q_OBJECT
    Q_PROPERTY(Data::Tree::DataType::Id dataTypeId READ dataTypeId CONSTANT)
    Q_PROPERTY(Data::Tree::DataPointType::Id dataPointTypeId READ dataPointTypeId CONSTANT)
    Q_PROPERTY(Data::Tree::ParamClass::Id paramClassId READ paramClassId CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariant content READ variantContent WRITE setVariantContent NOTIFY contentChanged)
    Q_PROPERTY(Data::Tree::UnitType::Id unitTypeId READ unitTypeId CONSTANT)
    Q_PROPERTY(int decimals READ decimals CONSTANT)

public:
    using ContentType = Float64DataPoint::ContentType;

    explicit Float64ProcessData(QObject *parent = nullptr);
    ~Float64ProcessData() override;

    void invalidate() override;

signals:
    void contentChanged(const Float64ProcessData::ContentType &newContent,
        const Float64ProcessData::ContentType &oldContent);
};

} // namespace Data::Tree
