/*
 * Gives each fan the group's control value plus the fan's own noise offset, scaled by a trapezoid
 * weighting of that group value. The weighting is kept between calls and built again when a ramp
 * corner changes, whereas the offsets are read afresh at each balance. Either change balances the
 * current value again, so the fans follow a new setting without waiting for a new group value.
 */
#include "regl/fangroup/NoiseEcFanBalancer.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "regl/fangroup/FanView.h"
#include "util/Logging.h"
#include "util/QuantityDebug.h"

#include <algorithm>

namespace Regl {

namespace {

using Data::Tree::ParamClass;

constexpr double noiseBalancerMinFanCv = 0.0;
constexpr double noiseBalancerMaxFanCv = 100.0;
constexpr double noiseBalancerDefaultOffset = 0.0;

// A corner on the noise balancer's node that all fan groups share.
std::shared_ptr<Data::Tree::Float64Param> noiseBalancerCorner(const std::shared_ptr<Data::Tree::Node> &node,
    ParamClass::Id id)
{
    return Data::Tree::dataPointOf<Data::Tree::Float64Param>(node,
        Data::Tree::Paths::motorManagementFeaturesNoiseBalancer(), id);
}

} // namespace

// cornerWeighting() reads the four corner members, so they must be initialised before m_weighting.
NoiseEcFanBalancer::NoiseEcFanBalancer(std::shared_ptr<Data::Tree::Node> node, EcFanGroupState *state)
    : EcFanBalancer(node, state)
    , m_startRampBegin(noiseBalancerCorner(node, ParamClass::NoiseBalancerFanCvStartRampBegin))
    , m_startRampEnd(noiseBalancerCorner(node, ParamClass::NoiseBalancerFanCvStartRampEnd))
    , m_stopRampBegin(noiseBalancerCorner(node, ParamClass::NoiseBalancerFanCvStopRampBegin))
    , m_stopRampEnd(noiseBalancerCorner(node, ParamClass::NoiseBalancerFanCvStopRampEnd))
    , m_weighting(cornerWeighting())
{
    qCDebug(logCategoryReglNoiseBalancer) << "Create NoiseEcFanBalancer...";
    for (const auto &view : fanViews())
        connect(view.get(), &FanView::noiseBalancerFanCvOffsetChanged, this,
            &NoiseEcFanBalancer::onOneSetFanCvOffsetChanged);
    for (const auto &corner : { m_startRampBegin, m_startRampEnd, m_stopRampBegin, m_stopRampEnd }) {
        if (corner)
            connect(corner.get(), &Data::Tree::Float64Param::contentChanged, this,
                &NoiseEcFanBalancer::onOneSetFanCvRampChanged);
    }
}

NoiseEcFanBalancer::~NoiseEcFanBalancer()
{
    // Without this balancer no offset is applied, so the published ones are emptied; the fans'
    // control values are left as they are.
    for (const auto &view : fanViews())
        view->setCurNoiseBalancerFanCvOffset(std::nullopt);
}

// The applied offset is published as weighted, also where the limits cut the fan's value.
void NoiseEcFanBalancer::balance(const Dimensionless &cv)
{
    // The weight depends on the group value alone, so one weight serves all fans of this pass.
    const Dimensionless weight = m_weighting.weight(cv);
    qCDebug(logCategoryReglNoiseBalancer) << "Scaling factor for control value:" << cv << "-->" << weight;
    for (const auto &view : fanViews()) {
        // With a group value of 60, an offset of -5 and a weight of 0.5, the fan gets 60 - 2.5 =
        // 57.5. At 99 with an offset of 4 and a weight of 1, the sum of 103 is cut to 100, while 4
        // is published as the offset.
        const Dimensionless offset = view->noiseBalancerFanCvOffset().value_or(noiseBalancerDefaultOffset) * weight;
        const Dimensionless raw = cv + offset;
        const auto clamped
            = Dimensionless::from_value(std::clamp(raw.value(), noiseBalancerMinFanCv, noiseBalancerMaxFanCv));
        qCDebug(logCategoryReglNoiseBalancer) << "Balance (cv + offset = clamped) fan @" << view->nodeSubidx() << cv
                                              << "+" << offset << "=" << clamped << "[ raw cv:" << raw << "]";
        view->setCurNoiseBalancerFanCvOffset(offset.value());
        view->setFanCv(clamped.value());
    }
}

void NoiseEcFanBalancer::onOneSetFanCvOffsetChanged()
{
    rebalance();
}

void NoiseEcFanBalancer::onOneSetFanCvRampChanged()
{
    // Must come before rebalance(), which would otherwise weight the offsets by the old ramps.
    m_weighting = cornerWeighting();
    rebalance();
}

TrapezoidWeighting NoiseEcFanBalancer::cornerWeighting() const
{
    return percentTrapezoid(m_startRampBegin.get(), m_startRampEnd.get(), m_stopRampBegin.get(), m_stopRampEnd.get());
}

} // namespace Regl
