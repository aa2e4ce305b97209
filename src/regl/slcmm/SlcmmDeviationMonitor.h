#pragma once

#include "SlcmmDeviationMonitorSc.h"
#include "data/tree/node/TreeProcessor.h"
#include "timers/ParamTimer.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class EnumProcessData;
class Int64Param;
class Node;
} // namespace Data::Tree

namespace Regl {

class SlcmmDeviationState;

// Decides whether coil 0's setpoint deviation lets SLCMM run (SlcmmDeviationRangeValid). While
// SlcmmOn, the coil's release and finished commissioning hold, the range becomes valid when the
// deviation reaches the SLCMM hysteresis, and stays valid until the deviation has stayed below
// zero for the whole SlcmmDeviationMonitorDelay. The deviation is judged on its changes only: one
// already above the hysteresis when the monitor is enabled counts from its next change, so SLCMM
// never takes over from a standing value. The monitor owns the SLCMM loop that fits the coil's
// medium and replaces it when the medium changes.
class SlcmmDeviationMonitor : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // node: the SLCMM node; its sub-index is the coil.
    explicit SlcmmDeviationMonitor(std::shared_ptr<Data::Tree::Node> node);
    ~SlcmmDeviationMonitor() override;

    std::optional<bool> deviationRangeValid() const;
    // Never null.
    SlcmmDeviationState *deviationState() const { return m_deviationState.get(); }
    const Util::ParamTimer &monitorTimer() const { return m_monitorTimer; }
    const SlcmmDeviationMonitorSc &chart() const { return m_chart; }

signals:
    // After SlcmmDeviationRangeValid changed; never empty.
    void deviationRangeValidChanged(std::optional<bool> valid);

public slots:
    void onSlcmmOnChanged(const std::optional<bool> &content);
    void onStartupDoneChanged(const std::optional<bool> &content);
    void onCoilReleasedChanged();
    void onDeviationStateChanged();
    void onMediumDimensionChanged(const std::optional<int> &content);
    void onAboveIntervalChanged(bool active);
    void onBelowHystChanged(bool active);
    void onMonitorDelayChanged(const std::optional<long long> &content);
    void onMonitorTimerExpiredChanged(bool expired);

private:
    std::unique_ptr<SlcmmDeviationState> createDeviationState() const;
    void installDeviationState();
    bool isPressure() const;
    void writePidDefaults();
    void updateEnable();
    void updateEvents();
    void updateRange();

    std::shared_ptr<Data::Tree::BoolParam> m_slcmmOn;
    std::shared_ptr<Data::Tree::Int64Param> m_monitorDelay;
    std::shared_ptr<Data::Tree::EnumProcessData> m_mediumDimension;
    std::shared_ptr<Data::Tree::BoolParam> m_startupDone;
    std::shared_ptr<Data::Tree::BoolProcessData> m_deviationRangeValid;
    Util::ParamTimer m_monitorTimer;
    std::unique_ptr<SlcmmDeviationState> m_deviationState;
    SlcmmDeviationMonitorSc m_chart;
};

} // namespace Regl
