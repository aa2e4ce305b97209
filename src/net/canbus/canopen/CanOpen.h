#pragma once

#include "net/canbus/co/Network.h"
#include "net/canbus/co/Nmt.h"
#include "net/canbus/co/Rpdo.h"
#include "net/canbus/co/SdoServer.h"

#include <QCanBusFrame>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

namespace Net::Canbus {
class CanDevice;
}

namespace Net::Canbus::Canopen {

class ObjectDirectory;

// The CANopen stack of the master: the network on the CAN device, the NMT service (own state,
// heartbeat producer, client SDOs, the boot and supervision of the slaves), the own SDO server and
// receive PDOs 1 to 4, all on the object directory's dictionary. The receive PDOs work while the
// master is operational. Every 10 ms step() hands the network the process clock's time, which
// fires the due deadlines (SDO time-outs, heartbeats, guarding, boots); every received frame goes
// into the network at once. Construction sends nothing.
class CanOpen : public QObject
{
    Q_OBJECT

public:
    static constexpr int stepMs = 10;
    static constexpr int rpdoCount = 4;

    CanOpen(ObjectDirectory *objectDirectory, CanDevice *canDevice, QObject *parent = nullptr);
    ~CanOpen() override;

    Co::Network &network() { return m_network; }
    Co::Nmt &nmt() { return m_nmt; }
    Co::ObjectDictionary &dictionary() { return m_dictionary; }
    // Receive PDO index + 1 (index 0 to 3); null where the description defines none.
    Co::Rpdo *rpdo(int index);

    // The network's send function: 1 when the CAN device wrote the frame, 0 otherwise.
    int send(const Co::Frame &frame);

public slots:
    void framesReceived(const QCanBusFrame &frame);
    void step();

private:
    Co::ObjectDictionary &m_dictionary;
    CanDevice *m_canDevice;
    Co::Network m_network;
    Co::SdoServer m_sdoServer;
    Co::Nmt m_nmt;
    std::vector<std::unique_ptr<Co::Rpdo>> m_rpdos;
    QTimer m_stepTimer;
};

} // namespace Net::Canbus::Canopen
