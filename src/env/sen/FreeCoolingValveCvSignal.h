#pragma once

#include "env/sen/ScaledSensor.h"

namespace Env::Sen {

// The free-cooling valve control value sent as an analog signal: writes
// AnalogMasterFreeCoolingValveCv.
class FreeCoolingValveCvSignal final : public ScaledSensor
{
    Q_OBJECT

public:
    explicit FreeCoolingValveCvSignal(std::shared_ptr<Data::Tree::Node> node);
    ~FreeCoolingValveCvSignal() override;

protected:
    void scale() override;
};

} // namespace Env::Sen
