#pragma once

#include "env/io/Quantity.h"
#include "env/io/interval/FixedIntervalState.h"
#include "env/io/interval/IntervalStateImpl.h"

namespace Env::Io {

// Classifies the input's current (AnalogInputCurrent, in MilliAmpere) against fixed thresholds with a hysteresis of
// 0.1 mA.
class FixedCurrentIntervalState : public IntervalStateImpl<FixedIntervalState<Current>>
{
    Q_OBJECT

public:
    static constexpr double hysteresisValue = 0.1;

    FixedCurrentIntervalState(std::shared_ptr<Data::Tree::Node> node, Current max, Current min, int highEventId,
        int lowEventId);
    ~FixedCurrentIntervalState() override;

public slots:
    void onAnalogInputCurrentChanged();
};

} // namespace Env::Io
