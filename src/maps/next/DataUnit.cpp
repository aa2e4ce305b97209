#include "maps/next/DataUnit.h"

#include "data/tree/DataPoint.h"
#include "maps/next/SourceRegistry.h"

#include <utility>

namespace Net::Modbus::Next {

DataUnit::DataUnit(std::shared_ptr<Data::Tree::DataPoint> dataPoint, const QModbusDataUnit &unit,
    int unsignedValue)
    : m_dataPoint(std::move(dataPoint))
    , m_modbusDataUnit(unit)
    , m_registry(&emptySourceRegistry())
    , m_unsignedValue(unsignedValue)
    , m_reservedRegisters(int(unit.valueCount()))
{
}

DataUnit::DataUnit(std::shared_ptr<Data::Tree::DataPoint> dataPoint, const QModbusDataUnit &unit,
    int unsignedValue, float scaleSi, float scaleIp, int twoRegisters16)
    : m_dataPoint(std::move(dataPoint))
    , m_modbusDataUnit(unit)
    , m_scaleSi(scaleSi)
    , m_scaleIp(scaleIp)
    , m_registry(&emptySourceRegistry())
    , m_unsignedValue(unsignedValue)
    , m_twoRegisters16(twoRegisters16)
    , m_reservedRegisters(int(unit.valueCount()))
{
}

DataUnit::DataUnit(std::shared_ptr<Data::Tree::DataPoint> dataPoint, const QModbusDataUnit &unit,
    const SourceRegistry &registry)
    : m_dataPoint(std::move(dataPoint))
    , m_modbusDataUnit(unit)
    , m_registry(&registry)
    , m_reservedRegisters(int(unit.valueCount()))
{
}

DataUnit::~DataUnit() = default;

void DataUnit::setRegisters(const quint16 *values, int count)
{
    if (m_modbusDataUnit.values().size() == count && int(m_modbusDataUnit.valueCount()) == count) {
        for (int i = 0; i < count; ++i)
            m_modbusDataUnit.setValue(i, values[i]);
        return;
    }
    m_modbusDataUnit.setValues(QVector<quint16>(values, values + count));
    m_modbusDataUnit.setValueCount(uint(count));
}

} // namespace Net::Modbus::Next
