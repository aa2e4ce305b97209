#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <memory>

namespace Data::Tree {
class Float64ProcessData;
class Node;
template<typename Src, typename Dst>
class DataPointLink;
} // namespace Data::Tree

namespace Regl {

// Keeps the process value of a coil's regulation node equal to the coil's measured value in the
// heat-exchanger model: the outlet temperature of a dry cooler into CurTempPv, the refrigerant
// temperature of a condenser into CurTempPv, or its refrigerant pressure into CurPressPv. The
// number is copied as stored; the process value is empty again once the selector is gone.
class ProcessValueSelector : public Data::Tree::TreeProcessor
{
public:
    // node: the coil's regulation node (its sub-index is the coil); heatExchanger a
    // Data::Enum::HeatExchanger value, mediumDimension a Data::Enum::MediumDimension value.
    ProcessValueSelector(std::shared_ptr<Data::Tree::Node> node, int heatExchanger, int mediumDimension);
    ~ProcessValueSelector() override;

private:
    std::unique_ptr<Data::Tree::DataPointLink<const Data::Tree::Float64ProcessData, Data::Tree::Float64ProcessData>>
        m_link;
};

} // namespace Regl
