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

} // namespace TestSupport
