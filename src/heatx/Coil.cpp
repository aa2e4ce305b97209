/*
 * Keeps one measurement object for each supported measured-value child of a coil node and swaps
 * these objects when the heat-exchanger type changes. A type change reaches setHeatExchanger
 * through a signal; it turns the old and the new type into child keys, removes the first set and
 * adds the second. Every addition ends in createMeasurement, which picks the object by the child's
 * node class. The map of measurements is the shared state, and process passes the cyclic tick on
 * to its entries.
 */
#include "heatx/Coil.h"

#include "data/enum/HeatExchanger.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "heatx/LinkedPress.h"
#include "heatx/LinkedTemp.h"
#include "heatx/Measurement.h"
#include "heatx/RefrigTemp.h"
#include "heatx/SpreadInletTempHrcAdvancedControlTemp.h"
#include "heatx/SpreadInletTempOutletTemp.h"
#include "heatx/SpreadOutletTempAmbientTemp.h"
#include "heatx/SpreadRefrigTempAmbientTemp.h"
#include "util/Logging.h"

#include <array>

namespace HeatX {

namespace {

using NodeClass = Data::Tree::NodeClass;

// The measured-value children of each type, in the order they are removed and added.
const std::array<NodeClass::Id, 3> condenserChildren { NodeClass::RefrigPress, NodeClass::RefrigTemp,
    NodeClass::SpreadRefrigTempAmbientTemp };
// Shares no class with the condenser list, so a change from condenser to dry cooler removes three
// measurements and adds these seven. A class added to either list also needs a case in
// createMeasurement, or its child stays without a measurement.
const std::array<NodeClass::Id, 7> dryCoolerChildren { NodeClass::InletTemp, NodeClass::OutletTemp,
    NodeClass::BrinePress, NodeClass::HrcAdvancedControlTemp, NodeClass::SpreadInletTempOutletTemp,
    NodeClass::SpreadOutletTempAmbientTemp, NodeClass::SpreadInletTempHrcAdvancedControlTemp };

// Calls the function with the key of each child that belongs to the type, at sub-index 0. An empty
// or other type calls it for nothing, so such a coil loses its former measurements and gains none.
template<typename Function>
void forEachChildOf(const std::optional<int> &heatExchanger, Function function)
{
    if (!heatExchanger)
        return;
    if (*heatExchanger == Data::Enum::HeatExchanger::Condenser) {
        for (const NodeClass::Id id : condenserChildren)
            function(Data::Tree::NodeKey(id, 0));
    } else if (*heatExchanger == Data::Enum::HeatExchanger::DryCooler) {
        for (const NodeClass::Id id : dryCoolerChildren)
            function(Data::Tree::NodeKey(id, 0));
    }
}

} // namespace

// The type is applied once by hand because the signal reports later changes only. The closing
// rebuild starts again from the children the node has by then, so a node without the type
// parameter still gets measurements for its existing children.
Coil::Coil(const std::shared_ptr<Data::Tree::Node> &node)
    : QObject(nullptr)
    , Data::Tree::TreeProcessor(node)
    // Built and connected first, so a change of the type updates the medium dimension before
    // the measurements are exchanged.
    , m_mediumDimensionCore(node)
{
    const auto heatExchanger
        = node ? node->dataPoint<Data::Tree::EnumParam>(Data::Tree::ParamClass::HeatExchanger) : nullptr;
    if (heatExchanger) {
        // The empty old type skips the removal; nothing has been added yet, and each key would
        // only log a warning.
        setHeatExchanger(heatExchanger->content(), std::nullopt);
        connect(heatExchanger.get(), &Data::Tree::EnumParam::contentChanged, this, &Coil::setHeatExchanger);
    }
    rebuildMeasurements();
}

// The medium-dimension core, declared after the map, goes first, then the measurements.
Coil::~Coil() = default;

// Runs in the key order of the map, not in the order of the child lists.
void Coil::process()
{
    for (const auto &entry : m_measurements)
        entry.second->process();
}

// Removal comes first: destroying a linked measurement empties its value, so the old type's values
// are cleared before the new ones are written.
void Coil::setHeatExchanger(const std::optional<int> &newContent, const std::optional<int> &oldContent)
{
    forEachChildOf(oldContent, [this](const Data::Tree::NodeKey &key) { removeMeasurement(key); });
    forEachChildOf(newContent, [this](const Data::Tree::NodeKey &key) { addMeasurement(key); });
}

// Returns null for a missing child or a class without a measurement, which the caller takes as
// nothing to add. Only the class decides, not the sub-index.
std::unique_ptr<Measurement> Coil::createMeasurement(const std::shared_ptr<Data::Tree::Node> &child)
{
    if (!child)
        return nullptr;
    switch (child->nodeClassId()) {
    case NodeClass::InletTemp:
    case NodeClass::OutletTemp:
    case NodeClass::HrcAdvancedControlTemp:
        return std::make_unique<LinkedTemp>(child);
    case NodeClass::RefrigPress:
    case NodeClass::BrinePress:
        return std::make_unique<LinkedPress>(child);
    case NodeClass::RefrigTemp:
        return std::make_unique<RefrigTemp>(child);
    case NodeClass::SpreadInletTempOutletTemp:
        return std::make_unique<SpreadInletTempOutletTemp>(child);
    case NodeClass::SpreadOutletTempAmbientTemp:
        return std::make_unique<SpreadOutletTempAmbientTemp>(child);
    case NodeClass::SpreadRefrigTempAmbientTemp:
        return std::make_unique<SpreadRefrigTempAmbientTemp>(child);
    case NodeClass::SpreadInletTempHrcAdvancedControlTemp:
        return std::make_unique<SpreadInletTempHrcAdvancedControlTemp>(child);
    default:
        return nullptr;
    }
}

void Coil::addMeasurement(const std::shared_ptr<Data::Tree::Node> &child)
{
    if (!child)
        return;
    const Data::Tree::NodeKey key = child->nodeKey();
    // Asked before a second measurement is built: destroyed unused, it would empty the value that
    // the existing one keeps, which only writes it again on the next change of its source.
    if (m_measurements.count(key) != 0) {
        qCWarning(logCategoryHeatxCoil) << "Index:" << nodeSubidx() << "measurement" << key
                                        << "already exists, hence not added";
        return;
    }
    // A null result is skipped without a log entry, since the rebuild offers every child of the
    // coil, whether it has a measurement class or not.
    std::unique_ptr<Measurement> measurement = createMeasurement(child);
    if (!measurement)
        return;
    m_measurements.emplace(key, std::move(measurement));
    qCDebug(logCategoryHeatxCoil) << "Index:" << nodeSubidx() << "measurement" << key << "added";
}

void Coil::addMeasurement(const Data::Tree::NodeKey &key)
{
    // The local shared pointer keeps the coil node alive during the lookup. Without a node nothing
    // is added.
    if (const std::shared_ptr<Data::Tree::Node> coilNode = node())
        addMeasurement(coilNode->getChild(key));
}

void Coil::removeMeasurement(const Data::Tree::NodeKey &key)
{
    // Erasing destroys the measurement, while its node stays in the tree. An unknown key changes
    // nothing and is only logged.
    if (m_measurements.erase(key) != 0) {
        qCDebug(logCategoryHeatxCoil) << "Index:" << nodeSubidx() << "measurement" << key << "removed";
    } else {
        qCWarning(logCategoryHeatxCoil) << "Index:" << nodeSubidx() << "measurement" << key
                                        << "does't exists, hence not removed";
    }
}

void Coil::rebuildMeasurements()
{
    // Emptied before anything is built, because addMeasurement refuses keys that are present and a
    // late destructor would wipe the values just written.
    m_measurements.clear();
    const std::shared_ptr<Data::Tree::Node> coilNode = node();
    if (!coilNode)
        return;
    // Copy the children first: building a measurement may add nodes elsewhere in the tree, and
    // under this coil when a spread resolves a sibling.
    std::vector<std::shared_ptr<Data::Tree::Node>> children;
    for (const auto &child : coilNode->children())
        children.push_back(child.second);
    for (const auto &child : children)
        addMeasurement(child);
}

} // namespace HeatX
