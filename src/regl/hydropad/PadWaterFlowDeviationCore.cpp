#include "regl/hydropad/PadWaterFlowDeviationCore.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/ContentConnection.h"
#include "regl/blocks/UnitValues.h"
#include "regl/hydropad/PadWaterFlowUnits.h"
#include "util/Logging.h"

#include <cmath>

namespace Regl::Hydropad {

using Data::Tree::dataPointOf;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

PadWaterFlowDeviationCore::PadWaterFlowDeviationCore(std::shared_ptr<Data::Tree::Node> node,
    std::shared_ptr<Data::Tree::Float64ProcessData> actualFlow,
    std::shared_ptr<Data::Tree::Float64ProcessData> setpoint)
    : TreeProcessor(node)
    , m_actualFlow(std::move(actualFlow))
    , m_setpoint(std::move(setpoint))
    , m_warnMax(dataPointOf<Data::Tree::Float64Param>(node, Paths::hydroPadFeaturesDiagnosisPadWaterFlowDeviation(),
          ParamClass::PadWaterFlowDeviationWarnMax))
    , m_warnActive(dataPointOf<Data::Tree::BoolProcessData>(node, ParamClass::PadWaterFlowDeviationWarnActive))
    // A delay of 0 is valid: the warning follows the deviation at once.
    , m_delayTimer(dataPointOf<Data::Tree::Int64Param>(node, Paths::hydroPadFeaturesDiagnosisPadWaterFlowDeviation(),
                       ParamClass::PadWaterFlowDeviationWarnDelay),
          false)
    , m_actualFlowConnection(
          connectContentChanged(m_actualFlow, this, &PadWaterFlowDeviationCore::onPadCurWaterFlowPvChanged))
    , m_setpointConnection(
          connectContentChanged(m_setpoint, this, &PadWaterFlowDeviationCore::onPadCurWaterFlowSpChanged))
    , m_warnMaxConnection(
          connectContentChanged(m_warnMax, this, &PadWaterFlowDeviationCore::onPadWaterFlowDeviationWarnMaxChanged))
    , m_delayTimerConnection(connect(&m_delayTimer, &Util::ParamTimer::expiredChanged, this,
          &PadWaterFlowDeviationCore::onWarnDelayTimerExpiredChanged))
{
    m_chart.connectToState(QStringLiteral("preAlarm"), this, &PadWaterFlowDeviationCore::onPreAlarmChanged);
    m_chart.connectToState(QStringLiteral("alarm"), this, &PadWaterFlowDeviationCore::onAlarmChanged);
    // The chart enters its first state only from the event loop; judging the inputs there, and
    // again on every return inside, catches a deviation that was there before and never moves.
    m_chart.connectToState(QStringLiteral("monitorInactive"), this,
        &PadWaterFlowDeviationCore::onEvaluatingStateEntered);
    m_chart.connectToState(QStringLiteral("insideInterval"), this,
        &PadWaterFlowDeviationCore::onEvaluatingStateEntered);
    m_chart.start();
    updateWarnActive();
}

PadWaterFlowDeviationCore::~PadWaterFlowDeviationCore()
{
    if (m_warnActive)
        m_warnActive->setContent(std::nullopt);
    m_delayTimerConnection.disconnect();
    m_warnMaxConnection.disconnect();
    m_setpointConnection.disconnect();
    m_actualFlowConnection.disconnect();
    // The chart's exits must not write the flag again while the members go.
    disconnect(&m_chart, nullptr, this, nullptr);
}

std::optional<bool> PadWaterFlowDeviationCore::warnActive() const
{
    return Data::Tree::contentOf(m_warnActive);
}

bool PadWaterFlowDeviationCore::isInsideInterval(double hysteresis) const
{
    const std::optional<double> setpoint = metricValue(m_setpoint.get(), padLitrePerHourUnits);
    if (!setpoint || *setpoint == 0.0)
        return true;
    // No warning comes from a limit that is not there.
    const std::optional<double> maximum = percentValue(m_warnMax.get());
    if (!maximum)
        return true;
    const std::optional<double> actual = metricValue(m_actualFlow.get(), padLitrePerHourUnits);
    if (!actual)
        return false;
    // Scaled before the division, so that whole flows give whole percentages exactly.
    const double deviation = std::abs(*setpoint - *actual) * 100.0 / std::abs(*setpoint);
    return *maximum - hysteresis >= deviation;
}

bool PadWaterFlowDeviationCore::isMonitorEnabled() const
{
    return metricValue(m_setpoint.get(), padLitrePerHourUnits).has_value();
}

void PadWaterFlowDeviationCore::onPadCurWaterFlowPvChanged()
{
    updateMonitorEvents();
}

void PadWaterFlowDeviationCore::onPadCurWaterFlowSpChanged()
{
    updateMonitorEvents();
}

void PadWaterFlowDeviationCore::onPadWaterFlowDeviationWarnMaxChanged()
{
    updateMonitorEvents();
}

void PadWaterFlowDeviationCore::onWarnDelayTimerExpiredChanged(bool expired)
{
    if (expired)
        updateMonitorEvents();
}

void PadWaterFlowDeviationCore::onPreAlarmChanged(bool active)
{
    if (active) {
        qCDebug(logCategoryReglHydropadPadWaterFlowDeviationCore) << "enter preAlarm";
        m_delayTimer.start();
    } else {
        qCDebug(logCategoryReglHydropadPadWaterFlowDeviationCore) << "leave preAlarm";
        m_delayTimer.stop();
    }
}

void PadWaterFlowDeviationCore::onAlarmChanged(bool)
{
    updateWarnActive();
}

void PadWaterFlowDeviationCore::onEvaluatingStateEntered(bool active)
{
    if (active)
        updateMonitorEvents();
}

void PadWaterFlowDeviationCore::submitIf(bool guard, const char *event)
{
    if (guard)
        m_chart.submitEvent(QString::fromLatin1(event));
}

// The chart takes the events later, in the order submitted, so every test here sees the states
// as they were before any of them.
void PadWaterFlowDeviationCore::updateMonitorEvents()
{
    if (m_chart.isActive(QStringLiteral("monitorInactive"))) {
        submitIf(isMonitorEnabled(), "monitor.enable");
        return;
    }
    if (!m_chart.isActive(QStringLiteral("monitorActive")))
        return;
    submitIf(!isMonitorEnabled(), "monitor.disable");
    if (m_chart.isActive(QStringLiteral("insideInterval"))) {
        submitIf(!isInsideInterval(0.0), "value.exitInterval");
    } else if (m_chart.isActive(QStringLiteral("preAlarm"))) {
        submitIf(isInsideInterval(0.0), "value.enterInterval");
        submitIf(m_delayTimer.isExpired(), "timer.expired");
    } else if (m_chart.isActive(QStringLiteral("alarm"))) {
        submitIf(isInsideInterval(enterHysteresis), "value.enterIntervalHyst");
    }
}

void PadWaterFlowDeviationCore::updateWarnActive()
{
    if (!m_warnActive)
        return;
    const std::optional<bool> before = m_warnActive->content();
    const std::optional<bool> after = m_chart.isActive(QStringLiteral("alarm"));
    m_warnActive->setContent(after);
    if (before != after)
        emit warnActiveChanged();
}

} // namespace Regl::Hydropad
