#include "regl/hydropad/PadSingleWaterFlowBalancerState.h"

#include "data/tree/Paths.h"
#include "data/tree/link/DataPointLink.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/hydropad/PadBasicWaterFlowSection.h"

namespace Regl::Hydropad {

using Data::Tree::dataPointOf;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

PadSingleWaterFlowBalancerState::PadSingleWaterFlowBalancerState(std::shared_ptr<Data::Tree::Node> node)
    : PadWaterFlowBalancerState(node)
{
    const auto nodeAt = [&node](const Data::Tree::PurePath &path) { return node ? node->getNode(path) : nullptr; };
    const auto valveNode = nodeAt(Paths::hydroPadRegulationPadWettingValve());
    const auto manualModeNode = nodeAt(Paths::hydroPadFeaturesManualMode());
    const auto waterMeterNode = nodeAt(Paths::heatExchangerPadWaterMeter());
    const auto setpointNode = nodeAt(Paths::hydroPadRegulationPadWaterFlowSp());

    const auto maximum = dataPointOf<Float64ProcessData>(valveNode, ParamClass::PadCurWaterFlowMax);
    m_maximumLink
        = std::make_unique<MaximumLink>(dataPointOf<Float64Param>(valveNode, ParamClass::PadWaterFlowMax), maximum);
    m_maximumLink->connect();

    m_section = std::make_unique<PadBasicWaterFlowSection>(node, valveNode,
        dataPointOf<Float64Param>(manualModeNode, ParamClass::PadManualWettingValveCv),
        dataPointOf<Float64ProcessData>(waterMeterNode, ParamClass::PadCurWaterFlowPv),
        dataPointOf<Float64ProcessData>(setpointNode, ParamClass::PadCurWaterFlowSp), maximum,
        dataPointOf<Float64Param>(valveNode, ParamClass::PadWettingValveCvMax));
}

PadSingleWaterFlowBalancerState::~PadSingleWaterFlowBalancerState()
{
    m_section.reset();
    m_maximumLink.reset();
}

void PadSingleWaterFlowBalancerState::pidStep()
{
    m_section->pidStep();
}

void PadSingleWaterFlowBalancerState::resetPid()
{
    m_section->resetPid();
}

void PadSingleWaterFlowBalancerState::setMode(Mode::Id mode)
{
    m_section->setMode(mode);
}

} // namespace Regl::Hydropad
