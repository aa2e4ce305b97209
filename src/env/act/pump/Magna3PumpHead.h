#pragma once

#include "env/act/pump/PumpHead.h"

namespace Env::Act::Pump {

// One head of a MAGNA3 twin pump. It has no behaviour of its own: the twin pump writes every
// value from the pump's registers and GENIpro items, including the head's own alarm code. The
// twin pump holds all MAGNA3 events, so a head never warns, and the pump keeps its hours and
// starts itself, so there is nothing to store or reset.
class Magna3PumpHead : public PumpHead
{
    Q_OBJECT

public:
    explicit Magna3PumpHead(std::shared_ptr<Data::Tree::Node> node);
    ~Magna3PumpHead() override;

    bool warningActive() const override { return false; }
    void storeOperatingData() override { }
    void resetOperatingData() override { }

    void setAlarmCode(const std::optional<qint64> &code);

private:
    std::shared_ptr<Data::Tree::Int64ProcessData> m_alarmCode;
};

} // namespace Env::Act::Pump
