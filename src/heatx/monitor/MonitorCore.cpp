/*
 * Turns the children of one tree node into running measure states. Construction walks the
 * children, picks the concrete state type from each child's node class id and stores the result in
 * a map keyed by that id. The children are read only during construction, so a node added later
 * gets no state from this core. The event manager pointer is handed on to each state as it is
 * built. Destruction empties the map while the base class still holds the node.
 */
#include "heatx/monitor/MonitorCore.h"

#include "data/tree/node/Node.h"
#include "heatx/monitor/AmbientHumidityMeasureState.h"
#include "heatx/monitor/AmbientTempMeasureState.h"
#include "heatx/monitor/BrinePressMeasureState.h"
#include "heatx/monitor/HrcAdvancedControlTempMeasureState.h"
#include "heatx/monitor/InletTempMeasureState.h"
#include "heatx/monitor/OutletTempMeasureState.h"
#include "heatx/monitor/RefrigPressMeasureState.h"
#include "heatx/monitor/RefrigTempMeasureState.h"
#include "heatx/monitor/SpreadInletTempHrcAdvancedControlTempMeasureState.h"
#include "heatx/monitor/SpreadInletTempOutletTempMeasureState.h"
#include "heatx/monitor/SpreadOutletTempAmbientTempMeasureState.h"
#include "heatx/monitor/SpreadRefrigTempAmbientTempMeasureState.h"
#include "heatx/monitor/WetBulbTempMeasureState.h"
#include "util/Logging.h"

namespace HeatX::Monitor {

namespace {

// Gives the concrete types one factory signature; the result is converted to the base pointer so
// that it fits the map.
template<typename State>
std::unique_ptr<MeasureState> makeMeasureState(const std::shared_ptr<Data::Tree::Node> &child,
    Data::Evt::EventManager *context)
{
    return std::make_unique<State>(child, context);
}

} // namespace

// The node parameter is moved into the base, so the body must reach it through node() and not
// through the parameter.
MonitorCore::MonitorCore(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *context)
    : QObject(nullptr)
    , Data::Tree::TreeProcessor(std::move(node))
    , m_context(context)
{
    createMeasureStates();
}

// Each monitor empties its flags and ends its events before the node is released.
MonitorCore::~MonitorCore()
{
    m_measureStates.clear();
}

// Only builds: the caller owns the result, and the map is not touched. A new monitored class needs
// a case here, or its nodes are passed over.
std::unique_ptr<MeasureState> MonitorCore::createMeasureState(const std::shared_ptr<Data::Tree::Node> &child) const
{
    using Data::Tree::NodeClass;
    switch (child->nodeClassId()) {
    case NodeClass::ForAmbientTemp:
        return makeMeasureState<AmbientTempMeasureState>(child, m_context);
    case NodeClass::ForAmbientHumidity:
        return makeMeasureState<AmbientHumidityMeasureState>(child, m_context);
    case NodeClass::ForWetBulbTemp:
        return makeMeasureState<WetBulbTempMeasureState>(child, m_context);
    case NodeClass::ForInletTemp:
        return makeMeasureState<InletTempMeasureState>(child, m_context);
    case NodeClass::ForOutletTemp:
        return makeMeasureState<OutletTempMeasureState>(child, m_context);
    case NodeClass::ForBrinePress:
        return makeMeasureState<BrinePressMeasureState>(child, m_context);
    case NodeClass::ForRefrigPress:
        return makeMeasureState<RefrigPressMeasureState>(child, m_context);
    case NodeClass::ForRefrigTemp:
        return makeMeasureState<RefrigTempMeasureState>(child, m_context);
    case NodeClass::ForSpreadInletTempOutletTemp:
        return makeMeasureState<SpreadInletTempOutletTempMeasureState>(child, m_context);
    case NodeClass::ForSpreadOutletTempAmbientTemp:
        return makeMeasureState<SpreadOutletTempAmbientTempMeasureState>(child, m_context);
    case NodeClass::ForSpreadRefrigTempAmbientTemp:
        return makeMeasureState<SpreadRefrigTempAmbientTempMeasureState>(child, m_context);
    case NodeClass::ForHrcAdvancedControlTemp:
        return makeMeasureState<HrcAdvancedControlTempMeasureState>(child, m_context);
    case NodeClass::ForSpreadInletTempHrcAdvancedControlTemp:
        return makeMeasureState<SpreadInletTempHrcAdvancedControlTempMeasureState>(child, m_context);
    default:
        return nullptr;
    }
}

void MonitorCore::createMeasureStates()
{
    // Cleared before the node check, so that without a node the map ends up empty.
    m_measureStates.clear();
    const auto boundNode = node();
    if (!boundNode)
        return;
    for (const auto &child : boundNode->children())
        addMeasureState(child.second);
}

void MonitorCore::addMeasureState(const std::shared_ptr<Data::Tree::Node> &child)
{
    // The state is built in full before the map is asked for a duplicate, so a second child of the
    // same class has a state for a moment, until this method returns.
    auto state = createMeasureState(child);
    if (!state) {
        qCDebug(logCategoryHeatxMonitors) << "Measure state for" << child << "not available.";
        return;
    }
    // try_emplace keeps the entry that came first: with two children of class ForInletTemp, the
    // first one's state stays in the map and the second one's is destroyed.
    const auto [position, added] = m_measureStates.try_emplace(child->nodeClassId(), std::move(state));
    Q_UNUSED(position)
    if (added)
        qCDebug(logCategoryHeatxMonitors) << "Measure state for" << child << "added";
    else
        qCWarning(logCategoryHeatxMonitors) << "Measure state for" << child << "already exists, hence not added";
}

} // namespace HeatX::Monitor
