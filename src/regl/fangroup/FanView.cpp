/*
 * Binds one fan to its data points, some on the fan's own node and others on per-fan nodes that
 * the constructor finds by the node's sub-index. Reads go through the percent or hour check of the
 * data point's unit, so callers get either a usable number or none. Writes go to the regulation
 * and noise balancer nodes. Changes of the watched points are passed on as the view's own signals,
 * which lets a group state or balancer react without knowing the data tree.
 */
#include "regl/fangroup/FanView.h"

#include "data/enum/FanRotationDirection.h"
#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "env/sen/QuantityUnits.h"
#include "regl/blocks/CatalogueIndex.h"
#include "regl/blocks/UnitValues.h"
#include "regl/coil/FanCvCore.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"

#include <QMetaEnum>

namespace Regl {

namespace {

using Data::Tree::dataPointOf;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

// The fan's node below a per-fan catalogue path; none for a fan outside the catalogue.
std::shared_ptr<Data::Tree::Node> fanViewNode(const std::shared_ptr<Data::Tree::Node> &fanNode,
    const Data::Tree::PurePath &(*path)(int), int fan)
{
    // The index is checked before path() is called, so a path function gets only fans of the
    // catalogue.
    if (!fanNode || !isCatalogueIndex("fan", fan, Paths::fanCount))
        return nullptr;
    return fanNode->getNode(path(fan));
}

// "std::optional(Backward)", or the number of a value without a key.
QString fanViewDirectionText(std::optional<int> direction)
{
    if (!direction)
        return QStringLiteral("std::nullopt");
    const char *key = QMetaEnum::fromType<Data::Enum::FanRotationDirection::Id>().valueToKey(*direction);
    return QStringLiteral("std::optional(%1)").arg(key ? QString::fromLatin1(key) : QString::number(*direction));
}

// Shared by both percent setters: the number is labelled as percent for the target's unit check,
// and nullopt empties the target.
void setFanViewPercent(const std::shared_ptr<Data::Tree::Float64ProcessData> &target, std::optional<double> percent)
{
    qCDebug(logCategoryReglFan) << target << "-->" << percent;
    setMetricValue(target.get(), percent, Env::Sen::QuantityUnits::percent());
}

} // namespace

FanView::FanView(std::shared_ptr<Data::Tree::Node> node, const HeatX::FanPosition &position)
    : TreeProcessor(node)
    , m_operatingTime(dataPointOf<Data::Tree::Int64ProcessData>(node, ParamClass::EcFanOperatingTime))
    , m_fanActive(dataPointOf<Data::Tree::BoolProcessData>(node, ParamClass::FanActive))
    , m_fanAirVolume(dataPointOf<Data::Tree::Float64ProcessData>(node, ParamClass::FanAirVolume))
    , m_curPolicyEcFanCvMin(dataPointOf<Data::Tree::Float64ProcessData>(node, ParamClass::CurPolicyEcFanCvMin))
    , m_position(position)
{
    // One sub-index selects both per-fan nodes: for fan 3 the offset comes from the noise path of
    // 3, the direction from the regulation path of 3, and the control value from that node's FanCv
    // child.
    const int fan = nodeSubidx();
    const auto noiseNode = fanViewNode(node, Paths::motorManagementFeaturesNoiseBalancerForFan, fan);
    const auto reglNode = fanViewNode(node, Paths::motorManagementRegulationForFan, fan);
    const auto fanCvNode = Data::Tree::childOf(reglNode, Data::Tree::NodeClass::FanCv);
    m_noiseBalancerFanCvOffset = dataPointOf<Data::Tree::Float64Param>(noiseNode, ParamClass::NoiseBalancerFanCvOffset);
    m_fanRotationDirection = dataPointOf<Data::Tree::EnumProcessData>(reglNode, ParamClass::FanRotationDirection);
    m_fanCv = dataPointOf<Data::Tree::Float64ProcessData>(fanCvNode, ParamClass::FanCv);
    m_curNoiseBalancerFanCvOffset
        = dataPointOf<Data::Tree::Float64ProcessData>(noiseNode, ParamClass::CurNoiseBalancerFanCvOffset);
    // Works on the same node that m_fanCv writes to, and lives as long as this view.
    if (fanCvNode)
        m_fanCvCore = std::make_unique<FanCvCore>(fanCvNode);

    // The data points are shared and can outlive the view; with the view as receiver, Qt drops
    // these connections when it is destroyed. Operating hours have no signal here, because the fan
    // order reads them at the moment of a choice.
    if (m_fanActive)
        connect(m_fanActive.get(), &Data::Tree::BoolProcessData::contentChanged, this, &FanView::fanActiveChanged);
    if (m_fanAirVolume)
        connect(m_fanAirVolume.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &FanView::fanAirVolumeChanged);
    if (m_curPolicyEcFanCvMin)
        connect(m_curPolicyEcFanCvMin.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &FanView::curPolicyEcFanCvMinChanged);
    if (m_noiseBalancerFanCvOffset)
        connect(m_noiseBalancerFanCvOffset.get(), &Data::Tree::Float64Param::contentChanged, this,
            &FanView::noiseBalancerFanCvOffsetChanged);
}

FanView::~FanView()
{
    // Runs while m_fanCvCore still exists, since members are destroyed after this body. The
    // applied noise offset is not emptied here; NoiseEcFanBalancer does that in its own
    // destructor.
    setFanRotationDirection(std::nullopt);
    setFanCv(std::nullopt);
}

bool FanView::fanActive() const
{
    // A missing data point or an empty one counts as a stopped fan.
    return Data::Tree::contentOf(m_fanActive).value_or(false);
}

std::optional<qint64> FanView::operatingTime() const
{
    // Hours of different fans are compared as bare numbers, so a count in another unit must not
    // get through.
    if (!m_operatingTime || m_operatingTime->unitTypeId() != Data::Tree::UnitType::Hour)
        return std::nullopt;
    return m_operatingTime->content();
}

std::optional<double> FanView::fanAirVolume() const
{
    return percentValue(m_fanAirVolume.get());
}

std::optional<double> FanView::curPolicyEcFanCvMin() const
{
    return percentValue(m_curPolicyEcFanCvMin.get());
}

double FanView::curPolicyEcFanCvMinOrDefault() const
{
    // Only a missing value is replaced: no report gives 5.0, while a reported 0 stays 0.
    return curPolicyEcFanCvMin().value_or(defaultMinFanCv);
}

std::optional<double> FanView::noiseBalancerFanCvOffset() const
{
    return percentValue(m_noiseBalancerFanCvOffset.get());
}

std::optional<double> FanView::curNoiseBalancerFanCvOffset() const
{
    return percentValue(m_curNoiseBalancerFanCvOffset.get());
}

void FanView::setFanRotationDirection(std::optional<int> direction)
{
    qCDebug(logCategoryReglFan).noquote() << m_fanRotationDirection << "-->" << fanViewDirectionText(direction);
    // Without a regulation node there is no data point, and the call, also the one from the
    // destructor, only logs.
    if (m_fanRotationDirection)
        m_fanRotationDirection->setContent(direction);
}

void FanView::setFanCv(std::optional<double> percent)
{
    setFanViewPercent(m_fanCv, percent);
}

void FanView::setCurNoiseBalancerFanCvOffset(std::optional<double> percent)
{
    setFanViewPercent(m_curNoiseBalancerFanCvOffset, percent);
}

} // namespace Regl
