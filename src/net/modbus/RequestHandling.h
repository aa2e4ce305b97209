#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <utility>
#include <vector>

namespace Net::Modbus {

// Marks the main thread as handling a master's request, from the moment a slave server takes it
// until its answer is built. A write may change a setting that closes, moves or rebuilds an
// endpoint or one of its connections (the commissioning, a port, a unit address, the endpoint
// switch, the register map): that step waits until the request has returned, so that nothing the
// request still uses is closed or freed under it and no event loop runs inside a request (the RTU
// endpoint's calls wait for its thread). Main thread only.
class RequestHandling
{
public:
    RequestHandling();
    ~RequestHandling();
    RequestHandling(const RequestHandling &) = delete;
    RequestHandling &operator=(const RequestHandling &) = delete;

    static bool isActive();

    // While a request is being handled: queues the slot for the event loop, where it asks again,
    // and returns true, so that the caller returns at once. Otherwise false. A queued slot whose
    // object has been destroyed meanwhile is dropped.
    template<typename Object>
    static bool postpone(Object *object, void (Object::*slot)())
    {
        if (!isActive())
            return false;
        QMetaObject::invokeMethod(object, slot, Qt::QueuedConnection);
        return true;
    }

    // While a request is being handled: keeps the action of that owner (once, however often it is
    // asked) until the request's answer has been built, and returns true; it then runs before the
    // next request, still counted as handling one, so that what it closes or moves in turn is
    // postponed. Otherwise false, and the caller acts at once. An owner that goes withdraws it.
    static bool afterAnswer(const void *owner, std::function<void()> action);
    static void withdraw(const void *owner);
    // Actions are kept for the end of the request being handled.
    static bool hasActionsAfterAnswer() { return !s_afterAnswer.empty(); }

private:
    static void runAfterAnswer();

    static int s_depth;
    static std::vector<std::pair<const void *, std::function<void()>>> s_afterAnswer;
};

} // namespace Net::Modbus
