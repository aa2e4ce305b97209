#pragma once

#include "maps/old/ConvertStrategy.h"

#include <memory>

namespace Data::Tree {
class Float64Param;
}

namespace Net::Modbus::Old {

// A set-point register of the first coil, signed tenths in the unit system's unit: the pressure
// set point of a condenser with an unknown refrigerant, the temperature set point otherwise; no
// set point for another heat-exchanger type (reads 0, writes are dropped). A write sets the set
// point the register shows. The coil's type and refrigerant are kept from the last encoding, so
// a change of either switches both what the register shows and where a write goes.
class ConvertSetpoint : public ConvertStrategy
{
public:
    ConvertSetpoint();

    quint16 convertFromDataPoints(const Points &points) override;
    void convertFromModDataPoint(std::shared_ptr<Data::Tree::DataPoint> dataPoint, quint16 value) override;

private:
    std::shared_ptr<Data::Tree::Float64Param> selectedSetpoint() const;

    int m_heatExchangerType;
    int m_refrigerantType;
    std::shared_ptr<Data::Tree::Float64Param> m_tempSp;
    std::shared_ptr<Data::Tree::Float64Param> m_pressSp;
};

} // namespace Net::Modbus::Old
