/*
 * Turns two alarm switches into states, diagnosis copies and events. A change of a switch calls
 * its slot, which passes that alarm's switch, state and event monitor to applyAlarm(); the
 * diagnosis copies follow the states through links. The two alarms share this code but no data, so
 * one can be active without the other.
 */
#include "regl/fangroup/AnalogFanDrive.h"

#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"

namespace Regl {

using Data::Evt::EventClass;
using Data::Tree::BoolProcessData;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
using Data::Tree::childOf;
using Data::Tree::dataPointOf;

namespace {

// A diagnosis copy of the motor management, looked up from the tree's root.
std::shared_ptr<BoolProcessData> analogFanDriveDiagnosisPoint(const std::shared_ptr<Data::Tree::Node> &node,
    ParamClass::Id id)
{
    // The copies lie outside the drive's own node, hence the way over the root. A null node is
    // passed on as a null root.
    const auto root = node ? node->rootNode() : nullptr;
    return dataPointOf<BoolProcessData>(root, Data::Tree::Paths::motorManagementFeaturesDiagnosis(), id);
}

} // namespace

// The links are built from the two state members, so those have to stay declared before the links
// in the class.
AnalogFanDrive::AnalogFanDrive(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager)
    : TreeProcessor(node)
    // Fixed inversion: the inputs are closed-circuit, a lost signal is the alarm.
    , m_fanDriveAlarmSwitch(childOf(node, NodeClass::StartExtFanDriveAlarm), ParamClass::DigitalInputSrc, false, true)
    , m_fanAlarmSwitch(childOf(node, NodeClass::StartExtFanAlarm), ParamClass::DigitalInputSrc, false, true)
    , m_fanDriveAlarmActive(dataPointOf<BoolProcessData>(node, ParamClass::ExtFanDriveAlarmActive))
    , m_fanAlarmActive(dataPointOf<BoolProcessData>(node, ParamClass::ExtFanAlarmActive))
    , m_fanDriveAlarmLink(m_fanDriveAlarmActive,
          analogFanDriveDiagnosisPoint(node, ParamClass::OneExtFanDriveAlarmActive))
    , m_fanAlarmLink(m_fanAlarmActive, analogFanDriveDiagnosisPoint(node, ParamClass::OneExtFanAlarmActive))
    , m_fanDriveAlarmMonitor(eventManager, EventClass::ExtFanDriveAlarm)
    , m_fanAlarmMonitor(eventManager, EventClass::ExtFanAlarm)
{
    connect(&m_fanDriveAlarmSwitch, &SwitchCore::signalActiveChanged, this,
        &AnalogFanDrive::onStartExtFanDriveAlarmChanged);
    connect(&m_fanAlarmSwitch, &SwitchCore::signalActiveChanged, this, &AnalogFanDrive::onStartExtFanAlarmChanged);
    // Connected before the first states are applied below, so the diagnosis copies are already
    // following when those are written.
    m_fanDriveAlarmLink.connect();
    m_fanAlarmLink.connect();
    // The signals tell of changes only. Without these two calls, an input that has no signal from
    // the start would raise no alarm until it changed.
    onStartExtFanDriveAlarmChanged();
    onStartExtFanAlarmChanged();
}

AnalogFanDrive::~AnalogFanDrive() = default;

void AnalogFanDrive::onStartExtFanDriveAlarmChanged()
{
    applyAlarm(m_fanDriveAlarmSwitch, m_fanDriveAlarmActive.get(), m_fanDriveAlarmMonitor);
}

void AnalogFanDrive::onStartExtFanAlarmChanged()
{
    applyAlarm(m_fanAlarmSwitch, m_fanAlarmActive.get(), m_fanAlarmMonitor);
}

void AnalogFanDrive::applyAlarm(const SwitchCore &alarmSwitch, BoolProcessData *state,
    Data::Evt::BasicEventMonitor &monitor)
{
    // The switch has already applied the inversion, so true means alarm here: an input without
    // signal gives true, a closed circuit gives false.
    const bool active = alarmSwitch.signalActive();
    if (state)
        state->setContent(active);
    // Outside the check on purpose of order and reach: the event follows the switch even when the
    // node has no data point for the state.
    monitor.setEventActive(active);
}

} // namespace Regl
