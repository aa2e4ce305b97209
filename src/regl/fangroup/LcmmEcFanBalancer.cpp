#include "regl/fangroup/LcmmEcFanBalancer.h"

#include "data/enum/FanRotationDirection.h"
#include "data/enum/LcmmFanColumnMode.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "regl/blocks/CatalogueIndex.h"
#include "regl/blocks/UnitValues.h"
#include "regl/fangroup/FanView.h"
#include "regl/fangroup/FanViewBalancerOnEquals.h"
#include "regl/fangroup/FanViewOrder.h"
#include "util/Disconnector.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"
#include "util/QuantityDebug.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace Regl {

namespace {

using Data::Tree::dataPointOf;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Data::Enum::LcmmFanColumnMode;
namespace Paths = Data::Tree::Paths;

constexpr double lcmmDefaultHyst = 1.0;
constexpr qint64 lcmmDefaultFanStep = 1;
constexpr double lcmmMaxStartThreshold = 100.0;

// The group's minimum control value, on the group's node below the heat exchanger's fan groups.
std::shared_ptr<Data::Tree::Float64ProcessData> lcmmGroupMinFanCv(const std::shared_ptr<Data::Tree::Node> &node)
{
    if (!node || !isCatalogueIndex("fan group", node->subidx(), Paths::fanGroupCount))
        return nullptr;
    return dataPointOf<Data::Tree::Float64ProcessData>(node, Paths::heatExchangerFansFanGroupsFanGroup(node->subidx()),
        ParamClass::CurPolicyEcFanCvMin);
}

// A step of at least one fan, or no step could switch one; a step beyond every fan of the unit
// switches them all alike.
qint64 lcmmFanStepOf(std::optional<qint64> step)
{
    return std::clamp<qint64>(step.value_or(lcmmDefaultFanStep), 1, Paths::fanCount);
}

} // namespace

LcmmEcFanBalancer::LcmmEcFanBalancer(std::shared_ptr<Data::Tree::Node> node, EcFanGroupState *state, int fanRowCount)
    : EcFanBalancer(node, state)
    , m_lcmmHyst(dataPointOf<Data::Tree::Float64Param>(node, ParamClass::LcmmHyst))
    , m_lcmmFanCyclingOn(dataPointOf<Data::Tree::BoolParam>(node, ParamClass::LcmmFanCyclingOn))
    , m_lcmmFanStepFactor(dataPointOf<Data::Tree::Int64Param>(node, ParamClass::LcmmFanStepFactor))
    , m_lcmmFanColumnMode(dataPointOf<Data::Tree::EnumParam>(node, ParamClass::LcmmFanColumnMode))
    , m_curPolicyEcFanCvMin(lcmmGroupMinFanCv(node))
    , m_lcmmEffectiveFanStep(dataPointOf<Data::Tree::Int64ProcessData>(node, ParamClass::LcmmEffectiveFanStep))
    // Without rows there is no column to count in.
    , m_fanRowCount(quint32(std::max(fanRowCount, 1)))
{
    const auto watch = [this](const auto &dataPoint, void (LcmmEcFanBalancer::*slot)()) {
        using Point = typename std::decay_t<decltype(dataPoint)>::element_type;
        if (dataPoint)
            m_connections.push_back(
                std::make_unique<Util::Disconnector>(connect(dataPoint.get(), &Point::contentChanged, this, slot)));
    };
    watch(m_lcmmHyst, &LcmmEcFanBalancer::onLcmmHystChanged);
    watch(m_lcmmFanCyclingOn, &LcmmEcFanBalancer::onLcmmFanCyclingOnChanged);
    watch(m_lcmmFanStepFactor, &LcmmEcFanBalancer::onLcmmFanStepFactorChanged);
    watch(m_lcmmFanColumnMode, &LcmmEcFanBalancer::onLcmmFanColumnModeChanged);
    watch(m_curPolicyEcFanCvMin, &LcmmEcFanBalancer::onCurPolicyEcFanCvMinChanged);
    updateEffectiveFanStep();
    resetFans();
}

LcmmEcFanBalancer::~LcmmEcFanBalancer()
{
    if (m_lcmmEffectiveFanStep)
        m_lcmmEffectiveFanStep->setContent(std::nullopt);
    m_connections.clear();
}

// Starts first, then stops, each phase bounded by the steps that the counts at its beginning
// allow; a value beyond a threshold after that is taken up by the next call.
void LcmmEcFanBalancer::balance(const Dimensionless &cv)
{
    const double value = cv.value();
    const auto fans = quint32(fanViews().size());
    const quint32 step = effectiveFanStep();
    quint32 running = runningFanCount();
    const auto startSteps = quint32(std::ceil(double(fans - running) / step));
    for (quint32 k = 0; k < startSteps && value >= m_startThreshold; ++k) {
        for (quint32 i = std::min(step, fans - running); i > 0; --i)
            running += switchFan(false) ? 1 : 0;
        updateThresholds();
    }
    const auto stopSteps = quint32(std::ceil(double(running) / step));
    for (quint32 k = 0; k < stopSteps && value < m_stopThreshold; ++k) {
        for (quint32 i = std::min(step, running); i > 0; --i)
            running -= switchFan(true) ? 1 : 0;
        updateThresholds();
    }
    const double factor = running > 0 ? double(fans) / running : 0.0;
    for (const auto &view : fanViews())
        view->setFanCv(view->balancerOn() ? factor * value : 0.0);
}

