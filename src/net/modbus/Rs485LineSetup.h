#pragma once

#include <QString>
#include <QtGlobal>

namespace Util {
class RepeatedLog;
}

#include <linux/serial.h>
#include <termios.h>

// Preparing the RS-485 field bus device before the RTU slave opens it: RS-485 mode in the Linux
// serial driver (RTS raised while sending, no delays, own transmission not received) and raw
// 9600 Bd terminal attributes. The computations are pure functions so that they can be checked
// without a device; setupRs485 applies them.
namespace Net::Modbus {

// The RS-485 flags word to write back: enabled and RTS on send set, RTS after send and receiving
// during transmission cleared, every other bit kept.
quint32 rs485Flags(quint32 flags);

// The driver's RS-485 configuration with the flags above and both RTS delays 0.
serial_rs485 rs485Config(const serial_rs485 &config);

// Raw 9600 Bd, 8 data bits, even parity, no line discipline; all other fields kept.
termios rawLineAttributes(const termios &attributes);

// One-line debug traces of the RS-485 configuration and of the terminal attributes.
QString rs485ConfigText(const serial_rs485 &config);
QString lineAttributesText(const termios &attributes);

// Opens the device, switches it to RS-485 mode and sets the raw attributes, then closes it again.
// Every failed step is a warning of the log (on "tavo.net.modbus.ModbusRtuSerialSlave"): a device
// without RS-485 support fails at every set-up, and the log says so once while it lasts; a set-up
// without a failure ends that. Any failed step is passed over, but a failed open: it ends the
// set-up with a debug trace and leaves the log as it was, since the slave's own open fails next and
// reports why. Never throws.
void setupRs485(const QString &portName, Util::RepeatedLog &log);

} // namespace Net::Modbus
