/*
 * Runs a 100 ms control loop that ends in one written value, the node's FanCv. Each timer tick
 * asks the subclass for a PID step and keeps the raw result in m_calculatedFanCv; updateFanCv()
 * then writes either that result, limited by FanCvStart and FanCvBase, or the start value. Changes
 * of release, lock, activity or limits rewrite FanCv at once from the stored result, without
 * stepping the loop. Changes of deviation or hysteresis only refresh the subclass's caches and
 * notify listeners.
 */
#include "regl/slcmm/SlcmmDeviationState.h"

#include "data/enum/ReglMode.h"
#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/sen/QuantityUnits.h"
#include "regl/blocks/UnitValues.h"
#include "regl/coil/CoilNode.h"
#include "regl/coil/FanCvLimit.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"

namespace Regl {

namespace {

using Data::Tree::BoolProcessData;
using Data::Tree::contentOf;
using Data::Tree::dataPointOf;
using Data::Tree::Float64Param;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

// Must equal the sample time that TypedSlcmmDeviationState gives its controller, 100 ms for 0.1 s.
// Changing only one would scale the integral and derivative parts wrongly.
constexpr int slcmmPidPeriodMs = 100;

// A flag of the coil's regulation node, which belongs to the SLCMM node's coil.
std::shared_ptr<BoolProcessData> slcmmCoilFlag(const std::shared_ptr<Data::Tree::Node> &node,
    NodeClass::Id childClassId, ParamClass::Id flagClassId)
{
    // The node is tested first because its sub-index, which selects the coil, is read here.
    const auto coil
        = node ? coilNode(node, Paths::motorManagementRegulation(), NodeClass::ForCoil, node->subidx()) : nullptr;
    return dataPointOf<BoolProcessData>(Data::Tree::childOf(coil, childClassId), flagClassId);
}

// Connects a data point's change, when the data point exists, to a slot that ignores its arguments.
template<typename P, typename Slot>
void connectSlcmmInput(const std::shared_ptr<P> &dataPoint, SlcmmDeviationState *state, Slot slot)
{
    // The state is the receiver, so Qt drops the connection when either side is destroyed. A
    // missing data point is skipped and simply never triggers its slot.
    if (dataPoint)
        QObject::connect(dataPoint.get(), &P::contentChanged, state, slot);
}

} // namespace

// The node is copied to the base class, not moved, because the initialisers after it still look up
// data points on it.
SlcmmDeviationState::SlcmmDeviationState(std::shared_ptr<Data::Tree::Node> node, ParamClass::Id valueMaxId,
    std::shared_ptr<Data::Tree::Float64ProcessData> value)
    : TreeProcessor(node)
    , m_valueMax(dataPointOf<Float64Param>(node, valueMaxId))
    , m_value(std::move(value))
    , m_currentReglMode(dataPointOf<Data::Tree::EnumProcessData>(node, Paths::motorManagementRegulationReglMode(),
          ParamClass::CurrentReglMode))
    , m_fanCvBase(dataPointOf<Float64Param>(node, Paths::motorManagementRegulation(), ParamClass::FanCvBase))
    , m_fanCvStart(dataPointOf<Float64Param>(node, Paths::motorManagementRegulation(), ParamClass::FanCvStart))
    , m_releaseActive(slcmmCoilFlag(node, NodeClass::Release, ParamClass::ReleaseActive))
    , m_fanLockActive(slcmmCoilFlag(node, NodeClass::FanLock, ParamClass::FanLockActive))
    , m_deviationRangeValid(dataPointOf<BoolProcessData>(node, ParamClass::SlcmmDeviationRangeValid))
    , m_slcmmActive(dataPointOf<BoolProcessData>(node, ParamClass::SlcmmActive))
    , m_fanCv(dataPointOf<Data::Tree::Float64ProcessData>(node, ParamClass::FanCv))
{
    connectDataPoints();
    // The timer can fire only once control is back in the event loop, so the pure virtual
    // pidStep() is not reached before the subclass is constructed.
    m_pidTimer.setInterval(slcmmPidPeriodMs);
    connect(&m_pidTimer, &QTimer::timeout, this, &SlcmmDeviationState::onPidTimerTimeout);
    m_pidTimer.start();
    // Gives FanCv a value before the first tick, 100 ms away. No virtual function is called on
    // this path, which matters because the subclass does not exist yet.
    updateFanCv();
}

SlcmmDeviationState::~SlcmmDeviationState() = default;

void SlcmmDeviationState::connectDataPoints()
{
    connectSlcmmInput(m_valueMax, this, &SlcmmDeviationState::onValueMaxChanged);
    connectSlcmmInput(m_value, this, &SlcmmDeviationState::onValueChanged);
    connectSlcmmInput(m_currentReglMode, this, &SlcmmDeviationState::onReglModeChanged);
    connectSlcmmInput(m_fanCvBase, this, &SlcmmDeviationState::onFanCvBaseChanged);
    connectSlcmmInput(m_fanCvStart, this, &SlcmmDeviationState::onFanCvStartChanged);
    connectSlcmmInput(m_releaseActive, this, &SlcmmDeviationState::onReleaseActiveChanged);
    connectSlcmmInput(m_fanLockActive, this, &SlcmmDeviationState::onFanLockActiveChanged);
    connectSlcmmInput(m_deviationRangeValid, this, &SlcmmDeviationState::onDeviationRangeValidChanged);
    connectSlcmmInput(m_slcmmActive, this, &SlcmmDeviationState::onSlcmmActiveChanged);
}

bool SlcmmDeviationState::isCoilReleased() const
{
    // Both flags are compared with a value on purpose: an empty optional equals neither true nor
    // false. Writing the lock test as a plain negation would test for emptiness instead of for
    // false.
    return contentOf(m_releaseActive) == true && contentOf(m_fanLockActive) == false;
}

void SlcmmDeviationState::updatePidDirection()
{
    // Comparing an empty mode with heating yields false, so the loop is then not inverse. The call
    // is virtual and pure here, which is why this constructor leaves it to the subclass.
    setPidInverse(contentOf(m_currentReglMode) == Data::Enum::ReglMode::ReglModeHeating);
}

void SlcmmDeviationState::onValueMaxChanged()
{
    updateValueMax();
    emit stateChanged();
}

void SlcmmDeviationState::onValueChanged()
{
    // Only the cache changes here; the loop sees the new deviation at its next tick, so several
    // changes within 100 ms still make one step.
    updateValue();
    emit stateChanged();
}

void SlcmmDeviationState::onReglModeChanged()
{
    updatePidDirection();
}

void SlcmmDeviationState::onFanCvBaseChanged()
{
    // Applies the new limit to the last loop result at once. Waiting for the tick would not do,
    // since a tick with an unchanged result writes nothing.
    updateFanCv();
}

void SlcmmDeviationState::onFanCvStartChanged()
{
    updateFanCv();
}

void SlcmmDeviationState::onReleaseActiveChanged()
{
    // FanCv is written before the signal, so a directly connected listener already finds the value
    // that fits the new release state. A withdrawn release thus sets 0 % without waiting for the
    // tick.
    updateFanCv();
    emit coilReleasedChanged();
}

void SlcmmDeviationState::onFanLockActiveChanged()
{
    updateFanCv();
    emit coilReleasedChanged();
}

void SlcmmDeviationState::onDeviationRangeValidChanged()
{
    updateFanCv();
}

void SlcmmDeviationState::onSlcmmActiveChanged()
{
    updateFanCv();
}

void SlcmmDeviationState::onPidTimerTimeout()
{
    // Repeating the reset on every idle tick keeps the integral from building up while the fans
    // may not follow the loop.
    if (!isCoilReleased() || !isSlcmmActive())
        resetPid(startFanCv);
    // The step also runs while idle, so the stored result follows the restarted loop and does not
    // stay at an old high output. Two empty results compare equal; a first value after an empty
    // one counts as a change.
    const auto out = pidStep();
    // FanCv and its debug line change only with the loop's result.
    if (out == m_calculatedFanCv)
        return;
    // Stored before the limits are applied, so a later change of FanCvStart or FanCvBase can be
    // worked out from the raw result.
    m_calculatedFanCv = out;
    updateFanCv();
}

bool SlcmmDeviationState::isSlcmmActive() const
{
    return contentOf(m_slcmmActive) == true;
}

void SlcmmDeviationState::updateFanCv()
{
    const auto &percent = Env::Sen::QuantityUnits::percent();
    if (isCoilReleased() && isSlcmmActive()) {
        // With FanCvStart 10 % and FanCvBase 20 %, a loop result of 5 gives 0 %, 12 gives 20 % and
        // 35 stays 35 %.
        setMetricValue(m_fanCv.get(), startBaseLimitedFanCv(m_calculatedFanCv, m_fanCvStart.get(), m_fanCvBase.get()),
            percent);
        qCDebug(logCategoryReglSlcmm) << "Updating FanCv to calculated value:" << contentOf(m_fanCv);
    } else {
        setMetricValue(m_fanCv.get(), startFanCv, percent);
        qCDebug(logCategoryReglSlcmm) << "Updating FanCv to start value:" << contentOf(m_fanCv);
    }
}

} // namespace Regl
