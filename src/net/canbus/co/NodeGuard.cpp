/*
 * Runs a self-renewing cycle: request sets a deadline and sends a remote frame, and when the
 * deadline expires onGuardTime counts a missing reply and calls request again. In between, onReply
 * takes at most one reply per request and clears the count. Both report through a copy of the
 * indication as their last act, because it may destroy the guard.
 */
#include "net/canbus/co/NodeGuard.h"

#include "net/canbus/co/CobId.h"

namespace Net::Canbus::Co {

NodeGuard::NodeGuard(Network &network, quint8 nodeId, std::chrono::milliseconds guardTime, int retryFactor,
    Indication indication)
    : m_network(network)
    , m_nodeId(nodeId)
    , m_guardTime(guardTime)
    , m_retryFactor(retryFactor)
    , m_indication(std::move(indication))
{
    request();
}

NodeGuard::~NodeGuard()
{
    m_network.cancelDeadline(m_deadline);
}

bool NodeGuard::accepts(quint8 reply) const
{
    return !m_replied && (!m_toggle || *m_toggle == ((reply & 0x80) != 0));
}

void NodeGuard::onReply(quint8 reply)
{
    if (!accepts(reply))
        return;
    const quint8 state = reply & 0x7F;
    const bool report = m_timedOut || (m_state && *m_state != state);
    m_replied = true;
    m_missed = 0;
    m_timedOut = false;
    // After 0x85 this holds false, so 0x05 is accepted next and another 0x85 is not.
    m_toggle = (reply & 0x80) == 0;
    m_state = state;
    if (report) {
        // Last: the indication may end the guarding.
        const Indication indication = m_indication;
        indication(state, StateChange);
    }
}

void NodeGuard::request()
{
    m_replied = false;
    m_deadline = m_network.addDeadline(m_network.time() + m_guardTime, [this] { onGuardTime(); });
    m_network.send(Frame::remote(errorControlBase + m_nodeId, 1));
}

void NodeGuard::onGuardTime()
{
    m_deadline = 0;
    bool report = false;
    // With a retry factor of 3 the third miss in a row is reported; later ones stay silent until a
    // reply clears m_timedOut.
    if (!m_replied && ++m_missed >= m_retryFactor && !m_timedOut) {
        m_timedOut = true;
        report = true;
    }
    request();
    if (report) {
        const Indication indication = m_indication;
        indication(m_state.value_or(0), Timeout);
    }
}

} // namespace Net::Canbus::Co
