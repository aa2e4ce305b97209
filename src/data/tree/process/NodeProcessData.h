#pragma once

#include "data/tree/point/NodeDataPoint.h"
#include "data/tree/process/ProcessData.h"

#include <QObject>

namespace Data::Tree {

// A run-time Node value published by a component under its node. The content starts empty and
// every write is taken as it is (answer None); contentChanged comes only on a real change.
class NodeProcessData : public QObject, public NodeDataPoint, public ProcessData
{
    Q_OBJECT
    Q_PROPERTY(Data::Tree::DataType::Id dataTypeId READ dataTypeId CONSTANT)
    Q_PROPERTY(Data::Tree::DataPointType::Id dataPointTypeId READ dataPointTypeId CONSTANT)
    Q_PROPERTY(Data::Tree::ParamClass::Id paramClassId READ paramClassId CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariant content READ variantContent WRITE setVariantContent NOTIFY contentChanged)
    Q_PROPERTY(Data::Tree::NodeInterface::Id nodeInterfaceId READ nodeInterfaceId CONSTANT)

public:
    using ContentType = NodeDataPoint::ContentType;

    explicit NodeProcessData(QObject *parent = nullptr);
    ~NodeProcessData() override;

    void invalidate() override;

signals:
    void contentChanged(const NodeProcessData::ContentType &newContent, const NodeProcessData::ContentType &oldContent);
};

} // namespace Data::Tree
