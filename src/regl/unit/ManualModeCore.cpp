/*
 * Combines the operator's switch and an external start contact into ManualModeActive and limits
 * the switch by a timer. A change of either input recomputes the output, and the data point's own
 * change signal then raises manualModeActiveChanged. The switch also starts or stops the timer; on
 * expiry the handler writes ManualFanOn to false, and that write takes the same path as an
 * operator's change. Each timer tick refreshes the remaining time.
 */
#include "regl/unit/ManualModeCore.h"

#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "regl/blocks/ContentConnection.h"
#include "timers/ParamTimer.h"
#include "timers/TimeUnit.h"
#include "util/Logging.h"

namespace Regl {

using Data::Tree::dataPointOf;
using Data::Tree::ParamClass;

// The connections are initialised last, in the class's declaration order, because they need the
// data points, the start switch and the timer to exist. Destruction runs backwards, so the
// connection objects go before the switch and the timer they refer to.
ManualModeCore::ManualModeCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_manualFanOn(dataPointOf<Data::Tree::BoolParam>(node, ParamClass::ManualFanOn))
    , m_manualModeActive(dataPointOf<Data::Tree::BoolProcessData>(node, ParamClass::ManualModeActive))
    , m_manualModeTimeRemaining(dataPointOf<Data::Tree::Int64ProcessData>(node, ParamClass::ManualModeTimeRemaining))
    , m_startSwitch(Data::Tree::childOf(node, Data::Tree::NodeClass::StartManualMode), ParamClass::DigitalInputSrc,
          false, false)
    , m_timer(std::make_unique<Util::ParamTimer>(dataPointOf<Data::Tree::Int64Param>(node, ParamClass::ManualModeTime),
          true))
    , m_manualFanOnConnection(connectContentChanged(m_manualFanOn, this, &ManualModeCore::onManualFanOnChanged))
    , m_manualModeActiveConnection(
          connectContentChanged(m_manualModeActive, this, &ManualModeCore::onManualModeActiveChanged))
    , m_startSwitchConnection(
          connect(&m_startSwitch, &SwitchCore::signalActiveChanged, this, &ManualModeCore::onStartManualModeChanged))
    , m_timerExpiredConnection(
          connect(m_timer.get(), &Util::ParamTimer::expiredChanged, this, &ManualModeCore::onTimerExpiredChanged))
    , m_timerDurationConnection(
          connect(m_timer.get(), &Util::ParamTimer::durationChanged, this, &ManualModeCore::onTimerDurationChanged))
    , m_timerRemainingConnection(
          connect(m_timer.get(), &Util::ParamTimer::remainingTick, this, &ManualModeCore::onTimerRemainingTick))
{
    // The connections report later changes only, so the state the tree already holds is taken over
    // here: a ManualFanOn that is on at startup sets the output and starts the timer if a duration
    // is set.
    updateManualModeActive();
    updateRemainingTime();
    updateTimer();
}

ManualModeCore::~ManualModeCore()
{
    // Readers of the signal may be gone already while their owner tears down.
    m_manualModeActiveConnection.disconnect();
    if (m_manualModeActive)
        m_manualModeActive->setContent(std::nullopt);
    if (m_manualModeTimeRemaining)
        m_manualModeTimeRemaining->setContent(std::nullopt);
}

bool ManualModeCore::manualModeActive() const
{
    return Data::Tree::contentOf(m_manualModeActive).value_or(false);
}

void ManualModeCore::onManualFanOnChanged()
{
    updateManualModeActive();
    updateTimer();
}

void ManualModeCore::onManualModeActiveChanged()
{
    emit manualModeActiveChanged(manualModeActive());
}

void ManualModeCore::onStartManualModeChanged()
{
    // The timer is left alone: if it expires while the contact is closed, ManualFanOn goes off but
    // ManualModeActive stays true.
    updateManualModeActive();
}

void ManualModeCore::onTimerExpiredChanged(bool expired)
{
    if (!expired || !m_manualFanOn)
        return;
    // Written like an operator's write, so the menu and the register maps follow. A refused store
    // leaves manual mode on until the operator ends it: the expired timer does not ask again.
    const auto error = m_manualFanOn->setContent(false);
    if (error != Data::Tree::DataPointError::None)
        qCWarning(logCategoryReglManualMode)
            << "Manual mode time is over, but ManualFanOn could not be switched off:" << error;
}

void ManualModeCore::onTimerDurationChanged()
{
    updateTimer();
}

void ManualModeCore::onTimerRemainingTick()
{
    updateRemainingTime();
}

bool ManualModeCore::manualFanOn() const
{
    return Data::Tree::contentOf(m_manualFanOn).value_or(false);
}

void ManualModeCore::updateManualModeActive()
{
    if (m_manualModeActive)
        m_manualModeActive->setContent(manualFanOn() || m_startSwitch.signalActive());
}

void ManualModeCore::updateTimer()
{
    // Only the operator's switch runs the timer; a running timer is never restarted here.
    const bool wanted = manualFanOn() && m_timer->hasDuration();
    // Setting the duration to none while the timer runs stops it without touching ManualFanOn, so
    // manual mode then goes on without a limit.
    if (wanted && !m_timer->isRunning())
        m_timer->start();
    else if (!wanted && m_timer->isRunning())
        m_timer->stop();
}

void ManualModeCore::updateRemainingTime()
{
    if (!m_manualModeTimeRemaining)
        return;
    const auto seconds = m_timer->remainingSeconds();
    // A missing remaining time is passed on as empty, not as 0, so it cannot be mistaken for a
    // limit that has just run out.
    m_manualModeTimeRemaining->setContent(Util::durationInUnit(
        seconds ? std::optional<long long>(seconds->count()) : std::nullopt, m_manualModeTimeRemaining->unitTypeId()));
}

} // namespace Regl
