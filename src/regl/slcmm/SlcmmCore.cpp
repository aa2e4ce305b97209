/*
 * Combines coil count, on switch, release contact and deviation range into one active flag.
 * Whichever input changes, its slot ignores the argument and calls update(), which judges the
 * inputs afresh through verdict() and writes and announces the flag when it differs from the
 * stored one. The deviation part arrives as a finished yes or no from the monitor owned here.
 */
#include "regl/slcmm/SlcmmCore.h"

#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "regl/slcmm/SlcmmDeviationMonitor.h"

namespace Regl {

namespace {

using Data::Tree::contentOf;
using Data::Tree::dataPointOf;
using Data::Tree::ParamClass;

} // namespace

SlcmmCore::SlcmmCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_coilCount(
          dataPointOf<Data::Tree::Int64Param>(node, Data::Tree::Paths::heatExchangerCoils(), ParamClass::CoilCount))
    , m_slcmmOn(dataPointOf<Data::Tree::BoolParam>(node, ParamClass::SlcmmOn))
    , m_slcmmActive(dataPointOf<Data::Tree::BoolProcessData>(node, ParamClass::SlcmmActive))
    , m_deviationMonitor(std::make_unique<SlcmmDeviationMonitor>(node))
    // Without a wired contact SLCMM stays released off.
    , m_releaseSwitch(Data::Tree::childOf(node, Data::Tree::NodeClass::SwitchSlcmmRelease), ParamClass::DigitalInputSrc,
          false, false)
{
    // A true left in the data point must not count while the inputs are being connected; update()
    // at the end sets the real verdict.
    if (m_slcmmActive)
        m_slcmmActive->setContent(false);
    if (m_slcmmOn)
        connect(m_slcmmOn.get(), &Data::Tree::BoolParam::contentChanged, this, &SlcmmCore::onSlcmmParamChanged);
    if (m_coilCount)
        connect(m_coilCount.get(), &Data::Tree::Int64Param::contentChanged, this, &SlcmmCore::onCoilCountChanged);
    connect(m_deviationMonitor.get(), &SlcmmDeviationMonitor::deviationRangeValidChanged, this,
        &SlcmmCore::onDeviationStateChanged);
    connect(&m_releaseSwitch, &SwitchCore::signalActiveChanged, this, &SlcmmCore::onSwitchReleaseChanged);
    // Picks up what the inputs already hold: a signal the monitor emitted in its constructor came
    // before the connection above.
    update();
}

SlcmmCore::~SlcmmCore() = default;

std::optional<bool> SlcmmCore::slcmmActive() const
{
    return contentOf(m_slcmmActive);
}

void SlcmmCore::onSlcmmParamChanged()
{
    update();
}

void SlcmmCore::onCoilCountChanged()
{
    update();
}

void SlcmmCore::onDeviationStateChanged(const std::optional<bool> &)
{
    update();
}

void SlcmmCore::onSwitchReleaseChanged(bool)
{
    update();
}

bool SlcmmCore::verdict() const
{
    // An empty optional equals neither 1 nor true, so missing data gives false without a separate
    // test. A coil count of 2 gives false even when everything else holds.
    return contentOf(m_coilCount) == 1 && contentOf(m_slcmmOn) == true && m_releaseSwitch.signalActive()
        && m_deviationMonitor->deviationRangeValid() == true;
}

// A flag emptied from outside is written again, even with the same verdict.
void SlcmmCore::update()
{
    // Without the flag there is nothing to compare with, so no signal is sent either.
    if (!m_slcmmActive)
        return;
    const bool active = verdict();
    if (m_slcmmActive->content() == active)
        return;
    // Written before the signal, so a receiver that calls slcmmActive() reads the new value.
    m_slcmmActive->setContent(active);
    emit slcmmActiveChanged(active);
}

} // namespace Regl
