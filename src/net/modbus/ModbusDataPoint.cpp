#include "net/modbus/ModbusDataPoint.h"

namespace Net::Modbus {

ModbusDataPoint::ModbusDataPoint(QModbusDataUnit::RegisterType registerType, int address)
    : QObject(nullptr)
    , m_registerType(registerType)
    , m_address(address)
{
}

ModbusDataPoint::~ModbusDataPoint() = default;

} // namespace Net::Modbus
