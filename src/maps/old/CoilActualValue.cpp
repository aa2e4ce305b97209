/*
 * Decides by the heat-exchanger type first, so the refrigerant matters for a condenser alone and
 * has no effect on the result for a dry cooler.
 */
#include "maps/old/CoilActualValue.h"

#include "data/enum/HeatExchanger.h"
#include "data/enum/Refrigerant.h"

namespace Net::Modbus::Old {

CoilActualValue::Kind CoilActualValue::of(int heatExchangerType, int refrigerantType)
{
    switch (heatExchangerType) {
    case Data::Enum::HeatExchanger::Condenser:
        return refrigerantType == Data::Enum::Refrigerant::Unknown ? RefrigPress : RefrigTemp;
    case Data::Enum::HeatExchanger::DryCooler:
        return OutletTemp;
    default:
        return None;
    }
}

} // namespace Net::Modbus::Old
