#pragma once

#include "net/canbus/co/Network.h"

#include <chrono>
#include <functional>
#include <optional>

namespace Net::Canbus::Co {

// Node guarding of one slave by the master: a remote request on 0x700 + node id every guard time,
// answered by the slave with its state and a toggle bit (bit 7) that alternates from reply to
// reply. When no valid reply (one per request, with the expected toggle bit; the first one sets
// it) has come within guard time × retry factor, the time-out is reported once; the next valid
// reply, and one with another state than the reply before, is reported as a state change.
class NodeGuard
{
public:
    enum Reason : int { Timeout = 0, StateChange = 1 };
    using Indication = std::function<void(quint8 state, int reason)>;

    // Guard time (bits 16 to 31) and retry factor (bits 8 to 15) of a slave assignment (0x1F81).
    static std::chrono::milliseconds guardTime(quint32 assignment)
    {
        return std::chrono::milliseconds(assignment >> 16);
    }
    static int retryFactor(quint32 assignment) { return static_cast<int>((assignment >> 8) & 0xFF); }

    // Sends the first request at once.
    NodeGuard(Network &network, quint8 nodeId, std::chrono::milliseconds guardTime, int retryFactor,
        Indication indication);
    ~NodeGuard();
    NodeGuard(const NodeGuard &) = delete;
    NodeGuard &operator=(const NodeGuard &) = delete;

    // Whether a reply byte is the valid answer to the pending request.
    bool accepts(quint8 reply) const;
    // A reply frame's byte; ignored unless accepted.
    void onReply(quint8 reply);

private:
    void request();
    void onGuardTime();

    Network &m_network;
    const quint8 m_nodeId;
    const std::chrono::milliseconds m_guardTime;
    const int m_retryFactor;
    Indication m_indication;
    Network::Handle m_deadline = 0;
    bool m_replied = false;
    int m_missed = 0;
    bool m_timedOut = false;
    std::optional<bool> m_toggle;
    std::optional<quint8> m_state;
};

} // namespace Net::Canbus::Co
