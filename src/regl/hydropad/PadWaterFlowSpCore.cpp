/*
 * Forms the water-flow setpoint on each update, either from the surge setpoint or as the product
 * of the base setpoint and two factors. The base setpoint is the data point that
 * PadWaterFlowSpBaseCore writes and the mode factor the one that PadWaterFlowSpModeCore writes;
 * the cores share no other state. Updating the base core first therefore lets this one work with
 * the value of the same pass.
 */
#include "regl/hydropad/PadWaterFlowSpCore.h"

#include "data/enum/PadSurgeWaterFlowMode.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/UnitValues.h"
#include "regl/hydropad/PadWaterFlowUnits.h"

namespace Regl::Hydropad {

using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

PadWaterFlowSpCore::PadWaterFlowSpCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_postFactor(Data::Tree::dataPointOf<Data::Tree::Float64Param>(node, ParamClass::PadWaterFlowSpPostFactor))
    , m_waterFlowSpBase(Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(node, ParamClass::PadWaterFlowSpBase))
    , m_modeFactor(Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(node, ParamClass::PadWaterFlowSpModeFactor))
    , m_surgeActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(node, Paths::hydroPadFeaturesPadSurge(),
          ParamClass::PadSurgeActive))
    , m_surgeWaterFlowMode(Data::Tree::dataPointOf<Data::Tree::EnumParam>(node, Paths::hydroPadFeaturesPadSurge(),
          ParamClass::PadSurgeWaterFlowMode))
    , m_surgeWaterFlowSp(Data::Tree::dataPointOf<Data::Tree::Float64Param>(node, Paths::hydroPadFeaturesPadSurge(),
          ParamClass::PadSurgeWaterFlowSp))
    , m_curWaterFlowSp(Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(node, ParamClass::PadCurWaterFlowSp))
{
    // Removes the setpoint that an earlier core's destructor leaves standing.
    invalidateOutput();
}

PadWaterFlowSpCore::~PadWaterFlowSpCore() = default;

bool PadWaterFlowSpCore::isControlledSurge() const
{
    // An empty optional equals neither true nor a mode number, so a surge flag or mode without
    // content means the scaled setpoint is used.
    return m_surgeActive && m_surgeActive->content() == true && m_surgeWaterFlowMode
        && m_surgeWaterFlowMode->content() == int(Data::Enum::PadSurgeWaterFlowMode::ControlledWaterFlow);
}

std::optional<double> PadWaterFlowSpCore::scaledSetpoint() const
{
    const auto base = metricValue(m_waterFlowSpBase.get(), padLitrePerHourUnits);
    const auto modeFactor = factorValue(m_modeFactor.get());
    const auto postFactor = factorValue(m_postFactor.get());
    // An unusable factor does not count as 1.0: the setpoint becomes empty.
    if (!base || !modeFactor || !postFactor)
        return std::nullopt;
    // A base of 400 l/h, a mode factor of 1.2 and a post factor of 0.5 give 240 l/h.
    return *base * *modeFactor * *postFactor;
}

void PadWaterFlowSpCore::update()
{
    // The surge setpoint stands alone: the base setpoint is no fallback for it.
    const auto setpoint
        = isControlledSurge() ? metricValue(m_surgeWaterFlowSp.get(), padLitrePerHourUnits) : scaledSetpoint();
    // An empty setpoint is passed on as well, so that the previous value is not silently kept as
    // the result of this update.
    setMetricValue(m_curWaterFlowSp.get(), setpoint, padLitrePerHourUnits);
}

void PadWaterFlowSpCore::invalidateOutput()
{
    if (m_curWaterFlowSp)
        m_curWaterFlowSp->setContent(std::nullopt);
}

} // namespace Regl::Hydropad
