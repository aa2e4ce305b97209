#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/node/TreeProcessor.h"

#include <memory>

namespace Data::Tree {
class Node;
}

namespace Regl {

class Setpoint;

// Makes the setpoints of one coil on the Setpoint children of the coil's regulation node: on the
// pressure classes for a coil regulated in pressure, on the temperature classes otherwise.
class SetpointFactory : public Data::Tree::TreeProcessor
{
public:
    // mediumDimension is a Data::Enum::MediumDimension value, operatingMode a
    // Data::Enum::OperatingMode value.
    SetpointFactory(std::shared_ptr<Data::Tree::Node> node, int mediumDimension, int operatingMode);
    ~SetpointFactory() override;

    Data::Tree::ParamClass::Id setpointParamClassId() const;
    Data::Tree::ParamClass::Id setpointSrcParamClassId() const;
    Data::Tree::ParamClass::Id setpointValueParamClassId() const;

    // The setpoint on the Setpoint child with that sub-index, created when missing.
    std::unique_ptr<Setpoint> createSetpoint(int subidx) const;

private:
    bool isPressure() const;

    const int m_mediumDimension;
    const int m_operatingMode;
};

} // namespace Regl
