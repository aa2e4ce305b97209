#pragma once

#include <QMetaObject>

#include <functional>

class QObject;

namespace Env::Act::Fan {

// What the break-free and bypass cores see of the EC fan list: one entry per fan index in index
// order, an entry possibly empty or without fan, and the few fan operations they hand their
// settings over with. The fan manager provides it; tests put in fans that record the calls.
class EcFanListView
{
public:
    enum class Entry { Empty, NoFan, Fan };

    virtual ~EcFanListView() = default;

    // Entries, empty ones included.
    virtual int fanCount() const = 0;
    // For an index from 0 to fanCount() − 1.
    virtual Entry entry(int fanIdx) const = 0;

    // The operations below take the index of an entry that holds a fan.
    // The fan as it appears in the log.
    virtual const QObject *fanHandle(int fanIdx) const = 0;
    virtual bool operational(int fanIdx) const = 0;
    // A bit 0 to 14 of the fan's error and warning set.
    virtual bool testFanError(int fanIdx, int bit) const = 0;
    virtual bool isBreakFreeSupported(int fanIdx) const = 0;
    virtual void setBreakFreeOn(int fanIdx, bool on) = 0;
    virtual void setBypassOn(int fanIdx, bool on) = 0;
    // The bypass control value as a fraction of full control.
    virtual void setBypassCv(int fanIdx, float fraction) = 0;

    // Calls f with the index of every entry that holds a fan, in index order.
    template<typename F>
    void forEachFan(F f) const
    {
        for (int i = 0, count = fanCount(); i < count; ++i) {
            if (entry(i) == Entry::Fan)
                f(i);
        }
    }

    // Calls onChanged with the fan index whenever that fan's status changed, while receiver lives.
    virtual QMetaObject::Connection connectFanStatusChanged(QObject *receiver, std::function<void(int)> onChanged) = 0;
};

} // namespace Env::Act::Fan
