/*
 * Suspends a spread's monitoring on two inputs: the release flag at the coil's own path and the
 * control mode at a path of the whole unit. The constructor binds both and hands over to
 * startMonitoring, which evaluates calcCondiDisableActive once and then connects the inputs, so
 * that a change of either evaluates it again.
 */
#include "heatx/monitor/SpreadInletTempHrcAdvancedControlTempMeasureState.h"

#include "data/enum/HrcControlMode.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "heatx/monitor/MeasureMonitor.h"
#include "heatx/monitor/MeasureStateRows.h"

namespace HeatX::Monitor {

using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

SpreadInletTempHrcAdvancedControlTempMeasureState::SpreadInletTempHrcAdvancedControlTempMeasureState(
    std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *context)
    : SpreadMeasureState(std::move(node), context, spreadInletTempHrcAdvancedControlTempMeasure)
{
    if (const auto release = inputNode(&Paths::flowControlRegulationHrcOperationForCoil, nullptr))
        m_hrcReleaseActive = release->dataPoint<Data::Tree::BoolProcessData>(ParamClass::HrcReleaseActive);
    if (const auto operation = inputNode(nullptr, &Paths::flowControlRegulationHrcOperation))
        m_hrcControlMode = operation->dataPoint<Data::Tree::EnumParam>(ParamClass::HrcControlMode);
    // Must stay last: it calls the two overrides below at once, and they read the inputs bound
    // above.
    startMonitoring();
}

SpreadInletTempHrcAdvancedControlTempMeasureState::~SpreadInletTempHrcAdvancedControlTempMeasureState() = default;

// Monitored only while the coil's heat recovery is released and runs in continuous control; an
// input that is empty or cannot be had suspends the monitoring.
bool SpreadInletTempHrcAdvancedControlTempMeasureState::calcCondiDisableActive() const
{
    const bool released = m_hrcReleaseActive && m_hrcReleaseActive->content().value_or(false);
    // An empty content is unequal to the engaged optional on the right, so an unset mode counts as
    // not continuous.
    const bool continuous = m_hrcControlMode
        && m_hrcControlMode->content() == std::optional<int>(Data::Enum::HrcControlMode::HrcContinuousControl);
    return !released || !continuous;
}

void SpreadInletTempHrcAdvancedControlTempMeasureState::connectCondiDisableInputs()
{
    connectInput(m_hrcReleaseActive);
    connectInput(m_hrcControlMode);
}

} // namespace HeatX::Monitor
