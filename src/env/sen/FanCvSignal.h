#pragma once

#include "env/sen/ScaledSensor.h"

namespace Env::Sen {

// A fan control value sent as an analog signal: writes FanCv.
class FanCvSignal final : public ScaledSensor
{
    Q_OBJECT

public:
    explicit FanCvSignal(std::shared_ptr<Data::Tree::Node> node);
    ~FanCvSignal() override;

protected:
    void scale() override;
};

} // namespace Env::Sen
