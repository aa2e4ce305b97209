#pragma once

#include <chrono>

namespace Util {

// Keeps the debug output of Qt's own Modbus categories ("qt.modbus", "qt.modbus.lowlevel") off
// whatever the logging rules say: they print every frame on the line, the EC fans' service
// password among them. Its warnings, one per malformed frame on the RS-485 line (a wrong CRC, a
// frame of the wrong size), pass at most once per warningInterval; the next one to pass is
// preceded by the number suppressed meanwhile, so a noisy bus cannot
// fill the journal. Installed once by main before anything logs; later calls do nothing, so tests
// call it too. Other categories keep the rules' levels and every message.
void installModbusTrafficFilter(std::chrono::milliseconds warningInterval = std::chrono::seconds(60));

} // namespace Util
