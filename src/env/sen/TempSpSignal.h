#pragma once

#include "env/sen/ScaledSensor.h"

namespace Env::Sen {

// A temperature set point sent as an analog signal: writes TempValue.
class TempSpSignal final : public ScaledSensor
{
    Q_OBJECT

public:
    explicit TempSpSignal(std::shared_ptr<Data::Tree::Node> node);
    ~TempSpSignal() override;

protected:
    void scale() override;
};

} // namespace Env::Sen
