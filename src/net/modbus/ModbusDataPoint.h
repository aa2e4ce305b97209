#pragma once

#include <QModbusDataUnit>
#include <QObject>

namespace Net::Modbus {

// Ties one item of a register map to its register: the map publishes the item's value with the
// storage's setData at registerType/address and finds the item a master wrote by its address.
class ModbusDataPoint : public QObject
{
public:
    ModbusDataPoint(QModbusDataUnit::RegisterType registerType, int address);
    ~ModbusDataPoint() override;

    QModbusDataUnit::RegisterType registerType() const { return m_registerType; }
    int address() const { return m_address; }

private:
    QModbusDataUnit::RegisterType m_registerType;
    int m_address;
};

} // namespace Net::Modbus
