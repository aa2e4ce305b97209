#pragma once

#include "data/evt/EventClass.h"
#include "data/tree/ParamClass.h"
#include "data/tree/UnitType.h"
#include "env/io/Quantity.h"
#include "env/io/interval/FixedResistanceIntervalState.h"
#include "env/io/interval/ParamResistanceIntervalState.h"

namespace Env::Io {

// The constants of an analog input that measures resistance, in ohms: its data points, the
// physical measuring range of the custom profiles, its interval states and its signal events.
struct ResistanceAiTraits
{
    using Quantity = Resistance;
    using FixedIntervalState = FixedResistanceIntervalState;
    using ParamIntervalState = ParamResistanceIntervalState;

    static constexpr Data::Tree::UnitType::Id unit = Data::Tree::UnitType::Ohm;
    static constexpr Data::Tree::ParamClass::Id measurement = Data::Tree::ParamClass::AnalogInputResistance;
    static constexpr Data::Tree::ParamClass::Id maxParam = Data::Tree::ParamClass::AnalogInputResistanceMax;
    static constexpr Data::Tree::ParamClass::Id minParam = Data::Tree::ParamClass::AnalogInputResistanceMin;
    static constexpr double rangeMax = 12000.0;
    static constexpr double rangeMin = 0.0;
    static constexpr Data::Evt::EventClass::Id highEvent = Data::Evt::EventClass::AnalogInputSignalResistanceHigh;
    static constexpr Data::Evt::EventClass::Id lowEvent = Data::Evt::EventClass::AnalogInputSignalResistanceLow;
    static constexpr Data::Evt::EventClass::Id uioHighEvent
        = Data::Evt::EventClass::UniversalInputOutputSignalResistanceHigh;
    static constexpr Data::Evt::EventClass::Id uioLowEvent
        = Data::Evt::EventClass::UniversalInputOutputSignalResistanceLow;
};

} // namespace Env::Io
