#pragma once

#include "net/canbus/CanDevice.h"
#include "net/canbus/canopen/CanOpenManager.h"
#include "net/canbus/canopen/ObjectDirectory.h"

#include <memory>

namespace Data::Tree {
class Node;
}

namespace Net::Canbus {

// The whole CAN side of the controller: the master's object directory, the CAN device and the
// CANopen master services, built in this order and torn down in reverse. Without a loaded object
// directory the CAN device stays closed and the services run on an empty dictionary.
class CanBusManager
{
public:
    // The installed description and the configured CAN interface.
    explicit CanBusManager(std::shared_ptr<Data::Tree::Node> communicationNode);
    CanBusManager(std::shared_ptr<Data::Tree::Node> communicationNode, const QString &dcfPath,
        CanDevice::DeviceFactory deviceFactory);
    virtual ~CanBusManager();
    CanBusManager(const CanBusManager &) = delete;
    CanBusManager &operator=(const CanBusManager &) = delete;

    Canopen::CanOpenManager *canOpenManager() { return &m_canOpenManager; }
    Canopen::ObjectDirectory *objectDirectory() { return &m_objectDirectory; }

private:
    Canopen::ObjectDirectory m_objectDirectory;
    CanDevice m_canDevice;
    Canopen::CanOpenManager m_canOpenManager;
};

} // namespace Net::Canbus
