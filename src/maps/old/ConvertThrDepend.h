#pragma once

#include "maps/old/ConvertStrategy.h"
#include "maps/old/ServerRegister.h"

#include <QObject>

namespace Data::Tree {
class Float64Param;
}

namespace Net::Modbus::Old {

// The threshold value of the first coil: the maximum its dependency selects - the fan control
// value's in whole percent (dependencies 0 and 3), the actual value's in signed tenths of the unit
// system's unit (1 and 4), nothing under 2. A write sets that maximum.
class ConvertThrDepend : public QObject, public ConvertStrategy
{
    Q_OBJECT

public:
    quint16 convertFromDataPoints(const Points &points) override;
    void convertFromModDataPoint(std::shared_ptr<Data::Tree::DataPoint> dataPoint, quint16 value) override;

public slots:
    // Only stores the dependency; the paired register converter re-encodes afterwards.
    void thresholdDependChanged(Net::Modbus::Old::ServerRegister::ThresholdDependencyExt dependency);

private:
    bool showsFanCvMax() const;
    std::shared_ptr<Data::Tree::Float64Param> actualValueMax() const;

    int m_heatExchangerType = 1;
    int m_refrigerantType = 1;
    std::shared_ptr<Data::Tree::Float64Param> m_fanCvMax;
    std::shared_ptr<Data::Tree::Float64Param> m_outletTempMax;
    std::shared_ptr<Data::Tree::Float64Param> m_refrigPressMax;
    std::shared_ptr<Data::Tree::Float64Param> m_refrigTempMax;
    ServerRegister::ThresholdDependencyExt m_thresholdDepend
        = ServerRegister::ThresholdDependencyExt::DependencyControlValue;
};

} // namespace Net::Modbus::Old
