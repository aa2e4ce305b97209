#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <vector>

namespace Data::Tree {
class Int64Param;
class Node;
} // namespace Data::Tree

namespace Regl {

class DeviationMonitor;

// The inverse-run deviation monitoring of the unit: one monitor per coil of CoilCount, and an alarm
// while any of them is in alarm. The inverse run holds off and stops its timed run while the alarm
// is active. Every change of CoilCount builds all monitors afresh, which ends their alarms.
class DeviationCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(bool alarmActive READ alarmActive NOTIFY alarmActiveChanged)

public:
    // node: the InverseRun node of the features.
    explicit DeviationCore(std::shared_ptr<Data::Tree::Node> node);
    ~DeviationCore() override;

    bool alarmActive() const { return m_alarmActive; }

signals:
    void alarmActiveChanged(bool active);

public slots:
    void onCoilCountChanged();
    void onMonitorAlarmActiveChanged();

private:
    // The coils to monitor: none for an empty or negative count, at most the path catalogue's.
    int monitoredCoilCount() const;
    void rebuildMonitors();
    void deleteMonitors();
    void updateAlarmActive();

    std::shared_ptr<Data::Tree::Int64Param> m_coilCount;
    std::vector<std::unique_ptr<DeviationMonitor>> m_monitors;
    bool m_alarmActive = false;
};

} // namespace Regl
