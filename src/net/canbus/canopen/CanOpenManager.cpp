#include "net/canbus/canopen/CanOpenManager.h"

#include "net/canbus/CanDevice.h"

namespace Net::Canbus::Canopen {

namespace {

// Resets the master before anything else is built on the stack.
CanOpen &resetNode(CanOpen &canOpen)
{
    canOpen.nmt().command(Co::Nmt::Command::ResetNode);
    return canOpen;
}

} // namespace

CanOpenManager::CanOpenManager(std::shared_ptr<Data::Tree::Node> communicationNode, ObjectDirectory *objectDirectory,
                               CanDevice *canDevice, QObject *parent)
    : QObject(parent)
    , m_canOpen(objectDirectory, canDevice)
    , m_heartbeat(std::move(communicationNode), &resetNode(m_canOpen).network())
{
    connect(canDevice, &CanDevice::canOpenFrameAvailable, &m_canOpen, &CanOpen::framesReceived);
}

CanOpenManager::~CanOpenManager() = default;

} // namespace Net::Canbus::Canopen
