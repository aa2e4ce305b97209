#pragma once

#include <QObject>

#include <memory>
#include <vector>

namespace Data::Tree {
class BoolProcessData;
class Node;
} // namespace Data::Tree

namespace Env::Io {

// The only writer of the diagnosis flag OneSensorAlarmActive: true while at least one registered
// SignalMonitorStateAlarm point holds true. The on-board analog inputs and the universal I/O pins
// register their points here, so that no source can clear an alarm another source still holds.
class SensorAlarmSummary : public QObject
{
    Q_OBJECT

public:
    // Any node of the tree; the flag is taken from Server/MotorManagement/Features/Diagnosis.
    explicit SensorAlarmSummary(const std::shared_ptr<Data::Tree::Node> &treeNode);
    ~SensorAlarmSummary() override;

    // Counts the point from now on; a point registered twice counts once. Null is ignored.
    void registerAlarm(const std::shared_ptr<Data::Tree::BoolProcessData> &alarm);

    bool isActive() const;

private slots:
    void update();

private:
    std::shared_ptr<Data::Tree::BoolProcessData> m_oneSensorAlarmActive;
    std::vector<std::shared_ptr<Data::Tree::BoolProcessData>> m_alarms;
};

} // namespace Env::Io
