#pragma once

#include "data/Quantity.h"

#include <optional>

namespace Data::Hydropad {

// The since-pre-active uptime and wetting time last written by the pad service interval
// managers. They exist once per process, so a manager built anew (the pad feature switched off
// and on) goes on writing once per hour of counted time instead of at once.
struct PadServiceWriteMarkers
{
    std::optional<Seconds> uptime;
    std::optional<Seconds> wettingTime;

    static PadServiceWriteMarkers &processWide();
    // Forgets both markers, as at the start of a process; for tests.
    static void reset();
};

} // namespace Data::Hydropad
