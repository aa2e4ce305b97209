#include "regl/hydropad/PadWaterFlowSpModeCore.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/UnitValues.h"
#include "regl/hydropad/PadWaterFlowSpModeFullLoadState.h"
#include "regl/hydropad/PadWaterFlowSpModePartialLoadState.h"
#include "regl/hydropad/PadWaterFlowUnits.h"
#include "util/Logging.h"

#include <algorithm>

namespace Regl::Hydropad {

namespace {

using Data::Tree::ParamClass;
using namespace std::chrono_literals;

constexpr int padWaterFlowSpFullLoadMode = 1;
// The shortest period the delay parameter can express; a delay of 0 steps this often.
constexpr std::chrono::milliseconds padWaterFlowSpZeroDelayPeriod = 1s;

} // namespace

PadWaterFlowSpModeCore::PadWaterFlowSpModeCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_factorStep(Data::Tree::dataPointOf<Data::Tree::Float64Param>(node, ParamClass::PadWaterFlowSpModeFactorStep))
    , m_factorMax(Data::Tree::dataPointOf<Data::Tree::Float64Param>(node, ParamClass::PadWaterFlowSpModeFactorMax))
    , m_factor(Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(node, ParamClass::PadWaterFlowSpModeFactor))
    , m_stepTimer(Data::Tree::dataPointOf<Data::Tree::Int64Param>(node, ParamClass::PadWaterFlowSpModeFactorDelay))
{
    if (m_factorStep)
        connect(m_factorStep.get(), &Data::Tree::Float64Param::contentChanged, this,
            &PadWaterFlowSpModeCore::onPadWaterFlowSpModeFactorStepChanged);
    if (m_factorMax)
        connect(m_factorMax.get(), &Data::Tree::Float64Param::contentChanged, this,
            &PadWaterFlowSpModeCore::onPadWaterFlowSpModeFactorMaxChanged);
    connect(&m_stepTimer, &Util::ParamTimer::expiredChanged, this, &PadWaterFlowSpModeCore::applyNextStep);
    connect(&m_stepTimer, &Util::ParamTimer::elapsedTick, this, &PadWaterFlowSpModeCore::onStepTimerTick);
    connect(&m_stepTimer, &Util::ParamTimer::durationChanged, this,
        &PadWaterFlowSpModeCore::onStepTimerDurationChanged);
    m_loadState = std::make_unique<PadWaterFlowSpModePartialLoadState>(node, this);
    publishFactor();
    m_stepTimer.start();
}

PadWaterFlowSpModeCore::~PadWaterFlowSpModeCore()
{
    setMetricValue(m_factor.get(), 1.0, padFactorUnits);
    m_loadState.reset();
}

void PadWaterFlowSpModeCore::setPartialLoad()
{
    setLoadMode(0);
}

void PadWaterFlowSpModeCore::setFullLoad()
{
    setLoadMode(padWaterFlowSpFullLoadMode);
}

void PadWaterFlowSpModeCore::setLoadMode(int loadMode)
{
    if (loadMode == m_loadMode)
        return;
    m_loadMode = loadMode;
    m_loadState.reset();
    if (loadMode == padWaterFlowSpFullLoadMode)
        m_loadState = std::make_unique<PadWaterFlowSpModeFullLoadState>(node(), this);
    else
        m_loadState = std::make_unique<PadWaterFlowSpModePartialLoadState>(node(), this);
    publishFactor();
}

void PadWaterFlowSpModeCore::applyNextStep(bool expired)
{
    // False comes from the timer's own restart.
    if (!expired)
        return;
    applyStep();
    // A zero delay would expire again inside start(): the timer is left expired and its
    // once-a-second tick paces the following steps instead.
    if (hasZeroDelay()) {
        m_zeroDelayStepElapsed = m_stepTimer.elapsed();
        return;
    }
    // A non-zero delay cannot expire inside start(), so the restart does not re-enter.
    m_stepTimer.stop();
    m_stepTimer.start();
}

void PadWaterFlowSpModeCore::applyStep()
{
    switch (m_loadState ? m_loadState->stepDirection() : PadWaterFlowSpModeState::StepDirection::None) {
    case PadWaterFlowSpModeState::StepDirection::Up:
        if (rawFactor() < factorMax())
            ++m_stepCount;
        break;
    case PadWaterFlowSpModeState::StepDirection::Down:
        if (rawFactor() > 1.0)
            --m_stepCount;
        break;
    case PadWaterFlowSpModeState::StepDirection::None:
        break;
    }
    publishFactor();
}

bool PadWaterFlowSpModeCore::hasZeroDelay() const
{
    return m_stepTimer.duration() == std::chrono::milliseconds::zero();
}

void PadWaterFlowSpModeCore::onStepTimerTick()
{
    if (!hasZeroDelay() || !m_stepTimer.isExpired()
        || m_stepTimer.elapsed() - m_zeroDelayStepElapsed < padWaterFlowSpZeroDelayPeriod)
        return;
    applyStep();
    m_zeroDelayStepElapsed = m_stepTimer.elapsed();
}

void PadWaterFlowSpModeCore::onStepTimerDurationChanged()
{
    // A timer left expired by a zero delay reports no new expiry for a longer delay that has
    // already passed: that period is over, so step and start the next one.
    if (m_stepTimer.isExpired() && !hasZeroDelay())
        applyNextStep(true);
}

double PadWaterFlowSpModeCore::stepSize() const
{
    // An unusable step size counts as 0 %: the factor stays where it is.
    return percentValue(m_factorStep.get()).value_or(0.0) / 100.0;
}

double PadWaterFlowSpModeCore::factorMax() const
{
    // An unusable maximum counts as 1.0: no step up.
    return factorValue(m_factorMax.get()).value_or(1.0);
}

double PadWaterFlowSpModeCore::rawFactor() const
{
    return 1.0 + double(m_stepCount) * stepSize();
}

void PadWaterFlowSpModeCore::publishFactor()
{
    const double raw = rawFactor();
    const double factor = raw < 1.0 ? 1.0 : std::min(raw, factorMax());
    qCDebug(logCategoryReglHydropadPadWaterFlowSpModeCore) << m_factor << "-->" << factor;
    setMetricValue(m_factor.get(), factor, padFactorUnits);
}

void PadWaterFlowSpModeCore::onPadWaterFlowSpModeFactorStepChanged()
{
    publishFactor();
}

void PadWaterFlowSpModeCore::onPadWaterFlowSpModeFactorMaxChanged()
{
    publishFactor();
}

} // namespace Regl::Hydropad
