/*
 * Converts between control value, motor frequency and fan speed in proportion to the drive's high
 * speed. The result of fanSpeedAtHighSpeed is the reference that the other three methods take.
 */
#include "env/act/vfd/FrequencyDriveFormulas.h"

#include <algorithm>
#include <cmath>

namespace Env::Act::Vfd {

double FrequencyDriveFormulas::fanSpeedAtHighSpeed(Io::Frequency nominalMotorFrequency, Io::Frequency highSpeed,
    double nominalFanSpeed)
{
    if (nominalMotorFrequency.value() == 0 || highSpeed.value() == 0)
        return nominalFanSpeed;
    // With 50 Hz nominal, 60 Hz high speed and 1450 rpm: 60 / 50 * 1450 = 1740 rpm.
    return std::round(highSpeed.value() / nominalMotorFrequency.value() * nominalFanSpeed);
}

Io::Frequency FrequencyDriveFormulas::referenceFrequency(double controlValue, Io::Frequency highSpeed,
    double maxSpeedRpm, double fanSpeedAtHighSpeed)
{
    if (fanSpeedAtHighSpeed == 0)
        return Io::hertz(0);
    // For 50 % at 60 Hz with 1305 of 1740 rpm: 0.5 * 60 * 0.75 = 22.5 Hz.
    const double frequency = controlValue / 100.0 * highSpeed.value() * (maxSpeedRpm / fanSpeedAtHighSpeed);
    return Io::hertz(std::min(frequency, highSpeed.value()));
}

double FrequencyDriveFormulas::fanSpeed(Io::Frequency motorFrequency, Io::Frequency highSpeed,
    double fanSpeedAtHighSpeed)
{
    if (highSpeed.value() == 0)
        return 0;
    return std::round(motorFrequency.value() / highSpeed.value() * fanSpeedAtHighSpeed);
}

double FrequencyDriveFormulas::fanModulation(Io::Frequency motorFrequency, Io::Frequency highSpeed, double maxSpeedRpm,
    double fanSpeedAtHighSpeed)
{
    if (fanSpeedAtHighSpeed == 0 || highSpeed.value() == 0)
        return 0;
    const double ratio = maxSpeedRpm / fanSpeedAtHighSpeed;
    if (ratio == 0)
        return 0;
    // Reverses referenceFrequency: 22.5 / (60 * 0.75) is 50 %. The result is not capped at 100.
    return std::round(motorFrequency.value() / (highSpeed.value() * ratio) * 100.0);
}

} // namespace Env::Act::Vfd
