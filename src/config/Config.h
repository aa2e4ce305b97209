#pragma once

#include <QString>

// Fixed locations and device names of the unit, chosen when the program is linked: the board
// build uses the unit's real paths, a developer build folders inside the build tree, and the
// start-up tests a build whose paths are relative to the working folder.
// Components take these as defaults only; tests pass their own paths through constructors.
namespace Config {

// Working data: databases, spool, parameter sets, device data.
QString varLibDir();
QString spoolDir();
QString paramSetDir();

// Installed read-only data: the default databases, the fan catalogue, the CANopen description.
QString shareDir();
QString defaultDir();

// The USB stick for parameter sets.
QString usbMountPoint();
QString usbDevice();

// Serial lines: the RS-485 field bus (by device type) and the on-board I/O controller.
QString rtuSerialDeviceEc();
QString rtuSerialDeviceRail();
QString iocSerialDevice();

// CAN bus for the extension modules.
QString canPlugin();
QString canInterface();
QString canopenDcfFile();

// GPIO chips for the RS-485 LED and bus polarisation.
QString gpioChip0();
QString gpioChip1();

// EEPROMs of the board (serial number, system variant) and of the system-on-module.
QString boardEepromFile();
QString moduleEepromFile();

// The command that sets the wall clock and network time: timedatectl on the unit, a stand-in
// that only records its calls in a developer build.
QString timedatectlProgram();

// The D-Bus bus of connman, RAUC and login1: empty for the machine's system bus (on the unit); in
// a developer build a private bus in the build tree, so that no run reaches the host's services.
QString systemBusAddress();

// Modbus TCP slave: how many masters are served at once; the next connection is refused.
int modbusTcpMaxConnections();
// The port served before commissioning, and when the port parameter is empty or invalid; in a
// developer build TAVO_MODBUS_TCP_PORT in the environment, when it names a port.
int modbusTcpPort();

} // namespace Config

namespace Config {

// The EC fans' service password (one line of three numbers), in the working data folder.
QString fanServicePasswordFile();
// The code that lets a technician reset the unlock password (four digits), in the working data folder.
QString passwordRecoveryCodeFile();

} // namespace Config
