#pragma once

#include "env/sen/ScaledSensor.h"

namespace Env::Sen {

// A temperature transmitter (voltage or current) of a temperature sensor: writes TempValue.
class ScaledTempSensor final : public ScaledSensor
{
    Q_OBJECT

public:
    explicit ScaledTempSensor(std::shared_ptr<Data::Tree::Node> node);
    ~ScaledTempSensor() override;

protected:
    void scale() override;
};

} // namespace Env::Sen
