#include "HeatxTree.h"

#include "data/SqliteConnection.h"
#include "data/tree/Float64ParamClass.h"
#include "data/tree/Float64ProcessData.h"
#include "data/tree/Float64ProcessDataImpl.h"
#include "data/tree/Node.h"
#include "data/tree/NodeParam.h"
#include "data/tree/Paths.h"

#include <QtDebug>

#include <exception>
#include <limits>

namespace HeatxTest {

HeatxTree::HeatxTree(const std::vector<UnitChoice> &units, const QString &script)
    : m_fixture(TestSupport::DataTreeFixture::DefaultSchema{})
{
    if (!m_fixture.isValid())
        return;
    for (const auto &[paramClass, unit] : units) {
        if (!m_fixture.setFloat64Unit(paramClass, unit))
            return;
    }
    if (!script.isEmpty() && !m_fixture.exec(script))
        return;
    try {
        m_connection = std::make_unique<Data::SqliteConnection>(m_fixture.filePath());
    } catch (const std::exception &error) {
        qWarning() << "cannot open" << m_fixture.filePath() << error.what();
        return;
    }
    m_root = Data::Tree::Node::createRoot(*m_connection);
}

HeatxTree::~HeatxTree()
{
    m_root.reset();
    m_connection.reset();
}

std::shared_ptr<Data::Tree::Node> HeatxTree::node(const Data::Tree::PurePath &path) const
{
    return m_root ? m_root->getNode(path) : nullptr;
}

std::shared_ptr<Data::Tree::Node> HeatxTree::heatExchangerNode() const
{
    return node(Data::Tree::Paths::heatExchanger());
}

std::shared_ptr<Data::Tree::Float64ProcessData> HeatxTree::addValue(
    const Data::Tree::PurePath &path, Data::Tree::ParamClass::Id valueClass,
    Data::Tree::UnitType::Id unit)
{
    const auto target = node(path);
    if (!target)
        return nullptr;
    const double infinity = std::numeric_limits<double>::infinity();
    m_classes.push_back(std::make_unique<Data::Tree::Float64ParamClass>(valueClass,
        QStringLiteral("TestValue"), false, Data::Tree::DataPointType::ProcessDataType, unit,
        -infinity, infinity, std::nullopt, 3));
    auto dataPoint = std::make_shared<Data::Tree::Float64ProcessDataImpl>(*m_classes.back());
    target->addDataPoint(dataPoint);
    if (target->findDataPoint(valueClass) != dataPoint)
        return nullptr;
    return dataPoint;
}

bool HeatxTree::select(const std::shared_ptr<Data::Tree::Node> &node,
    Data::Tree::ParamClass::Id srcClass, const std::shared_ptr<Data::Tree::Node> &target)
{
    const auto selection = node ? node->dataPoint<Data::Tree::NodeParam>(srcClass) : nullptr;
    if (!selection)
        return false;
    const std::optional<int> content = target ? std::optional<int>(target->entryId()) : std::nullopt;
    return selection->setContent(content) == Data::Tree::DataPointError::None;
}

void HeatxTree::setValue(const std::shared_ptr<Data::Tree::Node> &node,
    Data::Tree::ParamClass::Id valueClass, std::optional<double> value)
{
    if (const auto dataPoint = node->dataPoint<Data::Tree::Float64ProcessData>(valueClass))
        dataPoint->setContent(value);
}

std::optional<double> HeatxTree::value(
    const std::shared_ptr<Data::Tree::Node> &node, Data::Tree::ParamClass::Id valueClass)
{
    const auto dataPoint = node ? node->dataPoint<Data::Tree::Float64ProcessData>(valueClass) : nullptr;
    return dataPoint ? dataPoint->content() : std::nullopt;
}

} // namespace HeatxTest
