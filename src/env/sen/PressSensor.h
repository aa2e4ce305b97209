#pragma once

#include "env/sen/ScaledSensor.h"

namespace Env::Sen {

// A pressure transmitter: writes PressValue.
class PressSensor final : public ScaledSensor
{
    Q_OBJECT

public:
    explicit PressSensor(std::shared_ptr<Data::Tree::Node> node);
    ~PressSensor() override;

protected:
    void scale() override;
};

} // namespace Env::Sen
