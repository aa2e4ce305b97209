#pragma once

#include "data/evt/EventClass.h"
#include "data/tree/ParamClass.h"
#include "data/tree/UnitType.h"
#include "env/io/Quantity.h"
#include "env/io/interval/FixedVoltageIntervalState.h"
#include "env/io/interval/ParamVoltageIntervalState.h"

namespace Env::Io {

// The constants of an analog input that measures voltage, in volts: its data points, the
// physical measuring range of the custom profiles, its interval states and its signal events.
struct VoltageAiTraits
{
    using Quantity = Voltage;
    using FixedIntervalState = FixedVoltageIntervalState;
    using ParamIntervalState = ParamVoltageIntervalState;

    static constexpr Data::Tree::UnitType::Id unit = Data::Tree::UnitType::Volt;
    static constexpr Data::Tree::ParamClass::Id measurement = Data::Tree::ParamClass::AnalogInputVoltage;
    static constexpr Data::Tree::ParamClass::Id maxParam = Data::Tree::ParamClass::AnalogInputVoltageMax;
    static constexpr Data::Tree::ParamClass::Id minParam = Data::Tree::ParamClass::AnalogInputVoltageMin;
    static constexpr double rangeMax = 12.0;
    static constexpr double rangeMin = 0.0;
    static constexpr Data::Evt::EventClass::Id highEvent = Data::Evt::EventClass::AnalogInputSignalVoltageHigh;
    static constexpr Data::Evt::EventClass::Id lowEvent = Data::Evt::EventClass::AnalogInputSignalVoltageLow;
    static constexpr Data::Evt::EventClass::Id uioHighEvent
        = Data::Evt::EventClass::UniversalInputOutputSignalVoltageHigh;
    static constexpr Data::Evt::EventClass::Id uioLowEvent
        = Data::Evt::EventClass::UniversalInputOutputSignalVoltageLow;
};

} // namespace Env::Io
