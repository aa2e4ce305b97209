#pragma once

#include <QObject>

#include <chrono>

namespace Net::Canbus::Co {
class Nmt;
class SdoClient;
} // namespace Net::Canbus::Co

namespace Net::Canbus::Canopen {

class CanOpen;

// The NMT master of the unit as Qt signals. Construction resets the master (it then boots its
// slaves) and registers the four handlers with the NMT service; a boot started by the reset ends
// later and finds them in place. The handlers run inside the stack and emit directly; slots may
// call back into the NMT service.
class CanOpenNmt : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds sdoTimeout { 2000 };
    // Object 0x1F82: the state of each node, sub-index node id.
    static constexpr quint16 requestNmt = 0x1F82;

    explicit CanOpenNmt(CanOpen *canOpen, QObject *parent = nullptr);
    ~CanOpenNmt() override;

    // The NMT service: boot requests, NMT commands, transmit PDOs, the master's dictionary.
    Co::Nmt *nmtService() { return m_nmt; }

signals:
    // Reason 0: the node's heartbeat stopped; 1: it changed its state or came back.
    void heartBeatIndication(quint8 nodeId, int reason);
    // Reason 0: the node did not answer guarding; 1: it changed its state or answers again.
    void nodeGuardingIndication(quint8 nodeId, int reason);
    // A boot has ended: the node's last reported state and 0 on success, otherwise the CiA 302-2
    // error status ('C' device type, 'D', 'M', 'N', 'O' identity, 'J' configuration, 'K' heartbeat).
    void nmtBootIndication(quint8 nodeId, int state, char errorStatus);

private:
    static void onHeartBeatIndication(Co::Nmt &service, quint8 nodeId, quint8 state, int reason, CanOpenNmt *self);
    static void onNmtConfigIndication(Co::Nmt &service, quint8 nodeId, Co::SdoClient *client, CanOpenNmt *self);
    static void onNmtBootIndication(Co::Nmt &service, quint8 nodeId, quint8 state, char errorStatus, CanOpenNmt *self);
    static void onNgIndication(Co::Nmt &service, quint8 nodeId, quint8 state, int reason, CanOpenNmt *self);

    CanOpen *m_canOpen;
    Co::Nmt *m_nmt;
};

} // namespace Net::Canbus::Canopen
