/*
 * Keeps one deviation monitor per coil and folds their alarms into a single flag. A monitor's
 * change leads to updateAlarmActive, which asks the whole list again, so no running count of
 * alarms has to be kept in step. A change of the coil count first replaces the list and then
 * evaluates it, which lets an alarm of the old monitors fall.
 */
#include "regl/monitor/DeviationCore.h"

#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"
#include "regl/monitor/DeviationMonitor.h"
#include "util/Logging.h"

#include <algorithm>

namespace Regl {

DeviationCore::DeviationCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_coilCount(Data::Tree::dataPointOf<Data::Tree::Int64Param>(node, Data::Tree::Paths::heatExchangerCoils(),
          Data::Tree::ParamClass::CoilCount))
{
    // No evaluation follows here: the new charts have not processed an event yet, so the initial
    // false still holds.
    rebuildMonitors();
    if (m_coilCount)
        connect(m_coilCount.get(), &Data::Tree::Int64Param::contentChanged, this, &DeviationCore::onCoilCountChanged);
}

DeviationCore::~DeviationCore()
{
    deleteMonitors();
}

void DeviationCore::onCoilCountChanged()
{
    rebuildMonitors();
    updateAlarmActive();
}

void DeviationCore::onMonitorAlarmActiveChanged()
{
    updateAlarmActive();
}

int DeviationCore::monitoredCoilCount() const
{
    const auto count = Data::Tree::contentOf(m_coilCount).value_or(0);
    if (count > Data::Tree::Paths::coilCount)
        qCWarning(logCategoryReglInverseRun).nospace()
            << "CoilCount " << count << " is beyond the path catalogue; deviations are monitored for "
            << Data::Tree::Paths::coilCount << " coils";
    // Clamped in 64 bits before the narrowing, so a huge count cannot wrap; -3 gives 0 and no
    // monitor is built.
    return int(std::clamp<qint64>(count, 0, Data::Tree::Paths::coilCount));
}

void DeviationCore::rebuildMonitors()
{
    deleteMonitors();
    const int count = monitoredCoilCount();
    for (int coil = 0; coil < count; ++coil) {
        auto monitor
            = std::make_unique<DeviationMonitor>(Data::Tree::childOf(node(), Data::Tree::NodeClass::ForCoil, coil));
        connect(monitor.get(), &DeviationMonitor::alarmActiveChanged, this,
            &DeviationCore::onMonitorAlarmActiveChanged);
        m_monitors.push_back(std::move(monitor));
    }
}

void DeviationCore::deleteMonitors()
{
    // In list order, and quietly: the alarms that vanish with them are counted afresh afterwards.
    for (auto &monitor : m_monitors) {
        // updateAlarmActive dereferences the entries without a check, so no signal may lead there
        // while reset ones still stand in the list.
        disconnect(monitor.get(), nullptr, this, nullptr);
        monitor.reset();
    }
    m_monitors.clear();
}

void DeviationCore::updateAlarmActive()
{
    const bool active = std::any_of(m_monitors.begin(), m_monitors.end(),
        [](const std::unique_ptr<DeviationMonitor> &monitor) { return monitor->alarmActive(); });
    if (active == m_alarmActive)
        return;
    // Stored before the signal, so a slot that reads alarmActive() already gets the new value.
    m_alarmActive = active;
    emit alarmActiveChanged(active);
}

} // namespace Regl
