#pragma once

#include "net/canbus/co/Network.h"
#include "util/RepeatedLog.h"

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Net::Canbus::Co {

class HeartbeatConsumer;
class NmtBoot;
class NodeGuard;
class ObjectDictionary;
class SdoClient;

// The NMT service of the own node and, when 0x1F80 bit 0 makes it the NMT master, of its slaves.
//
// Own node: it starts in Initialising and sends nothing until it is reset (csInd): then it sends
// its boot-up message (0x700 + node id, [00]), enters Pre-operational and, as a master that starts
// itself (0x1F80 bit 2 clear), Operational. The heartbeat producer follows object 0x1017
// (milliseconds, 0 = off); every write restarts it with the new time at once. Resets keep the
// dictionary's values; they end all boots, supervision and boot requests. NMT commands from the bus
// are not obeyed: the master commands itself.
//
// Slaves (nodes of 0x1F81 with bit 0): once the master has been reset it boots every slave that
// also has bit 2 (NmtBoot), as it does when such an entry is written later, on a boot-up message,
// after a node error and for a program's request (bootReq), which stands until the program stops
// that node. A successful boot ends with the NMT start of the node and, for a slave with guard
// time and retry factor in 0x1F81 but no heartbeat consumer entry, node guarding.
// The state of each node is the last one it reported (boot-up 0, heartbeat, guarding reply),
// mirrored in 0x1F82 sub node id where the dictionary has it; onHb() and onNg() set it to 0 on
// a time-out. Heartbeats are consumed for every node of 0x1016.
//
// Indications are called synchronously from inside receive() and setTime() of the network; they
// may call back into this object. Each has a default: the layer's own handling (onHb, onNg), a
// configuration answered with success, nothing for the boot.
class Nmt
{
public:
    enum class State : quint8 {
        Initialising = 0x00,
        Stopped = 0x04,
        Operational = 0x05,
        PreOperational = 0x7F,
    };

    enum class Command : quint8 {
        Start = 0x01,
        Stop = 0x02,
        EnterPreOperational = 0x80,
        ResetNode = 0x81,
        ResetCommunication = 0x82,
    };

    // Reasons of the heartbeat and guarding indications.
    enum Reason : int { Timeout = 0, StateChange = 1 };

    static constexpr quint8 maxNodeId = 127;
    static constexpr std::chrono::milliseconds defaultTimeout { 2000 };

    using StateIndication = std::function<void(State)>;
    // Heartbeat and node-guarding events: the node's state (without toggle bit) and the reason.
    using ErrorControlIndication = std::function<void(Nmt &nmt, quint8 nodeId, quint8 state, int reason)>;
    // A slave is about to be configured during its boot; answer with cfgRes().
    using ConfigIndication = std::function<void(Nmt &nmt, quint8 nodeId, SdoClient *client)>;
    // A boot has ended: the node's state and 0 or the CiA 302-2 error status.
    using BootIndication = std::function<void(Nmt &nmt, quint8 nodeId, quint8 state, char errorStatus)>;

    Nmt(Network &network, ObjectDictionary &dictionary);
    ~Nmt();
    Nmt(const Nmt &) = delete;
    Nmt &operator=(const Nmt &) = delete;

    ObjectDictionary &dictionary() { return m_dictionary; }
    State state() const { return m_state; }
    // Producer heartbeat time in milliseconds, 0 while none is produced.
    quint16 heartbeatTime() const { return m_heartbeatTime; }
    // The own node is NMT master (0x1F80 bit 0).
    bool isMaster() const;

    // An NMT command for the own node, given by the application.
    void csInd(Command command);
    // Sends an NMT command to one node (0 = all). A stop ends the node's boot and withdraws the
    // program's boot request. 0 when sent, -1 otherwise.
    int csReq(Command command, quint8 nodeId);

    // Boots one slave with this SDO time-out and keeps the request standing. -1 while that node
    // is being booted; -1 with a warning for a node that cannot be booted (not a slave of 0x1F81,
    // no client SDO bound to it, not the master or not yet reset). Each reason is said once for a
    // node, until a boot of it starts, which says so.
    int bootReq(quint8 nodeId, std::chrono::milliseconds sdoTimeout);
    bool isBooting(quint8 nodeId) const;
    // The SDO time-out of the boots the master starts by itself.
    std::chrono::milliseconds timeout() const { return m_timeout; }
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    // The answer to a configuration indication.
    void cfgRes(quint8 nodeId, quint32 abortCode);
    // A node error: the node is booted again if it is a booting slave (0x1F81 bits 0 and 2) or
    // the program's request stands, and it is not being booted.
    void nodeErrInd(quint8 nodeId);

    // The layer's own handling of heartbeat and guarding events, which a registered indication
    // calls first: a time-out sets the node's state (and 0x1F82) to 0; a guarding time-out is
    // also a node error.
    void onHb(quint8 nodeId, quint8 state, int reason);
    void onNg(quint8 nodeId, quint8 state, int reason);

    // Sends transmit PDO n (0x1800 + n - 1, 0x1A00 + n - 1) from its mapped objects while the own
    // node is operational. 0 when sent, -1 otherwise (a fault of the PDO with a warning).
    int onTpdoEvent(int number);

    // Client SDO n (0x1280 + n - 1), null when the dictionary has none.
    SdoClient *sdoClient(int number);
    // The client SDO bound to a node by its sub 3, null when none is.
    SdoClient *sdoClientOfNode(quint8 nodeId);

    // Told of every change of the own state.
    void setStateIndication(StateIndication indication) { m_stateIndication = std::move(indication); }
    void setHbInd(ErrorControlIndication indication) { m_hbInd = std::move(indication); }
    void setNgInd(ErrorControlIndication indication) { m_ngInd = std::move(indication); }
    void setCfgInd(ConfigIndication indication) { m_cfgInd = std::move(indication); }
    void setBootInd(BootIndication indication) { m_bootInd = std::move(indication); }

private:
    struct Slave
    {
        quint32 assignment = 0; // 0x1F81 as last seen, to notice a new booting slave
        quint8 state = 0;
        bool requested = false; // the program's boot request stands
        bool startPending = false; // to be booted at the master's start, unless booted before
        std::chrono::milliseconds requestTimeout { 0 };
        std::unique_ptr<NmtBoot> boot;
        std::unique_ptr<HeartbeatConsumer> consumer;
        std::unique_ptr<NodeGuard> guard;
    };

    void boot();
    void startMaster();
    void stopSlaves();
    void setState(State state);
    void restartHeartbeat();
    void produceHeartbeat(Network::Time due);
    bool hasValidNodeId() const;
    bool isSlaveId(quint8 nodeId) const;
    Slave &slave(quint8 nodeId) { return m_slaves[nodeId - 1]; }
    const Slave &slave(quint8 nodeId) const { return m_slaves[nodeId - 1]; }
    quint32 assignment(quint8 nodeId) const;
    bool mayBoot(quint8 nodeId) const;
    bool startBoot(quint8 nodeId, std::chrono::milliseconds sdoTimeout);
    void refuseBoot(quint8 nodeId, const QString &reason);
    void onBootFinished(quint8 nodeId, char errorStatus);
    void onAssignmentWritten(quint8 subIndex);
    void onErrorControl(quint8 nodeId, const Frame &frame);
    void setNodeState(quint8 nodeId, quint8 state);
    void hbInd(quint8 nodeId, quint8 state, int reason);
    void ngInd(quint8 nodeId, quint8 state, int reason);

    Network &m_network;
    ObjectDictionary &m_dictionary;
    State m_state = State::Initialising;
    StateIndication m_stateIndication;
    quint16 m_heartbeatTime = 0;
    Network::Handle m_heartbeatDeadline = 0;
    Network::Handle m_startDeadline = 0;
    int m_heartbeatObserver = 0;
    int m_assignmentObserver = 0;
    std::chrono::milliseconds m_timeout = defaultTimeout;
    ErrorControlIndication m_hbInd;
    ErrorControlIndication m_ngInd;
    ConfigIndication m_cfgInd;
    BootIndication m_bootInd;
    std::vector<std::unique_ptr<SdoClient>> m_clients; // by number - 1, null where none
    std::vector<Network::Handle> m_receivers;
    std::array<Slave, maxNodeId> m_slaves;
    // Why a node cannot be booted, by node id: a program that asks again and again (a switch written
    // on and off, a part rebuilt) is refused each time, the log says it once.
    std::map<quint8, Util::RepeatedLog> m_bootRefusals;
};

} // namespace Net::Canbus::Co
