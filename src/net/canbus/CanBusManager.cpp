/*
 * Builds the object directory, the CAN device and the CANopen services as one unit. Later members
 * receive pointers to earlier ones, so the order of declaration in the class decides that these
 * are valid.
 */
#include "net/canbus/CanBusManager.h"

namespace Net::Canbus {

CanBusManager::CanBusManager(std::shared_ptr<Data::Tree::Node> communicationNode)
    : m_objectDirectory()
    , m_canDevice(&m_objectDirectory)
    , m_canOpenManager(std::move(communicationNode), &m_objectDirectory, &m_canDevice)
{
}

CanBusManager::CanBusManager(std::shared_ptr<Data::Tree::Node> communicationNode, const QString &dcfPath,
    CanDevice::DeviceFactory deviceFactory)
    : m_objectDirectory(dcfPath)
    , m_canDevice(&m_objectDirectory, nullptr, std::move(deviceFactory))
    , m_canOpenManager(std::move(communicationNode), &m_objectDirectory, &m_canDevice)
{
}

CanBusManager::~CanBusManager() = default;

} // namespace Net::Canbus
