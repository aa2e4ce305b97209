#pragma once

#include <QObject>

namespace Env::Act::Vfd::RegionName {

Q_NAMESPACE

// The register regions of a frequency drive, in the order of its region table.
enum Id {
    Identification = 0,
    MotorStandard = 1,
    NominalMotorFrequency = 2,
    HighSpeed = 3,
    StatusRegister = 4,
    MotorFrequency = 5,
    LastError = 6,
    LastWarning = 7,
    MotorRunTime = 8,
    ActiveInputPower = 9,
    CommandRegister = 10,
    ModbusErrorResponse = 11,
    CommandChannel1 = 12,
    ExtendedControlWord = 13,
    PresetSpeed2 = 14,
    FallbackSpeed = 15,
    ReferenceFrequency = 16,
};
Q_ENUM_NS(Id)

} // namespace Env::Act::Vfd::RegionName
