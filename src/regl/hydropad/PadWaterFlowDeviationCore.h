#pragma once

#include "PadDeviationMonitorSc.h"
#include "data/tree/node/TreeProcessor.h"
#include "timers/ParamTimer.h"
#include "util/Disconnector.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class BoolProcessData;
class Float64Param;
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Regl::Hydropad {

// Watches one measured pad water flow against its setpoint: a relative deviation above
// PadWaterFlowDeviationWarnMax that lasts PadWaterFlowDeviationWarnDelay sets
// PadWaterFlowDeviationWarnActive on the core's node, until the deviation is back 1 percentage
// point below the maximum or the setpoint is gone. The current flow is judged whenever the
// monitor is switched on or returns inside, so a deviation that no longer moves (a valve stuck
// closed, a meter stuck at 0) still warns.
class PadWaterFlowDeviationCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // Percentage points below the maximum at which a warning ends.
    static constexpr double enterHysteresis = 1.0;

    PadWaterFlowDeviationCore(std::shared_ptr<Data::Tree::Node> node,
        std::shared_ptr<Data::Tree::Float64ProcessData> actualFlow,
        std::shared_ptr<Data::Tree::Float64ProcessData> setpoint);
    // Empties the flag first, so that it never stays a stale true.
    ~PadWaterFlowDeviationCore() override;

    // The flag's content; empty without the flag.
    std::optional<bool> warnActive() const;
    // Whether the deviation is at or below the maximum less the hysteresis in percentage points.
    bool isInsideInterval(double hysteresis) const;
    // A setpoint in litres per hour switches the monitoring on.
    bool isMonitorEnabled() const;
    const PadDeviationMonitorSc &chart() const { return m_chart; }

signals:
    void warnActiveChanged();

public slots:
    void onPadCurWaterFlowPvChanged();
    void onPadCurWaterFlowSpChanged();
    void onPadWaterFlowDeviationWarnMaxChanged();
    void onWarnDelayTimerExpiredChanged(bool expired);
    void onPreAlarmChanged(bool active);
    void onAlarmChanged(bool active);

private slots:
    void onEvaluatingStateEntered(bool active);

private:
    void submitIf(bool guard, const char *event);
    void updateMonitorEvents();
    void updateWarnActive();

    std::shared_ptr<Data::Tree::Float64ProcessData> m_actualFlow;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_setpoint;
    std::shared_ptr<Data::Tree::Float64Param> m_warnMax;
    std::shared_ptr<Data::Tree::BoolProcessData> m_warnActive;
    Util::ParamTimer m_delayTimer;
    PadDeviationMonitorSc m_chart;
    Util::Disconnector m_actualFlowConnection;
    Util::Disconnector m_setpointConnection;
    Util::Disconnector m_warnMaxConnection;
    Util::Disconnector m_delayTimerConnection;
};

} // namespace Regl::Hydropad
