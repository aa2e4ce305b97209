#pragma once

#include "util/RepeatedLog.h"

#include <chrono>

namespace Util {

// Keeps the debug output of Qt's own Modbus categories ("qt.modbus", "qt.modbus.lowlevel") off
// whatever the logging rules say: they print every frame on the line, the EC fans' service
// password among them. Its warnings, one per malformed frame on a serial line (a wrong CRC, an
// answer from another address, a frame of the wrong size), are one condition as long as they
// come within quietInterval of each other: each kind of warning is written when it first comes, a
// reminder with the count at most every five minutes, and one line once none has come for
// quietInterval, so that a noisy bus cannot fill the journal. Installed once by main before anything
// logs; later calls do nothing, so tests call it too. Other categories keep the rules' levels and
// every message.
void installModbusTrafficFilter(std::chrono::milliseconds quietInterval = RepeatedLog::defaultQuietInterval);

} // namespace Util
