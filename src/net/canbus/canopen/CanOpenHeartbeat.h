#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "net/canbus/co/Frame.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class EnumProcessData;
class Node;
} // namespace Data::Tree

namespace Net::Canbus::Co {
class Network;
}

namespace Net::Canbus::Canopen {

// Keeps the master's producer heartbeat time in line with the extension module: 30000 ms while
// ZpePlugAndPlayId holds a value, off while it is empty. The time goes to object 0x1017 as an
// expedited SDO download handed to the network as if received, so the master's own SDO server
// (node 0x30) applies it. Construction sends nothing; until the first change the master keeps the
// time of its description.
class CanOpenHeartbeat : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    static constexpr quint16 heartbeatTimeMs = 30000;

    CanOpenHeartbeat(std::shared_ptr<Data::Tree::Node> node, Co::Network *network);
    ~CanOpenHeartbeat() override;

public slots:
    void calcHeartbeatTime();

private:
    Co::Network *m_network;
    std::shared_ptr<Data::Tree::EnumProcessData> m_zpePlugAndPlayId;
};

} // namespace Net::Canbus::Canopen
