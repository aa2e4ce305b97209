#pragma once

#include "env/sen/ScaledSensor.h"

namespace Env::Sen {

// A pressure set-point offset sent as an analog signal: writes PressValue.
class PressSpOffsetSignal final : public ScaledSensor
{
    Q_OBJECT

public:
    explicit PressSpOffsetSignal(std::shared_ptr<Data::Tree::Node> node);
    ~PressSpOffsetSignal() override;

protected:
    void scale() override;
};

} // namespace Env::Sen
