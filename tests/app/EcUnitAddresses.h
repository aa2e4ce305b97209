#pragma once

#include <QtGlobal>

// Where the acceptance runs on an EC unit reach the program: the coils, discrete inputs and
// registers of its 16-bit SI map (per-coil ones of coil 0; those of the next coils follow), the
// fake I/O controller's analog input and the standard EC fan's speed setpoint behind its gateway.
namespace TestSupport::EcUnit {

// The board variant of the units these runs lay out.
constexpr quint16 drunLegacy = 0xFFFF;
// The fake I/O controller's input registers of analog input 0: a float, high word first.
constexpr int analogInput0 = 82;

constexpr int motorManagementAvailInput = 0;
constexpr int manualModeActiveInput = 265;
constexpr int fanGroupCountInput = 304;
constexpr int fanSpeedRpmInput = 7656;
constexpr int outletTempInput = 8158;

constexpr int motorManagementOnCoil = 0;
constexpr int modbusTcpOnCoil = 258;
constexpr int startupDoneCoil = 260;
constexpr int manualFanOnCoil = 265;
constexpr int pumpMonitorOnCoil = 7820;
constexpr int belongsToRow0Coil = 8182;
constexpr int belongsToRow1Coil = 8187;

constexpr int modbusTcpPortRegister = 261;
constexpr int coilCountRegister = 273;
constexpr int fanRowCountRegister = 275;
constexpr int fanCountRegister = 276;
constexpr int tempSensorCountRegister = 279;
constexpr int fanDriveTypeRegister = 319;
constexpr int twinPumpConnectionRegister = 3463;
constexpr int heatExchangerRegister = 3915;
constexpr int outletTempSrcRegister = 3930;
constexpr int manualFanCvRegister = 4099;
constexpr int fanCvBaseRegister = 4102;
constexpr int fanCvStartRegister = 4103;
constexpr int pidTiRegister = 7782;
constexpr int pidGainRegister = 7792;
constexpr int tempSpRegister = 7812;
constexpr int page0InputRegister = 8192;
constexpr int page0RangeRegister = 8200;

constexpr quint16 dryCooler = 2;

// The standard EC fan's speed setpoint, full speed at 64000, as the gateway forwards its write.
constexpr quint8 writeForward = 0x41;
constexpr quint8 writeSingleRegister = 0x06;
constexpr quint16 speedSetpoint = 0xD001;
constexpr double fullSpeed = 64000.0;

// The speed setpoint of a fan value in hundredths of a percent.
constexpr quint16 speedRegisterOf(quint16 hundredths)
{
    return quint16(hundredths / 10000.0 * fullSpeed);
}

} // namespace TestSupport::EcUnit
