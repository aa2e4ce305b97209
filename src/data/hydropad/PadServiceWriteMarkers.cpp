/*
 * Holds the one marker pair, built empty on first use.
 */
#include "data/hydropad/PadServiceWriteMarkers.h"

namespace Data::Hydropad {

PadServiceWriteMarkers &PadServiceWriteMarkers::processWide()
{
    static PadServiceWriteMarkers markers;
    return markers;
}

void PadServiceWriteMarkers::reset()
{
    // Overwrites the pair in place, so references handed out earlier stay valid.
    processWide() = PadServiceWriteMarkers();
}

} // namespace Data::Hydropad
