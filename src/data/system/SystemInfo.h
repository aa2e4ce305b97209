#pragma once

#include "data/enum/FanDriveType.h"
#include "data/enum/SystemVariant.h"
#include "data/system/PhytecSerialNumber.h"
#include "data/system/SerialNumber.h"
#include "data/tree/TreeProcessor.h"
#include "util/SemVer.h"

#include <memory>
#include <set>

namespace Data::System {

// The unit's identity and the features its edition offers, as far as the data store needs
// them: the software version, the device serial number, the system variant and which
// functions and fan drives the unit may run. This stand-in starts with the answers of a unit
// whose EEPROMs cannot be read (no serial numbers, variant DrunLegacy, no optional function,
// only EC fans); tests and start-up set other answers.
class SystemInfo : public Tree::TreeProcessor
{
public:
    explicit SystemInfo(std::shared_ptr<Tree::Node> node);
    ~SystemInfo() override;
    SystemInfo(const SystemInfo &) = delete;
    SystemInfo &operator=(const SystemInfo &) = delete;

    // The parameter-set format that this software writes.
    static int paramSetFormatVersion() { return 4; }

    const SerialNumber *serialNumber() const { return m_serialNumber.get(); }
    // The system-on-module's serial number; null when unknown.
    const PhytecSerialNumber *phytecSerialNumber() const { return m_phytecSerialNumber.get(); }
    const Util::SemVer *softwareVersion() const { return m_softwareVersion.get(); }
    Enum::SystemVariant::Id systemVariant() const { return m_systemVariant; }

    bool isMotorManagementAvailable() const { return m_motorManagementAvailable; }
    bool isHydroPadAvailable() const { return m_hydroPadAvailable; }
    bool isAutomaticPurgeAvailable() const { return m_automaticPurgeAvailable; }
    // Whether the unit may run that Data::Enum::FanDriveType::Id.
    bool isFanDriveTypeAvailable(int fanDriveType) const;

    void setSerialNumber(std::unique_ptr<SerialNumber> serialNumber);
    void setPhytecSerialNumber(std::unique_ptr<PhytecSerialNumber> phytecSerialNumber);
    void setSystemVariant(Enum::SystemVariant::Id systemVariant);
    void setMotorManagementAvailable(bool available);
    void setHydroPadAvailable(bool available);
    void setAutomaticPurgeAvailable(bool available);
    void setFanDriveTypeAvailable(int fanDriveType, bool available);

private:
    std::unique_ptr<PhytecSerialNumber> m_phytecSerialNumber;
    std::unique_ptr<SerialNumber> m_serialNumber;
    std::unique_ptr<Util::SemVer> m_softwareVersion;
    Enum::SystemVariant::Id m_systemVariant = Enum::SystemVariant::DrunLegacy;
    bool m_motorManagementAvailable = false;
    bool m_hydroPadAvailable = false;
    bool m_automaticPurgeAvailable = false;
    std::set<int> m_fanDriveTypes{Enum::FanDriveType::EcFan};
};

} // namespace Data::System
