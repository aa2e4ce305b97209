#include "net/canbus/canopen/CanOpenManager.h"

#include "net/canbus/CanDevice.h"
#include "net/canbus/canopen/CanOpenTunnel.h"

namespace Net::Canbus::Canopen {

CanOpenManager::CanOpenManager(std::shared_ptr<Data::Tree::Node> communicationNode, ObjectDirectory *objectDirectory,
    CanDevice *canDevice, QObject *parent)
    : QObject(parent)
    , m_canOpen(objectDirectory, canDevice)
    , m_nmt(&m_canOpen)
    , m_heartbeat(std::move(communicationNode), &m_canOpen.network())
    , m_sdo(&m_canOpen)
{
    connect(canDevice, &CanDevice::canOpenFrameAvailable, &m_canOpen, &CanOpen::framesReceived);
    m_tunnel = std::make_shared<CanOpenTunnel>(&m_sdo);
    for (unsigned index = 0; index < rpdoCount; ++index)
        m_rpdos.push_back(std::make_unique<CanOpenRpdo>(&m_canOpen, static_cast<int>(index)));
}

CanOpenManager::~CanOpenManager()
{
    // The tunnel reference goes first (a gateway may keep the tunnel), then the listeners in index
    // order; the members follow in reverse order of construction.
    m_tunnel.reset();
    for (auto &rpdo : m_rpdos)
        rpdo.reset();
}

CanOpenRpdo *CanOpenManager::rpdo(unsigned index)
{
    return index < m_rpdos.size() ? m_rpdos[index].get() : nullptr;
}

} // namespace Net::Canbus::Canopen
