#pragma once

#include "data/tree/param/Param.h"
#include "data/tree/point/EnumDataPoint.h"

#include <QObject>

namespace Data::Tree {

// A setting that holds the subidx of one value of the class's enum type, stored as versions when
// its class is persistent. The face through which components, register maps, the menu and QML read,
// write and watch it; refused writes answer an error and change nothing.
class EnumParam : public QObject, public EnumDataPoint, public Param
{
    Q_OBJECT
    Q_PROPERTY(Data::Tree::DataType::Id dataTypeId READ dataTypeId CONSTANT)
    Q_PROPERTY(Data::Tree::DataPointType::Id dataPointTypeId READ dataPointTypeId CONSTANT)
    Q_PROPERTY(Data::Tree::ParamClass::Id paramClassId READ paramClassId CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariant content READ variantContent WRITE setVariantContent NOTIFY contentChanged)
    Q_PROPERTY(Data::Tree::EnumType::Id enumTypeId READ enumTypeId CONSTANT)
    Q_PROPERTY(int paramId READ paramId CONSTANT)
    Q_PROPERTY(bool isPersistent READ isPersistent CONSTANT)

public:
    using ContentType = EnumDataPoint::ContentType;

    explicit EnumParam(QObject *parent = nullptr);
    ~EnumParam() override;

    virtual int valueCount() const = 0;
    virtual int subidxAt(int index) const = 0;
    virtual QString textAt(int index) const = 0;
    virtual int minSubidx() const = 0;
    virtual int maxSubidx() const = 0;
    // Would this content be accepted; no side effect.
    virtual DataPointError::Id check(const ContentType &content) const = 0;
    virtual ContentType defaultContent() const = 0;
    // Writes defaultContent through setContent.
    DataPointError::Id resetContent() override;

signals:
    void contentChanged(const EnumParam::ContentType &newContent, const EnumParam::ContentType &oldContent);
};

} // namespace Data::Tree
