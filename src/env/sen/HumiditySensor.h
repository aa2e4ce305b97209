#pragma once

#include "env/sen/ScaledSensor.h"

namespace Env::Sen {

// A relative-humidity transmitter: writes HumidityValue.
class HumiditySensor final : public ScaledSensor
{
    Q_OBJECT

public:
    explicit HumiditySensor(std::shared_ptr<Data::Tree::Node> node);
    ~HumiditySensor() override;

protected:
    void scale() override;
};

} // namespace Env::Sen
