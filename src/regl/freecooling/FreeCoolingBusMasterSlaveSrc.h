#pragma once

#include "data/tree/link/DataPointLink.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/freecooling/FreeCoolingSlaveSrc.h"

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
