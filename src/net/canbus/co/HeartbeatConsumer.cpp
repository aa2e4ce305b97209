/*
 * Watches one node's heartbeat with a single one-shot deadline on the network. Each heartbeat
 * replaces the deadline; if it fires instead, the time-out is reported and nothing is armed until
 * the next heartbeat.
 */
#include "net/canbus/co/HeartbeatConsumer.h"

#include "net/canbus/co/ObjectDictionary.h"

namespace Net::Canbus::Co {

namespace {

constexpr quint16 consumerHeartbeatTime = 0x1016;

} // namespace

std::chrono::milliseconds HeartbeatConsumer::consumerTime(const ObjectDictionary &dictionary, quint8 nodeId)
{
    const quint8 count = dictionary.value<quint8>(consumerHeartbeatTime, 0).value_or(0);
    // The counter is an int because a quint8 could never pass a count of 255.
    for (int sub = 1; sub <= count; ++sub) {
        const std::optional<quint32> entry = dictionary.value<quint32>(consumerHeartbeatTime, static_cast<quint8>(sub));
        // 0x00050BB8 means node 5 and 3000 ms. An entry with time 0 is passed over, so a later one
        // for the same node still counts.
        if (entry && ((*entry >> 16) & 0xFF) == nodeId && (*entry & 0xFFFF) != 0)
            return std::chrono::milliseconds(*entry & 0xFFFF);
    }
    return std::chrono::milliseconds(0);
}

HeartbeatConsumer::HeartbeatConsumer(Network &network, Indication indication)
    : m_network(network)
    , m_indication(std::move(indication))
{
}

HeartbeatConsumer::~HeartbeatConsumer()
{
    m_network.cancelDeadline(m_deadline);
}

void HeartbeatConsumer::onHeartbeat(quint8 state, std::chrono::milliseconds time)
{
    m_network.cancelDeadline(m_deadline);
    m_deadline = m_network.addDeadline(m_network.time() + time, [this] { onTimeout(); });
    const bool first = !m_active;
    // Worked out before the fields below are overwritten, as it compares with the previous
    // heartbeat.
    const bool report = !first && (m_timedOut || state != m_state);
    m_active = true;
    m_timedOut = false;
    m_state = state;
    if (report) {
        // Last: the indication may stop or destroy this consumer.
        const Indication indication = m_indication;
        indication(state, StateChange);
    }
}

void HeartbeatConsumer::stop()
{
    m_network.cancelDeadline(m_deadline);
    m_deadline = 0;
    m_active = false;
    m_timedOut = false;
}

void HeartbeatConsumer::onTimeout()
{
    m_deadline = 0;
    m_timedOut = true;
    const Indication indication = m_indication;
    indication(m_state, Timeout);
}

} // namespace Net::Canbus::Co
