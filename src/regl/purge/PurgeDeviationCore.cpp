/*
 * Guides the conductivity warning through a state chart: a value above the maximum leads to a
 * pre-warning that runs the delay timer, and its expiry leads to the warning. Value changes and
 * the expiry all go through evaluate(), which submits events to suit the active state. The state
 * slots do the rest: they run the timer, write the data point and the event, or evaluate again. No
 * periodic pass exists, so a state entered without a later value change must be judged on entry.
 */
#include "regl/purge/PurgeDeviationCore.h"

#include "data/evt/EventClass.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/ContentConnection.h"
#include "regl/purge/PurgeConductivity.h"

namespace Regl::Purge {

using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

PurgeDeviationCore::PurgeDeviationCore(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager)
    : TreeProcessor(node)
    , m_purgeOn(Data::Tree::dataPointOf<Data::Tree::BoolParam>(node ? node->rootNode() : nullptr,
          Paths::automaticPurge(), ParamClass::AutomaticPurgeOn))
    , m_warnMax(Data::Tree::dataPointOf<Data::Tree::Float64Param>(node, ParamClass::ConductivityWarnMax))
    , m_conductivity(Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(node ? node->rootNode() : nullptr,
          Paths::heatExchangerBasinConductivity(), ParamClass::ConductivityValue))
    , m_warnActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(node, ParamClass::ConductivityWarnActive))
    // A delay of 0 is valid: the warning follows the pre-warning at once.
    , m_delayTimer(Data::Tree::dataPointOf<Data::Tree::Int64Param>(node, ParamClass::ConductivityWarnDelay), false)
    , m_eventMonitor(eventManager, Data::Evt::EventClass::BasinConductivityHigh)
{
    m_connections.push_back(std::make_unique<Util::Disconnector>(connect(&m_delayTimer,
        &Util::ParamTimer::expiredChanged, this, &PurgeDeviationCore::onConductivityWarnDelayTimerExpiredChanged)));
    m_connections.push_back(std::make_unique<Util::Disconnector>(
        connectContentChanged(m_purgeOn, this, &PurgeDeviationCore::onPurgeOnChanged)));
    m_connections.push_back(std::make_unique<Util::Disconnector>(
        connectContentChanged(m_warnMax, this, &PurgeDeviationCore::onPurgeConductivityWarnMaxChanged)));
    m_connections.push_back(std::make_unique<Util::Disconnector>(
        connectContentChanged(m_conductivity, this, &PurgeDeviationCore::onBasinConductivityChanged)));
    m_chart.connectToState(QStringLiteral("preWarning"), this, &PurgeDeviationCore::onPreWarningChanged);
    m_chart.connectToState(QStringLiteral("warning"), this, &PurgeDeviationCore::onWarningChanged);
    m_chart.connectToState(QStringLiteral("insideInterval"), this, &PurgeDeviationCore::onInsideIntervalChanged);
    // The chart enters its first state later; the values that stand then are judged there.
    m_chart.connectToState(QStringLiteral("monitorInactive"), this, &PurgeDeviationCore::onMonitorInactiveChanged);
    m_chart.start();
    // The chart has not entered warning yet, so this replaces whatever the data point held before
    // with false.
    updateConductivityWarnActive();
}

PurgeDeviationCore::~PurgeDeviationCore()
{
    // Emptied rather than set to false, because without this monitor nobody judges the
    // conductivity.
    if (m_warnActive)
        m_warnActive->setContent(std::nullopt);
    while (!m_connections.empty())
        m_connections.pop_back();
    // The chart's exits must not write the warning again while the members go.
    disconnect(&m_chart, nullptr, this, nullptr);
}

bool PurgeDeviationCore::isInside(double hysteresisPercent) const
{
    // Without a usable maximum nothing can be judged above it.
    const std::optional<double> max = conductivityOf(m_warnMax.get());
    const std::optional<double> value = conductivityOf(m_conductivity.get());
    // As a consequence, a warning that is already active ends when the measurement drops out or
    // the maximum loses its value.
    if (!max || !value)
        return true;
    // With a maximum of 2000, 0 percent accepts values up to and including 2000, and 1 percent
    // accepts values up to 1980.
    return *value <= *max - *max * hysteresisPercent / 100.0;
}

void PurgeDeviationCore::onPurgeOnChanged()
{
    evaluate();
}

void PurgeDeviationCore::onPurgeConductivityWarnMaxChanged()
{
    evaluate();
}

void PurgeDeviationCore::onBasinConductivityChanged()
{
    evaluate();
}

void PurgeDeviationCore::onConductivityWarnDelayTimerExpiredChanged(bool expired)
{
    // Only the turn to expired can move the chart on; a timer that is no longer expired gives
    // nothing to decide.
    if (expired)
        evaluate();
}

void PurgeDeviationCore::onPreWarningChanged(bool active)
{
    // The delay counts only while the state lasts. With a delay of 60 s, a value that returns
    // inside after 40 s stops the timer and no warning follows.
    if (active)
        m_delayTimer.start();
    else
        m_delayTimer.stop();
}

void PurgeDeviationCore::onWarningChanged(bool active)
{
    // Data point and event are set in the same slot on entry and on exit, which keeps them in
    // step.
    if (m_warnActive)
        m_warnActive->setContent(active);
    m_eventMonitor.setEventActive(active);
}

void PurgeDeviationCore::onMonitorInactiveChanged(bool active)
{
    // A purge switch that is already on sends no further change, so without this the monitor would
    // stay inactive until some value moved.
    if (active)
        evaluate();
}

void PurgeDeviationCore::onInsideIntervalChanged(bool active)
{
    // The value may have risen again before the chart handled the event that led here. That change
    // was judged in the old state, so it is judged once more.
    if (active)
        evaluate();
}

bool PurgeDeviationCore::isPurgeOn() const
{
    // A switch without content counts as off.
    return Data::Tree::contentOf(m_purgeOn) == true;
}

void PurgeDeviationCore::submitIf(bool guard, const char *event)
{
    if (guard)
        m_chart.submitEvent(QString::fromLatin1(event));
}

// The chart takes the events later, in this order, so every test here sees the states as they
// were before any of them.
void PurgeDeviationCore::evaluate()
{
    if (m_chart.isActive(QStringLiteral("monitorInactive"))) {
        submitIf(isPurgeOn(), "monitorEnable");
        return;
    }
    if (!m_chart.isActive(QStringLiteral("monitorActive")))
        return;
    // The value is still judged after this, but any event from it is queued behind monitorDisable.
    submitIf(!isPurgeOn(), "monitorDisable");
    if (m_chart.isActive(QStringLiteral("insideInterval"))) {
        submitIf(!isInside(0.0), "valueExitInterval");
    } else if (m_chart.isActive(QStringLiteral("preWarning"))) {
        // Submitted ahead of timerExpired, so a value back inside takes precedence when the delay
        // has run out as well.
        submitIf(isInside(0.0), "valueEnterInterval");
        submitIf(m_delayTimer.isExpired(), "timerExpired");
    } else if (m_chart.isActive(QStringLiteral("warning"))) {
        // Uses the lower limit, so a value hovering around the maximum does not toggle the
        // warning: with 2000 it persists at 1990 and ends at 1980. No delay applies on the way
        // out.
        submitIf(isInside(enterHysteresis), "valueEnterIntoHyst");
    }
}

void PurgeDeviationCore::updateConductivityWarnActive()
{
    if (m_warnActive)
        m_warnActive->setContent(m_chart.isActive(QStringLiteral("warning")));
}

} // namespace Regl::Purge
