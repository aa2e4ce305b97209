#pragma once

#include "net/canbus/co/Frame.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Net::Canbus::Co {

// The CAN network of the CANopen services: it sends frames through one callback, dispatches
// received frames to the receivers of their COB-ID and fires one-shot deadlines when the owner
// advances its time. It has no timers or threads of its own; everything runs inside send(),
// receive() and setTime() on the caller's thread. Callbacks may add or cancel receivers and
// deadlines, send, and call receive() again.
class Network
{
public:
    using Time = std::chrono::steady_clock::time_point;
    using SendFunction = std::function<bool(const Frame &)>;
    using Receiver = std::function<void(const Frame &)>;
    using Deadline = std::function<void()>;
    using Handle = quint64;

    Network() = default;
    Network(const Network &) = delete;
    Network &operator=(const Network &) = delete;

    void setSendFunction(SendFunction send);
    // False without a send function or when the function refuses the frame.
    bool send(const Frame &frame);

    // Receivers of one COB-ID (data and remote frames alike) run in the order they were added.
    // A receiver added while a frame is dispatched does not see that frame; one removed does not
    // see it any more.
    Handle addReceiver(quint32 cobId, Receiver receiver);
    void removeReceiver(Handle handle);
    void receive(const Frame &frame);

    // The current time: the last one set, the clock's epoch before the first setTime().
    Time time() const { return m_time; }
    // Sets the time and fires, in the order of their times (then of their adding), every deadline
    // due by then, including those added by a firing deadline.
    void setTime(Time now);

    // A one-shot deadline at the given time; cancelling an unknown or fired one does nothing.
    Handle addDeadline(Time at, Deadline deadline);
    void cancelDeadline(Handle handle);
    int deadlineCount() const { return static_cast<int>(m_deadlines.size()); }

private:
    struct ReceiverEntry
    {
        quint32 cobId;
        std::shared_ptr<Receiver> call;
    };

    SendFunction m_send;
    std::map<Handle, ReceiverEntry> m_receivers;
    std::multimap<quint32, Handle> m_receiversById;
    std::map<std::pair<Time, Handle>, Deadline> m_deadlines;
    std::map<Handle, Time> m_deadlineTimes;
    Time m_time {};
    Handle m_nextHandle = 1;
};

} // namespace Net::Canbus::Co
