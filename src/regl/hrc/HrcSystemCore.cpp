/*
 * Runs two small state machines for one coil, one for the inlet-temperature alarm and one for the
 * start-up time. process() evaluates both, while timer expiries, and for the start-up also the
 * owner's request signal, move them in between. Transitions go through setAlarmState() and
 * setStartupState(), which start and stop the matching timer and write the flags, so that state,
 * timer and published data stay in step. Both machines return to rest when heat recovery is off or
 * not requested.
 */
#include "regl/hrc/HrcSystemCore.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "regl/blocks/UnitValues.h"
#include "regl/coil/CoilNode.h"
#include "regl/hrc/HrcOperationCore.h"
#include "timers/TimeUnit.h"

namespace Regl {

namespace {

using Data::Tree::BoolProcessData;
using Data::Tree::dataPointOf;
using Data::Tree::Float64Param;
using Data::Tree::Int64Param;
using Data::Tree::Int64ProcessData;
using Data::Tree::ParamClass;

bool hrcSystemIsZero(const std::shared_ptr<Int64Param> &duration)
{
    // An empty content is not equal to 0, so only an explicit zero skips a delay.
    return Data::Tree::contentOf(duration) == std::optional<qint64>(0);
}

void hrcSystemWrite(const std::shared_ptr<BoolProcessData> &flag, bool value)
{
    if (flag)
        flag->setContent(value);
}

// The timer's remaining whole seconds in the unit of the data point; empty in a unit that is no time.
void hrcSystemWriteRemaining(const std::shared_ptr<Int64ProcessData> &remaining, const Util::ParamTimer &timer)
{
    if (!remaining)
        return;
    const auto seconds = timer.remainingSeconds();
    remaining->setContent(Util::durationInUnit(seconds ? std::optional<long long>(seconds->count()) : std::nullopt,
        remaining->unitTypeId()));
}

void hrcSystemClear(const std::shared_ptr<Int64ProcessData> &remaining)
{
    if (remaining)
        remaining->setContent(std::nullopt);
}

} // namespace

HrcSystemCore::HrcSystemCore(FlowControl *flowControl, HrcOperationCore *owner, std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_flowControl(flowControl)
    , m_owner(owner)
    , m_alarmTempMax(dataPointOf<Float64Param>(node, ParamClass::HrcSystemAlarmTempMax))
    , m_alarmStopTempHyst(dataPointOf<Float64Param>(node, ParamClass::HrcSystemAlarmStopTempHyst))
    , m_alarmStartTime(dataPointOf<Int64Param>(node, ParamClass::HrcSystemAlarmStartTime))
    , m_alarmStopTime(dataPointOf<Int64Param>(node, ParamClass::HrcSystemAlarmStopTime))
    , m_startupTime(dataPointOf<Int64Param>(node, ParamClass::HrcSystemStartupTime))
    , m_monitorActive(dataPointOf<BoolProcessData>(node, ParamClass::HrcSystemMonitorActive))
    , m_alarmTempMaxActive(dataPointOf<BoolProcessData>(node, ParamClass::HrcSystemAlarmTempMaxActive))
    , m_alarmStopTimeActive(dataPointOf<BoolProcessData>(node, ParamClass::HrcSystemAlarmStopTimeActive))
    , m_startupTimeActive(dataPointOf<BoolProcessData>(node, ParamClass::HrcSystemStartupTimeActive))
    , m_alarmStopTimeRemaining(dataPointOf<Int64ProcessData>(node, ParamClass::HrcSystemAlarmStopTimeRemaining))
    , m_startupTimeRemaining(dataPointOf<Int64ProcessData>(node, ParamClass::HrcSystemStartupTimeRemaining))
    , m_inletTemp(dataPointOf<Data::Tree::Float64ProcessData>(
          coilNode(node, Data::Tree::Paths::heatExchangerCoilsCoilInletTemp, node ? node->subidx() : -1),
          ParamClass::TempValue))
    // A duration of zero is valid: the state machines skip the delay for it.
    , m_startupTimer(m_startupTime, false)
    , m_alarmStartTimer(m_alarmStartTime, false)
    , m_alarmStopTimer(m_alarmStopTime, false)
{
    // Brings the outputs in line with the initial states Normal and Idle. The state setters could
    // not do this, as they return at once when the state does not change.
    for (const auto *flag : { &m_monitorActive, &m_alarmTempMaxActive, &m_alarmStopTimeActive, &m_startupTimeActive })
        hrcSystemWrite(*flag, false);
    hrcSystemClear(m_alarmStopTimeRemaining);
    hrcSystemClear(m_startupTimeRemaining);

    if (m_owner) {
        connect(m_owner, &HrcOperationCore::hrcRequestActiveChanged, this, &HrcSystemCore::onHrcRequestActiveChanged);
    }
    if (m_startupTime)
        connect(m_startupTime.get(), &Int64Param::contentChanged, this, &HrcSystemCore::onStartupTimeChanged);
    connect(&m_startupTimer, &Util::ParamTimer::expiredChanged, this, &HrcSystemCore::onStartupTimeExpiredChanged);
    connect(&m_startupTimer, &Util::ParamTimer::remainingTick, this, &HrcSystemCore::onStartupTimeRemainingTick);
    if (m_alarmStartTime) {
        connect(m_alarmStartTime.get(), &Int64Param::contentChanged, this, &HrcSystemCore::onAlarmStartTimeChanged);
    }
    connect(&m_alarmStartTimer, &Util::ParamTimer::expiredChanged, this,
        &HrcSystemCore::onAlarmStartTimeExpiredChanged);
    if (m_alarmStopTime)
        connect(m_alarmStopTime.get(), &Int64Param::contentChanged, this, &HrcSystemCore::onAlarmStopTimeChanged);
    connect(&m_alarmStopTimer, &Util::ParamTimer::expiredChanged, this, &HrcSystemCore::onAlarmStopTimeExpiredChanged);
    connect(&m_alarmStopTimer, &Util::ParamTimer::remainingTick, this, &HrcSystemCore::onAlarmStopTimeRemainingTick);
}

HrcSystemCore::~HrcSystemCore() = default;

void HrcSystemCore::process()
{
    evaluateAlarm();
    evaluateStartup();
}

bool HrcSystemCore::alarmTempMaxActive() const
{
    return Data::Tree::contentOf(m_alarmTempMaxActive).value_or(false);
}

bool HrcSystemCore::startupTimeActive() const
{
    return Data::Tree::contentOf(m_startupTimeActive).value_or(false);
}

bool HrcSystemCore::enabledAndRequested() const
{
    // m_owner is tested first, so evaluateStartup() may use it unchecked once this has returned
    // true.
    return m_owner && m_owner->hrcOperationOn() && m_owner->requestSignalActive();
}

// Without a usable inlet temperature or alarm maximum there is nothing to supervise: the alarm
// clears. A missing stop hysteresis ends the alarm right below the maximum.
void HrcSystemCore::evaluateAlarm()
{
    const auto temp = celsiusValue(m_inletTemp.get());
    const auto max = celsiusValue(m_alarmTempMax.get());
    if (!enabledAndRequested() || !temp || !max) {
        setAlarmState(Normal);
        return;
    }
    // With a maximum of 60 °C and a hysteresis of 5 K, stopBelow is 55 °C. At 60.5 the alarm delay
    // starts, a fall to 59.9 cancels it, and exactly 60 changes nothing. An active alarm enters
    // its stop delay at 54.9, and a rise to 55.1 during that delay makes it active again.
    const double stopBelow = *max - kelvinValue(m_alarmStopTempHyst.get()).value_or(0.0);
    switch (m_alarmState) {
    case Normal:
        if (*temp > *max)
            setAlarmState(hrcSystemIsZero(m_alarmStartTime) ? Active : StartDelay);
        break;
    case StartDelay:
        if (*temp < *max)
            setAlarmState(Normal);
        break;
    case Active:
        if (*temp < stopBelow)
            setAlarmState(hrcSystemIsZero(m_alarmStopTime) ? Normal : StopDelay);
        break;
    case StopDelay:
        if (*temp > stopBelow)
            setAlarmState(Active);
        break;
    }
}

// Inside the owner's step this reads the operation that the owner's previous step left.
void HrcSystemCore::evaluateStartup()
{
    // The only way back to Idle. A start-up that is Done thus does not run again until the
    // request, the enabling or the operation was lost, or the duration was set to zero, in
    // between.
    if (!enabledAndRequested() || hrcSystemIsZero(m_startupTime) || !m_owner->hrcOperationActive()) {
        setStartupState(Idle);
        return;
    }
    if (m_startupState == Idle)
        setStartupState(Running);
}

void HrcSystemCore::setAlarmState(AlarmState state)
{
    if (state == m_alarmState)
        return;
    // The expiry slots do not check the state, so the timer of a state being left must be stopped
    // here; otherwise its later expiry would force Active or Normal on whatever state follows.
    if (m_alarmState == StartDelay)
        m_alarmStartTimer.stop();
    if (m_alarmState == StopDelay) {
        // Stopping reports the full duration again; the output clears after it.
        m_alarmStopTimer.stop();
        hrcSystemClear(m_alarmStopTimeRemaining);
    }
    if (state == StartDelay)
        m_alarmStartTimer.start();
    if (state == StopDelay)
        m_alarmStopTimer.start();
    m_alarmState = state;
    hrcSystemWrite(m_alarmStopTimeActive, state == StopDelay);
    // The alarm stays raised through the stop delay and is not yet raised during the start delay.
    hrcSystemWrite(m_alarmTempMaxActive, state == Active || state == StopDelay);
}

void HrcSystemCore::setStartupState(StartupState state)
{
    if (state == m_startupState)
        return;
    // Covers both ways out of Running, expiry to Done and lost conditions to Idle. As with the
    // stop timer, the output is cleared after the stop.
    if (m_startupState == Running) {
        m_startupTimer.stop();
        hrcSystemClear(m_startupTimeRemaining);
    }
    if (state == Running)
        m_startupTimer.start();
    m_startupState = state;
    hrcSystemWrite(m_startupTimeActive, state == Running);
}

void HrcSystemCore::onHrcRequestActiveChanged()
{
    // Only the start-up is evaluated at once; the alarm waits for the next process().
    evaluateStartup();
}

void HrcSystemCore::onStartupTimeChanged()
{
    // Only a running start-up has to be started again for the new duration; Idle and Done have no
    // time running.
    if (m_startupState == Running)
        m_startupTimer.start();
}

void HrcSystemCore::onStartupTimeExpiredChanged(bool active)
{
    if (active)
        setStartupState(Done);
}

void HrcSystemCore::onStartupTimeRemainingTick()
{
    hrcSystemWriteRemaining(m_startupTimeRemaining, m_startupTimer);
}

void HrcSystemCore::onAlarmStartTimeChanged()
{
    if (m_alarmState == StartDelay)
        m_alarmStartTimer.start();
}

void HrcSystemCore::onAlarmStartTimeExpiredChanged(bool active)
{
    // evaluateAlarm() has seen no fall below the maximum during the delay, or it would have left
    // StartDelay, so the temperature is not read again.
    if (active)
        setAlarmState(Active);
}

void HrcSystemCore::onAlarmStopTimeChanged()
{
    if (m_alarmState == StopDelay)
        m_alarmStopTimer.start();
}

void HrcSystemCore::onAlarmStopTimeExpiredChanged(bool active)
{
    // Likewise no evaluation during the stop delay found the temperature above the stop limit, so
    // the alarm may end.
    if (active)
        setAlarmState(Normal);
}

void HrcSystemCore::onAlarmStopTimeRemainingTick()
{
    hrcSystemWriteRemaining(m_alarmStopTimeRemaining, m_alarmStopTimer);
}

} // namespace Regl
