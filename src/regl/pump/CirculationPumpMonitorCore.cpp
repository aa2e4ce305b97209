/*
 * Holds one CirculationPumpMonitor per coil, with the coil's index as its place in the vector, and
 * condenses their warnings into one flag. A change of the coil count discards and rebuilds the
 * whole set; a monitor's warning signal only triggers a fresh look at the monitors. Reset requests
 * for one coil are checked against the current set first and answer false when the coil has no
 * running monitor.
 */
#include "regl/pump/CirculationPumpMonitorCore.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "regl/pump/CirculationPumpMonitor.h"
#include "util/Logging.h"

#include <algorithm>

namespace Regl {

using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

CirculationPumpMonitorCore::CirculationPumpMonitorCore(std::shared_ptr<Data::Tree::Node> node,
    std::shared_ptr<Net::Modbus::ModbusGatewayPort> port, Data::Evt::EventManager *eventManager,
    Data::SqliteConnection *connection)
    : TreeProcessor(std::move(node))
    , m_coilCount(Data::Tree::dataPointOf<Data::Tree::Int64Param>(this->node(), Paths::heatExchangerCoils(),
          ParamClass::CoilCount))
    , m_oneMonitorWarningActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(this->node(),
          Paths::motorManagementFeaturesDiagnosis(), ParamClass::OneCirculationPumpMonitorWarningActive))
    , m_connection(connection)
    , m_coilCountConnection(m_coilCount ? connect(m_coilCount.get(), &Data::Tree::Int64Param::contentChanged, this,
                                &CirculationPumpMonitorCore::onCoilCountChanged)
                                        : QMetaObject::Connection())
    , m_port(std::move(port))
    , m_eventManager(eventManager)
{
    rebuildMonitors();
}

CirculationPumpMonitorCore::~CirculationPumpMonitorCore()
{
    // In coil order; the summary of monitors that are gone says nothing any more.
    for (auto &monitor : m_monitors)
        monitor.reset();
    if (m_oneMonitorWarningActive)
        m_oneMonitorWarningActive->invalidate();
}

const CirculationPumpMonitor *CirculationPumpMonitorCore::monitor(int coilSubidx) const
{
    // Both bounds are tested before the cast, as a negative index would turn into a huge unsigned
    // one. With two monitors, 0 and 1 return one; -1 and 2 return null without a log entry.
    return coilSubidx >= 0 && coilSubidx < monitorCount() ? m_monitors[std::size_t(coilSubidx)].get() : nullptr;
}

void CirculationPumpMonitorCore::storeOperatingData()
{
    for (const auto &monitor : m_monitors)
        monitor->storeOperatingData();
}

bool CirculationPumpMonitorCore::resetTwinPumpData(int coilSubidx)
{
    CirculationPumpMonitor *target = monitorForReset(coilSubidx);
    if (target)
        target->resetOperatingData();
    // The call is forwarded even where monitoring is off, but counts as a reset only while it is
    // enabled; an index without a monitor also gives false.
    return target && target->enabled();
}

bool CirculationPumpMonitorCore::resetPumpHeadData(int coilSubidx, int pumpHeadSubidx)
{
    // The head is checked before the coil, so a wrong head is logged and refused even for a coil
    // that does not exist either.
    if (pumpHeadSubidx < 0 || pumpHeadSubidx >= Paths::circulationPumpCount) {
        qCWarning(logCategoryReglCirculationPumpMonitorCore).nospace()
            << "coil: " << coilSubidx << ": no pump head " << pumpHeadSubidx << " to reset";
        return false;
    }
    CirculationPumpMonitor *target = monitorForReset(coilSubidx);
    if (target)
        target->resetPumpHeadOperatingData(pumpHeadSubidx);
    return target && target->enabled();
}

bool CirculationPumpMonitorCore::isMonitorOn(int coilSubidx) const
{
    const CirculationPumpMonitor *target = monitor(coilSubidx);
    return target && target->enabled();
}

void CirculationPumpMonitorCore::onCoilCountChanged()
{
    rebuildMonitors();
}

void CirculationPumpMonitorCore::onMonitorWarningActiveChanged()
{
    updateOneMonitorWarningActive();
}

CirculationPumpMonitor *CirculationPumpMonitorCore::monitorForReset(int coilSubidx) const
{
    if (coilSubidx < 0 || coilSubidx >= monitorCount()) {
        qCWarning(logCategoryReglCirculationPumpMonitorCore).nospace()
            << "coil: " << coilSubidx << ": no twin pump to reset among " << monitorCount() << " coils";
        return nullptr;
    }
    return m_monitors[std::size_t(coilSubidx)].get();
}

// The coil count, bounded by the coils the catalogue has paths for.
int CirculationPumpMonitorCore::wantedMonitorCount() const
{
    const auto count = Data::Tree::contentOf(m_coilCount);
    if (!count || *count < 0) {
        qCWarning(logCategoryReglCirculationPumpMonitorCore)
            << "no valid coil count:" << m_coilCount << "; no pump is monitored";
        return 0;
    }
    // Bounded before the cast to int below, so that the cast cannot cut off a large 64-bit count.
    // A count equal to the limit passes unchanged.
    if (*count > Paths::coilCount) {
        qCWarning(logCategoryReglCirculationPumpMonitorCore).nospace()
            << "coil count " << *count << " above " << Paths::coilCount << "; only coils 0 to " << Paths::coilCount - 1
            << " are monitored";
        return Paths::coilCount;
    }
    return int(*count);
}

void CirculationPumpMonitorCore::rebuildMonitors()
{
    const int count = wantedMonitorCount();
    // One by one in coil order; a monitor being deleted is already out of the summary.
    for (auto &monitor : m_monitors)
        monitor.reset();
    m_monitors.clear();
    m_monitors.reserve(std::size_t(count));
    // Coils that stay get new monitors too: going from two coils to three deletes monitors 0 and 1
    // and builds 0, 1 and 2. Appending in this order is what keeps the vector index equal to the
    // coil index.
    for (int coil = 0; coil < count; ++coil) {
        auto monitor = std::make_unique<CirculationPumpMonitor>(
            node()->getNode(Paths::motorManagementFeaturesCirculationPumpMonitorForCoil(coil)), m_port, m_eventManager,
            m_connection);
        // Signals a monitor sends from its own constructor come before this connection; the update
        // after the loop picks up their outcome.
        connect(monitor.get(), &CirculationPumpMonitor::warningActiveChanged, this,
            &CirculationPumpMonitorCore::onMonitorWarningActiveChanged);
        m_monitors.push_back(std::move(monitor));
    }
    // Also after a change of the coil count: a removed coil's warning must not linger.
    updateOneMonitorWarningActive();
}

void CirculationPumpMonitorCore::updateOneMonitorWarningActive()
{
    // The null test is needed because a monitor's destructor may signal while the set is being
    // emptied, when entries are already null. An empty set gives false.
    const bool active = std::any_of(m_monitors.begin(), m_monitors.end(),
        [](const auto &monitor) { return monitor && monitor->warningActive(); });
    qCDebug(logCategoryReglCirculationPumpMonitorCore) << m_oneMonitorWarningActive << "<--" << active;
    if (m_oneMonitorWarningActive)
        m_oneMonitorWarningActive->setContent(active);
}

} // namespace Regl
