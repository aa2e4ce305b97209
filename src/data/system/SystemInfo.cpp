#include "data/system/SystemInfo.h"

#include "util/Logging.h"

namespace Data::System {

SystemInfo::SystemInfo(std::shared_ptr<Tree::Node> node)
    : Tree::TreeProcessor(std::move(node))
    , m_softwareVersion(std::make_unique<Util::SemVer>(1, 20, 0))
{
    qCInfo(logCategoryDataSystem) << "Software version is:" << m_softwareVersion->asString();
}

SystemInfo::~SystemInfo() = default;

bool SystemInfo::isFanDriveTypeAvailable(int fanDriveType) const
{
    return m_fanDriveTypes.count(fanDriveType) > 0;
}

void SystemInfo::setSerialNumber(std::unique_ptr<SerialNumber> serialNumber)
{
    m_serialNumber = std::move(serialNumber);
}

void SystemInfo::setPhytecSerialNumber(std::unique_ptr<PhytecSerialNumber> phytecSerialNumber)
{
    m_phytecSerialNumber = std::move(phytecSerialNumber);
}

void SystemInfo::setSystemVariant(Enum::SystemVariant::Id systemVariant)
{
    m_systemVariant = systemVariant;
}

void SystemInfo::setMotorManagementAvailable(bool available)
{
    m_motorManagementAvailable = available;
}

void SystemInfo::setHydroPadAvailable(bool available)
{
    m_hydroPadAvailable = available;
}

void SystemInfo::setAutomaticPurgeAvailable(bool available)
{
    m_automaticPurgeAvailable = available;
}

void SystemInfo::setFanDriveTypeAvailable(int fanDriveType, bool available)
{
    if (available)
        m_fanDriveTypes.insert(fanDriveType);
    else
        m_fanDriveTypes.erase(fanDriveType);
}

} // namespace Data::System
