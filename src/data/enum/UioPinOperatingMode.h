#pragma once

#include <QObject>

namespace Data::Enum {

// The operating mode of a universal I/O pin of an extension module, as the module's object
// dictionary takes it. No parameter holds it, so it has no enum type in the schema.
class UioPinOperatingMode
{
    Q_GADGET

public:
    enum Id {
        VoltageMeasurement = 0,
        CurrentMeasurement = 1,
        ResistanceMeasurementUniversal = 2,
        ResistanceMeasurementPt1000 = 3,
        DigitalInputAdcMode = 4,
        DigitalInputDigitalMode = 5,
        VoltageOutput = 16,
        CurrentOutput = 17,
        DigitalOutputPushPull = 18,
        DigitalOutputOpenCollector = 19,
    };
    Q_ENUM(Id)
};

} // namespace Data::Enum
