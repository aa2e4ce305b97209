#pragma once

#include "data/tree/link/DataPointLink.h"
#include "data/tree/link/IndirectDataPointLink.h"
#include "data/tree/node/TreeProcessor.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"

#include <memory>

namespace Data::Tree {
class Node;
}

namespace Regl {

// Keeps a coil's absolute HRC setpoint CurHrcTempSp equal to its source, unchanged: in
// HrcTempSetpoint the parameter HrcTempSp, in HrcTempSetpointExternalAnalog the TempValue of the
// signal node that HrcTempSpSrc selects, in any other mode nothing. CurHrcTempSp starts empty and
// is empty again once the source goes, so a setpoint never outlives the strategy it served.
class HrcSetpointTempValueSrc : public Data::Tree::TreeProcessor
{
public:
    // node: the coil's FlowControl/Regulation/HrcOperation/ForCoil node; setpointMode a
    // Data::Enum::HrcSetpointMode value.
    HrcSetpointTempValueSrc(std::shared_ptr<Data::Tree::Node> node, int setpointMode);
    ~HrcSetpointTempValueSrc() override;

private:
    Data::Tree::DataPointLink<const Data::Tree::Float64Param, Data::Tree::Float64ProcessData> m_paramLink;
    Data::Tree::IndirectDataPointLink<const Data::Tree::Float64ProcessData, Data::Tree::Float64ProcessData>
        m_signalLink;
};

} // namespace Regl
