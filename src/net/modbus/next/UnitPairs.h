#pragma once

#include "data/tree/UnitType.h"

namespace Net::Modbus::Next {

// The SI and IP unit pairs in which the register map shows Float64 values. A unit without a
// partner is never converted.
class UnitPairs
{
public:
    // The value in the unit's partner; unchanged for an unpaired unit.
    static double toPartner(Data::Tree::UnitType::Id unit, double value);
    // A value given in the unit's partner, back in the unit; unchanged for an unpaired unit.
    static double fromPartner(Data::Tree::UnitType::Id unit, double value);
};

} // namespace Net::Modbus::Next
