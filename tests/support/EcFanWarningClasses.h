#pragma once

#include "data/tree/ParamClass.h"

#include <array>

namespace TestSupport {

// An EC fan's fifteen warning points, in the order of its warning bits 0 to 14.
constexpr std::array<Data::Tree::ParamClass::Id, 15> ecFanWarningClasses {
    Data::Tree::ParamClass::EcFanWarningCurrentLimit,
    Data::Tree::ParamClass::EcFanWarningLineImpedanceHigh,
    Data::Tree::ParamClass::EcFanWarningPowerLimit,
    Data::Tree::ParamClass::EcFanWarningPowerTempHigh,
    Data::Tree::ParamClass::EcFanWarningMotorTempHigh,
    Data::Tree::ParamClass::EcFanWarningElectronicsTempHigh,
    Data::Tree::ParamClass::EcFanWarningDcVoltageLow,
    Data::Tree::ParamClass::EcFanWarningBrake,
    Data::Tree::ParamClass::EcFanWarningSpeedLow,
    Data::Tree::ParamClass::EcFanWarningCableBreak,
    Data::Tree::ParamClass::EcFanWarningHeatingActive,
    Data::Tree::ParamClass::EcFanWarningDcVoltageHigh,
    Data::Tree::ParamClass::EcFanWarningSupplyVoltageHigh,
    Data::Tree::ParamClass::EcFanWarningSheddingActive,
    Data::Tree::ParamClass::EcFanWarningUnknown,
};

// Its thirteen alarm points, in the order of its alarm bits 0 to 12.
constexpr std::array<Data::Tree::ParamClass::Id, 13> ecFanAlarmClasses {
    Data::Tree::ParamClass::EcFanAlarmPhase,
    Data::Tree::ParamClass::EcFanAlarmPowerOverheated,
    Data::Tree::ParamClass::EcFanAlarmCommunication,
    Data::Tree::ParamClass::EcFanAlarmMotorOverheated,
    Data::Tree::ParamClass::EcFanAlarmHall,
    Data::Tree::ParamClass::EcFanAlarmBlocked,
    Data::Tree::ParamClass::EcFanAlarmElectronicsOverheated,
    Data::Tree::ParamClass::EcFanAlarmDcVoltageHigh,
    Data::Tree::ParamClass::EcFanAlarmDcVoltageLow,
    Data::Tree::ParamClass::EcFanAlarmSupplyVoltageLow,
    Data::Tree::ParamClass::EcFanAlarmSupplyVoltageHigh,
    Data::Tree::ParamClass::EcFanAlarmBrake,
    Data::Tree::ParamClass::EcFanAlarmUnknown,
};

} // namespace TestSupport
