#pragma once

namespace Net::Modbus::Old {

// What the first coil regulates and limits on, by its heat-exchanger type and refrigerant: the
// refrigerant pressure of a condenser with an unknown refrigerant, the refrigerant temperature of a
// condenser with a known one, the outlet temperature of a dry cooler, none for another type.
class CoilActualValue
{
public:
    enum Kind { None, RefrigPress, RefrigTemp, OutletTemp };

    static Kind of(int heatExchangerType, int refrigerantType);
};

} // namespace Net::Modbus::Old
