#pragma once

#include "data/tree/UnitType.h"

#include <boost/bimap.hpp>

#include <optional>

namespace Lib::Units {

// Pairs the display units of the metric and the imperial unit system and converts values between the
// two units of a pair. Units without a partner are the same in both unit systems.
class UnitHelper
{
public:
    using UnitId = Data::Tree::UnitType::Id;
    // Left: the metric unit, right: its imperial partner. No unit stands twice on one side.
    using Conversions = boost::bimap<UnitId, UnitId>;

    // Filled by static initialisation and never changed afterwards, so readers need no lock. A direct
    // lookup of a unit that is not on the side looked up throws std::out_of_range; test membership
    // first (or use the helpers below).
    static const Conversions m_conversions;

    // True if the unit has a partner in the other unit system.
    static bool hasPartner(UnitId unit);
    // The imperial partner of a metric unit; any other unit is returned unchanged.
    static UnitId imperialUnit(UnitId unit);
    // The metric partner of an imperial unit; any other unit is returned unchanged.
    static UnitId metricUnit(UnitId unit);
    // The partner of a unit on whichever side it stands; a unit without a partner is its own.
    static UnitId otherSystemUnit(UnitId unit);

    // Converts a value given in `unit` into its partner unit; a unit without a partner passes the value
    // unchanged.
    static double toOtherSystem(double value, UnitId unit);
    // Converts a value from one unit into another: the same unit passes unchanged, the two units of a
    // pair are converted, anything else cannot be converted and gives an empty value.
    static std::optional<double> convert(double value, UnitId from, UnitId to);

    // A value of `unit` expressed in the unit system (imperial or metric) and back: the partner of
    // the other system converts, a unit without a partner or already of that system passes unchanged.
    static std::optional<double> toUnitSystem(double value, UnitId unit, bool imperial);
    static std::optional<double> fromUnitSystem(double value, UnitId unit, bool imperial);

    // The seconds of one unit of a duration (second, minute, hour, month of 2629746 s); empty for
    // every other unit, day and year included.
    static std::optional<double> secondsPerUnit(UnitId unit);
};

} // namespace Lib::Units
