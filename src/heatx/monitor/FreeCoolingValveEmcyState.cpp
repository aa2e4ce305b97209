/*
 * Works out from four inputs whether the emergency monitor of a free-cooling valve has to rest,
 * and writes the answer to the node's disable flag. The flag is refreshed on each change of an
 * input and again in process(). The alarm travels the other way, from the node's
 * SignalMonitorStateAlarm through the link to the published alarm point.
 */
#include "heatx/monitor/FreeCoolingValveEmcyState.h"

#include "data/enum/OperatingMode.h"
#include "data/tree/Paths.h"
#include "data/tree/link/DataPointLink.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "heatx/monitor/EmcyMonitor.h"
#include "heatx/monitor/FreeCoolingValveEmcyIntervalState.h"

namespace HeatX::Monitor {

namespace {

using Data::Enum::OperatingMode;
using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::dataPointOf;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

// The emergency node and the regulation node share the coil number, so the sub-index of the one
// finds the other.
std::shared_ptr<Data::Tree::Node> freeCoolingCoilNode(const std::shared_ptr<Data::Tree::Node> &node)
{
    return node ? node->getNode(Paths::flowControlRegulationFreeCoolingForCoil(node->subidx())) : nullptr;
}

bool freeCoolingAutomatic(std::optional<int> mode)
{
    // An empty mode equals none of the three values, so it counts as not automatic and keeps the
    // monitor disabled.
    return mode == int(OperatingMode::AutoInternal) || mode == int(OperatingMode::AutoExternalAnalog)
        || mode == int(OperatingMode::AutoExternalBus);
}

} // namespace

// The node is copied into the base, not moved, because the member initialisers after it still read
// the parameter.
FreeCoolingValveEmcyState::FreeCoolingValveEmcyState(std::shared_ptr<Data::Tree::Node> node,
    Data::Evt::EventManager *eventManager)
    : EmcyState(node, eventManager)
    , m_freeCoolingOn(dataPointOf<BoolParam>(freeCoolingCoilNode(node), ParamClass::FreeCoolingOn))
    , m_freeCoolingReleaseActive(
          dataPointOf<BoolProcessData>(Data::Tree::childOf(freeCoolingCoilNode(node), NodeClass::FreeCoolingRelease),
              ParamClass::FreeCoolingReleaseActive))
    , m_manualModeActive(
          dataPointOf<BoolProcessData>(node, Paths::motorManagementFeaturesManualMode(), ParamClass::ManualModeActive))
    , m_operatingMode(
          dataPointOf<Data::Tree::EnumParam>(node, Paths::motorManagementRegulation(), ParamClass::OperatingMode))
    , m_monitorCondiDisableActive(dataPointOf<BoolProcessData>(node, ParamClass::MonitorCondiDisableActive))
    , m_alarmLink(std::make_unique<AlarmLink>(dataPointOf<BoolProcessData>(node, ParamClass::SignalMonitorStateAlarm),
          dataPointOf<BoolProcessData>(node, ParamClass::FreeCoolingValveEmcyAlarmActive)))
{
    // The monitor must start on a valid disable condition.
    updateMonitorCondiDisableActive();
    // One handler serves all the inputs: it ignores the signal's arguments and reads every input
    // afresh, so the order in which inputs change does not matter.
    const auto update = [this] { updateMonitorCondiDisableActive(); };
    if (m_freeCoolingOn)
        connect(m_freeCoolingOn.get(), &BoolParam::contentChanged, this, update);
    for (const auto &input : { m_freeCoolingReleaseActive, m_manualModeActive }) {
        if (input)
            connect(input.get(), &BoolProcessData::contentChanged, this, update);
    }
    if (m_operatingMode)
        connect(m_operatingMode.get(), &Data::Tree::EnumParam::contentChanged, this, update);
    // Runs after the members are set and the flag is written. By now createMonitor() resolves to
    // this class's override.
    resetMonitor();
    m_alarmLink->connect();
}

// Members go before the base class, so the alarm link is gone before the monitor, which the base
// owns.
FreeCoolingValveEmcyState::~FreeCoolingValveEmcyState() = default;

void FreeCoolingValveEmcyState::process()
{
    // Uses present contents only and keeps no history, so running it in addition to the signal
    // handlers gives the same answer.
    updateMonitorCondiDisableActive();
}

// An empty FreeCoolingOn or release counts as off; an empty manual mode as automatic.
bool FreeCoolingValveEmcyState::calcMonitorCondiDisableActive() const
{
    // One true term is enough to disable. With FreeCoolingOn true, release true, manual mode empty
    // and AutoInternal, all four terms are false and the monitor watches; if the release turns
    // empty, the second term becomes true and it rests.
    return !Data::Tree::contentOf(m_freeCoolingOn).value_or(false)
        || !Data::Tree::contentOf(m_freeCoolingReleaseActive).value_or(false)
        || Data::Tree::contentOf(m_manualModeActive).value_or(false)
        || !freeCoolingAutomatic(Data::Tree::contentOf(m_operatingMode));
}

void FreeCoolingValveEmcyState::updateMonitorCondiDisableActive()
{
    // Without the flag's data point the condition is not published at all, but
    // calcMonitorCondiDisableActive() can still be asked.
    if (m_monitorCondiDisableActive)
        m_monitorCondiDisableActive->setContent(calcMonitorCondiDisableActive());
}

std::unique_ptr<EmcyMonitor> FreeCoolingValveEmcyState::createMonitor()
{
    // FreeCoolingOn acts twice: as the monitor's own function switch here and as one term of the
    // disable condition. The interval state is built anew for each monitor, since the monitor
    // takes ownership of it.
    return makeMonitor(Paths::flowControlRegulationFreeCoolingForCoil, ParamClass::FreeCoolingOn,
        ParamClass::FreeCoolingValveEmcyAlarmDelay, std::make_unique<FreeCoolingValveEmcyIntervalState>(node()));
}

} // namespace HeatX::Monitor
