#pragma once

namespace Net::Modbus {

// The parameters of a serial Modbus link, set once: parity (a QSerialPort::Parity value), baud
// rate, data bits, stop bits, the response time-out in milliseconds and the number of retries.
class ModbusRtuSettings
{
public:
    ModbusRtuSettings(int parity, int baudRate, int dataBits, int stopBits, int timeout, int numberOfRetries);
    virtual ~ModbusRtuSettings();

    int parity() const { return m_parity; }
    int baudRate() const { return m_baudRate; }
    int dataBits() const { return m_dataBits; }
    int stopBits() const { return m_stopBits; }
    int timeout() const { return m_timeout; }
    int numberOfRetries() const { return m_numberOfRetries; }

private:
    int m_parity;
    int m_baudRate;
    int m_dataBits;
    int m_stopBits;
    int m_timeout;
    int m_numberOfRetries;
};

} // namespace Net::Modbus
