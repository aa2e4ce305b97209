#pragma once

#include <QtGlobal>

#include <memory>

namespace Data::Tree {
class DataPoint;
}

namespace Net::Modbus::Old {

// One data point that contributes to a register of the compatibility map, with the bit it sets in
// a packed register and the register it serves where a converter must tell alike registers apart.
class MetaDataPoint
{
public:
    explicit MetaDataPoint(std::shared_ptr<Data::Tree::DataPoint> dataPoint);
    virtual ~MetaDataPoint();
    MetaDataPoint(const MetaDataPoint &) = default;
    MetaDataPoint &operator=(const MetaDataPoint &) = default;

    const std::shared_ptr<Data::Tree::DataPoint> &dataPoint() const { return m_dataPoint; }
    int bitIndex() const { return m_bitIndex; }
    void setBitIndex(int bitIndex) { m_bitIndex = bitIndex; }
    quint16 registerAddress() const { return m_registerAddress; }
    void setRegisterAddress(quint16 address) { m_registerAddress = address; }

private:
    std::shared_ptr<Data::Tree::DataPoint> m_dataPoint;
    int m_bitIndex = 0;
    quint16 m_registerAddress = 0;
};

} // namespace Net::Modbus::Old
