/*
 * Splits a group's control value over its fans and folds the fans' readings back into group
 * values. A value comes in through setFanCv and goes straight to the current balancer, which
 * reaches the fans through the shared views. Changes in the views trigger updates of the group's
 * values, and a change of either activity flag replaces the balancer and outputs the value again.
 * The flags are only read here, while the offset average is written here and emptied at the end.
 */
#include "regl/fangroup/EcFanGroupState.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/sen/QuantityUnits.h"
#include "regl/blocks/CatalogueIndex.h"
#include "regl/blocks/UnitValues.h"
#include "regl/fangroup/FanView.h"
#include "regl/fangroup/LcmmEcFanBalancer.h"
#include "regl/fangroup/NoiseEcFanBalancer.h"
#include "regl/fangroup/SimpleEcFanBalancer.h"

#include <algorithm>

namespace Regl {

namespace {

using Data::Tree::dataPointOf;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

// The group's node below a per-group catalogue path; none for a group outside the catalogue.
std::shared_ptr<Data::Tree::Node> ecFanGroupNode(const std::shared_ptr<Data::Tree::Node> &groupNode,
    const Data::Tree::PurePath &(*path)(int))
{
    // The path function runs only with a sub-index that has passed the catalogue check.
    if (!groupNode || !isCatalogueIndex("fan group", groupNode->subidx(), Paths::fanGroupCount))
        return nullptr;
    return groupNode->getNode(path(groupNode->subidx()));
}

} // namespace

// The balancer is initialised last because createBalancer reads both flags and the new balancer
// may ask for the views. A flag that is already true therefore picks the right balancer without
// any signal.
EcFanGroupState::EcFanGroupState(std::shared_ptr<Data::Tree::Node> node, FanGroupCore *core, FanViews views)
    : FanGroupState(node, core)
    , m_lcmmActive(dataPointOf<Data::Tree::BoolProcessData>(
          ecFanGroupNode(node, Paths::motorManagementFeaturesLcmmForFanGroup), ParamClass::LcmmActive))
    , m_noiseBalancerActive(dataPointOf<Data::Tree::BoolProcessData>(
          ecFanGroupNode(node, Paths::motorManagementFeaturesNoiseBalancerForFanGroup),
          ParamClass::NoiseBalancerActive))
    , m_noiseBalancerFanCvOffsetAvg(dataPointOf<Data::Tree::Float64ProcessData>(
          ecFanGroupNode(node, Paths::motorManagementFeaturesNoiseBalancerForFanGroup),
          ParamClass::NoiseBalancerFanCvOffsetAvg))
    , m_views(std::move(views))
    , m_balancer(createBalancer())
{
    if (m_lcmmActive)
        connect(m_lcmmActive.get(), &Data::Tree::BoolProcessData::contentChanged, this,
            &EcFanGroupState::onLcmmActiveChanged);
    if (m_noiseBalancerActive)
        connect(m_noiseBalancerActive.get(), &Data::Tree::BoolProcessData::contentChanged, this,
            &EcFanGroupState::onNoiseBalancerActiveChanged);
    for (const auto &view : m_views) {
        connect(view.get(), &FanView::fanActiveChanged, this, &EcFanGroupState::updateFanActive);
        connect(view.get(), &FanView::fanAirVolumeChanged, this, &EcFanGroupState::updateFanAirVolume);
        connect(view.get(), &FanView::curPolicyEcFanCvMinChanged, this, &EcFanGroupState::updateCurPolicyEcFanCvMin);
        connect(view.get(), &FanView::noiseBalancerFanCvOffsetChanged, this,
            &EcFanGroupState::onOneNoiseBalancerFanCvOffsetChanged);
    }
    // The signals report only changes, so the first average has to be published by hand.
    updateNoiseBalancerFanCvOffsetAvg();
}

// The flags are disconnected first, so that a late change cannot build a new balancer during the
// teardown. The balancer goes before the views it works on. Afterwards m_views still has its
// length but holds null pointers, so no method that walks it may run any more.
EcFanGroupState::~EcFanGroupState()
{
    if (m_lcmmActive)
        disconnect(m_lcmmActive.get(), nullptr, this, nullptr);
    if (m_noiseBalancerActive)
        disconnect(m_noiseBalancerActive.get(), nullptr, this, nullptr);
    if (m_noiseBalancerFanCvOffsetAvg)
        m_noiseBalancerFanCvOffsetAvg->setContent(std::nullopt);
    m_balancer.reset();
    for (auto &view : m_views)
        view.reset();
}

bool EcFanGroupState::isFanActive() const
{
    // Without fans this is false.
    return std::any_of(m_views.begin(), m_views.end(), [](const auto &view) { return view->fanActive(); });
}

std::optional<double> EcFanGroupState::fanAirVolume() const
{
    if (m_views.empty())
        return std::nullopt;
    double sum = 0.0;
    for (const auto &view : m_views)
        sum += view->fanAirVolume().value_or(0.0);
    // Two fans at 60 % and one without a value give (60 + 60 + 0) / 3 = 40 %.
    return sum / double(m_views.size());
}

std::optional<double> EcFanGroupState::curPolicyEcFanCvMin() const
{
    if (m_views.empty())
        return FanView::defaultMinFanCv;
    // Minima of 10 %, none and 8 % compare as 10, 5 and 8 and give 10 %, a value that meets the
    // minimum of each fan.
    double greatest = m_views.front()->curPolicyEcFanCvMinOrDefault();
    for (const auto &view : m_views)
        greatest = std::max(greatest, view->curPolicyEcFanCvMinOrDefault());
    return greatest;
}

void EcFanGroupState::setInverse(int direction)
{
    for (const auto &view : m_views)
        view->setFanRotationDirection(direction);
}

void EcFanGroupState::setFanCv(double percent)
{
    // The balancer is missing between the two steps of rebuildBalancer. A value that arrives then
    // is dropped, and rebuildBalancer outputs it again once the new balancer stands.
    if (m_balancer)
        m_balancer->balance(percent);
}

void EcFanGroupState::onLcmmActiveChanged()
{
    rebuildBalancer();
}

void EcFanGroupState::onNoiseBalancerActiveChanged()
{
    rebuildBalancer();
}

void EcFanGroupState::onOneNoiseBalancerFanCvOffsetChanged()
{
    updateNoiseBalancerFanCvOffsetAvg();
}

// With both flags true LCMM wins. The LCMM and noise balancers get the group's node below their
// own feature, the simple one gets the node of the group state itself.
std::unique_ptr<EcFanBalancer> EcFanGroupState::createBalancer()
{
    // Without a value a flag counts as false.
    if (Data::Tree::contentOf(m_lcmmActive) == true)
        return std::make_unique<LcmmEcFanBalancer>(
            ecFanGroupNode(node(), Paths::motorManagementFeaturesLcmmForFanGroup), this, fanRowCount());
    if (Data::Tree::contentOf(m_noiseBalancerActive) == true)
        return std::make_unique<NoiseEcFanBalancer>(
            ecFanGroupNode(node(), Paths::motorManagementFeaturesNoiseBalancerForFanGroup), this);
    return std::make_unique<SimpleEcFanBalancer>(node(), this);
}

// The old balancer is gone before the new one is built, and the new one spreads the current value
// at once.
void EcFanGroupState::rebuildBalancer()
{
    m_balancer.reset();
    m_balancer = createBalancer();
    updateOutputFanGroupCv();
}

void EcFanGroupState::updateNoiseBalancerFanCvOffsetAvg()
{
    // Offsets of 4 % and none average to 2 %. Without fans the average is 0 % and not empty,
    // unlike fanAirVolume.
    double sum = 0.0;
    for (const auto &view : m_views)
        sum += view->noiseBalancerFanCvOffset().value_or(0.0);
    const double average = m_views.empty() ? 0.0 : sum / double(m_views.size());
    setMetricValue(m_noiseBalancerFanCvOffsetAvg.get(), average, Env::Sen::QuantityUnits::percent());
}

} // namespace Regl
