#pragma once

#include <QObject>

namespace Data::Enum {

// The codes a frequency drive reports in its last-warning register. No parameter holds them, so
// they have no enum type in the schema; the drive diagnosis maps them to warnings.
class VfdWarning
{
    Q_GADGET

public:
    enum Id : unsigned short {
        None = 0,
        DeviceThermWarn = 35,
        IgbtThermalWarning = 36,
        UndervoltageWarning = 41,
        CurrentThdReached = 52,
        PowerHighThreshold = 65,
        DcBusRippleWarn = 138,
        ModuleOverheat = 142,
    };
    Q_ENUM(Id)
};

} // namespace Data::Enum
