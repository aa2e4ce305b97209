#pragma once

#include "net/canbus/canopen/CanOpen.h"
#include "net/canbus/canopen/CanOpenHeartbeat.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class Node;
}

namespace Net::Canbus {
class CanDevice;
}

namespace Net::Canbus::Canopen {

class ObjectDirectory;

// The CANopen master services on the CAN device: the stack, which it resets at construction (the
// master sends its boot-up message and starts itself), and the master's heartbeat configuration.
// Every frame the CAN device receives goes into the stack.
class CanOpenManager : public QObject
{
    Q_OBJECT

public:
    CanOpenManager(std::shared_ptr<Data::Tree::Node> communicationNode, ObjectDirectory *objectDirectory,
                   CanDevice *canDevice, QObject *parent = nullptr);
    ~CanOpenManager() override;

    CanOpen *canOpen() { return &m_canOpen; }
    CanOpenHeartbeat *heartbeat() { return &m_heartbeat; }

private:
    CanOpen m_canOpen;
    CanOpenHeartbeat m_heartbeat;
};

} // namespace Net::Canbus::Canopen
