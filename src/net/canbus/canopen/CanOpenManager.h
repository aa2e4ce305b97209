#pragma once

#include "net/canbus/canopen/CanOpen.h"
#include "net/canbus/canopen/CanOpenHeartbeat.h"
#include "net/canbus/canopen/CanOpenNmt.h"
#include "net/canbus/canopen/CanOpenRpdo.h"
#include "net/canbus/canopen/CanOpenSdo.h"

#include <QObject>

#include <memory>
#include <vector>

namespace Data::Tree {
class Node;
}

namespace Net::Canbus {
class CanDevice;
}

namespace Net::Canbus::Canopen {

class CanOpenTunnel;
class ObjectDirectory;

// The CANopen master services on the CAN device, built in this order: the stack, the NMT master
// (which resets the master, so that it boots its slaves), the master's heartbeat configuration, the
// SDO request queue, the Modbus tunnel over SDO and the four receive-PDO listeners. Every frame the CAN device receives
// goes into the stack.
class CanOpenManager : public QObject
{
    Q_OBJECT

public:
    static constexpr unsigned rpdoCount = 4;

    CanOpenManager(std::shared_ptr<Data::Tree::Node> communicationNode, ObjectDirectory *objectDirectory,
        CanDevice *canDevice, QObject *parent = nullptr);
    ~CanOpenManager() override;

    CanOpen *canOpen() { return &m_canOpen; }
    CanOpenNmt *nmt() { return &m_nmt; }
    CanOpenHeartbeat *heartbeat() { return &m_heartbeat; }
    CanOpenSdo *sdo() { return &m_sdo; }
    // Shared with the CANopen gateway, which may outlive the manager.
    std::shared_ptr<CanOpenTunnel> tunnel() const { return m_tunnel; }
    // Listener of receive PDO index + 1; null for an index of 4 or more.
    CanOpenRpdo *rpdo(unsigned index);
    // The same by list position (positions 0 to 3), null for any other position.
    CanOpenRpdo *rxPdo(int position) { return position < 0 ? nullptr : rpdo(static_cast<unsigned>(position)); }

private:
    CanOpen m_canOpen;
    CanOpenNmt m_nmt;
    CanOpenHeartbeat m_heartbeat;
    CanOpenSdo m_sdo;
    std::vector<std::unique_ptr<CanOpenRpdo>> m_rpdos;
    std::shared_ptr<CanOpenTunnel> m_tunnel;
};

} // namespace Net::Canbus::Canopen
