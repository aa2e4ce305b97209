#pragma once

#include "maps/old/ConvertStrategy.h"
#include "maps/old/ServerRegister.h"

#include <QObject>

namespace Data::Tree {
class BoolParam;
}

namespace Net::Modbus::Old {

// The threshold dependency of the first coil (0 to 4), derived from its five dependency switches;
// a write sets the switches. While no switch is on the last dependency stays (0, the control value,
// after a start), so a master that writes back what it read switches nothing on. Every derivation
// is announced, so the paired threshold value follows it.
class ConvertThrMode : public QObject, public ConvertStrategy
{
    Q_OBJECT

public:
    using Dependency = ServerRegister::ThresholdDependencyExt;

    quint16 convertFromDataPoints(const Points &points) override;
    void convertFromModDataPoint(std::shared_ptr<Data::Tree::DataPoint> dataPoint, quint16 value) override;

    Dependency thresholdDepend() const { return m_thresholdDepend; }
    // Writes the switches that are known, in the older family's order.
    void setThresholdDependOn(bool fanCv, bool refrigPress, bool refrigTemp, bool outletTemp, bool ambient);

signals:
    void thresholdDependChanged(Net::Modbus::Old::ServerRegister::ThresholdDependencyExt dependency);

private:
    int m_heatExchangerType = 1;
    int m_refrigerantType = 1;
    Dependency m_thresholdDepend = Dependency::DependencyControlValue;
    std::shared_ptr<Data::Tree::BoolParam> m_fanCvDependOn;
    std::shared_ptr<Data::Tree::BoolParam> m_outletTempDependOn;
    std::shared_ptr<Data::Tree::BoolParam> m_refrigPressDependOn;
    std::shared_ptr<Data::Tree::BoolParam> m_refrigTempDependOn;
    std::shared_ptr<Data::Tree::BoolParam> m_ambientTempDependOn;
};

} // namespace Net::Modbus::Old
