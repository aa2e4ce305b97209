/*
 * Translates between a user interface and the data points of the pad service monitors. confirm()
 * only writes true to a command point; the executing monitor answers by writing it back to false,
 * and that change, seen through contentChanged, leads to the confirmed signal. A caller must
 * therefore wait for the signal and not take the return of confirm() as success. The two
 * pre-warnings have an additional test before they are announced, the service interval does not.
 */
#include "heatx/monitor/HydroPadServiceMonitor.h"

#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "util/Logging.h"

namespace HeatX::Monitor {

namespace {

using Data::Tree::NodeClass;
using Data::Tree::ParamClass;

// The executing monitor has taken the command: it wrote it back from true to false.
bool commandTaken(std::optional<bool> newContent, std::optional<bool> oldContent)
{
    // Only the step from true to false counts. Giving the command (false to true), a first false
    // after empty, and a command that turns from true to empty all yield false.
    return oldContent == true && newContent == false;
}

} // namespace

HydroPadServiceMonitor::HydroPadServiceMonitor(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
{
    // Each pre-warning has its own child node with its flag, its executed mark and its command;
    // the service command lies on the parent node itself.
    const auto wetting = Data::Tree::childOf(node, NodeClass::PadServiceMonitorWetting);
    const auto uptime = Data::Tree::childOf(node, NodeClass::PadServiceMonitorUptime);
    using Data::Tree::BoolParam;
    using Data::Tree::dataPointOf;
    m_wettingPreWarnActive
        = dataPointOf<Data::Tree::BoolProcessData>(wetting, ParamClass::PadServiceMonitorWettingPreWarnActive);
    m_uptimePreWarnActive
        = dataPointOf<Data::Tree::BoolProcessData>(uptime, ParamClass::PadServiceMonitorUptimePreWarnActive);
    m_wettingPreWarnCommandExecuted
        = dataPointOf<BoolParam>(wetting, ParamClass::PadServiceMonitorWettingPreWarnCommandExecuted);
    m_uptimePreWarnCommandExecuted
        = dataPointOf<BoolParam>(uptime, ParamClass::PadServiceMonitorUptimePreWarnCommandExecuted);
    m_wettingPreWarnConfirmed = dataPointOf<BoolParam>(wetting, ParamClass::PadServiceMonitorWettingPreWarnConfirmed);
    m_uptimePreWarnConfirmed = dataPointOf<BoolParam>(uptime, ParamClass::PadServiceMonitorUptimePreWarnConfirmed);
    m_warnConfirmed = dataPointOf<BoolParam>(node, ParamClass::PadServiceMonitorWarnConfirmed);

    // A command whose data point is absent is left unconnected, so it is never announced; the
    // other commands work on without it.
    if (m_warnConfirmed)
        connect(m_warnConfirmed.get(), &BoolParam::contentChanged, this,
            &HydroPadServiceMonitor::onResetServiceIntervalChanged);
    if (m_wettingPreWarnConfirmed)
        connect(m_wettingPreWarnConfirmed.get(), &BoolParam::contentChanged, this,
            &HydroPadServiceMonitor::onConfirmWettingPreWarnChanged);
    if (m_uptimePreWarnConfirmed)
        connect(m_uptimePreWarnConfirmed.get(), &BoolParam::contentChanged, this,
            &HydroPadServiceMonitor::onConfirmUptimePreWarnChanged);
}

HydroPadServiceMonitor::~HydroPadServiceMonitor() = default;

// The service interval has no pre-warning, so it falls to the default and gets a null point.
std::shared_ptr<Data::Tree::BoolProcessData> HydroPadServiceMonitor::preWarnActivePoint(MonitorType monitorType) const
{
    switch (monitorType) {
    case WettingPreWarning:
        return m_wettingPreWarnActive;
    case UptimePreWarning:
        return m_uptimePreWarnActive;
    default:
        return nullptr;
    }
}

// Mind the names: the state "already confirmed" is read from the CommandExecuted parameters. The
// parameters named Confirmed are the commands, which commandPoint() returns.
std::shared_ptr<Data::Tree::BoolParam> HydroPadServiceMonitor::preWarnConfirmedPoint(MonitorType monitorType) const
{
    switch (monitorType) {
    case WettingPreWarning:
        return m_wettingPreWarnCommandExecuted;
    case UptimePreWarning:
        return m_uptimePreWarnCommandExecuted;
    default:
        return nullptr;
    }
}

// The one lookup that also covers the service interval, as all three types can be commanded.
std::shared_ptr<Data::Tree::BoolParam> HydroPadServiceMonitor::commandPoint(MonitorType monitorType) const
{
    switch (monitorType) {
    case ServiceInterval:
        return m_warnConfirmed;
    case WettingPreWarning:
        return m_wettingPreWarnConfirmed;
    case UptimePreWarning:
        return m_uptimePreWarnConfirmed;
    default:
        return nullptr;
    }
}

bool HydroPadServiceMonitor::preWarnActive(MonitorType monitorType) const
{
    // The comparison with true makes an empty content come out as false, the same as a flag that
    // is off.
    return Data::Tree::contentOf(preWarnActivePoint(monitorType)) == true;
}

bool HydroPadServiceMonitor::preWarnConfirmed(MonitorType monitorType) const
{
    // Reads the executed mark and not the command, which is true only between confirm() and the
    // monitor's write-back.
    return Data::Tree::contentOf(preWarnConfirmedPoint(monitorType)) == true;
}

void HydroPadServiceMonitor::confirm(MonitorType monitorType)
{
    qCDebug(logCategoryHeatxMonitors) << "Processing confirm() for MonitorType:" << monitorType;
    // Writes the command without asking whether a pre-warning is active; accepting or refusing it
    // is left to the executing monitor.
    if (const auto command = commandPoint(monitorType))
        command->setContent(true);
}

// The service-interval command is always executed.
void HydroPadServiceMonitor::onResetServiceIntervalChanged(std::optional<bool> newContent,
    std::optional<bool> oldContent)
{
    // Needs no flag test, so the write-back alone is enough to announce it.
    if (commandTaken(newContent, oldContent))
        emit confirmed(ServiceInterval);
}

void HydroPadServiceMonitor::onConfirmWettingPreWarnChanged(std::optional<bool> newContent,
    std::optional<bool> oldContent)
{
    // The type passed here selects the flag that is tested, so it must match the command this
    // handler is connected to.
    announcePreWarning(WettingPreWarning, newContent, oldContent);
}

void HydroPadServiceMonitor::onConfirmUptimePreWarnChanged(std::optional<bool> newContent,
    std::optional<bool> oldContent)
{
    announcePreWarning(UptimePreWarning, newContent, oldContent);
}

// A monitor writes every command back, also one it refused for want of an active pre-warning.
// While it writes back, its pre-warning flag still shows whether it acted, so only then is the
// confirmation announced: a page must not report success for nothing.
void HydroPadServiceMonitor::announcePreWarning(MonitorType monitorType, std::optional<bool> newContent,
    std::optional<bool> oldContent)
{
    // With the wetting flag true, a command going from true to false emits
    // confirmed(WettingPreWarning); with the flag false or empty the same step emits nothing. The
    // flag is read while the signal is being delivered, so the handlers need direct calls: a
    // queued connection would read it later, when it may already have been cleared.
    if (commandTaken(newContent, oldContent) && preWarnActive(monitorType))
        emit confirmed(monitorType);
}

} // namespace HeatX::Monitor
