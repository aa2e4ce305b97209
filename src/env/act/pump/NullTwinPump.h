#pragma once

#include "env/act/pump/TwinPump.h"

namespace Env::Act::Pump {

// The twin pump of a coil without a pump device to drive: its values stay empty, it never warns
// and stores nothing.
class NullTwinPump : public TwinPump
{
    Q_OBJECT

public:
    explicit NullTwinPump(std::shared_ptr<Data::Tree::Node> node);
    ~NullTwinPump() override;

    bool warningActive() const override { return false; }
    void storeOperatingData() override { }
    void resetOperatingData() override { }
    void connectDevice() override { }
    void disconnectDevice() override { }
    void resetPumpHeadOperatingData(int) override { }
};

} // namespace Env::Act::Pump
