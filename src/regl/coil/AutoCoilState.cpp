/*
 * Drives a PID loop from a repeating timer and feeds its output to the base through
 * setRegulatedFanCv. The loop itself belongs to the subclass and is reached through virtual
 * methods; the code here decides when it restarts and in which direction it works.
 */
#include "regl/coil/AutoCoilState.h"

#include "data/enum/ReglMode.h"
#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"

namespace Regl {

namespace {

using Data::Tree::BoolProcessData;
using Data::Tree::childOf;
using Data::Tree::contentOf;
using Data::Tree::dataPointOf;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

constexpr int autoCoilStatePidPeriodMs = 100;

} // namespace

AutoCoilState::AutoCoilState(std::shared_ptr<Data::Tree::Node> node, int heatExchanger, int mediumDimension)
    : CoilState(node, heatExchanger, mediumDimension)
    , m_currentReglMode(dataPointOf<Data::Tree::EnumProcessData>(node, Paths::motorManagementRegulationReglMode(),
          ParamClass::CurrentReglMode))
    , m_releaseActive(dataPointOf<BoolProcessData>(childOf(node, NodeClass::Release), ParamClass::ReleaseActive))
    , m_fanLockActive(dataPointOf<BoolProcessData>(childOf(node, NodeClass::FanLock), ParamClass::FanLockActive))
    , m_slcmmActive(dataPointOf<BoolProcessData>(node, Paths::motorManagementFeaturesSlcmm(), ParamClass::SlcmmActive))
{
    m_pidTimer.setInterval(autoCoilStatePidPeriodMs);
    connect(&m_pidTimer, &QTimer::timeout, this, &AutoCoilState::onPidTimerTimeout);
    // Ticks arrive through the event loop, so the pure virtual pidStep is not reached from within
    // this constructor.
    m_pidTimer.start();
    if (m_currentReglMode) {
        connect(m_currentReglMode.get(), &Data::Tree::EnumProcessData::contentChanged, this,
            &AutoCoilState::onReglModeChanged);
    }
}

AutoCoilState::~AutoCoilState() = default;

void AutoCoilState::onPidTimerTimeout()
{
    // The reset has to precede the step, which then starts from 0 % in the same tick. The other
    // way round, one output of the old loop state would still be passed on.
    if (isPidHeldAtReset())
        resetPid(0.0);
    // An empty step is passed on too and replaces the last regulated value.
    setRegulatedFanCv(pidStep());
}

void AutoCoilState::onReglModeChanged()
{
    updatePidDirection();
}

void AutoCoilState::updatePidDirection()
{
    const auto mode = contentOf(m_currentReglMode);
    // An empty mode counts as cooling; heating alone gives a loop that is not inverse.
    setPidInverse(mode.value_or(Data::Enum::ReglMode::ReglModeCooling) != Data::Enum::ReglMode::ReglModeHeating);
}

bool AutoCoilState::isPidHeldAtReset() const
{
    // An unknown release or fan lock holds the loop; an unknown SLCMM state does not.
    return !contentOf(m_releaseActive).value_or(false) || contentOf(m_fanLockActive).value_or(true)
        || contentOf(m_slcmmActive).value_or(false);
}

} // namespace Regl
