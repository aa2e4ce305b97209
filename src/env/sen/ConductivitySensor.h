#pragma once

#include "env/sen/ScaledSensor.h"

namespace Env::Sen {

// A conductivity probe of the basin water: writes ConductivityValue.
class ConductivitySensor final : public ScaledSensor
{
    Q_OBJECT

public:
    explicit ConductivitySensor(std::shared_ptr<Data::Tree::Node> node);
    ~ConductivitySensor() override;

protected:
    void scale() override;
};

} // namespace Env::Sen
