#pragma once

#include "env/act/fan/EcFanTypes.h"

#include <QString>
#include <QVector>

#include <chrono>
#include <vector>

namespace Env::Act::Fan {

// The register-map side of the standard EC fan: its region table and the pure conversions
// between register values and fan values that the codecs use.
class StdEcFanRegister
{
public:
    // Rows of the region table, by index.
    enum Region {
        IdentIn = 0,
        SpeedStatusIn = 1,
        DcLinkIn = 2,
        TemperaturesIn = 3,
        ActualDirIn = 4,
        VibrationSensorIn = 5,
        MotorStatusUnfilteredIn = 6,
        RemainingLifetimeIn = 7,
        VendorIdHold = 8,
        ResetHold = 9,
        SpeedSetpHold = 10,
        PasswordHold = 11,
        SpeedSetpSrcHold = 12,
        DirSetpHold = 13,
        SaveSetpHold = 14,
        ControlModesHold = 15,
        MaxRpmHold = 16,
        MaxRpmLimitHold = 17,
        RampTimesHold = 18,
        SheddingOnOffHold = 19,
        SheddingAttemptsHold = 20,
        BypassDirectionHold = 21,
        BypassHold = 22,
        MotorVersionHold = 23,
        MotorTypeHold = 24,
        DcLinkRefHold = 25,
        SerialHold = 26,
        OperatingHoursHold = 27,
        DirSetpManufHold = 28,
        VibrationLimitsHold = 29,
        Distribution1Hold = 30,
        Distribution2Hold = 31,
        DistributionCrcHold = 32,
        RegionCount = 33,
    };

    // Full speed in the speed registers.
    static constexpr float fullSpeed = 64000.0F;

    virtual ~StdEcFanRegister();

    // The 33 regions, generated from the fan's region table.
    static const std::vector<EcFanTypes::RegionConfig> &regionTable();

    static quint16 protocolFamilyOf(quint16 motorType);
    static quint32 vendorIdFromProtocolFamily(quint16 family);
    static bool isSpeedSetpointSourceAllowed(quint16 source, quint16 family);

    static quint16 alarmsFromStatus(quint16 word);
    static quint16 warningsFromStatus(quint16 word);
    static quint16 warningsFromStatusFamily1(quint16 word);
    static quint16 warningsFor(quint16 word, quint16 family);

    // Production date and serial from registers 0xD1A2 to 0xD1A4: "210700ABC?"; empty when all
    // three are zero, as a fan without a serial number reports them.
    static QString serialText(quint16 d1a2, quint16 d1a3, quint16 d1a4);
    // The alternative form: "65537/007".
    static QString altSerialText(quint16 d1a2, quint16 d1a3, quint16 d1a4);

    // CRC-16/MODBUS of the counters, each low byte first.
    static quint16 distributionCrc(const QVector<quint16> &counters);

    // A fraction of full speed as a register value (negative gives 0, low 16 bits kept).
    static quint16 speedToRegister(float fraction);
    static quint16 failSafeDelayToRegister(std::chrono::milliseconds delay);
    static quint16 rampTimeToRegister(std::chrono::milliseconds time);
};

} // namespace Env::Act::Fan
