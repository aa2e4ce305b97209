/*
 * Derives three optional booleans from six input data points and writes them to the alarm, warning
 * and operating outputs, from where four links carry them on to the LEDs and a signal value. A
 * change of an input runs a slot that recomputes just the output it feeds, always from the current
 * contents, so no result is remembered between calls. The constructor connects inputs and links
 * before it computes each output once; the destructor cuts the inputs before it empties the
 * outputs.
 */
#include "regl/hydropad/PadDiagnosis.h"

#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "util/OrValue.h"

namespace Regl::Hydropad {

namespace {

using Data::Tree::BoolProcessData;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

// Catalogue paths start at the root, so any node of the tree resolves them.
std::shared_ptr<Data::Tree::Node> padDiagnosisNodeAt(const std::shared_ptr<Data::Tree::Node> &node,
    const Data::Tree::PurePath &path)
{
    // Without a node the lookup gives null instead of dereferencing it, so the constructor can
    // pass the result on unchecked.
    return node ? node->getNode(path) : nullptr;
}

std::shared_ptr<BoolProcessData> padDiagnosisPoint(const std::shared_ptr<Data::Tree::Node> &node, ParamClass::Id id)
{
    return Data::Tree::dataPointOf<BoolProcessData>(node, id);
}

// An empty value is written like any other, so it clears the output instead of leaving the last
// content there. A missing output is ignored.
void setPadDiagnosisOutput(const std::shared_ptr<BoolProcessData> &output, std::optional<bool> value)
{
    if (output)
        output->setContent(value);
}

} // namespace

// Members are initialised in the order the header declares them, whatever the order here. The
// links are built from m_alarmActive, m_warningActive and m_operationActive, so these must stay
// declared above the links. m_serviceMonitorCore receives a pointer to
// m_padServiceIntervalManager, which must stay declared before it so that it is built earlier and
// destroyed later.
PadDiagnosis::PadDiagnosis(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
    Data::SqliteConnection *eternalLogConnection)
    : TreeProcessor(node)
    , m_padWaterFlowSpAlarmActive(padDiagnosisPoint(node, ParamClass::PadWaterFlowSpAlarmActive))
    , m_padWaterFlowDeviationWarnActive(padDiagnosisPoint(Data::Tree::childOf(node, NodeClass::PadWaterFlowDeviation),
          ParamClass::PadWaterFlowDeviationWarnActive))
    , m_uptimePreWarnActive(
          padDiagnosisPoint(Data::Tree::childOf(Data::Tree::childOf(node, NodeClass::PadServiceMonitor),
                                NodeClass::PadServiceMonitorUptime),
              ParamClass::PadServiceMonitorUptimePreWarnActive))
    , m_wettingPreWarnActive(
          padDiagnosisPoint(Data::Tree::childOf(Data::Tree::childOf(node, NodeClass::PadServiceMonitor),
                                NodeClass::PadServiceMonitorWetting),
              ParamClass::PadServiceMonitorWettingPreWarnActive))
    , m_serviceWarnActive(padDiagnosisPoint(Data::Tree::childOf(node, NodeClass::PadServiceMonitor),
          ParamClass::PadServiceMonitorWarnActive))
    , m_padWettingActive(
          padDiagnosisPoint(padDiagnosisNodeAt(node, Paths::hydroPadRegulation()), ParamClass::PadWettingActive))
    , m_alarmActive(padDiagnosisPoint(node, ParamClass::HydroReglAlarmActive))
    , m_warningActive(padDiagnosisPoint(node, ParamClass::HydroReglWarningActive))
    , m_operationActive(padDiagnosisPoint(node, ParamClass::HydroReglOperationActive))
    , m_ledAlarmLink(m_alarmActive, padDiagnosisPoint(node, ParamClass::LedAlarmActive))
    , m_ledWarningLink(m_warningActive, padDiagnosisPoint(node, ParamClass::LedWarningActive))
    , m_ledOperationLink(m_operationActive, padDiagnosisPoint(node, ParamClass::LedOperationActive))
    , m_operationSignalLink(m_operationActive,
          padDiagnosisPoint(Data::Tree::childOf(node, NodeClass::HydroReglOperationActive),
              ParamClass::DigitalSignalValue))
    , m_padWaterFlowSpAlarmCore(node)
    , m_padServiceIntervalManager(eternalLogConnection)
    , m_padWaterFlowDeviationManager(Data::Tree::childOf(node, NodeClass::PadWaterFlowDeviation), eventManager)
    , m_serviceMonitorCore(padDiagnosisNodeAt(node, Paths::hydroPadFeaturesDiagnosisPadServiceMonitor()), eventManager,
          &m_padServiceIntervalManager)
    , m_hydroPadServiceMonitor(padDiagnosisNodeAt(node, Paths::hydroPadFeaturesDiagnosisPadServiceMonitor()))
{
    // Input changes made while the members were being constructed reached no slot here; the three
    // updates at the end pick up the contents as they stand by then.
    connectInputs();
    // The links are in place before the first outputs are written. The list holds pointers so that
    // connect() acts on the members and not on copies.
    for (Link *link : { &m_ledAlarmLink, &m_ledWarningLink, &m_ledOperationLink, &m_operationSignalLink })
        link->connect();
    updateAlarmActive();
    updateWarningActive();
    updateOperationActive();
}

// The members empty their own outputs as they go; with the inputs cut first, those changes cannot
// write the messages again, so every output, LED and signal ends empty.
PadDiagnosis::~PadDiagnosis()
{
    disconnectInputs();
    // The links are members and are destroyed only after this body, so they still exist while the
    // outputs are emptied.
    for (const auto &output : { m_alarmActive, m_warningActive, m_operationActive })
        setPadDiagnosisOutput(output, std::nullopt);
}

void PadDiagnosis::connectInputs()
{
    using Input = void (PadDiagnosis::*)();
    // Four of the six inputs lead to the warning, one to the alarm and one to the operating
    // message. An input added here must also be added to disconnectInputs().
    const std::pair<std::shared_ptr<BoolProcessData>, Input> inputs[] = {
        { m_padWaterFlowSpAlarmActive, &PadDiagnosis::onPadWaterFlowSpAlarmActiveChanged },
        { m_padWaterFlowDeviationWarnActive, &PadDiagnosis::onPadWaterFlowDeviationWarnActiveChanged },
        { m_uptimePreWarnActive, &PadDiagnosis::onPadServiceMonitorUptimePreWarnActiveChanged },
        { m_wettingPreWarnActive, &PadDiagnosis::onPadServiceMonitorWettingPreWarnActiveChanged },
        { m_serviceWarnActive, &PadDiagnosis::onPadServiceMonitorWarnActiveChanged },
        { m_padWettingActive, &PadDiagnosis::onPadWettingActiveChanged },
    };
    for (const auto &[input, slot] : inputs)
        if (input)
            connect(input.get(), &BoolProcessData::contentChanged, this, slot);
}

void PadDiagnosis::disconnectInputs()
{
    // Qt would drop these connections by itself only in the QObject base destructor, after the
    // members are gone; cutting them here keeps a late change from running a slot on a
    // half-destroyed object. The null signal and slot match every connection from that input to
    // this object.
    for (const auto &input : { m_padWaterFlowSpAlarmActive, m_padWaterFlowDeviationWarnActive, m_uptimePreWarnActive,
             m_wettingPreWarnActive, m_serviceWarnActive, m_padWettingActive })
        if (input)
            disconnect(input.get(), nullptr, this, nullptr);
}

// A missing input counts as empty.
void PadDiagnosis::updateAlarmActive()
{
    // Copied one to one: an empty input empties the alarm, it does not turn it false.
    setPadDiagnosisOutput(m_alarmActive, Data::Tree::contentOf(m_padWaterFlowSpAlarmActive));
}

// True when any warning is true, false when none is but one is false, empty when all are empty.
void PadDiagnosis::updateWarningActive()
{
    std::optional<bool> warning;
    // With service false, wetting empty, uptime true and deviation empty, the result goes from
    // empty to false, stays false, becomes true and stays true. The null check is needed because
    // the input is dereferenced.
    for (const auto &input :
        { m_serviceWarnActive, m_wettingPreWarnActive, m_uptimePreWarnActive, m_padWaterFlowDeviationWarnActive })
        if (input)
            warning = Util::orValue(*input, warning);
    // Written once after the loop, so the output never shows an intermediate result.
    setPadDiagnosisOutput(m_warningActive, warning);
}

void PadDiagnosis::updateOperationActive()
{
    // As with the alarm, an empty input gives an empty message, so unknown stays distinct from not
    // wetting.
    setPadDiagnosisOutput(m_operationActive, Data::Tree::contentOf(m_padWettingActive));
}

void PadDiagnosis::onPadWaterFlowSpAlarmActiveChanged()
{
    updateAlarmActive();
}

void PadDiagnosis::onPadWaterFlowDeviationWarnActiveChanged()
{
    // The whole warning is recomputed, because an input that falls to false must not clear a
    // warning another input still holds: deviation false with uptime true stays true.
    updateWarningActive();
}

void PadDiagnosis::onPadServiceMonitorUptimePreWarnActiveChanged()
{
    updateWarningActive();
}

void PadDiagnosis::onPadServiceMonitorWettingPreWarnActiveChanged()
{
    updateWarningActive();
}

void PadDiagnosis::onPadServiceMonitorWarnActiveChanged()
{
    updateWarningActive();
}

void PadDiagnosis::onPadWettingActiveChanged()
{
    updateOperationActive();
}

} // namespace Regl::Hydropad
