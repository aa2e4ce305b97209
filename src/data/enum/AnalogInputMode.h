#pragma once

#include <QObject>

namespace Data::Enum {

// The hardware measuring mode of an on-board analog input channel. No parameter holds it, so it
// has no enum type in the schema; the inputs announce it to the I/O controller driver.
class AnalogInputMode
{
    Q_GADGET

public:
    enum Id {
        Voltage_0_10V = 1,
        Current_0_20mA = 2,
        Current_4_20mA = 3,
        Resistance_0_3kohm = 4,
        Rtd_700_1500ohm = 5,
    };
    Q_ENUM(Id)
};

} // namespace Data::Enum
