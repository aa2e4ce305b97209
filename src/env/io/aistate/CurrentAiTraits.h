#pragma once

#include "data/evt/EventClass.h"
#include "data/tree/ParamClass.h"
#include "data/tree/UnitType.h"
#include "env/io/Quantity.h"
#include "env/io/interval/FixedCurrentIntervalState.h"
#include "env/io/interval/ParamCurrentIntervalState.h"

namespace Env::Io {

// The constants of an analog input that measures current, in milliamperes: its data points, the
// physical measuring range of the custom profiles, its interval states and its signal events.
struct CurrentAiTraits
{
    using Quantity = Current;
    using FixedIntervalState = FixedCurrentIntervalState;
    using ParamIntervalState = ParamCurrentIntervalState;

    static constexpr Data::Tree::UnitType::Id unit = Data::Tree::UnitType::MilliAmpere;
    static constexpr Data::Tree::ParamClass::Id measurement = Data::Tree::ParamClass::AnalogInputCurrent;
    static constexpr Data::Tree::ParamClass::Id maxParam = Data::Tree::ParamClass::AnalogInputCurrentMax;
    static constexpr Data::Tree::ParamClass::Id minParam = Data::Tree::ParamClass::AnalogInputCurrentMin;
    static constexpr double rangeMax = 24.0;
    static constexpr double rangeMin = 0.0;
    static constexpr Data::Evt::EventClass::Id highEvent = Data::Evt::EventClass::AnalogInputSignalCurrentHigh;
    static constexpr Data::Evt::EventClass::Id lowEvent = Data::Evt::EventClass::AnalogInputSignalCurrentLow;
    static constexpr Data::Evt::EventClass::Id uioHighEvent
        = Data::Evt::EventClass::UniversalInputOutputSignalCurrentHigh;
    static constexpr Data::Evt::EventClass::Id uioLowEvent
        = Data::Evt::EventClass::UniversalInputOutputSignalCurrentLow;
};

} // namespace Env::Io
