#pragma once

#include "ClockMonitorSc.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace Data::Tree {
class BoolParam;
class TimeParam;
} // namespace Data::Tree

namespace Regl {

// Whether the local time of day lies in the daily window from a start time (inside) to a stop time
// (outside) while a feature switch is on. The chart holds the answer; the window is checked every
// 5 s and whenever a window time changes, first at the first tick after switching on, so the
// monitor reports outside until then. A window without both times, or with equal times, answers
// the owner's default.
class ClockMonitor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool featureOn READ featureOn NOTIFY featureOnChanged)
    Q_PROPERTY(bool insideInterval READ insideInterval NOTIFY insideIntervalChanged)

public:
    static constexpr int windowCheckIntervalMs = 5000;

    // Missing parameters count as empty.
    ClockMonitor(std::shared_ptr<Data::Tree::BoolParam> featureOn, std::shared_ptr<Data::Tree::TimeParam> startTime,
        std::shared_ptr<Data::Tree::TimeParam> stopTime, bool defaultInsideInterval);
    // Submits nothing and emits nothing.
    ~ClockMonitor() override;

    // False while the switch is empty.
    bool featureOn() const;
    bool insideInterval() const { return isInsideInterval(); }
    // False while off or outside the window.
    bool isInsideInterval() const;

    // The window rule at a time of day.
    bool timeInInterval(const QTime &time) const;

    // Moves a chart of this kind to the window's side: "interval.start" from outsideInterval,
    // "interval.stop" from insideInterval, nothing while it is inactive or already there.
    static void submitIntervalEvent(ClockMonitorSc &chart, bool inside);

signals:
    void featureOnChanged(bool active);
    void insideIntervalChanged(bool active);

public slots:
    void onFeatureOnChanged();
    void onStartTimeChanged();
    void onStopTimeChanged();
    void onMonitorActiveChanged(bool active);
    void onInsideIntervalChanged(bool active);
    // Checks the window now and moves an active chart.
    void updateClockEvents();

private:
    ClockMonitorSc m_chart;
    QTimer m_timer;
    std::shared_ptr<Data::Tree::BoolParam> m_featureOn;
    std::shared_ptr<Data::Tree::TimeParam> m_startTime;
    std::shared_ptr<Data::Tree::TimeParam> m_stopTime;
    const bool m_defaultInsideInterval;
};

} // namespace Regl
