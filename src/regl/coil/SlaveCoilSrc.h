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

// Brings the master value of a slave coil into the FanCv of its MasterFanCv node: in
// SlaveExternalAnalog from the FanCv of the signal node that FanCvSrc selects, in
// SlaveExternalBus from BusMasterFanCv, in any other mode from nowhere. FanCv starts empty, so a
// new source never passes on a value that an earlier one left, and is empty again once it goes.
class SlaveCoilSrc : public Data::Tree::TreeProcessor
{
public:
    // node: the coil's MasterFanCv node; operatingMode a Data::Enum::OperatingMode value.
    SlaveCoilSrc(std::shared_ptr<Data::Tree::Node> node, int operatingMode);
    ~SlaveCoilSrc() override;

private:
    Data::Tree::IndirectDataPointLink<const Data::Tree::Float64ProcessData, Data::Tree::Float64ProcessData>
        m_analogLink;
    Data::Tree::DataPointLink<const Data::Tree::Float64Param, Data::Tree::Float64ProcessData> m_busLink;
};

} // namespace Regl
