#pragma once

#include "data/tree/param/Param.h"
#include "data/tree/point/NodeDataPoint.h"

#include <QObject>

namespace Data::Tree {

// A setting that designates a node of the class's node interface by its entry id; empty designates
// none, stored as versions when its class is persistent. The face through which components,
// register maps, the menu and QML read, write and watch it; refused writes answer an error and
// change nothing.
class NodeParam : public QObject, public NodeDataPoint, public Param
{
    Q_OBJECT
    Q_PROPERTY(Data::Tree::DataType::Id dataTypeId READ dataTypeId CONSTANT)
    Q_PROPERTY(Data::Tree::DataPointType::Id dataPointTypeId READ dataPointTypeId CONSTANT)
    Q_PROPERTY(Data::Tree::ParamClass::Id paramClassId READ paramClassId CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariant content READ variantContent WRITE setVariantContent NOTIFY contentChanged)
    Q_PROPERTY(Data::Tree::NodeInterface::Id nodeInterfaceId READ nodeInterfaceId CONSTANT)
    Q_PROPERTY(int paramId READ paramId CONSTANT)
    Q_PROPERTY(bool isPersistent READ isPersistent CONSTANT)

public:
    using ContentType = NodeDataPoint::ContentType;

    explicit NodeParam(QObject *parent = nullptr);
    ~NodeParam() override;

    // Would this content be accepted; no side effect.
    virtual DataPointError::Id check(const ContentType &content) const = 0;
    virtual ContentType defaultContent() const = 0;
    // Writes defaultContent through setContent.
    DataPointError::Id resetContent() override;

signals:
    void contentChanged(const NodeParam::ContentType &newContent, const NodeParam::ContentType &oldContent);
};

} // namespace Data::Tree
