#pragma once

#include "data/tree/param/Param.h"
#include "data/tree/point/Float64DataPoint.h"

#include <QObject>

namespace Data::Tree {

// A number setting within the class's limits, stored as versions when its class is persistent. The
// face through which components, register maps, the menu and QML read, write and watch it; refused
// writes answer an error and change nothing.
class Float64Param : public QObject, public Float64DataPoint, public Param
{
    Q_OBJECT
    Q_PROPERTY(Data::Tree::DataType::Id dataTypeId READ dataTypeId CONSTANT)
    Q_PROPERTY(Data::Tree::DataPointType::Id dataPointTypeId READ dataPointTypeId CONSTANT)
    Q_PROPERTY(Data::Tree::ParamClass::Id paramClassId READ paramClassId CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariant content READ variantContent WRITE setVariantContent NOTIFY contentChanged)
    Q_PROPERTY(double minValue READ minValue NOTIFY minValueChanged)
    Q_PROPERTY(double maxValue READ maxValue NOTIFY maxValueChanged)
    Q_PROPERTY(int decimals READ decimals CONSTANT)
    Q_PROPERTY(Data::Tree::UnitType::Id unitTypeId READ unitTypeId CONSTANT)
    Q_PROPERTY(int paramId READ paramId CONSTANT)
    Q_PROPERTY(bool isPersistent READ isPersistent CONSTANT)

public:
    using ContentType = Float64DataPoint::ContentType;

    explicit Float64Param(QObject *parent = nullptr);
    ~Float64Param() override;

    virtual double minValue() const = 0;
    virtual double maxValue() const = 0;
    // Would this content be accepted; no side effect.
    virtual DataPointError::Id check(const ContentType &content) const = 0;
    virtual ContentType defaultContent() const = 0;
    // Writes defaultContent through setContent.
    DataPointError::Id resetContent() override;

signals:
    void contentChanged(const Float64Param::ContentType &newContent, const Float64Param::ContentType &oldContent);
    void minValueChanged();
    void maxValueChanged();
};

} // namespace Data::Tree
