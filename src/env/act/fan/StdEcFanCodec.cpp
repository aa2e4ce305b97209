/*
 * Moves values between the register regions of one fan and its live values, which every method
 * here reaches through the references m_fan and m_image. The reading direction decodes region
 * registers into these values and in a few cases emits a fan signal; the writing direction encodes
 * the values and puts them into a region's registers. The methods depend on each other through the
 * shared values, so their order counts. The motor type sets the protocol family that warnings,
 * setpoint sources and the vendor id need, the DC link references scale the DC link readings, and
 * the identification picks the vibration speed factor. Both distribution halves must be in place
 * before their CRC is checked.
 */
#include "env/act/fan/StdEcFanCodec.h"

#include "env/act/fan/FanRegion.h"
#include "env/act/fan/StdEcFan.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"

#include <algorithm>

// The fan's own log lines: "(" and the fan's id first.
#define CODEC_DEBUG qCDebug(logCategoryEnvActFanStdEcFan) << "(" << m_fan.fanId() << ")"
// Both macros use m_fan, so they work only inside members of the codec; they are undefined again
// at the end.
#define CODEC_WARNING qCWarning(logCategoryEnvActFanStdEcFan) << "(" << m_fan.fanId() << ")"

namespace Env::Act::Fan {

// m_image refers to the fan's own values and is no copy, so each conversion changes the fan at
// once and the codec must not outlive the fan.
StdEcFanCodec::StdEcFanCodec(StdEcFan &fan)
    : m_fan(fan)
    , m_image(fan.m_image)
{
}

// The enum value is the position in the fan's m_regions, so the regions must be stored in the
// order of the Region enum. The pointer does not own the region; the fan keeps it.
FanRegion *StdEcFanCodec::region(Region index) const
{
    return m_fan.m_regions[std::size_t(index)].get();
}

void StdEcFanCodec::convert_from_region_motor_type_version()
{
    // Type and version come from two separate regions, so both must have been read before this
    // conversion.
    const quint16 type = EcFan::regionValue(region(MotorTypeHold), 0xD170);
    const quint16 version = EcFan::regionValue(region(MotorVersionHold), 0xD169);
    m_image.vtNumber = Data::Fan::VtNumber(type, version);
    m_image.motorTypeRead = true;
    // The family set here steers warningsFor, isSpeedSetpointSourceAllowed and
    // vendorIdFromProtocolFamily. The conversions that call these must run after this one, or they
    // judge by the family that was set before.
    m_fan.m_protocolFamily = protocolFamilyOf(type);
    m_image.vtText = m_image.vtNumber.toString();
    CODEC_DEBUG << "convert_from_region_motor_type_version: VtNumber =" << m_image.vtNumber;
}

void StdEcFanCodec::convert_from_region_serial_proddate()
{
    const FanRegion *serial = region(SerialHold);
    // The words are passed in address order; serialText itself puts them into the order of the
    // text.
    m_image.serialNumber = serialText(EcFan::regionValue(serial, 0xD1A2), EcFan::regionValue(serial, 0xD1A3),
        EcFan::regionValue(serial, 0xD1A4));
    CODEC_DEBUG << "convert_from_region_serial_proddate: ma_serial_number = " << m_image.serialNumber;
}

void StdEcFanCodec::convert_from_region_serial_alt()
{
    // Reads the same three registers as convert_from_region_serial_proddate and fills the same
    // serialNumber, so the conversion that runs last decides which form the fan shows.
    const FanRegion *serial = region(SerialHold);
    m_image.serialNumber = altSerialText(EcFan::regionValue(serial, 0xD1A2), EcFan::regionValue(serial, 0xD1A3),
        EcFan::regionValue(serial, 0xD1A4));
}

void StdEcFanCodec::convert_from_region_ident()
{
    // convert_from_region_vibration_sensor picks its speed factor by this number, so it has to be
    // converted before the sensor values.
    m_image.identification = EcFan::regionValue(region(IdentIn), 0xD000);
    m_image.identificationRead = true;
    CODEC_DEBUG << "convert_from_region_ident: ma_identification = " << m_image.identification;
}

void StdEcFanCodec::convert_from_region_rpm_max()
{
    m_image.maxRpm = EcFan::regionValue(region(MaxRpmHold), 0xD119);
    CODEC_DEBUG << "convert_from_region_rpm_max: ma_max_rpm = " << m_image.maxRpm;
    // The signal goes out on every conversion, also when the limit has not changed.
    emit m_fan.maxRpmChanged(m_image.maxRpm);
}

void StdEcFanCodec::convert_to_region_rpm_max()
{
    // Zero and negative limits become 0 first, so that no negative value reaches the conversion to
    // an unsigned number.
    const quint32 rpm = m_image.maxRpm <= 0 ? 0 : quint32(m_image.maxRpm);
    EcFan::setRegionValue(region(MaxRpmHold), 0xD119, quint16(rpm & 0xFFFF));
    CODEC_DEBUG << "convert_to_region_rpm_max: max_rpm = " << rpm;
    emit m_fan.maxRpmChanged(float(rpm));
}

void StdEcFanCodec::convert_from_region_rpm_max_limit()
{
    m_image.maxRpmLimit = EcFan::regionValue(region(MaxRpmLimitHold), 0xD11A);
    // The flag records that a limit has been converted, whatever its number. It is set before the
    // signal, so a directly connected slot already sees it.
    m_fan.m_maxRpmLimitTold = true;
    CODEC_DEBUG << "convert_from_region_rpm_max_limit: ma_max_rpm_limit = " << m_image.maxRpmLimit;
    emit m_fan.maxRpmLimitChanged(m_image.maxRpmLimit);
}

void StdEcFanCodec::convert_from_region_dc_link_ref()
{
    const FanRegion *ref = region(DcLinkRefHold);
    // One count is 0.02 of the voltage reference and 0.002 of the current reference: register
    // 20000 gives 400, and register 1000 gives 2. convert_from_region_dc_link multiplies its
    // readings by these two results.
    m_image.dcVoltRef = float(EcFan::regionValue(ref, 0xD1A0) * 0.02);
    m_image.dcCurrentRef = float(EcFan::regionValue(ref, 0xD1A1) * 0.002);
    CODEC_DEBUG << "convert_from_region_dc_link_ref: ma_dc_volt_ref = " << m_image.dcVoltRef
                << " / ma_dc_current_ref = " << m_image.dcCurrentRef;
}

void StdEcFanCodec::convert_from_region_dc_link()
{
    const FanRegion *link = region(DcLinkIn);
    // The readings are 256ths of the references: register 128 with a voltage reference of 400
    // gives 128 / 256 * 400 = 200. The references must therefore be converted first; while a
    // reference is 0, its reading comes out as 0 whatever the register holds.
    m_image.dcVolt = float(EcFan::regionValue(link, 0xD013) / 256.0 * double(m_image.dcVoltRef));
    m_image.dcCurrent = float(EcFan::regionValue(link, 0xD014) / 256.0 * double(m_image.dcCurrentRef));
    CODEC_DEBUG << "convert_from_region_dc_link: ma_dc_volt = " << m_image.dcVolt
                << " / ma_dc_current = " << m_image.dcCurrent;
}

void StdEcFanCodec::convert_from_region_temp()
{
    const FanRegion *temps = region(TemperaturesIn);
    // The three temperatures are taken over count for count, without factor or offset.
    m_image.moduleTemp = float(EcFan::regionValue(temps, 0xD015));
    m_image.motorTemp = float(EcFan::regionValue(temps, 0xD016));
    m_image.electronicsTemp = float(EcFan::regionValue(temps, 0xD017));
    CODEC_DEBUG << "convert_from_region_temp: ma_module_temp = " << m_image.moduleTemp
                << "/ ma_motor_temp = " << m_image.motorTemp << "/ ma_electronics_temp = " << m_image.electronicsTemp;
}

void StdEcFanCodec::convert_from_region_oper_hours()
{
    m_image.operHours = EcFan::regionValue(region(OperatingHoursHold), 0xD180);
    CODEC_DEBUG << "convert_from_region_oper_hours: ma_oper_hours = " << m_image.operHours;
}

void StdEcFanCodec::convert_from_region_remaining_lifetime()
{
    m_image.remainingLifetime = EcFan::regionValue(region(RemainingLifetimeIn), 0x0032);
    CODEC_DEBUG << "convert_from_region_remaining_lifetime: ma_remainingLifetime = " << m_image.remainingLifetime;
}

void StdEcFanCodec::convert_from_region_bypass()
{
    const FanRegion *bypass = region(BypassHold);
    // Any number but 0 counts as on here, while convert_to_region_bypass writes on as exactly 1.
    m_image.failOpMode = EcFan::regionValue(bypass, 0xD15C) != 0;
    // Register 32000 gives the fraction 0.5, as 64000 stands for full speed.
    m_image.failSafeSetp = EcFan::regionValue(bypass, 0xD15D) / fullSpeed;
    // The register counts steps of 100 ms, so 25 becomes 2500 ms. The multiplication must match
    // the division in failSafeDelayToRegister, or the delay would change with each read and write
    // back.
    m_image.failSafeTimeDelay = std::chrono::milliseconds(EcFan::regionValue(bypass, 0xD15E) * 100);
    CODEC_DEBUG << "convert_from_region_bypass: ma_fail_op_mode = " << m_image.failOpMode
                << " ma_fail_safe_setp = " << m_image.failSafeSetp
                << " ma_fail_safe_time_delay = " << qint64(m_image.failSafeTimeDelay.count());
}

void StdEcFanCodec::convert_to_region_bypass()
{
    // All three registers are written together from the fan's values. To change just one setting,
    // the other two must already hold what the fan is meant to keep, for example from an earlier
    // convert_from_region_bypass.
    FanRegion *bypass = region(BypassHold);
    const quint16 on = m_image.failOpMode ? 1 : 0;
    const quint16 speed = speedToRegister(m_image.failSafeSetp);
    const quint16 delay = failSafeDelayToRegister(m_image.failSafeTimeDelay);
    EcFan::setRegionValue(bypass, 0xD15C, on);
    EcFan::setRegionValue(bypass, 0xD15D, speed);
    EcFan::setRegionValue(bypass, 0xD15E, delay);
    CODEC_DEBUG << "convert_to_region_bypass: bypass_on = " << on << " / bypass_speed = " << speed
                << " / bypass_delay = " << delay;
}

void StdEcFanCodec::convert_from_region_bypass_direction()
{
    // This direction and the backup direction below are kept in members of the fan itself and not
    // among the values in m_image.
    m_fan.m_failSafeRunDirection = EcFan::regionValue(region(BypassDirectionHold), 0xD15B);
    CODEC_DEBUG << "convert_from_region_bypass_direction: ma_fail_save_run_direction = "
                << m_fan.m_failSafeRunDirection;
}

void StdEcFanCodec::convert_from_region_dir_setp_manuf()
{
    m_fan.m_backupRunDirection = EcFan::regionValue(region(DirSetpManufHold), 0xD282);
    CODEC_DEBUG << "convert_from_region_dir_setp_manuf: ma_backup_run_direction = " << m_fan.m_backupRunDirection;
}

void StdEcFanCodec::convert_from_actual_dir()
{
    m_image.actualDir = EcFan::regionValue(region(ActualDirIn), 0xD018);
    CODEC_DEBUG << "convert_from_actual_dir: ma_actual_dir = " << m_image.actualDir;
}

void StdEcFanCodec::convert_to_dir_setp()
{
    // The marker for an unknown direction must not reach the register. The region then keeps its
    // former content, and the warning is the only sign that nothing was converted; other
    // directions pass unchecked.
    if (m_image.dirSetp == unknownDirection) {
        CODEC_WARNING << "convert_to_dir_setp: skipped by unknown ma_dir_setp, " << m_image.dirSetp;
        return;
    }
    EcFan::setRegionValue(region(DirSetpHold), 0xD102, m_image.dirSetp);
    CODEC_DEBUG << "convert_to_dir_setp: dir_setp = " << m_image.dirSetp;
}

void StdEcFanCodec::convert_from_region_shedding()
{
    // The switch and the number of attempts lie in two regions, and both must have been read
    // before this call.
    m_image.sheddingOn = EcFan::regionValue(region(SheddingOnOffHold), 0xD150) != 0;
    CODEC_DEBUG << "convert_from_region_shedding: ma_shedding_on = " << m_image.sheddingOn;
    m_image.sheddingCount = EcFan::regionValue(region(SheddingAttemptsHold), 0xD152);
    CODEC_DEBUG << "convert_from_region_shedding: ma_shedding_count = " << m_image.sheddingCount;
}

void StdEcFanCodec::convert_to_region_shedding()
{
    const quint16 on = m_image.sheddingOn ? 1 : 0;
    EcFan::setRegionValue(region(SheddingOnOffHold), 0xD150, on);
    CODEC_DEBUG << "convert_to_region_shedding: shedding_on = " << on;
    // Only the low 16 bits fit the register: a count of 65537 would be written as 1.
    const quint16 count = quint16(m_image.sheddingCount & 0xFFFF);
    EcFan::setRegionValue(region(SheddingAttemptsHold), 0xD152, count);
    CODEC_DEBUG << "convert_to_region_shedding: shedding_count = " << count;
}

void StdEcFanCodec::convert_from_region_speed_setp_src()
{
    const quint16 source = EcFan::regionValue(region(SpeedSetpSrcHold), 0xD101);
    // A source that the protocol family does not allow is ignored, and the former one stays.
    // Family 0 takes 0 to 3 and the other families 0 and 1, so a register value of 2 counts for
    // family 0 only. The log line below shows the source that is kept, not the one read.
    if (isSpeedSetpointSourceAllowed(source, m_fan.m_protocolFamily))
        m_image.speedSetpSrc = source;
    CODEC_DEBUG << "convert_from_region_speed_setp_src: ma_speed_setp_src = " << m_image.speedSetpSrc;
}

void StdEcFanCodec::convert_to_region_speed_setp_src()
{
    // Unlike the reading side, this one replaces a source that is not allowed, and does so in the
    // fan's values too, so that they agree with the register: source 2 with family 1 becomes 1 in
    // both.
    if (!isSpeedSetpointSourceAllowed(m_image.speedSetpSrc, m_fan.m_protocolFamily))
        m_image.speedSetpSrc = 1;
    EcFan::setRegionValue(region(SpeedSetpSrcHold), 0xD101, m_image.speedSetpSrc);
    CODEC_DEBUG << "convert_to_region_speed_setp_src: speed_setp_src = " << m_image.speedSetpSrc;
}

void StdEcFanCodec::convert_to_region_speed_setp()
{
    // A setpoint of 0.5 is written as 32000, and a negative one as 0.
    const quint16 value = speedToRegister(m_image.speedSetp);
    EcFan::setRegionValue(region(SpeedSetpHold), 0xD001, value);
    CODEC_DEBUG << "convert_to_region_speed_setp: speed_setp = " << value;
}

void StdEcFanCodec::convert_to_region_control_modes()
{
    FanRegion *modes = region(ControlModesHold);
    // Both mode registers always get the same mode, so the fan's values need only one controlMode.
    EcFan::setRegionValue(modes, 0xD106, m_image.controlMode);
    EcFan::setRegionValue(modes, 0xD107, m_image.controlMode);
    // Among the writing conversions, this one, convert_to_region_save_setp and
    // convert_to_region_password also set the status flag of their region; the others leave it
    // alone.
    modes->setStatusFlag(true);
    CODEC_DEBUG << "convert_to_region_control_modes: control_mode_1 = " << m_image.controlMode
                << " control_mode_2 = " << m_image.controlMode;
}

void StdEcFanCodec::convert_to_region_save_setp()
{
    FanRegion *save = region(SaveSetpHold);
    // The request is not cleared here, so each call writes 1 for as long as saveSetpoint stays
    // true.
    EcFan::setRegionValue(save, 0xD103, m_image.saveSetpoint ? 1 : 0);
    save->setStatusFlag(true);
    CODEC_DEBUG << "convert_to_region_save_setp: save_setp = " << int(m_image.saveSetpoint);
}

void StdEcFanCodec::convert_to_region_ramp_times()
{
    FanRegion *ramps = region(RampTimesHold);
    // The registers count whole steps of 2.5 s: 10 s becomes 4, and anything below 2.5 s becomes
    // 0.
    const quint16 up = rampTimeToRegister(m_image.rampUpTime);
    const quint16 down = rampTimeToRegister(m_image.rampDownTime);
    EcFan::setRegionValue(ramps, 0xD11F, up);
    EcFan::setRegionValue(ramps, 0xD120, down);
    CODEC_DEBUG << "convert_to_region_ramp_times: ramp_up_time = " << up << " ramp_down_time = " << down;
}

void StdEcFanCodec::convert_to_region_reset()
{
    // Just 1 is passed on as it is; any other value, 0 included, is written as 2, so the register
    // never gets a value outside these two. The address 0xD000 also occurs in the IdentIn region,
    // and the region alone keeps the reset apart from the identification.
    const quint16 reset = m_image.resetValue == 1 ? 1 : 2;
    EcFan::setRegionValue(region(ResetHold), 0xD000, reset);
    CODEC_DEBUG << "convert_to_region_reset: reset = " << reset;
}

void StdEcFanCodec::convert_to_region_password()
{
    // Without a password, both the registers and the status flag of the region stay untouched.
    if (!m_image.password)
        return;
    FanRegion *password = region(PasswordHold);
    // The three password words go to 0xD002, 0xD003 and 0xD004 in this order.
    for (int i = 0; i < 3; ++i)
        EcFan::setRegionValue(password, 0xD002 + i, (*m_image.password)[std::size_t(i)]);
    password->setStatusFlag(true);
    // The log line names the step only; the password words are kept out of the log.
    CODEC_DEBUG << "convert_to_region_password";
}

void StdEcFanCodec::convert_from_region_vibration_limits()
{
    const FanRegion *limits = region(VibrationLimitsHold);
    // A region with one value or none cannot hold both limits, so the limits known so far are
    // kept.
    if (limits->dataUnit().valueCount() <= 1)
        return;
    // The factor agrees with the one for the sensor velocities up to rounding, so limits and
    // velocities can be compared: 1000 counts give about 11.98.
    constexpr double factor = 0.0119765625;
    // The higher address comes first: limits starts with 0xD619, followed by 0xD618.
    m_image.vibration.limits
        = { float(EcFan::regionValue(limits, 0xD619) * factor), float(EcFan::regionValue(limits, 0xD618) * factor) };
}

void StdEcFanCodec::convert_from_region_speed_status_warning()
{
    const FanRegion *status = region(SpeedStatusIn);
    // The register is a share of full speed: 16000 / 64000 gives 0.25. The data points are updated
    // from this fraction right after.
    m_image.speed = EcFan::regionValue(status, 0xD010) / fullSpeed;
    m_fan.updateSpeedDataPoints(m_image.speed);
    m_image.alarms = alarmsFromStatus(EcFan::regionValue(status, 0xD011));
    m_image.statusRead = true;
    // A fan with unfiltered warnings gets its warnings from
    // convert_from_region_motor_status_unfiltered instead. The two methods test the same feature
    // with opposite results, so exactly one of them writes the warnings and neither overwrites the
    // other.
    if (!m_fan.isFeatureSupported(StdEcFan::WarningsUnfiltered)) {
        m_image.warnings = warningsFor(EcFan::regionValue(status, 0xD012), m_fan.m_protocolFamily);
        CODEC_DEBUG << "convert_from_region_speed_status_warning:"
                    << QStringLiteral("ma_warnings = %1").arg(m_image.warnings, 0, 16);
    }
    // Both raw words are kept in either case, also when the filtered warning word is not used for
    // the warnings.
    m_image.rawStatus = EcFan::regionValue(status, 0xD011);
    m_image.rawWarning = EcFan::regionValue(status, 0xD012);
    CODEC_DEBUG << "convert_from_region_speed_status_warning: ma_speed = " << m_image.speed
                << QStringLiteral(" ma_alarms = %1").arg(m_image.alarms, 0, 16);
}

void StdEcFanCodec::convert_from_region_motor_status_unfiltered()
{
    const FanRegion *unfiltered = region(MotorStatusUnfilteredIn);
    // The alarm keeps the position that alarmsFromStatus gives to the same mask, so the filtered
    // and the unfiltered alarm words can be compared bit by bit.
    const quint16 status = EcFan::regionValue(unfiltered, 0xD03A);
    // Bit 3 of the unfiltered status is the communication alarm (alarm 2).
    m_image.alarmsUnfiltered = (status & 0x0008) ? quint16(1U << 2) : 0;
    // Just bit 8 is kept, in its place, so the stored value is either 0 or 256.
    m_image.rawStatusUnfiltered = status & 0x0100;
    // The counterpart of the test in convert_from_region_speed_status_warning; both must ask for
    // the same feature.
    if (m_fan.isFeatureSupported(StdEcFan::WarningsUnfiltered)) {
        m_image.warnings = warningsFor(EcFan::regionValue(unfiltered, 0xD03B), m_fan.m_protocolFamily);
        CODEC_DEBUG << "convert_from_region_motor_status_unfiltered:"
                    << QStringLiteral(" ma_warnings = %1").arg(m_image.warnings, 0, 16);
    }
    CODEC_DEBUG << QStringLiteral(" ma_alarms_unfiltered = %1").arg(m_image.alarmsUnfiltered, 0, 16);
}

void StdEcFanCodec::convert_from_region_vibration_sensor()
{
    const FanRegion *sensor = region(VibrationSensorIn);
    // With ten values or fewer, the whole set is skipped, and the former vibration values stay
    // together with their old time stamp.
    if (sensor->dataUnit().valueCount() <= 10)
        return;
    constexpr float k = 0.011976562F;
    const quint16 n = m_image.identification;
    // A raw speed of 1600 becomes 1500 for identification 19, 400 for identification 24 and stays
    // 1600 for the others.
    const float speedFactor = n == 19 ? 0.9375F : n == 24 ? 0.25F : 1.0F;
    const auto at = [sensor](int address) { return float(EcFan::regionValue(sensor, address)); };
    EcFan::Vibration &v = m_image.vibration;
    v.timeStamp = at(0xD040);
    v.speed = at(0xD041) * speedFactor;
    // The fourth entry of both velocity sets lies apart from the first three, at 0xD04C here and
    // at 0xD04E for the RMS values; the status at 0xD04B sits in between, so the addresses cannot
    // be run through in a loop.
    v.harmonicVelocity = { at(0xD042) * k, at(0xD043) * k, at(0xD044) * k, at(0xD04C) * k };
    v.rmsVelocity = { at(0xD048) * k, at(0xD049) * k, at(0xD04A) * k, at(0xD04E) * k };
    v.status = EcFan::regionValue(sensor, 0xD04B);
}

void StdEcFanCodec::convert_from_region_vendor_id()
{
    const FanRegion *vendor = region(VendorIdHold);
    const quint16 a = EcFan::regionValue(vendor, 0xD17E);
    const quint16 b = EcFan::regionValue(vendor, 0xD17F);
    // 0xFFFF in the first register says that the second one holds the vendor id, unless that is
    // 0xFFFF as well. With 0xFFFF and 7 the id is 7; with 0xFFFF twice, or another first value, it
    // follows from the protocol family, so family 2 gives 5. The motor type must be converted
    // before for this fallback.
    m_image.vendorId = a == 0xFFFF && b != 0xFFFF ? b : vendorIdFromProtocolFamily(m_fan.m_protocolFamily);
    CODEC_DEBUG << "convert_from_region_vendor_id: ma_vendorId = " << m_image.vendorId << "heuristicMarker" << a;
}

void StdEcFanCodec::convert_from_region_modulation_level_distribution_1()
{
    const FanRegion *first = region(Distribution1Hold);
    // Resizing keeps the entries already there, so the two halves may be converted in either order
    // without wiping each other. This one fills entries 0 to 3.
    m_image.distribution.resize(distributionCount);
    for (int i = 0; i < 4; ++i)
        m_image.distribution[i] = EcFan::regionValue(first, 0xD172 + i);
}

void StdEcFanCodec::convert_from_region_modulation_level_distribution_2()
{
    const FanRegion *second = region(Distribution2Hold);
    m_image.distribution.resize(distributionCount);
    // The second half goes to entries 4 to 7, behind the four of the first region.
    for (int i = 0; i < 4; ++i)
        m_image.distribution[4 + i] = EcFan::regionValue(second, 0xD176 + i);
    CODEC_DEBUG << "Fan modulation level distribution:" << m_image.distribution;
}

void StdEcFanCodec::convert_from_region_modulation_level_distribution_crc()
{
    const QVector<quint16> &counters = m_image.distribution;
    // Counters that are all zero are not checked, and neither is an empty list, for which
    // std::all_of is true. distributionReady then stays as it is.
    if (std::all_of(counters.cbegin(), counters.cend(), [](quint16 c) { return c == 0; }))
        return;
    const quint16 read = EcFan::regionValue(region(DistributionCrcHold), 0xD17A);
    // The CRC is calculated over the converted counters and not over the regions, so both halves
    // must have been converted from the same reading, or the comparison fails.
    const quint16 calculated = distributionCrc(counters);
    if (read == calculated) {
        m_image.distributionReady = true;
    } else {
        // A mismatch is logged and changes nothing else: the counters stay, and distributionReady
        // keeps its former value.
        CODEC_WARNING << "convert_from_region_modulation_level_distribution_crc:"
                      << "read crc:" << read << "calculated crc:" << calculated;
    }
    CODEC_DEBUG << "convert_from_region_modulation_level_distribution_crc:"
                << "read crc:" << read << "calculated crc:" << calculated;
}

void StdEcFanCodec::convert_to_region_modulation_level_distribution_1()
{
    FanRegion *first = region(Distribution1Hold);
    // value() gives 0 for an index beyond the end, so a short or empty backup writes zeros instead
    // of reading outside the list.
    for (int i = 0; i < 4; ++i)
        EcFan::setRegionValue(first, 0xD172 + i, m_image.distributionBackup.value(i));
}

void StdEcFanCodec::convert_to_region_modulation_level_distribution()
{
    // Despite the general name, this writes just entries 4 to 7;
    // convert_to_region_modulation_level_distribution_1 writes the first four.
    FanRegion *second = region(Distribution2Hold);
    for (int i = 0; i < 4; ++i)
        EcFan::setRegionValue(second, 0xD176 + i, m_image.distributionBackup.value(4 + i));
    CODEC_DEBUG << "convert_to_region_modulation_level_distribution:" << m_image.distributionBackup;
}

void StdEcFanCodec::convert_to_region_modulation_level_distribution_crc()
{
    const QVector<quint16> &backup = m_image.distributionBackup;
    // The same rule as on the reading side: for an empty or all-zero backup no CRC is set, and the
    // register keeps its content.
    if (std::all_of(backup.cbegin(), backup.cend(), [](quint16 c) { return c == 0; }))
        return;
    // The CRC covers the whole backup, while the two methods above write entries 0 to 7. It fits
    // the written counters only if the backup holds exactly these eight.
    const quint16 crc = distributionCrc(backup);
    EcFan::setRegionValue(region(DistributionCrcHold), 0xD17A, crc);
    CODEC_DEBUG << "convert_to_region_modulation_level_distribution: crc: " << crc;
}

} // namespace Env::Act::Fan

#undef CODEC_DEBUG
#undef CODEC_WARNING
