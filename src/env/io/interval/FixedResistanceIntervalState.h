#pragma once

#include "env/io/Quantity.h"
#include "env/io/interval/FixedIntervalState.h"
#include "env/io/interval/IntervalStateImpl.h"

namespace Env::Io {

// Classifies the input's resistance (AnalogInputResistance, in Ohm) against fixed thresholds with a hysteresis of
// 10 Ω.
class FixedResistanceIntervalState : public IntervalStateImpl<FixedIntervalState<Resistance>>
{
    Q_OBJECT

public:
    static constexpr double hysteresisValue = 10.0;

    FixedResistanceIntervalState(std::shared_ptr<Data::Tree::Node> node, Resistance max, Resistance min,
        int highEventId, int lowEventId);
    ~FixedResistanceIntervalState() override;

public slots:
    void onAnalogInputResistanceChanged();
};

} // namespace Env::Io
