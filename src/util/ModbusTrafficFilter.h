#pragma once

namespace Util {

// Keeps the debug output of Qt's own Modbus categories ("qt.modbus", "qt.modbus.lowlevel") off
// whatever the logging rules say: they print every frame on the line, the EC fans' service
// password among them. Installed once by main before anything logs; later calls do nothing, so
// tests call it too. Other categories keep the rules' levels.
void installModbusTrafficFilter();

} // namespace Util
