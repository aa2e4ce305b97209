#pragma once

#include "data/tree/DataPointLink.h"
#include "data/tree/Float64Param.h"
#include "data/tree/Float64ProcessData.h"
#include "regl/FreeCoolingSlaveSrc.h"

namespace Regl {

// The master's valve control value as the building-management system writes it into
// BusMasterFreeCoolingValveCv, copied unchanged.
class FreeCoolingBusMasterSlaveSrc : public FreeCoolingSlaveSrc
{
    Q_OBJECT

public:
    explicit FreeCoolingBusMasterSlaveSrc(std::shared_ptr<Data::Tree::Node> node);
    ~FreeCoolingBusMasterSlaveSrc() override;

private:
    Data::Tree::DataPointLink<const Data::Tree::Float64Param, Data::Tree::Float64ProcessData> m_busLink;
};

} // namespace Regl
