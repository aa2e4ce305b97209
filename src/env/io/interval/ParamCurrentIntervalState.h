#pragma once

#include "env/io/Quantity.h"
#include "env/io/interval/ParamIntervalStateImpl.h"

namespace Env::Io {

// Classifies the input's current (AnalogInputCurrent, in MilliAmpere) against thresholds halfway between the limit
// parameters AnalogInputCurrentMax and AnalogInputCurrentMin and the ends of the measuring range, with a
// hysteresis of 0.1 mA.
class ParamCurrentIntervalState : public ParamIntervalStateImpl<Current>
{
    Q_OBJECT

public:
    static constexpr double hysteresisValue = 0.1;

    ParamCurrentIntervalState(std::shared_ptr<Data::Tree::Node> node, Current rangeMax, Current rangeMin,
        int highEventId, int lowEventId);
    ~ParamCurrentIntervalState() override;

public slots:
    void onAnalogInputCurrentChanged();
    void onAnalogInputCurrentMaxChanged();
    void onAnalogInputCurrentMinChanged();
};

} // namespace Env::Io
