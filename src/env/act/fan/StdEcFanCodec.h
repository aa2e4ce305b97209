/*
 * Declares the conversions between a fan's register regions and its values as methods without
 * arguments or results: input and output both lie in the fan, and a caller chooses just which
 * conversion runs and when. The codec has no state of its own beyond two references into the fan,
 * so whatever one conversion leaves for a later one is kept there.
 */
#pragma once

#include "env/act/fan/EcFan.h"
#include "env/act/fan/StdEcFanRegister.h"

namespace Env::Act::Fan {

// Pointers and references are all this header needs of the two classes, so declaring them is
// enough and the full headers stay in the source file.
class FanRegion;
class StdEcFan;

// The codecs of the standard EC fan: each takes the registers of one region into the fan's values
// (convert_from_…) or the fan's values into the registers of a region (convert_to_…), as the fan's
// sequences read and write its regions.
class StdEcFanCodec : private StdEcFanRegister
{
public:
    explicit StdEcFanCodec(StdEcFan &fan);

    void convert_from_region_motor_type_version();
    void convert_from_region_serial_proddate();
    void convert_from_region_serial_alt();
    void convert_from_region_ident();
    void convert_from_region_rpm_max();
    void convert_to_region_rpm_max();
    void convert_from_region_rpm_max_limit();
    void convert_from_region_dc_link_ref();
    void convert_from_region_dc_link();
    void convert_from_region_temp();
    void convert_from_region_oper_hours();
    void convert_from_region_remaining_lifetime();
    void convert_from_region_bypass();
    void convert_to_region_bypass();
    void convert_from_region_bypass_direction();
    void convert_from_region_dir_setp_manuf();
    void convert_from_actual_dir();
    void convert_to_dir_setp();
    void convert_from_region_shedding();
    void convert_to_region_shedding();
    void convert_from_region_speed_setp_src();
    void convert_to_region_speed_setp_src();
    void convert_to_region_speed_setp();
    void convert_to_region_control_modes();
    void convert_to_region_save_setp();
    void convert_to_region_ramp_times();
    void convert_to_region_reset();
    void convert_to_region_password();
    void convert_from_region_vibration_limits();
    void convert_from_region_speed_status_warning();
    void convert_from_region_motor_status_unfiltered();
    void convert_from_region_vibration_sensor();
    void convert_from_region_vendor_id();
    void convert_from_region_modulation_level_distribution_1();
    void convert_from_region_modulation_level_distribution_2();
    void convert_from_region_modulation_level_distribution_crc();
    void convert_to_region_modulation_level_distribution_1();
    void convert_to_region_modulation_level_distribution();
    void convert_to_region_modulation_level_distribution_crc();

private:
    // Looks up a region by its table row; the pointer is borrowed from the fan.
    FanRegion *region(Region index) const;

    // Must outlive the codec, which also changes members of the fan directly.
    StdEcFan &m_fan;
    // Refers to a member of the same fan, so it is valid exactly as long as m_fan.
    EcFan::Values &m_image;
};

} // namespace Env::Act::Fan
