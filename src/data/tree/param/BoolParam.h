#pragma once

#include "data/tree/param/Param.h"
#include "data/tree/point/BoolDataPoint.h"

#include <QObject>

namespace Data::Tree {

// A boolean setting, stored as versions when its class is persistent. The face through which
// components, register maps, the menu and QML read, write and watch it; refused writes answer an
// error and change nothing.
class BoolParam : public QObject, public BoolDataPoint, public Param
{
    Q_OBJECT
    Q_PROPERTY(Data::Tree::DataType::Id dataTypeId READ dataTypeId CONSTANT)
    Q_PROPERTY(Data::Tree::DataPointType::Id dataPointTypeId READ dataPointTypeId CONSTANT)
    Q_PROPERTY(Data::Tree::ParamClass::Id paramClassId READ paramClassId CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariant content READ variantContent WRITE setVariantContent NOTIFY contentChanged)
    Q_PROPERTY(int paramId READ paramId CONSTANT)
    Q_PROPERTY(bool isPersistent READ isPersistent CONSTANT)

public:
    using ContentType = BoolDataPoint::ContentType;

    explicit BoolParam(QObject *parent = nullptr);
    ~BoolParam() override;

    // Would this content be accepted; no side effect.
    virtual DataPointError::Id check(const ContentType &content) const = 0;
    virtual ContentType defaultContent() const = 0;
    // Writes defaultContent through setContent.
    DataPointError::Id resetContent() override;

signals:
    void contentChanged(const BoolParam::ContentType &newContent, const BoolParam::ContentType &oldContent);
};

} // namespace Data::Tree
