/*
 * Holds the parameters of a serial Modbus link as given; the constructor checks no range, so a
 * caller passes valid values.
 */
#include "net/modbus/ModbusRtuSettings.h"

namespace Net::Modbus {

ModbusRtuSettings::ModbusRtuSettings(int parity, int baudRate, int dataBits, int stopBits, int timeout,
    int numberOfRetries)
    : m_parity(parity)
    , m_baudRate(baudRate)
    , m_dataBits(dataBits)
    , m_stopBits(stopBits)
    , m_timeout(timeout)
    , m_numberOfRetries(numberOfRetries)
{
}

ModbusRtuSettings::~ModbusRtuSettings() = default;

} // namespace Net::Modbus
