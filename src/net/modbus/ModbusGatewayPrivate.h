#pragma once

#include <QModbusDataUnit>
#include <QModbusPdu>

namespace Net::Modbus {

// Decodes a device's response into the data unit of its request, for the gateways that complete
// port replies themselves (the serial gateway and the CANopen gateway). Holds no state.
class ModbusGatewayPrivate
{
public:
    // True when the response is a valid answer of its own function code (1 to 255, no exception,
    // at most 252 data bytes, the length its function code asks for); the unit is then filled.
    // Register values are 16-bit big-endian, bits least significant first.
    bool processResponse(const QModbusResponse &response, QModbusDataUnit *data) const;
};

} // namespace Net::Modbus
