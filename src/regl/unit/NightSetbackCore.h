#pragma once

#include "ClockMonitorSc.h"
#include "data/tree/node/TreeProcessor.h"
#include "env/blocks/SwitchCore.h"
#include "util/Disconnector.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class Node;
class TimeParam;
} // namespace Data::Tree

namespace Regl {

// Whether the fans' speed limitation is in force (NightSetbackActive): inside the daily window of
// NightSetbackStartTime to NightSetbackStopTime while NightSetbackOn enables it, or while the
// external contact on StartNightSetback is on, at any time of day; never during manual mode
// unless NightSetbackDuringManualMode says so. The chart holds the window state; the window is
// checked every 5 s, when the monitor is enabled and when a window time changes. Empty settings
// count as off, and an empty window time closes the window.
class NightSetbackCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(bool nightSetbackActive READ nightSetbackActive NOTIFY nightSetbackActiveChanged)

public:
    static constexpr int windowCheckIntervalMs = 5000;

    // The NightSetback node of motor management's features.
    explicit NightSetbackCore(std::shared_ptr<Data::Tree::Node> node);
    // Leaves NightSetbackActive empty.
    ~NightSetbackCore() override;

    // False while NightSetbackActive is empty or missing.
    bool nightSetbackActive() const;

    // The window check of every timer tick: moves an active chart into or out of insideInterval.
    void updateIntervalEvents();
    // The chart's states monitorActive and insideInterval entered (true) or left.
    void onMonitorActiveChanged(bool active);
    void onInsideIntervalChanged(bool active);

signals:
    // Once per change of the result.
    void nightSetbackActiveChanged();

public slots:
    void onNightSetbackOnChanged();
    void onNightSetbackDuringManualModeChanged();
    void onNightSetbackStartTimeChanged();
    void onNightSetbackStopTimeChanged();
    void onManualModeActiveChanged();
    void onStartNightSetbackSignalActiveChanged();

private:
    bool isInsideWindow() const;
    void updateMonitorEnable();
    void updateResult();

    std::shared_ptr<Data::Tree::BoolParam> m_nightSetbackOn;
    std::shared_ptr<Data::Tree::BoolParam> m_duringManualMode;
    std::shared_ptr<Data::Tree::TimeParam> m_startTime;
    std::shared_ptr<Data::Tree::TimeParam> m_stopTime;
    std::shared_ptr<Data::Tree::BoolProcessData> m_manualModeActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_nightSetbackActive;
    SwitchCore m_startSwitch;
    ClockMonitorSc m_chart;
    QTimer m_windowTimer;
    Util::Disconnector m_nightSetbackOnConnection;
    Util::Disconnector m_duringManualModeConnection;
    Util::Disconnector m_startTimeConnection;
    Util::Disconnector m_stopTimeConnection;
    Util::Disconnector m_manualModeActiveConnection;
    Util::Disconnector m_startSwitchConnection;
};

} // namespace Regl
