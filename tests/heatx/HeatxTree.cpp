/*
 * Builds a data tree from a fixture whose schema can be altered first, and gives tests access to
 * its Float64 data points. The constructor has to finish the unit choices and the script before it
 * loads the tree, and a step that fails ends it early, so callers check isValid() before they use
 * a node. Data points added later lean on class objects that the HeatxTree itself owns.
 */
#include "HeatxTree.h"

#include "data/tree/Paths.h"
#include "data/tree/param/classes/Float64ParamClass.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Float64ProcessDataImpl.h"

#include <limits>

namespace HeatxTest {

HeatxTree::HeatxTree(const std::vector<UnitChoice> &units, const QString &script)
{
    const auto &fixture = m_tree.fixture();
    if (!fixture.isValid())
        return;
    for (const auto &[paramClass, unit] : units) {
        if (!fixture.setFloat64Unit(paramClass, unit))
            return;
    }
    if (!script.isEmpty() && !fixture.exec(script))
        return;
    m_tree.load();
}

HeatxTree::~HeatxTree() = default;

std::shared_ptr<Data::Tree::Node> HeatxTree::heatExchangerNode() const
{
    return node(Data::Tree::Paths::heatExchanger());
}

std::shared_ptr<Data::Tree::Float64ProcessData> HeatxTree::addValue(const Data::Tree::PurePath &path,
    Data::Tree::ParamClass::Id valueClass, Data::Tree::UnitType::Id unit)
{
    const auto target = node(path);
    if (!target)
        return nullptr;
    const double infinity = std::numeric_limits<double>::infinity();
    // Held through unique_ptr so that a growing vector moves the pointers and not the class
    // objects; references in earlier data points stay good.
    m_classes.push_back(std::make_unique<Data::Tree::Float64ParamClass>(valueClass, QStringLiteral("TestValue"), false,
        Data::Tree::DataPointType::ProcessDataType, unit, -infinity, infinity, std::nullopt, 3));
    auto dataPoint = std::make_shared<Data::Tree::Float64ProcessDataImpl>(*m_classes.back());
    target->addDataPoint(dataPoint);
    // The node must hand back this very object. If it finds another one of that class, the caller
    // gets nullptr instead of a point that the node does not use.
    if (target->findDataPoint(valueClass) != dataPoint)
        return nullptr;
    return dataPoint;
}

void HeatxTree::setValue(const std::shared_ptr<Data::Tree::Node> &node, Data::Tree::ParamClass::Id valueClass,
    std::optional<double> value)
{
    if (const auto dataPoint = node->dataPoint<Data::Tree::Float64ProcessData>(valueClass))
        dataPoint->setContent(value);
}

std::optional<double> HeatxTree::value(const std::shared_ptr<Data::Tree::Node> &node,
    Data::Tree::ParamClass::Id valueClass)
{
    // A null node, a missing data point and empty content all come back as nullopt. setValue()
    // differs: it needs a node that is not null.
    const auto dataPoint = node ? node->dataPoint<Data::Tree::Float64ProcessData>(valueClass) : nullptr;
    return dataPoint ? dataPoint->content() : std::nullopt;
}

} // namespace HeatxTest
