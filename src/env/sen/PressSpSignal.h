#pragma once

#include "env/sen/ScaledSensor.h"

namespace Env::Sen {

// A pressure set point sent as an analog signal: writes PressValue.
class PressSpSignal final : public ScaledSensor
{
    Q_OBJECT

public:
    explicit PressSpSignal(std::shared_ptr<Data::Tree::Node> node);
    ~PressSpSignal() override;

protected:
    void scale() override;
};

} // namespace Env::Sen
