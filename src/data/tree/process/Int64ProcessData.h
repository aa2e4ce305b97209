#pragma once

#include "data/tree/point/Int64DataPoint.h"
#include "data/tree/process/ProcessData.h"

#include <QObject>

namespace Data::Tree {

// A run-time Int64 value published by a component under its node. The content starts empty and
// every write is taken as it is (answer None); contentChanged comes only on a real change.
class Int64ProcessData : public QObject, public Int64DataPoint, public ProcessData
{
    Q_OBJECT
    Q_PROPERTY(Data::Tree::DataType::Id dataTypeId READ dataTypeId CONSTANT)
    Q_PROPERTY(Data::Tree::DataPointType::Id dataPointTypeId READ dataPointTypeId CONSTANT)
    Q_PROPERTY(Data::Tree::ParamClass::Id paramClassId READ paramClassId CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariant content READ variantContent WRITE setVariantContent NOTIFY contentChanged)
    Q_PROPERTY(Data::Tree::UnitType::Id unitTypeId READ unitTypeId CONSTANT)

public:
    using ContentType = Int64DataPoint::ContentType;

    explicit Int64ProcessData(QObject *parent = nullptr);
    ~Int64ProcessData() override;

    void invalidate() override;

signals:
    void contentChanged(const Int64ProcessData::ContentType &newContent,
        const Int64ProcessData::ContentType &oldContent);
};

} // namespace Data::Tree
