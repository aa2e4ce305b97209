#pragma once

#include "data/evt/BasicEventMonitor.h"
#include "data/tree/link/DataPointLink.h"
#include "data/tree/node/TreeProcessor.h"
#include "env/blocks/SwitchCore.h"

#include <QObject>

#include <memory>

namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class BoolProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {

// The two collective alarm inputs of analogue fan drives, the fan power unit and the fans'
// thermal contacts: each chosen digital input becomes a state on the drive's node, a copy in
// the motor management's diagnosis and a lasting event. Both inputs are wired closed-circuit, so
// an input without signal raises its alarm.
class AnalogFanDrive : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The drive's node Server/MotorManagement/Features/AnalogFanDrive.
    AnalogFanDrive(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager);
    // Stops running events and empties the diagnosis copies; the states keep their values.
    ~AnalogFanDrive() override;

public slots:
    void onStartExtFanDriveAlarmChanged();
    void onStartExtFanAlarmChanged();

private:
    using DiagnosisLink = Data::Tree::DataPointLink<Data::Tree::BoolProcessData, Data::Tree::BoolProcessData>;

    // State first, so that its copy is current before the event moves.
    static void applyAlarm(const SwitchCore &alarmSwitch, Data::Tree::BoolProcessData *state,
        Data::Evt::BasicEventMonitor &monitor);

    SwitchCore m_fanDriveAlarmSwitch;
    SwitchCore m_fanAlarmSwitch;
    std::shared_ptr<Data::Tree::BoolProcessData> m_fanDriveAlarmActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_fanAlarmActive;
    DiagnosisLink m_fanDriveAlarmLink;
    DiagnosisLink m_fanAlarmLink;
    Data::Evt::BasicEventMonitor m_fanDriveAlarmMonitor;
    Data::Evt::BasicEventMonitor m_fanAlarmMonitor;
};

} // namespace Regl
