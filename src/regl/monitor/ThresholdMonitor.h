#pragma once

#include "ThresholdMonitorSc.h"
#include "data/tree/node/TreeProcessor.h"
#include "util/OptionalConversions.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {

class ThresholdState;

// One threshold condition of a coil: a watched value against its maximum with a hysteresis,
// switched on by ThresholdDependOn and published as the condition's ThresholdActive: empty while
// switched off, true from the moment the value rises above the maximum until it is back at or
// below the maximum minus the hysteresis, false otherwise. The class of the condition node
// chooses the watched value and its quantity; the compiled chart keeps the state and takes the
// submitted events later, from the event loop. A value that already stands above the maximum when
// the condition is switched on, or when the monitor is built, engages as soon as the chart has
// settled: an emergency must not wait for the value to move.
class ThresholdMonitor : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(std::optional<bool> thresholdActive READ thresholdActive NOTIFY thresholdActiveChanged)

public:
    // node: a condition node (ThresholdDependFanCv, …OutletTemp, …RefrigPress, …RefrigTemp or
    // …AmbientTemp) below the coil's ForCoil node. A node of another class gets no state: its
    // monitor never leaves insideInterval while switched on.
    explicit ThresholdMonitor(std::shared_ptr<Data::Tree::Node> node);
    ~ThresholdMonitor() override;

    // The condition's ThresholdActive; empty without that data point.
    std::optional<bool> thresholdActive() const;

signals:
    // After every write of ThresholdActive: a move between the two intervals writes it twice, empty
    // at the exit of the old state and the new value at the entry of the new one.
    void thresholdActiveChanged(const std::optional<bool> &newContent);

public slots:
    void updateMonitorEnableEvents();
    void updateMonitorStateEvents();
    void updateThresholdActive();

private:
    std::unique_ptr<ThresholdState> createThresholdState() const;
    std::optional<bool> thresholdActiveFromChart() const;
    void onInsideIntervalChanged(bool active);

    ThresholdMonitorSc m_chart;
    std::unique_ptr<ThresholdState> m_state;
    std::shared_ptr<Data::Tree::BoolParam> m_enable;
    std::shared_ptr<Data::Tree::BoolProcessData> m_thresholdActive;
};

} // namespace Regl
