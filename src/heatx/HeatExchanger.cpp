/*
 * Builds the unit-wide measurements and as many coils as the coil count asks for. The constructor
 * applies the current count and then follows its changes; each change that carries a value
 * replaces all coils. The cyclic tick goes to the coils only.
 */
#include "heatx/HeatExchanger.h"

#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"
#include "heatx/Coil.h"
#include "heatx/LinkedConductivity.h"
#include "heatx/LinkedHumidity.h"
#include "heatx/LinkedTemp.h"
#include "heatx/WetBulbTemp.h"
#include "util/Logging.h"

namespace HeatX {

namespace {

using Data::Tree::childOf;
using NodeClass = Data::Tree::NodeClass;

} // namespace

HeatExchanger::HeatExchanger(const std::shared_ptr<Data::Tree::Node> &node)
    : QObject(nullptr)
    , Data::Tree::TreeProcessor(node)
    , m_coilsNode(childOf(node, NodeClass::Coils))
{
    // Temperature and humidity first: the wet-bulb temperature reads them when it is built.
    m_ambientTemp = std::make_unique<LinkedTemp>(childOf(node, NodeClass::AmbientTemp));
    m_ambientHumidity = std::make_unique<LinkedHumidity>(childOf(node, NodeClass::AmbientHumidity));
    m_wetBulbTemp
        = std::make_unique<WetBulbTemp>(node ? node->getNode(Data::Tree::Paths::heatExchangerWetBulbTemp()) : nullptr);
    m_basinConductivity = std::make_unique<LinkedConductivity>(childOf(node, NodeClass::BasinConductivity));

    const auto coilCount
        = m_coilsNode ? m_coilsNode->dataPoint<Data::Tree::Int64Param>(Data::Tree::ParamClass::CoilCount) : nullptr;
    if (!coilCount)
        return; // Without the count the heat exchanger stays without coils.
    setCoilCount(coilCount->content(), std::nullopt);
    connect(coilCount.get(), &Data::Tree::Int64Param::contentChanged, this, &HeatExchanger::setCoilCount);
}

// The unit-wide measurements go in reverse order of construction, so the wet-bulb temperature is
// gone before the humidity and temperature it reads are emptied.
HeatExchanger::~HeatExchanger()
{
    m_basinConductivity.reset();
    m_wetBulbTemp.reset();
    m_ambientHumidity.reset();
    m_ambientTemp.reset();
    for (auto &coil : m_coils)
        coil.reset();
    m_coils.clear();
}

void HeatExchanger::process()
{
    for (const auto &coil : m_coils)
        coil->process();
}

// An empty count keeps the present coils. Any value rebuilds them all: going from 2 to 3 destroys
// two coils and builds three.
void HeatExchanger::setCoilCount(const std::optional<long long> &newContent, const std::optional<long long> &)
{
    if (!newContent)
        return;
    // The old coils must be gone before new ones are built on the same nodes, since their linked
    // measurements empty their values on destruction and would wipe fresh ones.
    for (auto &coil : m_coils)
        coil.reset();
    m_coils.clear();
    // Compared in 64 bits before narrowing, so that a huge count cannot wrap to a small one.
    long long count = *newContent;
    // A count of 7 is logged and gives five coils, with sub-indices 0 to 4.
    if (count > maxCoilCount) {
        qCWarning(logCategoryHeatxCoil) << "Coil count" << count << "refused, building" << maxCoilCount << "coils";
        count = maxCoilCount;
    }
    if (!m_coilsNode)
        return;
    for (int i = 0; i < int(count); ++i) {
        m_coils.push_back(std::make_unique<Coil>(m_coilsNode->getChild(Data::Tree::NodeKey(NodeClass::Coil, i))));
    }
}

} // namespace HeatX
