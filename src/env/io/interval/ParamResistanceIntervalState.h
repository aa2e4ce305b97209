#pragma once

#include "env/io/Quantity.h"
#include "env/io/interval/ParamIntervalStateImpl.h"

namespace Env::Io {

// Classifies the input's resistance (AnalogInputResistance, in Ohm) against thresholds halfway between the limit
// parameters AnalogInputResistanceMax and AnalogInputResistanceMin and the ends of the measuring range, with a
// hysteresis of 10 Ω.
class ParamResistanceIntervalState : public ParamIntervalStateImpl<Resistance>
{
    Q_OBJECT

public:
    static constexpr double hysteresisValue = 10.0;

    ParamResistanceIntervalState(std::shared_ptr<Data::Tree::Node> node, Resistance rangeMax, Resistance rangeMin,
        int highEventId, int lowEventId);
    ~ParamResistanceIntervalState() override;

public slots:
    void onAnalogInputResistanceChanged();
    void onAnalogInputResistanceMaxChanged();
    void onAnalogInputResistanceMinChanged();
};

} // namespace Env::Io
