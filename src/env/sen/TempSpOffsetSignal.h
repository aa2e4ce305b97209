#pragma once

#include "env/sen/ScaledSensor.h"

namespace Env::Sen {

// A temperature set-point offset sent as an analog signal: writes RelTempValue.
class TempSpOffsetSignal final : public ScaledSensor
{
    Q_OBJECT

public:
    explicit TempSpOffsetSignal(std::shared_ptr<Data::Tree::Node> node);
    ~TempSpOffsetSignal() override;

protected:
    void scale() override;
};

} // namespace Env::Sen
