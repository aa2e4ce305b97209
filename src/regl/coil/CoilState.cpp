/*
 * Combines the regulated value of a strategy with release, fan lock, start and base limits and the
 * emergency value into the coil's FanCv. Parameter changes, signals of the owned cores and new
 * regulated values all lead to updateFanCv(), which recomputes the result from the current inputs
 * instead of adjusting the last one. The value without the emergency floor is published before
 * FanCv is written.
 */
#include "regl/coil/CoilState.h"

#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/sen/QuantityUnits.h"
#include "regl/blocks/UnitValues.h"
#include "regl/coil/CoilNode.h"
#include "regl/coil/FanCvLimit.h"

namespace Regl {

namespace {

using Data::Tree::childOf;
using Data::Tree::dataPointOf;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;

// FanCvBase and FanCvStart sit on the parent, so the coils below it share them.
std::shared_ptr<Data::Tree::Node> regulationNodeOf(const std::shared_ptr<Data::Tree::Node> &node)
{
    return node ? node->parent() : nullptr;
}

// The null test is needed here because subidx() is read before coilNode() could check the node.
std::shared_ptr<Data::Tree::Node> thresholdNodeOf(const std::shared_ptr<Data::Tree::Node> &node)
{
    return node
        ? coilNode(node, Data::Tree::Paths::motorManagementFeaturesThreshold(), NodeClass::ForCoil, node->subidx())
        : nullptr;
}

} // namespace

// The deadline for the first value counts from this construction, so a rebuilt strategy gets the
// full delay again.
CoilState::CoilState(std::shared_ptr<Data::Tree::Node> node, int heatExchanger, int mediumDimension)
    : TreeProcessor(node)
    , m_fanCvBase(dataPointOf<Data::Tree::Float64Param>(regulationNodeOf(node), ParamClass::FanCvBase))
    , m_fanCvStart(dataPointOf<Data::Tree::Float64Param>(regulationNodeOf(node), ParamClass::FanCvStart))
    , m_noEmcyFanCv(dataPointOf<Data::Tree::Float64ProcessData>(node, ParamClass::NoEmcyFanCv))
    , m_firstValueDeadline(Util::Clock::now() + firstValueDelay)
    , m_processValueSelector(node, heatExchanger, mediumDimension)
    , m_releaseCore(childOf(node, NodeClass::Release))
    , m_fanLockCore(childOf(node, NodeClass::FanLock))
    , m_thresholdCore(thresholdNodeOf(node))
    , m_fanCvOutput(childOf(node, NodeClass::FanCv))
{
    const auto thresholdNode = m_thresholdCore.node();
    // This parameter and the next are held for their change signals; the emergency value itself
    // comes from the threshold core.
    m_thresholdEmcyFanOn = dataPointOf<Data::Tree::BoolParam>(thresholdNode, ParamClass::ThresholdEmcyFanOn);
    m_thresholdEmcyFanCv = dataPointOf<Data::Tree::Float64Param>(thresholdNode, ParamClass::ThresholdEmcyFanCv);
    if (m_fanCvBase) {
        connect(m_fanCvBase.get(), &Data::Tree::Float64Param::contentChanged, this, &CoilState::onFanCvBaseChanged);
    }
    if (m_fanCvStart) {
        connect(m_fanCvStart.get(), &Data::Tree::Float64Param::contentChanged, this, &CoilState::onFanCvStartChanged);
    }
    if (m_thresholdEmcyFanOn) {
        connect(m_thresholdEmcyFanOn.get(), &Data::Tree::BoolParam::contentChanged, this,
            &CoilState::onThresholdEmcyFanOnChanged);
    }
    if (m_thresholdEmcyFanCv) {
        connect(m_thresholdEmcyFanCv.get(), &Data::Tree::Float64Param::contentChanged, this,
            &CoilState::onThresholdEmcyFanCvChanged);
    }
    // Re-emitted before the recomputation: a receiver of the signal learns of the change before
    // it sees FanCv drop.
    connect(&m_releaseCore, &ReleaseCore::releaseActiveChanged, this, &CoilState::releaseActiveChanged);
    connect(&m_releaseCore, &ReleaseCore::releaseActiveChanged, this, &CoilState::onReleaseActiveChanged);
    connect(&m_fanLockCore, &FanLockCore::fanLockActiveChanged, this, &CoilState::fanLockActiveChanged);
    // Connected after the re-emission, in the same order as for the release.
    connect(&m_fanLockCore, &FanLockCore::fanLockActiveChanged, this, &CoilState::onFanLockActiveChanged);
    connect(&m_thresholdCore, &ThresholdCore::thresholdActiveChanged, this, &CoilState::onThresholdActiveChanged);
    // Publishes a first result without waiting for a signal: a coil that is locked or not released
    // shows 0 % from here on.
    updateFanCv();
}

CoilState::~CoilState()
{
    // The body runs before the members are destroyed, so the output and the data point are still
    // there to be emptied.
    m_fanCvOutput.clear();
    publishNoEmcyFanCv(std::nullopt);
}

bool CoilState::releaseActive() const
{
    return m_releaseCore.releaseActive();
}

bool CoilState::fanLockActive() const
{
    return m_fanLockCore.fanLockActive();
}

std::optional<double> CoilState::fanCv() const
{
    return m_fanCvOutput.fanCv();
}

bool CoilState::fanCvAwaited() const
{
    // Without any value this is true 4 s after construction and false from 5 s on. A value that
    // came and went counts as lost at once, even within the 5 s.
    return !m_hadRegulatedFanCv && !fanCv() && Util::Clock::now() < m_firstValueDeadline;
}

void CoilState::onFanCvBaseChanged()
{
    updateFanCv();
}

void CoilState::onFanCvStartChanged()
{
    updateFanCv();
}

void CoilState::onThresholdActiveChanged()
{
    updateFanCv();
}

void CoilState::onThresholdEmcyFanOnChanged()
{
    updateFanCv();
}

void CoilState::onThresholdEmcyFanCvChanged()
{
    updateFanCv();
}

void CoilState::onReleaseActiveChanged()
{
    updateFanCv();
}

void CoilState::onFanLockActiveChanged()
{
    updateFanCv();
}

void CoilState::setRegulatedFanCv(std::optional<double> percent)
{
    // Two empty values compare equal, so a strategy that keeps delivering nothing causes no
    // recomputation.
    if (m_regulatedFanCv == percent)
        return;
    m_regulatedFanCv = percent;
    // Latches: once a value has come, the flag stays set for the life of the strategy.
    m_hadRegulatedFanCv = m_hadRegulatedFanCv || percent.has_value();
    updateFanCv();
}

void CoilState::updateFanCv()
{
    // A coil that may not run stays at 0 %, whatever an emergency asks for.
    if (!releaseActive() || fanLockActive()) {
        publishNoEmcyFanCv(0.0);
        m_fanCvOutput.write(0.0);
        return;
    }
    const auto noEmcyFanCv = calculateNoEmcyFanCv();
    // Published before the emergency value is read, so a threshold function that reacts to it
    // immediately is already up to date below.
    publishNoEmcyFanCv(noEmcyFanCv);
    // The emergency value is a floor, not a replacement.
    const auto emcyFanCv = emergencyFanCv();
    // With 30 % regulated, an emergency value of 50 % gives 50 % and one of 20 % leaves 30 %. An
    // empty regulated value yields to any emergency value; with both empty, FanCv is emptied.
    if (emcyFanCv && (!noEmcyFanCv || *emcyFanCv > *noEmcyFanCv))
        m_fanCvOutput.write(emcyFanCv);
    else
        m_fanCvOutput.write(noEmcyFanCv);
}

std::optional<double> CoilState::calculateNoEmcyFanCv() const
{
    return startBaseLimitedFanCv(m_regulatedFanCv, m_fanCvStart.get(), m_fanCvBase.get());
}

std::optional<double> CoilState::emergencyFanCv() const
{
    return m_thresholdCore.emcyFanCv();
}

void CoilState::publishNoEmcyFanCv(std::optional<double> percent)
{
    // A data point that does not show percent is emptied by this call, and a missing one is
    // skipped.
    setMetricValue(m_noEmcyFanCv.get(), percent, Env::Sen::QuantityUnits::percent());
}

} // namespace Regl
