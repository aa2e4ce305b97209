/*
 * Picks one measured value of a heat exchanger coil and links it to a process value of the
 * regulation node. The constructor makes all the choices, from the kind of heat exchanger and the
 * medium dimension; afterwards the link alone carries the values. A change of either choice
 * therefore takes a new selector.
 */
#include "regl/coil/ProcessValueSelector.h"

#include "data/enum/HeatExchanger.h"
#include "data/enum/MediumDimension.h"
#include "data/tree/Paths.h"
#include "data/tree/link/DataPointLink.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/coil/CoilNode.h"

namespace Regl {

namespace {

using Data::Tree::Float64ProcessData;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;

// Where a measured value is found: the class of the coil's child node and the class of the data
// point on that node.
struct Measurement
{
    NodeClass::Id nodeClassId;
    ParamClass::Id valueClassId;
};

Measurement measurement(int heatExchanger, bool isTemperature)
{
    // Tested first, so a dry cooler gives its outlet temperature whatever isTemperature says.
    if (heatExchanger == Data::Enum::HeatExchanger::DryCooler)
        return { NodeClass::OutletTemp, ParamClass::TempValue };
    if (isTemperature)
        return { NodeClass::RefrigTemp, ParamClass::TempValue };
    return { NodeClass::RefrigPress, ParamClass::PressValue };
}

} // namespace

ProcessValueSelector::ProcessValueSelector(std::shared_ptr<Data::Tree::Node> node, int heatExchanger,
    int mediumDimension)
    : TreeProcessor(node)
{
    // Any dimension other than Temperature is treated as pressure.
    const bool isTemperature = mediumDimension == Data::Enum::MediumDimension::Temperature;
    const auto [measurementClassId, valueClassId] = measurement(heatExchanger, isTemperature);
    // The coil in the heat exchanger model is the one with the same sub-index as the regulation
    // node.
    const auto coil = coilNode(node, Data::Tree::Paths::heatExchangerCoils(), NodeClass::Coil, nodeSubidx());
    auto source = Data::Tree::dataPointOf<const Float64ProcessData>(Data::Tree::childOf(coil, measurementClassId),
        valueClassId);
    // The target goes by the medium dimension alone, so a dry cooler has to come with Temperature
    // for its outlet temperature to land in CurTempPv.
    auto target = Data::Tree::dataPointOf<Float64ProcessData>(node,
        isTemperature ? ParamClass::CurTempPv : ParamClass::CurPressPv);
    m_link = std::make_unique<Data::Tree::DataPointLink<const Float64ProcessData, Float64ProcessData>>(
        std::move(source), std::move(target));
    m_link->connect();
}

ProcessValueSelector::~ProcessValueSelector() = default;

} // namespace Regl
