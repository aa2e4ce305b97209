#include "regl/hydropad/PadSplitWaterFlowBalancerState.h"

#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/ContentConnection.h"
#include "regl/blocks/UnitValues.h"
#include "regl/hydropad/PadBasicWaterFlowSection.h"
#include "regl/hydropad/PadWaterFlowUnits.h"

namespace Regl::Hydropad {

using Data::Tree::dataPointOf;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

PadSplitWaterFlowBalancerState::PadSplitWaterFlowBalancerState(std::shared_ptr<Data::Tree::Node> node)
    : PadWaterFlowBalancerState(node)
    , m_upperFactor(dataPointOf<Float64Param>(node, ParamClass::PadSplitWettingUpperFactor))
    , m_totalSetpoint(dataPointOf<Float64ProcessData>(node, Paths::hydroPadRegulationPadWaterFlowSp(),
          ParamClass::PadCurWaterFlowSp))
    , m_totalMaximum(
          dataPointOf<Float64Param>(node, Paths::hydroPadRegulationPadWettingValve(), ParamClass::PadWaterFlowMax))
    , m_upperFactorConnection(connectContentChanged(m_upperFactor, this,
          &PadSplitWaterFlowBalancerState::onPadSplitWettingUpperFactorChanged))
    , m_totalSetpointConnection(
          connectContentChanged(m_totalSetpoint, this, &PadSplitWaterFlowBalancerState::onPadCurWaterFlowSpChanged))
    , m_totalMaximumConnection(
          connectContentChanged(m_totalMaximum, this, &PadSplitWaterFlowBalancerState::onPadWaterFlowMaxChanged))
{
    // The shares are in place before the sections read them.
    createSectionSetpoints();
    createSectionMaxima();
    createSections();
}

PadSplitWaterFlowBalancerState::~PadSplitWaterFlowBalancerState()
{
    for (const auto &setpoint : m_sectionSetpoints) {
        if (setpoint)
            setpoint->setContent(std::nullopt);
    }
    m_totalMaximumConnection.disconnect();
    m_totalSetpointConnection.disconnect();
    m_upperFactorConnection.disconnect();
    for (auto &section : m_sections)
        section.reset();
}

void PadSplitWaterFlowBalancerState::pidStep()
{
    for (const auto &section : m_sections)
        section->pidStep();
}

void PadSplitWaterFlowBalancerState::resetPid()
{
    for (const auto &section : m_sections)
        section->resetPid();
}

void PadSplitWaterFlowBalancerState::setMode(Mode::Id mode)
{
    for (const auto &section : m_sections)
        section->setMode(mode);
}

void PadSplitWaterFlowBalancerState::onPadSplitWettingUpperFactorChanged()
{
    updateSectionSetpoints();
    updateSectionMaxima();
}

void PadSplitWaterFlowBalancerState::onPadCurWaterFlowSpChanged()
{
    updateSectionSetpoints();
}

void PadSplitWaterFlowBalancerState::onPadWaterFlowMaxChanged()
{
    updateSectionMaxima();
}

std::shared_ptr<Data::Tree::Node> PadSplitWaterFlowBalancerState::sectionValveNode(int index) const
{
    const auto &own = node();
    if (!own)
        return nullptr;
    return own->getNode(index == 0
            ? Paths::hydroPadRegulationPadWettingValve()
            : Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSectionPadWettingValve(index));
}

std::optional<double> PadSplitWaterFlowBalancerState::sectionShare(int index,
    const Data::Tree::Float64DataPoint *total) const
{
    const auto flow = metricValue(total, padLitrePerHourUnits);
    // A total without a usable factor cannot be shared out: neither section gets a value.
    const auto factor = percentValue(m_upperFactor.get());
    if (!flow || !factor)
        return std::nullopt;
    const double upperShare = *factor / 100.0;
    switch (index) {
    case 0:
        return upperShare * *flow;
    case 1:
        return (1.0 - upperShare) * *flow;
    default:
        return std::nullopt;
    }
}

void PadSplitWaterFlowBalancerState::setSectionSetpoint(int index, std::optional<double> flow)
{
    setMetricValue(m_sectionSetpoints[index].get(), flow, padLitrePerHourUnits);
}

void PadSplitWaterFlowBalancerState::setSectionMaximum(int index, std::optional<double> flow)
{
    setMetricValue(m_sectionMaxima[index].get(), flow, padLitrePerHourUnits);
}

void PadSplitWaterFlowBalancerState::updateSectionSetpoints()
{
    for (int i = 0; i < int(m_sectionSetpoints.size()); ++i)
        setSectionSetpoint(i, sectionShare(i, m_totalSetpoint.get()));
}

void PadSplitWaterFlowBalancerState::updateSectionMaxima()
{
    for (int i = 0; i < int(m_sectionMaxima.size()); ++i)
        setSectionMaximum(i, sectionShare(i, m_totalMaximum.get()));
}

void PadSplitWaterFlowBalancerState::createSectionSetpoints()
{
    m_sectionSetpoints.clear();
    m_sectionSetpoints.reserve(waterSectionCount);
    for (int i = 0; i < waterSectionCount; ++i) {
        const auto setpointNode = Data::Tree::childOf(Data::Tree::childOf(node(), NodeClass::PadSplitWettingSection, i),
            NodeClass::PadWaterFlowSp);
        m_sectionSetpoints.push_back(dataPointOf<Float64ProcessData>(setpointNode, ParamClass::PadCurWaterFlowSp));
    }
    updateSectionSetpoints();
}

void PadSplitWaterFlowBalancerState::createSectionMaxima()
{
    m_sectionMaxima.clear();
    m_sectionMaxima.reserve(waterSectionCount);
    for (int i = 0; i < waterSectionCount; ++i)
        m_sectionMaxima.push_back(dataPointOf<Float64ProcessData>(sectionValveNode(i), ParamClass::PadCurWaterFlowMax));
    updateSectionMaxima();
}

void PadSplitWaterFlowBalancerState::createSections()
{
    m_sections.clear();
    m_sections.reserve(waterSectionCount);
    const auto mainValveNode = sectionValveNode(0);
    for (int i = 0; i < waterSectionCount; ++i) {
        const auto valveNode = sectionValveNode(i);
        // The first section is the main valve, worked by hand from the pad's manual mode.
        const auto manualNode = i == 0 && node() ? node()->getNode(Paths::hydroPadFeaturesManualMode()) : valveNode;
        const auto meterNode = node()
            ? node()->getNode(Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSectionPadWaterMeter(i))
            : nullptr;
        m_sections.push_back(std::make_unique<PadBasicWaterFlowSection>(node(), valveNode,
            dataPointOf<Float64Param>(manualNode, ParamClass::PadManualWettingValveCv),
            dataPointOf<Float64ProcessData>(meterNode, ParamClass::PadCurWaterFlowPv), m_sectionSetpoints[i],
            m_sectionMaxima[i], dataPointOf<Float64Param>(mainValveNode, ParamClass::PadWettingValveCvMax)));
    }
}

} // namespace Regl::Hydropad
