#pragma once

#include "net/rs485/FakeGpioLine.h"

#include "maps/ModbusManager.h"

#include <memory>

namespace TestSupport {

// The Modbus manager's parts for a test: the TCP endpoint's commissioning port, the RTU slave on a
// pseudo-terminal (both device types) and a fake state LED.
inline Net::Modbus::ModbusManager::Options modbusManagerOptions(int tcpPort, const QString &rtuDevice)
{
    Net::Modbus::ModbusManager::Options options;
    options.tcp.tcpPort = tcpPort;
    options.rtu.serialDeviceEc = rtuDevice;
    options.rtu.serialDeviceRail = rtuDevice;
    options.rtu.ledLine = std::make_shared<FakeGpioLine>(std::make_shared<FakeGpioLine::Board>());
    return options;
}

} // namespace TestSupport
