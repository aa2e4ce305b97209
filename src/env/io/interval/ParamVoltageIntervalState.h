#pragma once

#include "env/io/Quantity.h"
#include "env/io/interval/ParamIntervalStateImpl.h"

namespace Env::Io {

// Classifies the input's voltage (AnalogInputVoltage, in Volt) against thresholds halfway between the limit
// parameters AnalogInputVoltageMax and AnalogInputVoltageMin and the ends of the measuring range, with a
// hysteresis of 0.1 V.
class ParamVoltageIntervalState : public ParamIntervalStateImpl<Voltage>
{
    Q_OBJECT

public:
    static constexpr double hysteresisValue = 0.1;

    ParamVoltageIntervalState(std::shared_ptr<Data::Tree::Node> node, Voltage rangeMax, Voltage rangeMin,
        int highEventId, int lowEventId);
    ~ParamVoltageIntervalState() override;

public slots:
    void onAnalogInputVoltageChanged();
    void onAnalogInputVoltageMaxChanged();
    void onAnalogInputVoltageMinChanged();
};

} // namespace Env::Io
