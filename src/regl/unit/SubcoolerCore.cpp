/*
 * Computes the subcooler's analog signal and its active flag from settings, fan states and night
 * setback, all in updateSubcooler. Input changes, the constructor and setFanRowGroups lead there;
 * evaluateActive decides whether the subcooler runs, effectiveFanCv gives the percentage and
 * toAnalogSignalValue turns it into a factor. The Qt connection handles are kept in two groups,
 * because the fan state connections are replaced when rows move to other fan groups while the rest
 * last until destruction.
 */
#include "regl/unit/SubcoolerCore.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/ContentConnection.h"
#include "regl/blocks/UnitValues.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"

#include <algorithm>

namespace Regl {

using Data::Tree::contentOf;
using Data::Tree::dataPointOf;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

namespace {

std::shared_ptr<Data::Tree::BoolParam> subcoolerRowAssignment(const std::shared_ptr<Data::Tree::Node> &node, int row)
{
    return dataPointOf<Data::Tree::BoolParam>(node, Paths::motorManagementFeaturesSubcoolerForFanRow(row),
        ParamClass::BelongsToFanRow);
}

std::shared_ptr<Data::Tree::BoolProcessData> subcoolerFanActive(const std::shared_ptr<Data::Tree::Node> &node,
    int group)
{
    return dataPointOf<Data::Tree::BoolProcessData>(node, Paths::heatExchangerFansFanGroupsFanGroup(group),
        ParamClass::FanActive);
}

} // namespace

SubcoolerCore::SubcoolerCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_subcoolerOn(dataPointOf<Data::Tree::BoolParam>(node, ParamClass::SubcoolerOn))
    , m_subcoolerFanCv(dataPointOf<Data::Tree::Float64Param>(node, ParamClass::SubcoolerFanCv))
    , m_analogSignalValue(dataPointOf<Data::Tree::Float64ProcessData>(node,
          Paths::motorManagementFeaturesSubcoolerSubcoolerFanCv(), ParamClass::AnalogSignalValue))
    , m_subcoolerActive(dataPointOf<Data::Tree::BoolProcessData>(node, ParamClass::SubcoolerActive))
    , m_belongsToFanRow { subcoolerRowAssignment(node, 0), subcoolerRowAssignment(node, 1) }
    , m_fanActive { subcoolerFanActive(node, 0), subcoolerFanActive(node, 1) }
    , m_nightSetbackActive(dataPointOf<Data::Tree::BoolProcessData>(node, Paths::motorManagementFeaturesNightSetback(),
          ParamClass::NightSetbackActive))
    , m_nightSetbackFanCvMax(dataPointOf<Data::Tree::Float64Param>(node, Paths::motorManagementFeaturesNightSetback(),
          ParamClass::NightSetbackFanCvMax))
{
    const auto update = &SubcoolerCore::updateSubcooler;
    // SubcoolerActive is an output but is followed too, so a value written from elsewhere is
    // recomputed. The evaluation does not read SubcoolerActive, so a run triggered by the class's
    // own write arrives at the same value.
    m_connections = { connectContentChanged(m_subcoolerOn, this, update),
        connectContentChanged(m_subcoolerFanCv, this, update), connectContentChanged(m_subcoolerActive, this, update),
        connectContentChanged(m_belongsToFanRow[0], this, update),
        connectContentChanged(m_belongsToFanRow[1], this, update) };
    for (int row = 0; row < fanRowCount; ++row)
        m_fanActiveConnections[row] = connectContentChanged(m_fanActive[row], this, update);
    m_connections.push_back(connectContentChanged(m_nightSetbackActive, this, update));
    m_connections.push_back(connectContentChanged(m_nightSetbackFanCvMax, this, update));
    // Only logged: a foreign write to the analog output stands until the next recomputation.
    m_connections.push_back(
        connectContentChanged(m_analogSignalValue, this, [](const std::optional<double> &newContent) {
            qCDebug(logCategoryReglSubcooler) << "onSubcoolerFanCvChanged:" << newContent;
        }));
    updateSubcooler();
}

SubcoolerCore::~SubcoolerCore()
{
    // Must come first, since emptying SubcoolerActive would otherwise trigger updateSubcooler,
    // which fills both outputs again.
    disconnectAll();
    if (m_analogSignalValue)
        m_analogSignalValue->setContent(std::nullopt);
    if (m_subcoolerActive)
        m_subcoolerActive->setContent(std::nullopt);
}

void SubcoolerCore::setFanRowGroups(const FanRowGroups &groups)
{
    // All rows are bound before the single recomputation, so its result does not mix old and new
    // groups. With both rows given as group 0, both follow that group's FanActive.
    for (int row = 0; row < fanRowCount; ++row)
        bindFanActive(row, groups[row]);
    updateSubcooler();
}

void SubcoolerCore::updateSubcooler()
{
    if (const QObject *origin = sender()) {
        qCDebug(logCategoryReglSubcooler) << "Update from" << origin->metaObject()->className() << origin->objectName();
    }
    const bool active = evaluateActive();
    if (m_subcoolerActive) {
        m_subcoolerActive->setContent(active);
        qCDebug(logCategoryReglSubcooler) << "SubcoolerActive updated:" << m_subcoolerActive->content();
    }
    const auto value = toAnalogSignalValue(active ? effectiveFanCv() : minSubcoolerFanCv);
    if (m_analogSignalValue) {
        // The value is a factor of 0 to 1, so a point in another unit is emptied instead of
        // showing, say, 0.6 as a percentage.
        const bool inFactor = m_analogSignalValue->unitTypeId() == Data::Tree::UnitType::Factor;
        m_analogSignalValue->setContent(inFactor ? value : std::nullopt);
        qCDebug(logCategoryReglSubcooler) << "AnalaogSignalValue updated:" << value << "->" << m_analogSignalValue;
    }
}

bool SubcoolerCore::evaluateActive() const
{
    if (!contentOf(m_subcoolerOn).value_or(false)) {
        qCDebug(logCategoryReglSubcooler) << "Subcooler function is turned off (or not available)";
        return false;
    }
    // Both conditions must hold for the same row: row 0 assigned with its fans off and row 1
    // running but not assigned gives false.
    for (int row = 0; row < fanRowCount; ++row) {
        if (contentOf(m_belongsToFanRow[row]).value_or(false) && contentOf(m_fanActive[row]).value_or(false))
            return true;
    }
    return false;
}

double SubcoolerCore::effectiveFanCv() const
{
    // The fallbacks differ: a missing fan value counts as 0 %, a missing night setback maximum as
    // 100 %, which leaves the value unscaled.
    const double fanCv = percentValue(m_subcoolerFanCv.get()).value_or(minSubcoolerFanCv);
    if (!contentOf(m_nightSetbackActive).value_or(false))
        return fanCv;
    // Scaled in proportion, not capped: a maximum of 50 % turns 60 % into 30 %.
    const double factor = percentValue(m_nightSetbackFanCvMax.get()).value_or(maxSubcoolerFanCv) / maxSubcoolerFanCv;
    return factor * fanCv;
}

std::optional<double> SubcoolerCore::toAnalogSignalValue(std::optional<double> percent)
{
    if (!percent)
        return std::nullopt;
    // 60 % becomes 0.6; values beyond the limits are clamped, so 120 % gives 1.0.
    const double normalised = (*percent - minSubcoolerFanCv) / (maxSubcoolerFanCv - minSubcoolerFanCv);
    return std::clamp(normalised, 0.0, 1.0);
}

void SubcoolerCore::bindFanActive(int row, std::optional<int> group)
{
    // The old connection has to be cut explicitly: dropping the shared pointer does not end it
    // while the point lives on elsewhere, and the former group would keep triggering updates.
    QObject::disconnect(m_fanActiveConnections[row]);
    m_fanActiveConnections[row] = {};
    m_fanActive[row].reset();
    if (!group)
        return;
    // Valid groups run from 0 to fanGroupCount - 1. The row is already unbound at this point, so
    // returning leaves it out of evaluateActive.
    if (*group < 0 || *group >= Paths::fanGroupCount) {
        qCWarning(logCategoryReglSubcooler)
            << "Fan row" << row << "refers to fan group" << *group << "outside the catalogue; the row does not count";
        return;
    }
    m_fanActive[row] = subcoolerFanActive(node(), *group);
    m_fanActiveConnections[row] = connectContentChanged(m_fanActive[row], this, &SubcoolerCore::updateSubcooler);
}

void SubcoolerCore::disconnectAll()
{
    for (auto &connection : m_connections)
        QObject::disconnect(connection);
    for (auto &connection : m_fanActiveConnections)
        QObject::disconnect(connection);
}

} // namespace Regl
