#pragma once

#include <QObject>

namespace Data::Enum {

// The codes a frequency drive reports in its last-error register. No parameter holds them, so
// they have no enum type in the schema; the drive diagnosis maps them to alarms and events.
class VfdError
{
    Q_GADGET

public:
    enum Id : unsigned short {
        None = 0,
        DriveOverheating = 16,
        MotorOverload = 17,
        DcBusOvervoltage = 18,
        SupplyMainsOvervoltage = 19,
        SingleOutputPhaseLoss = 20,
        InputPhaseLoss = 21,
        SupplyMainsUndervoltage = 22,
        OutputPhaseLoss = 33,
        IgbtOverheating = 54,
        MotorStallError = 148,
        MonitorCircuitAError = 162,
        MonitorCircuitBError = 163,
        AfeMainsUndervoltage = 174,
        Ai1ThermalLevelError = 187,
        Ai1ThermalSensorError = 188,
        DcBusRippleError = 206,
    };
    Q_ENUM(Id)
};

} // namespace Data::Enum
