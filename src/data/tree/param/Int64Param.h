#pragma once

#include "data/tree/param/Param.h"
#include "data/tree/point/Int64DataPoint.h"

#include <QObject>

namespace Data::Tree {

// An integer setting within the class's limits, stored as versions when its class is persistent.
// The face through which components, register maps, the menu and QML read, write and watch it;
// refused writes answer an error and change nothing.
class Int64Param : public QObject, public Int64DataPoint, public Param
{
    Q_OBJECT
    Q_PROPERTY(Data::Tree::DataType::Id dataTypeId READ dataTypeId CONSTANT)
    Q_PROPERTY(Data::Tree::DataPointType::Id dataPointTypeId READ dataPointTypeId CONSTANT)
    Q_PROPERTY(Data::Tree::ParamClass::Id paramClassId READ paramClassId CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariant content READ variantContent WRITE setVariantContent NOTIFY contentChanged)
    Q_PROPERTY(qlonglong minValue READ minValue NOTIFY minValueChanged)
    Q_PROPERTY(qlonglong maxValue READ maxValue NOTIFY maxValueChanged)
    Q_PROPERTY(Data::Tree::UnitType::Id unitTypeId READ unitTypeId CONSTANT)
    Q_PROPERTY(int paramId READ paramId CONSTANT)
    Q_PROPERTY(bool isPersistent READ isPersistent CONSTANT)

public:
    using ContentType = Int64DataPoint::ContentType;

    explicit Int64Param(QObject *parent = nullptr);
    ~Int64Param() override;

    virtual long long minValue() const = 0;
    virtual long long maxValue() const = 0;
    // Would this content be accepted; no side effect.
    virtual DataPointError::Id check(const ContentType &content) const = 0;
    virtual ContentType defaultContent() const = 0;
    // Writes defaultContent through setContent.
    DataPointError::Id resetContent() override;

signals:
    void contentChanged(const Int64Param::ContentType &newContent, const Int64Param::ContentType &oldContent);
    void minValueChanged();
    void maxValueChanged();
};

} // namespace Data::Tree
