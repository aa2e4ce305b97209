/*
 * Passes frames out through one callback and in to the receivers of their identifier, and fires
 * deadlines as setTime() moves the clock. Receivers and deadlines share one handle counter that
 * starts at 1, so owners can use 0 for none. Each kind is kept in two maps that must change
 * together.
 */
#include "net/canbus/co/Network.h"

namespace Net::Canbus::Co {

void Network::setSendFunction(SendFunction send)
{
    m_send = std::move(send);
}

bool Network::send(const Frame &frame)
{
    if (!m_send)
        return false;
    // A copy, so that the function may replace itself while it runs.
    const SendFunction send = m_send;
    return send(frame);
}

Network::Handle Network::addReceiver(quint32 cobId, Receiver receiver)
{
    const Handle handle = m_nextHandle++;
    m_receivers.emplace(handle, ReceiverEntry { cobId, std::make_shared<Receiver>(std::move(receiver)) });
    m_receiversById.emplace(cobId, handle);
    return handle;
}

void Network::removeReceiver(Handle handle)
{
    const auto it = m_receivers.find(handle);
    if (it == m_receivers.end())
        return;
    // Several receivers may share the identifier, so the handle picks the one to drop.
    const auto [first, last] = m_receiversById.equal_range(it->second.cobId);
    for (auto byId = first; byId != last; ++byId) {
        if (byId->second == handle) {
            m_receiversById.erase(byId);
            break;
        }
    }
    m_receivers.erase(it);
}

void Network::receive(const Frame &frame)
{
    // A multimap keeps the receivers of one id in the order they were added.
    std::vector<Handle> due;
    const auto [first, last] = m_receiversById.equal_range(frame.id());
    for (auto it = first; it != last; ++it)
        due.push_back(it->second);
    // Walks copied handles, not iterators, because a receiver may change both maps; a handle no
    // longer found was removed by an earlier receiver.
    for (const Handle handle : due) {
        const auto it = m_receivers.find(handle);
        if (it == m_receivers.end())
            continue;
        // Holding the callable keeps it alive should it remove itself.
        const std::shared_ptr<Receiver> call = it->second.call;
        (*call)(frame);
    }
}

void Network::setTime(Time now)
{
    m_time = now;
    // The first entry is looked up afresh each round. A callback that arms itself again must
    // choose a time after now, or this loop does not end.
    while (!m_deadlines.empty() && m_deadlines.begin()->first.first <= m_time) {
        const auto first = m_deadlines.begin();
        const Deadline deadline = std::move(first->second);
        // Both entries go before the call, so a deadline that cancels its own handle while it runs
        // finds nothing.
        m_deadlineTimes.erase(first->first.second);
        m_deadlines.erase(first);
        deadline();
    }
}

Network::Handle Network::addDeadline(Time at, Deadline deadline)
{
    const Handle handle = m_nextHandle++;
    m_deadlines.emplace(std::make_pair(at, handle), std::move(deadline));
    m_deadlineTimes.emplace(handle, at);
    return handle;
}

void Network::cancelDeadline(Handle handle)
{
    const auto it = m_deadlineTimes.find(handle);
    if (it == m_deadlineTimes.end())
        return;
    m_deadlines.erase(std::make_pair(it->second, handle));
    m_deadlineTimes.erase(it);
}

} // namespace Net::Canbus::Co
