/*
 * Answers questions about the fan manager's fans by index and passes break-free and bypass orders
 * on to them. It keeps no state but the manager pointer, so a fan is looked up anew in the
 * manager's list for each per-fan call. entry() has to be asked first: the other per-fan methods
 * need a slot that holds a fan.
 */
#include "env/act/fan/FanManagerFanList.h"

#include "env/act/fan/FanManager.h"
#include "env/act/fan/StdEcFan.h"

namespace Env::Act::Fan {

FanManagerFanList::FanManagerFanList(FanManager *fanManager)
    : m_fanManager(fanManager)
{
}

int FanManagerFanList::fanCount() const
{
    return int(m_fanManager->fanCount());
}

FanManagerFanList::Entry FanManagerFanList::entry(int fanIdx) const
{
    const auto &ctrl = m_fanManager->fans().at(std::size_t(fanIdx));
    // A null slot is Empty, while a slot that is there without a fan is NoFan.
    if (!ctrl)
        return Entry::Empty;
    return ctrl->fan ? Entry::Fan : Entry::NoFan;
}

StdEcFan &FanManagerFanList::fan(int fanIdx) const
{
    return *m_fanManager->fans().at(std::size_t(fanIdx))->fan;
}

const QObject *FanManagerFanList::fanHandle(int fanIdx) const
{
    return &fan(fanIdx);
}

bool FanManagerFanList::operational(int fanIdx) const
{
    return fan(fanIdx).operational();
}

bool FanManagerFanList::testFanError(int fanIdx, int bit) const
{
    return fan(fanIdx).testFanError(bit);
}

bool FanManagerFanList::isBreakFreeSupported(int fanIdx) const
{
    return fan(fanIdx).isFeatureSupported(StdEcFan::BreakFree);
}

// The fan's shedding function is what the operator calls break free.
void FanManagerFanList::setBreakFreeOn(int fanIdx, bool on)
{
    fan(fanIdx).setSheddingOn(on ? 1 : 0);
}

void FanManagerFanList::setBypassOn(int fanIdx, bool on)
{
    fan(fanIdx).setBypassOn(on ? 1 : 0);
}

void FanManagerFanList::setBypassCv(int fanIdx, float fraction)
{
    fan(fanIdx).setBypassSpeed(fraction);
}

QMetaObject::Connection FanManagerFanList::connectFanStatusChanged(QObject *receiver,
    std::function<void(int)> onChanged)
{
    // The receiver is the connection's context, so Qt drops the connection when it is destroyed.
    return QObject::connect(m_fanManager, &FanManager::fanStatusChanged, receiver, std::move(onChanged));
}

} // namespace Env::Act::Fan
