/*
 * Turns a balancer mode into one command for the section's wetting valve; stepping and resetting
 * the PID loop are separate calls, so a mode change here neither advances nor clears the loop.
 */
#include "regl/hydropad/PadBasicWaterFlowSection.h"

#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/UnitValues.h"

namespace Regl::Hydropad {

// Both cores get a copy of valveNode, since moving it into the first could leave the second with
// null.
PadBasicWaterFlowSection::PadBasicWaterFlowSection(std::shared_ptr<Data::Tree::Node> node,
    std::shared_ptr<Data::Tree::Node> valveNode, std::shared_ptr<Data::Tree::Float64Param> manualControlValue,
    std::shared_ptr<Data::Tree::Float64ProcessData> measuredFlow,
    std::shared_ptr<Data::Tree::Float64ProcessData> setpoint,
    std::shared_ptr<Data::Tree::Float64ProcessData> maximumFlow,
    std::shared_ptr<Data::Tree::Float64Param> maximumControlValue)
    : TreeProcessor(std::move(node))
    , m_manualControlValue(std::move(manualControlValue))
    , m_pidCore(valveNode, std::move(measuredFlow), std::move(setpoint), std::move(maximumFlow))
    , m_valveCore(valveNode, std::move(maximumControlValue))
{
}

PadBasicWaterFlowSection::~PadBasicWaterFlowSection() = default;

void PadBasicWaterFlowSection::pidStep()
{
    m_pidCore.step();
}

void PadBasicWaterFlowSection::resetPid()
{
    m_pidCore.reset();
}

void PadBasicWaterFlowSection::setMode(Mode::Id mode)
{
    m_valveCore.setValveCv(valvePosition(mode));
}

// The manual and PID modes pass on what their source gives, and setMode hands an empty result to
// the valve core without substituting 0.
std::optional<double> PadBasicWaterFlowSection::valvePosition(Mode::Id mode) const
{
    switch (mode) {
    case Mode::FullyClosed:
        return 0.0;
    case Mode::FullyOpened:
        return 100.0;
    case Mode::Manual:
        return percentValue(m_manualControlValue.get());
    case Mode::PidController:
        return m_pidCore.controlValue();
    }
    // Without a default label, compilers can warn when a new mode has no case.
    return 0.0;
}

} // namespace Regl::Hydropad
