/*
 * Feeds a state chart and mirrors its result into the range flag. The enable conditions, the
 * deviation state and the delay timer are turned into named events; the chart's state changes come
 * back through two slots, which update the flag and run the timer. The flag thus follows the
 * chart's aboveInterval state and not the deviation directly. The deviation state object fits the
 * medium and is replaced at run time, so its connections have to be made again each time.
 */
#include "regl/slcmm/SlcmmDeviationMonitor.h"

#include "data/enum/MediumDimension.h"
#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/PidParameters.h"
#include "regl/coil/CoilNode.h"
#include "regl/slcmm/PressSlcmmDeviationState.h"
#include "regl/slcmm/TempSlcmmDeviationState.h"

namespace Regl {

namespace {

using Data::Tree::BoolParam;
using Data::Tree::contentOf;
using Data::Tree::dataPointOf;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

// The SLCMM loop's tuning until the operator tunes it: proportional only.
constexpr double slcmmPressureGain = 20.0;
constexpr double slcmmTemperatureGain = 10.0;

// The coil is the one with the SLCMM node's own sub-index. The null test is needed because that
// sub-index is read from the node.
std::shared_ptr<Data::Tree::Node> slcmmCoilOf(const std::shared_ptr<Data::Tree::Node> &node,
    const Data::Tree::PurePath &parentPath, NodeClass::Id coilClassId)
{
    return node ? coilNode(node, parentPath, coilClassId, node->subidx()) : nullptr;
}

} // namespace

// The member order in the class matters: createDeviationState() runs in this list and reads
// m_mediumDimension through isPressure(), and the timer takes m_monitorDelay, so both must be
// declared earlier.
SlcmmDeviationMonitor::SlcmmDeviationMonitor(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_slcmmOn(dataPointOf<BoolParam>(node, ParamClass::SlcmmOn))
    , m_monitorDelay(dataPointOf<Data::Tree::Int64Param>(node, ParamClass::SlcmmDeviationMonitorDelay))
    , m_mediumDimension(dataPointOf<Data::Tree::EnumProcessData>(
          slcmmCoilOf(node, Paths::heatExchangerCoils(), NodeClass::Coil), ParamClass::MediumDimension))
    , m_startupDone(dataPointOf<BoolParam>(node, Paths::system(), ParamClass::StartupDone))
    , m_deviationRangeValid(dataPointOf<Data::Tree::BoolProcessData>(node, ParamClass::SlcmmDeviationRangeValid))
    // 0 is a valid delay: the range ends as soon as the deviation drops below zero.
    , m_monitorTimer(m_monitorDelay, false)
    , m_deviationState(createDeviationState())
{
    if (m_deviationRangeValid)
        m_deviationRangeValid->setContent(false);
    // Connected before start(), so that entering a state right at the start is not missed.
    m_chart.connectToState(QStringLiteral("aboveInterval"), this, &SlcmmDeviationMonitor::onAboveIntervalChanged);
    m_chart.connectToState(QStringLiteral("belowHyst"), this, &SlcmmDeviationMonitor::onBelowHystChanged);
    m_chart.start();
    if (m_slcmmOn)
        connect(m_slcmmOn.get(), &BoolParam::contentChanged, this, &SlcmmDeviationMonitor::onSlcmmOnChanged);
    // Commissioning is an enable condition like the others: without this the monitor would stay
    // off after commissioning until some other input changed.
    if (m_startupDone)
        connect(m_startupDone.get(), &BoolParam::contentChanged, this, &SlcmmDeviationMonitor::onStartupDoneChanged);
    if (m_monitorDelay) {
        connect(m_monitorDelay.get(), &Data::Tree::Int64Param::contentChanged, this,
            &SlcmmDeviationMonitor::onMonitorDelayChanged);
    }
    if (m_mediumDimension) {
        connect(m_mediumDimension.get(), &Data::Tree::EnumProcessData::contentChanged, this,
            &SlcmmDeviationMonitor::onMediumDimensionChanged);
    }
    installDeviationState();
    connect(&m_monitorTimer, &Util::ParamTimer::expiredChanged, this,
        &SlcmmDeviationMonitor::onMonitorTimerExpiredChanged);
    // The slots react to changes; these calls bring in the contents the inputs already have.
    updateEnable();
    updateEvents();
    updateRange();
}

SlcmmDeviationMonitor::~SlcmmDeviationMonitor()
{
    // Nothing is written while the members go.
    disconnect(&m_chart, nullptr, this, nullptr);
}

std::optional<bool> SlcmmDeviationMonitor::deviationRangeValid() const
{
    return contentOf(m_deviationRangeValid);
}

void SlcmmDeviationMonitor::onSlcmmOnChanged(const std::optional<bool> &)
{
    updateEnable();
}

void SlcmmDeviationMonitor::onStartupDoneChanged(const std::optional<bool> &)
{
    updateEnable();
}

void SlcmmDeviationMonitor::onCoilReleasedChanged()
{
    updateEnable();
}

void SlcmmDeviationMonitor::onDeviationStateChanged()
{
    // The event submitted here is processed later, so updateRange() still sees the chart's present
    // state; the flag for the new one follows from onAboveIntervalChanged().
    updateEvents();
    updateRange();
}

void SlcmmDeviationMonitor::onMediumDimensionChanged(const std::optional<int> &)
{
    // The old loop stops before the new one writes FanCv.
    disconnect(m_deviationState.get(), nullptr, this, nullptr);
    // Assigning directly would build the new state before destroying the old one, and both would
    // exist for a moment. A pointer taken from deviationState() earlier is no longer valid after
    // this.
    m_deviationState.reset();
    m_deviationState = createDeviationState();
    installDeviationState();
    // Defaults are written while commissioning is unfinished, an empty StartupDone included;
    // afterwards a change of medium leaves the operator's tuning alone.
    if (contentOf(m_startupDone) != true)
        writePidDefaults();
    // The new state answers for the coil release from now on, so the enable condition is judged
    // again along with the deviation.
    updateEnable();
    updateEvents();
    updateRange();
}

void SlcmmDeviationMonitor::onAboveIntervalChanged(bool)
{
    updateRange();
}

void SlcmmDeviationMonitor::onBelowHystChanged(bool active)
{
    // Entering belowHyst starts the wait and leaving it stops it, so a deviation that recovers in
    // time does not end the range, and the next drop waits the full delay.
    updateRange();
    if (active)
        m_monitorTimer.start();
    else
        m_monitorTimer.stop();
}

// The wait starts over with the new delay: time already spent below zero is not kept.
void SlcmmDeviationMonitor::onMonitorDelayChanged(const std::optional<long long> &)
{
    // Outside belowHyst nothing is waiting, and a start here would let the timer expire without a
    // drop.
    if (m_chart.isActive(QStringLiteral("belowHyst")))
        m_monitorTimer.start();
}

void SlcmmDeviationMonitor::onMonitorTimerExpiredChanged(bool expired)
{
    // A change back to false is no event for the chart.
    if (expired)
        m_chart.submitEvent(QStringLiteral("timer.expired"));
}

std::unique_ptr<SlcmmDeviationState> SlcmmDeviationMonitor::createDeviationState() const
{
    const auto regulation = slcmmCoilOf(node(), Paths::motorManagementRegulation(), NodeClass::ForCoil);
    // The class, the hysteresis parameter and the deviation are chosen together, because they must
    // be of the same quantity: a pressure deviation judged by a temperature hysteresis would mean
    // nothing.
    if (isPressure()) {
        return std::make_unique<PressSlcmmDeviationState>(node(), ParamClass::SlcmmCondiPressSpDeviationHyst,
            dataPointOf<Data::Tree::Float64ProcessData>(regulation, ParamClass::CurPressSpDeviation));
    }
    return std::make_unique<TempSlcmmDeviationState>(node(), ParamClass::SlcmmCondiTempSpDeviationHyst,
        dataPointOf<Data::Tree::Float64ProcessData>(regulation, ParamClass::CurTempSpDeviation));
}

// Needed after each createDeviationState(), since the connections end with the old object.
void SlcmmDeviationMonitor::installDeviationState()
{
    connect(m_deviationState.get(), &SlcmmDeviationState::stateChanged, this,
        &SlcmmDeviationMonitor::onDeviationStateChanged);
    connect(m_deviationState.get(), &SlcmmDeviationState::coilReleasedChanged, this,
        &SlcmmDeviationMonitor::onCoilReleasedChanged);
}

// Any medium but pressure, and none, is a temperature.
bool SlcmmDeviationMonitor::isPressure() const
{
    return contentOf(m_mediumDimension) == Data::Enum::MediumDimension::Pressure;
}

void SlcmmDeviationMonitor::writePidDefaults()
{
    // The gain is 20 for pressure and 10 for anything else, an empty medium included. isPressure()
    // reads the present medium, so after a change the values fit the new loop.
    PidParameters::writeTuning(Data::Tree::childOf(node(), NodeClass::Pid),
        isPressure() ? slcmmPressureGain : slcmmTemperatureGain, 0.0, 0.0);
}

void SlcmmDeviationMonitor::updateEnable()
{
    // An empty SlcmmOn or StartupDone disables, like false. One of the two events is submitted on
    // each call, without comparing with the previous one.
    const bool enabled
        = contentOf(m_slcmmOn) == true && m_deviationState->isCoilReleased() && contentOf(m_startupDone) == true;
    m_chart.submitEvent(enabled ? QStringLiteral("monitor.enable") : QStringLiteral("monitor.disable"));
}

// At most one event: the chart takes it later, from the event loop.
void SlcmmDeviationMonitor::updateEvents()
{
    // The active state decides which threshold counts. With a hysteresis of 2, a deviation of 1
    // submits nothing in insideInterval, since it has not reached 2, and nothing in aboveHyst,
    // since it is not below zero: the range stays as it was. With none of the three states active
    // the deviation is ignored.
    if (m_chart.isActive(QStringLiteral("insideInterval"))) {
        if (m_deviationState->isAboveInterval())
            m_chart.submitEvent(QStringLiteral("value.increase.above"));
    } else if (m_chart.isActive(QStringLiteral("aboveHyst"))) {
        if (m_deviationState->isBelowHyst())
            m_chart.submitEvent(QStringLiteral("value.decrease.below.hyst"));
    } else if (m_chart.isActive(QStringLiteral("belowHyst"))) {
        if (m_deviationState->isAboveHyst())
            m_chart.submitEvent(QStringLiteral("value.increase.above.hyst"));
    }
}

void SlcmmDeviationMonitor::updateRange()
{
    if (!m_deviationRangeValid)
        return;
    const bool valid = m_chart.isActive(QStringLiteral("aboveInterval"));
    // Several slots call this for the same state; the comparison keeps them from repeating the
    // signal. An empty flag differs from both values and is written.
    if (m_deviationRangeValid->content() == valid)
        return;
    // Written first, because SlcmmCore reads deviationRangeValid() again in its slot for the
    // signal below.
    m_deviationRangeValid->setContent(valid);
    emit deviationRangeValidChanged(valid);
}

} // namespace Regl