void LcmmEcFanBalancer::onLcmmHystChanged()
{
    restart();
}

void LcmmEcFanBalancer::onLcmmFanCyclingOnChanged()
{
    restart();
}

void LcmmEcFanBalancer::onLcmmFanStepFactorChanged()
{
    updateEffectiveFanStep();
    restart();
}

void LcmmEcFanBalancer::onLcmmFanColumnModeChanged()
{
    updateEffectiveFanStep();
    restart();
}

void LcmmEcFanBalancer::onCurPolicyEcFanCvMinChanged()
{
    restart();
}

// Published as it is used: every step is read back from LcmmEffectiveFanStep.
void LcmmEcFanBalancer::updateEffectiveFanStep()
{
    const qint64 columnStep = columnMode() == LcmmFanColumnMode::ZeroColumnDifference ? m_fanRowCount : 1;
    const qint64 stepFactor = lcmmFanStepOf(int64Value(m_lcmmFanStepFactor.get(), UnitType::Factor));
    setInt64Value(m_lcmmEffectiveFanStep.get(), columnStep * stepFactor, UnitType::Count);
}

// Below the stop threshold the running fans would get less than their minimum; at the start
// threshold one more step of fans would each get their minimum times the hysteresis.
void LcmmEcFanBalancer::updateThresholds()
{
    const auto fans = double(fanViews().size());
    const auto running = double(runningFanCount());
    const double minimum = percentValue(m_curPolicyEcFanCvMin.get()).value_or(FanView::defaultMinFanCv);
    const double hyst = factorValue(m_lcmmHyst.get()).value_or(lcmmDefaultHyst);
    const double share = fans > 0.0 ? minimum / fans : 0.0;
    m_stopThreshold = share * running;
    m_startThreshold = std::min(std::min(fans, running + effectiveFanStep()) * share * hyst, lcmmMaxStartThreshold);
    qCDebug(logCategoryReglLcmm).nospace()
        << "Threshold interval: [" << Dimensionless::from_value(m_stopThreshold) << ", "
        << Dimensionless::from_value(m_startThreshold) << ") with minFanCv " << Dimensionless::from_value(share);
}

void LcmmEcFanBalancer::resetFans()
{
    for (const auto &view : fanViews()) {
        view->setBalancerOn(false);
        view->setFanCv(0.0);
        view->setFanRotationDirection(Data::Enum::FanRotationDirection::Forward);
    }
    updateThresholds();
}

// The fans chosen so far are dropped; the current value picks them afresh.
void LcmmEcFanBalancer::restart()
{
    resetFans();
    rebalance();
}

// Among equals the earlier fan of the group keeps the choice.
bool LcmmEcFanBalancer::switchFan(bool stop)
{
    const auto partial = partialColumn();
    qCDebug(logCategoryReglLcmm).nospace() << "basic step: partial column is " << partial;
    const bool byOperatingTime = Data::Tree::contentOf(m_lcmmFanCyclingOn).value_or(false);
    const FanViewOrder order(columnMode(), byOperatingTime, partial ? std::optional<int>(int(*partial)) : std::nullopt,
        stop);
    const FanViewBalancerOnEquals isCandidate(stop);
    FanView *choice = nullptr;
    for (const auto &view : fanViews()) {
        if (isCandidate(*view) && (!choice || order(*view, *choice)))
            choice = view.get();
    }
    if (!choice)
        return false;
    qCDebug(logCategoryReglLcmm).nospace() << (stop ? "stop" : "start") << " fan at " << choice->position();
    choice->setBalancerOn(!stop);
    return true;
}

// The first column that runs some but not all of its fans.
std::optional<quint32> LcmmEcFanBalancer::partialColumn() const
{
    const auto columns = quint32(fanViews().size()) / m_fanRowCount;
    for (quint32 column = 0; column < columns; ++column) {
        const auto running = std::count_if(fanViews().begin(), fanViews().end(),
            [column](const auto &view) { return view->balancerOn() && view->position().column() == column; });
        if (running > 0 && quint32(running) < m_fanRowCount)
            return column;
    }
    return std::nullopt;
}

quint32 LcmmEcFanBalancer::runningFanCount() const
{
    return quint32(std::count_if(fanViews().begin(), fanViews().end(), FanViewBalancerOnEquals(true)));
}

quint32 LcmmEcFanBalancer::effectiveFanStep() const
{
    return quint32(lcmmFanStepOf(int64Value(m_lcmmEffectiveFanStep.get(), UnitType::Count)));
}

int LcmmEcFanBalancer::columnMode() const
{
    return Data::Tree::contentOf(m_lcmmFanColumnMode).value_or(LcmmFanColumnMode::Independent);
}

} // namespace Regl
