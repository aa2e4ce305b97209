#pragma once

#include "net/canbus/co/Network.h"

#include <chrono>
#include <functional>

namespace Net::Canbus::Co {

class ObjectDictionary;

// Supervision of one node's heartbeat. It starts with the first heartbeat; each heartbeat must
// follow the previous one within the consumer time. A missed one is reported once (time-out);
// the next heartbeat after that, and every heartbeat with another state than the one before,
// is reported as a state change. stop() ends the supervision until the next heartbeat.
class HeartbeatConsumer
{
public:
    enum Reason : int { Timeout = 0, StateChange = 1 };
    using Indication = std::function<void(quint8 state, int reason)>;

    // The consumer time for the node in object 0x1016 (node id in bits 16 to 23, milliseconds in
    // bits 0 to 15), 0 when the object has no entry for it.
    static std::chrono::milliseconds consumerTime(const ObjectDictionary &dictionary, quint8 nodeId);

    HeartbeatConsumer(Network &network, Indication indication);
    ~HeartbeatConsumer();
    HeartbeatConsumer(const HeartbeatConsumer &) = delete;
    HeartbeatConsumer &operator=(const HeartbeatConsumer &) = delete;

    bool isActive() const { return m_active; }
    bool isTimedOut() const { return m_timedOut; }

    // A heartbeat with the node's state; the next one is due within time.
    void onHeartbeat(quint8 state, std::chrono::milliseconds time);
    void stop();

private:
    void onTimeout();

    Network &m_network;
    Indication m_indication;
    bool m_active = false;
    bool m_timedOut = false;
    quint8 m_state = 0;
    Network::Handle m_deadline = 0;
};

} // namespace Net::Canbus::Co
