/*
 * Picks one of three valve steps from the inlet temperature and holds a new one back until a timer
 * has run out. Temperature, parameter and timer events meet in updateRawControlValvePos(), which
 * compares the wanted step with m_targetPos; m_delayRunning tells whether that target is still
 * waiting or may be output.
 */
#include "regl/hrc/HrcControlStep.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/coil/CoilNode.h"
#include "util/Logging.h"

namespace Regl {

namespace {

constexpr double hrcStepClosedPos = 0.0;
constexpr double hrcStepOpenPos = 100.0;

std::shared_ptr<Data::Tree::Int64Param> hrcValveControlDelayOf(const std::shared_ptr<Data::Tree::Node> &node)
{
    return Data::Tree::dataPointOf<Data::Tree::Int64Param>(
        coilNode(node, Data::Tree::Paths::flowControlRegulationForHrcValve, node ? node->subidx() : -1),
        Data::Tree::ParamClass::HrcValveControlDelay);
}

} // namespace

HrcControlStep::HrcControlStep(std::shared_ptr<Data::Tree::Node> node)
    : HrcControlStrategy(node)
    , m_valveControlDelay(hrcValveControlDelayOf(node))
    // A delay of zero is a valid duration: the step is output at once.
    , m_valveDelayTimer(m_valveControlDelay, false)
    , m_targetPos(hrcStepClosedPos)
{
    // Has to stand before the update at the end of the constructor, which may start the timer and,
    // with a zero delay, see it expire at once.
    connect(&m_valveDelayTimer, &Util::ParamTimer::expiredChanged, this,
        &HrcControlStep::onValveDelayTimerExpiredChanged);
    if (m_valveControlDelay) {
        connect(m_valveControlDelay.get(), &Data::Tree::Int64Param::contentChanged, this,
            &HrcControlStep::onValveDelayChanged);
    }
    qCDebug(logCategoryReglHrc) << "HRC step control created.";
    // The inlet temperature that stands at the build is judged at once.
    updateRawControlValvePos();
}

HrcControlStep::~HrcControlStep()
{
    qCDebug(logCategoryReglHrc) << "HRC step control removed.";
}

bool HrcControlStep::isProcessValueValid() const
{
    return Data::Tree::contentOf(inletTemp()).has_value();
}

void HrcControlStep::onValveDelayTimerExpiredChanged(bool expired)
{
    // With the flag down, the update below outputs the target if it still holds; if the inputs now
    // call for another step, a new delay starts instead.
    if (expired) {
        m_valveDelayTimer.stop();
        m_delayRunning = false;
    }
    updateRawControlValvePos();
}

void HrcControlStep::onValveDelayChanged()
{
    // A pending step waits the whole new delay from the start; a step already output is not
    // delayed again.
    if (m_delayRunning)
        m_valveDelayTimer.start();
    updateRawControlValvePos();
}

void HrcControlStep::updateRawControlValvePos()
{
    std::optional<double> target = hrcStepClosedPos;
    if (isInletTempInHystBand())
        target = minPos();
    else if (isInletTempInRange())
        target = hrcStepOpenPos;

    // Compared with the last target, not with the output. If the output is 0 % and 100 % is
    // waiting, a return to 0 % is a new target and restarts the delay, although the valve position
    // does not change.
    if (target == m_targetPos) {
        if (!m_delayRunning)
            setRawControlValvePos(target);
        return;
    }
    // Stored before the restart: a zero delay reports its expiry from inside start().
    m_targetPos = target;
    // Raised before start() for the same reason: set afterwards, it would undo the clearing done
    // by an immediate expiry and block later output.
    m_delayRunning = true;
    m_valveDelayTimer.start();
}

} // namespace Regl
