#pragma once

#include "PurgeDeviationMonitorSc.h"
#include "data/evt/BasicEventMonitor.h"
#include "data/tree/node/TreeProcessor.h"
#include "timers/ParamTimer.h"
#include "util/Disconnector.h"

#include <QObject>

#include <memory>
#include <vector>

namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class Float64Param;
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Regl::Purge {

// The conductivity warning on AutomaticPurge/Features/Diagnosis/ConductivityWarning: while the
// purge is on, a basin conductivity that stays above ConductivityWarnMax for ConductivityWarnDelay
// sets ConductivityWarnActive and raises BasinConductivityHigh, until it falls 1 % below the
// maximum or the purge is switched off. An unusable measurement or maximum counts as inside. The
// current value is judged whenever the monitor is enabled or returns inside, so a conductivity
// already too high then is not overlooked until it moves.
class PurgeDeviationCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // Percent of the maximum below which a warning ends.
    static constexpr double enterHysteresis = 1.0;

    PurgeDeviationCore(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager);
    ~PurgeDeviationCore() override;

    // Whether the conductivity is at or below the maximum less h percent.
    bool isInside(double hysteresisPercent) const;
    const PurgeDeviationMonitorSc &chart() const { return m_chart; }

public slots:
    void onPurgeOnChanged();
    void onPurgeConductivityWarnMaxChanged();
    void onBasinConductivityChanged();
    void onConductivityWarnDelayTimerExpiredChanged(bool expired);
    void onPreWarningChanged(bool active);
    void onWarningChanged(bool active);

private slots:
    void onInsideIntervalChanged(bool active);
    void onMonitorInactiveChanged(bool active);

private:
    bool isPurgeOn() const;
    void submitIf(bool guard, const char *event);
    void evaluate();
    void updateConductivityWarnActive();

    std::shared_ptr<Data::Tree::BoolParam> m_purgeOn;
    std::shared_ptr<Data::Tree::Float64Param> m_warnMax;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_conductivity;
    std::shared_ptr<Data::Tree::BoolProcessData> m_warnActive;
    Util::ParamTimer m_delayTimer;
    PurgeDeviationMonitorSc m_chart;
    Data::Evt::BasicEventMonitor m_eventMonitor;
    // Timer, purge switch, maximum, conductivity; cut last to first.
    std::vector<std::unique_ptr<Util::Disconnector>> m_connections;
};

} // namespace Regl::Purge
