#pragma once

#include "data/enum/SystemVariant.h"
#include "data/tree/node/TreeProcessor.h"

#include <QString>

#include <memory>
#include <optional>

namespace Util {
class SemVer;
}

namespace Data::Tree {
class BoolProcessData;
class EnumProcessData;
class StringProcessData;
} // namespace Data::Tree

namespace Data::System {

class PhytecSerialNumber;
class SerialNumber;

// The unit's identity, read once per pass from the EEPROMs and published as process data below
// Server: the software version, the device and module serial numbers, the device type, the
// system variant, and the features and fan drives that the variant allows on this device.
// Readers of the tree see the values; the data store and the CANopen device information use
// the accessors. Nothing is watched or written again after construction.
class SystemInfo : public Tree::TreeProcessor
{
public:
    // Binds to Server/System and reads the board EEPROM (serial number, variant) and the module
    // EEPROM; a missing or short file leaves its values empty.
    SystemInfo(std::shared_ptr<Tree::Node> node, const QString &boardEeprom, const QString &moduleEeprom);
    ~SystemInfo() override;
    SystemInfo(const SystemInfo &) = delete;
    SystemInfo &operator=(const SystemInfo &) = delete;

    // The parameter-set format that this software writes.
    static int paramSetFormatVersion() { return 4; }

    // Null when the board EEPROM gave none.
    const SerialNumber *serialNumber() const { return m_serialNumber.get(); }
    // The system-on-module's serial number; null when unknown.
    const PhytecSerialNumber *phytecSerialNumber() const { return m_phytecSerialNumber.get(); }
    const Util::SemVer *softwareVersion() const { return m_softwareVersion.get(); }
    // DrunLegacy when the variant is unknown.
    Enum::SystemVariant::Id systemVariant() const;

    bool isMotorManagementAvailable() const;
    bool isHydroPadAvailable() const;
    bool isAutomaticPurgeAvailable() const;
    bool isTavoEc() const;
    bool isTavoRail() const;

    // Whether the unit may run that Data::Enum::FanDriveType::Id.
    bool isFanDriveTypeAvailable(int fanDriveType) const;
    // The drive that runs for the chosen FanDriveType (EC fans when none is chosen), or none
    // when the unit may not run it.
    std::optional<int> availableFanDriveType(std::optional<int> chosen) const;
    bool isEcFanAvailable() const;
    bool isAnalogFanDriveAvailable() const;
    bool isFrequencyDriveAvailable() const;

private:
    void linkDataPoints();
    void publish();
    void publishAvailability();
    bool isDeviceType(int deviceType) const;

    std::shared_ptr<Tree::StringProcessData> m_serialNumberText;
    std::shared_ptr<Tree::EnumProcessData> m_deviceType;
    std::shared_ptr<Tree::EnumProcessData> m_systemVariant;
    std::shared_ptr<Tree::StringProcessData> m_softwareVersionText;
    std::shared_ptr<Tree::BoolProcessData> m_motorManagementAvail;
    std::shared_ptr<Tree::BoolProcessData> m_hydroPadAvail;
    std::shared_ptr<Tree::BoolProcessData> m_automaticPurgeAvail;
    std::shared_ptr<Tree::BoolProcessData> m_circulationPumpMonitorAvail;
    std::unique_ptr<PhytecSerialNumber> m_phytecSerialNumber;
    std::unique_ptr<SerialNumber> m_serialNumber;
    std::unique_ptr<Util::SemVer> m_softwareVersion;
};

} // namespace Data::System
