#pragma once

#include "net/canbus/co/Network.h"

#include <functional>

namespace Net::Canbus::Co {

class ObjectDictionary;

// The NMT state machine of the own node and its heartbeat producer. The node starts in
// Initialising and sends nothing until it is reset: then it sends its boot-up message
// (0x700 + node id, [00]), enters Pre-operational and, as an NMT master that starts itself
// (0x1F80 bit 0 set, bit 2 clear), Operational. The heartbeat producer follows object 0x1017
// (milliseconds, 0 = off): every write restarts it with the new time at once. Resets keep the
// dictionary's values; they re-read its communication parameters.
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

    using StateIndication = std::function<void(State)>;

    Nmt(Network &network, ObjectDictionary &dictionary);
    ~Nmt();
    Nmt(const Nmt &) = delete;
    Nmt &operator=(const Nmt &) = delete;

    State state() const { return m_state; }
    // Producer heartbeat time in milliseconds, 0 while none is produced.
    quint16 heartbeatTime() const { return m_heartbeatTime; }

    // An NMT command for this node, given by the application (the master commands itself).
    void command(Command command);

    // Told of every change of the own state.
    void setStateIndication(StateIndication indication);

private:
    void boot();
    void setState(State state);
    void restartHeartbeat();
    void produceHeartbeat(Network::Time due);
    bool hasValidNodeId() const;

    Network &m_network;
    ObjectDictionary &m_dictionary;
    State m_state = State::Initialising;
    StateIndication m_stateIndication;
    quint16 m_heartbeatTime = 0;
    Network::Handle m_heartbeatDeadline = 0;
    int m_heartbeatObserver = 0;
};

} // namespace Net::Canbus::Co
