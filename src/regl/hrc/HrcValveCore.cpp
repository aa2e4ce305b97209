/*
 * Turns the strategy's raw position into the one written to the valve. A change of HrcControlMode
 * replaces the strategy and wires up the new one. A new raw position is only announced by signal;
 * it is written when applyAutoPos() fetches it, limits it and hands it to the base class. Changes
 * of the limits go out as valveConfigChanged, to which the strategy listens.
 */
#include "regl/hrc/HrcValveCore.h"

#include "data/enum/HrcControlMode.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/UnitValues.h"
#include "regl/coil/CoilNode.h"
#include "regl/hrc/HrcControlStrategy.h"
#include "regl/hrc/HrcSystemCore.h"

namespace Regl {

namespace {

using Data::Tree::dataPointOf;
using Data::Tree::Float64Param;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

int hrcValveIndex(const std::shared_ptr<Data::Tree::Node> &node)
{
    return node ? node->subidx() : -1;
}

std::shared_ptr<Float64Param> hrcValveParamOf(const std::shared_ptr<Data::Tree::Node> &node,
    const Data::Tree::PurePath &(*path)(int), ParamClass::Id id)
{
    return dataPointOf<Float64Param>(coilNode(node, path, hrcValveIndex(node)), id);
}

} // namespace

// ValveCore is built before TreeProcessor, so its arguments are looked up through the node
// parameter; node() cannot be used at that point.
HrcValveCore::HrcValveCore(FlowControl *flowControl, HrcOperationCore *owner, HrcSystemCore *system,
    std::shared_ptr<Data::Tree::Node> node)
    : ValveCore(dataPointOf<Data::Tree::Float64ProcessData>(
                    coilNode(node, Paths::flowControlRegulationForHrcValveHrcValvePos, hrcValveIndex(node)),
                    ParamClass::HrcValvePos),
        hrcValveParamOf(node, Paths::flowControlFeaturesManualModeForHrcValve, ParamClass::HrcValveManualPos),
        hrcValveParamOf(node, Paths::flowControlFeaturesEmcyOperationForHrcValve, ParamClass::HrcValveEmcyPos))
    , TreeProcessor(node)
    , m_flowControl(flowControl)
    , m_owner(owner)
    , m_system(system)
    , m_minPos(hrcValveParamOf(node, Paths::flowControlRegulationHrcOperationForCoil,
          ParamClass::HrcOperationHrcValveMinPos))
    , m_maxPos(hrcValveParamOf(node, Paths::flowControlRegulationHrcOperationForCoil,
          ParamClass::HrcOperationHrcValveMaxPos))
    , m_tempMin(dataPointOf<Float64Param>(node, ParamClass::HrcValveTempMin))
    , m_tempMax(dataPointOf<Float64Param>(node, ParamClass::HrcValveTempMax))
    , m_controlMode(dataPointOf<Data::Tree::EnumParam>(
          node ? node->getNode(Paths::flowControlRegulationHrcOperation()) : nullptr, ParamClass::HrcControlMode))
{
    onControlModeChanged();
    if (m_controlMode) {
        connect(m_controlMode.get(), &Data::Tree::EnumParam::contentChanged, this, &HrcValveCore::onControlModeChanged);
    }
    // The two temperatures are not read in this class; their changes are only passed on as
    // valveConfigChanged.
    for (const auto *param : { &m_minPos, &m_maxPos, &m_tempMin, &m_tempMax }) {
        if (*param)
            connect(param->get(), &Float64Param::contentChanged, this, &ValveCore::valveConfigChanged);
    }
}

// The strategy goes first; the base then empties the position and its signal.
HrcValveCore::~HrcValveCore()
{
    m_controlStrategy.reset();
}

// The old strategy is gone before the new one is built, so their log lines keep that order.
void HrcValveCore::onControlModeChanged()
{
    m_controlStrategy.reset();
    // Without a mode value, step control applies.
    const int mode = Data::Tree::contentOf(m_controlMode).value_or(Data::Enum::HrcControlMode::HrcStepControl);
    m_controlStrategy = HrcControlStrategy::create(mode, node());
    // Without a strategy nothing is announced, and applyAutoPos() then writes an empty position.
    if (!m_controlStrategy)
        return;
    // Qt drops both connections when the strategy is destroyed, so replacing it needs no
    // disconnect.
    connect(m_controlStrategy.get(), &HrcControlStrategy::rawControlValvePosChanged, this,
        &HrcValveCore::rawControlValvePosChanged);
    connect(this, &ValveCore::valveConfigChanged, m_controlStrategy.get(), &HrcControlStrategy::onValveConfigChanged);
    // The position the new strategy computed at its build is applied without waiting for an input
    // to move.
    emit rawControlValvePosChanged(m_controlStrategy->rawControlValvePos());
}

bool HrcValveCore::isProcessValueValid() const
{
    return m_controlStrategy && m_controlStrategy->isProcessValueValid();
}

void HrcValveCore::applyAutoPos()
{
    const auto raw = m_controlStrategy ? m_controlStrategy->rawControlValvePos() : std::nullopt;
    setValvePos(limitValvePos(raw ? std::optional(raw->value()) : std::nullopt));
}

std::optional<double> HrcValveCore::limitValvePos(std::optional<double> position) const
{
    if (!position)
        return std::nullopt;
    const auto minPos = percentValue(m_minPos.get());
    // With a minimum of 20 and a maximum of 80, a raw 5 becomes 20, 50 stays and 95 becomes 80;
    // during start-up 50 becomes 20 as well. A position at ValvePosMin skips this block, so the
    // minimum does not open a closed valve. A missing minimum sets no lower limit in normal
    // operation but empties the position during start-up.
    if (*position > ValvePosMin) {
        if (m_system && m_system->startupTimeActive())
            position = minPos;
        else if (minPos && *minPos > *position)
            position = minPos;
    }
    const auto maxPos = percentValue(m_maxPos.get());
    // Without a maximum there is no position at all, not even for a closed valve.
    if (!position || !maxPos)
        return std::nullopt;
    // The maximum has the last word: with a minimum of 30 and a maximum of 25, a raw 10 ends at
    // 25.
    return std::min(*position, *maxPos);
}

} // namespace Regl
