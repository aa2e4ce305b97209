/*
 * Adapts the fan manager to the EcFanListView interface, so that code written against that
 * interface reaches the fans by index without knowing the manager or the concrete fan type.
 */
#pragma once

#include "env/act/fan/EcFanListView.h"

namespace Env::Act::Fan {

class FanManager;
class StdEcFan;

// The fan manager's fans as the break-free and bypass cores see them.
class FanManagerFanList : public EcFanListView
{
public:
    explicit FanManagerFanList(FanManager *fanManager);

    int fanCount() const override;
    Entry entry(int fanIdx) const override;
    const QObject *fanHandle(int fanIdx) const override;
    bool operational(int fanIdx) const override;
    bool testFanError(int fanIdx, int bit) const override;
    bool isBreakFreeSupported(int fanIdx) const override;
    void setBreakFreeOn(int fanIdx, bool on) override;
    void setBypassOn(int fanIdx, bool on) override;
    void setBypassCv(int fanIdx, float fraction) override;
    QMetaObject::Connection connectFanStatusChanged(QObject *receiver, std::function<void(int)> onChanged) override;

private:
    StdEcFan &fan(int fanIdx) const;

    // Not owned: nothing here deletes it, and it has to outlive this object.
    FanManager *m_fanManager;
};

} // namespace Env::Act::Fan
