#pragma once

#include "env/io/Quantity.h"

namespace Env::Act::Vfd {

// How a fan's speed and control value relate to the frequency of its drive. Speeds are in rpm,
// control values in percent; "round" is half away from zero.
class FrequencyDriveFormulas
{
public:
    FrequencyDriveFormulas() = delete;

    // The fan speed at the drive's high speed; the nominal fan speed while either frequency is 0.
    static double fanSpeedAtHighSpeed(Io::Frequency nominalMotorFrequency, Io::Frequency highSpeed,
        double nominalFanSpeed);
    // The frequency for a control value, where 100 % stands for maxSpeedRpm; at most highSpeed.
    static Io::Frequency referenceFrequency(double controlValue, Io::Frequency highSpeed, double maxSpeedRpm,
        double fanSpeedAtHighSpeed);
    static double fanSpeed(Io::Frequency motorFrequency, Io::Frequency highSpeed, double fanSpeedAtHighSpeed);
    // The motor frequency in percent of the frequency that maxSpeedRpm stands for.
    static double fanModulation(Io::Frequency motorFrequency, Io::Frequency highSpeed, double maxSpeedRpm,
        double fanSpeedAtHighSpeed);
};

} // namespace Env::Act::Vfd
