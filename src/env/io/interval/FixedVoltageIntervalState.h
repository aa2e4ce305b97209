#pragma once

#include "env/io/Quantity.h"
#include "env/io/interval/FixedIntervalState.h"
#include "env/io/interval/IntervalStateImpl.h"

namespace Env::Io {

// Classifies the input's voltage (AnalogInputVoltage, in Volt) against fixed thresholds with a hysteresis of
// 0.1 V.
class FixedVoltageIntervalState : public IntervalStateImpl<FixedIntervalState<Voltage>>
{
    Q_OBJECT

public:
    static constexpr double hysteresisValue = 0.1;

    FixedVoltageIntervalState(std::shared_ptr<Data::Tree::Node> node, Voltage max, Voltage min, int highEventId,
        int lowEventId);
    ~FixedVoltageIntervalState() override;

public slots:
    void onAnalogInputVoltageChanged();
};

} // namespace Env::Io
