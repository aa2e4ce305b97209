/*
 * Builds the monitor of one value from a row of ids and paths, and owns it. resetMonitor calls the
 * subclass's createMonitor, which can hand its row to buildMonitor; that takes limits, hysteresis
 * and delay from the bound node and the value from the node valueNode finds, then wraps them in
 * the monitor state for the quantity. When a step fails the result is null, and the object lives
 * on without a monitor.
 */
#include "heatx/monitor/MeasureState.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "heatx/HeatExchanger.h"
#include "heatx/monitor/HumidityMonitorIntervalState.h"
#include "heatx/monitor/MeasureMonitor.h"
#include "heatx/monitor/PressMonitorIntervalState.h"
#include "heatx/monitor/SpreadTempMonitorIntervalState.h"
#include "heatx/monitor/TempMonitorIntervalState.h"
#include "util/Logging.h"

namespace HeatX::Monitor {

namespace {

// One factory for all quantities, which works because the state classes take the same constructor
// arguments. The two limits and the hysteresis have one type, so the compiler does not notice if
// they are swapped.
template<typename State>
std::unique_ptr<MonitorState> makeMonitorState(const MeasureState::Row &row,
    std::shared_ptr<Data::Tree::Float64Param> max, std::shared_ptr<Data::Tree::Float64Param> min,
    std::shared_ptr<Data::Tree::Float64Param> hyst, std::shared_ptr<Data::Tree::Float64ProcessData> value)
{
    return std::make_unique<State>(std::move(max), std::move(min), std::move(hyst), std::move(value), row.highEvent,
        row.lowEvent, row.unavailableEvent);
}

} // namespace

// Leaves the monitor unbuilt because createMonitor is pure virtual and the subclass part does not
// exist yet; a subclass constructor has to call resetMonitor.
MeasureState::MeasureState(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *context)
    : QObject(nullptr)
    , Data::Tree::TreeProcessor(std::move(node))
    , m_context(context)
{
}

// The monitor goes first: its events end while the node is still bound.
MeasureState::~MeasureState()
{
    m_monitor.reset();
}

void MeasureState::resetMonitor()
{
    // Old and new monitor write to the same data points. If the new one were built first, the old
    // one's destructor would then empty the outputs the new one had just set.
    m_monitor.reset();
    m_monitor = createMonitor();
}

int MeasureState::coilIndex() const
{
    const auto boundNode = node();
    // The value -1 covers both a missing node and a parent without a sub-index; valueNode refuses
    // it.
    return boundNode ? boundNode->parentSubidx().value_or(-1) : -1;
}

bool MeasureState::alarmActive() const
{
    return m_monitor && m_monitor->alarmActive();
}

std::shared_ptr<Data::Tree::Node> MeasureState::valueNode(const Row &row) const
{
    // Decided before the coil index is looked at, so a value of the whole unit needs no valid
    // coil, and its null coilPath is not called.
    if (row.unitPath)
        return node()->getNode(row.unitPath());
    const int coil = coilIndex();
    // If maxCoilCount were 4, coils 0 to 3 would pass and both -1 and 4 would be refused before
    // the path function is called.
    if (coil < 0 || coil >= HeatExchanger::maxCoilCount) {
        qCWarning(logCategoryHeatxMonitors) << "No monitor for" << node() << "- coil" << coil
                                            << "lies outside the coils 0 to" << HeatExchanger::maxCoilCount - 1;
        return nullptr;
    }
    return node()->getNode(row.coilPath(coil));
}

std::unique_ptr<MeasureMonitor> MeasureState::buildMonitor(const Row &row)
{
    // valueNode uses the node without a check of its own and relies on this one.
    const auto boundNode = node();
    if (!boundNode)
        return nullptr;
    using namespace Data::Tree;
    auto max = boundNode->dataPoint<Float64Param>(row.max);
    auto min = boundNode->dataPoint<Float64Param>(row.min);
    auto hyst = boundNode->dataPoint<Float64Param>(row.hyst);
    const auto valueAt = valueNode(row);
    if (!valueAt)
        return nullptr;
    auto value = valueAt->dataPoint<Float64ProcessData>(row.value);
    auto delay = boundNode->dataPoint<Int64Param>(row.duration);
    if (!max || !min || !hyst || !value || !delay) {
        qCWarning(logCategoryHeatxMonitors)
            << "No monitor for" << boundNode << "- a limit, the hysteresis, the delay or the value is missing";
        return nullptr;
    }

    // There is no default case, so a new quantity needs its own case here; with a null state the
    // monitor would never judge a value.
    std::unique_ptr<MonitorState> state;
    switch (row.quantity) {
    case Quantity::Temperature:
        state = makeMonitorState<TempMonitorIntervalState>(row, max, min, hyst, value);
        break;
    case Quantity::Pressure:
        state = makeMonitorState<PressMonitorIntervalState>(row, max, min, hyst, value);
        break;
    case Quantity::Humidity:
        state = makeMonitorState<HumidityMonitorIntervalState>(row, max, min, hyst, value);
        break;
    case Quantity::TemperatureSpread:
        state = makeMonitorState<SpreadTempMonitorIntervalState>(row, max, min, hyst, value);
        break;
    }
    return std::make_unique<MeasureMonitor>(boundNode, std::move(delay), std::move(state), context());
}

} // namespace HeatX::Monitor
