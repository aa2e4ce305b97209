/*
 * Combines the monitors of several conditions with a main switch into one status on the tree. A
 * change of a monitor or of the switch recalculates the status and writes it to ThresholdActive.
 * The data point's own change signal then drives the mirror and thresholdActiveChanged, so the
 * status has no second copy in the core. The emergency fan value is worked out from that status
 * when it is asked for.
 */
#include "regl/monitor/ThresholdCore.h"

#include "data/tree/link/DataPointLink.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "regl/blocks/UnitValues.h"
#include "regl/monitor/ThresholdMonitor.h"

namespace Regl {

namespace {

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;

// The conditions, in the order in which the core builds their monitors.
constexpr NodeClass::Id thresholdConditionClasses[]
    = { NodeClass::ThresholdDependFanCv, NodeClass::ThresholdDependOutletTemp, NodeClass::ThresholdDependRefrigPress,
          NodeClass::ThresholdDependRefrigTemp, NodeClass::ThresholdDependAmbientTemp };

} // namespace

// Members are initialized in the order of their declaration, so m_thresholdActive must stay
// declared before m_statusLink, which is built from it.
ThresholdCore::ThresholdCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_thresholdOn(Data::Tree::dataPointOf<BoolParam>(node, ParamClass::ThresholdOn))
    , m_emcyFanOn(Data::Tree::dataPointOf<BoolParam>(node, ParamClass::ThresholdEmcyFanOn))
    , m_emcyFanCv(Data::Tree::dataPointOf<Data::Tree::Float64Param>(node, ParamClass::ThresholdEmcyFanCv))
    , m_thresholdActive(Data::Tree::dataPointOf<BoolProcessData>(node, ParamClass::ThresholdActive))
    , m_statusLink(std::make_unique<StatusLink>(m_thresholdActive,
          Data::Tree::dataPointOf<BoolProcessData>(Data::Tree::childOf(node, NodeClass::ThresholdActive),
              ParamClass::DigitalSignalValue)))
{
    if (m_thresholdOn)
        connect(m_thresholdOn.get(), &BoolParam::contentChanged, this, &ThresholdCore::onThresholdOnChanged);
    // Connected before the forward below, so the mirror has followed when the signal goes out.
    m_statusLink->connect();
    if (m_thresholdActive)
        connect(m_thresholdActive.get(), &BoolProcessData::contentChanged, this,
            [this](const BoolProcessData::ContentType &newContent) { emit thresholdActiveChanged(newContent); });
    // The monitors must exist before the first write, or the status would start from an empty list
    // and be false. Link and forward are already connected, so they see this write too.
    createMonitors();
    writeThresholdActive();
}

ThresholdCore::~ThresholdCore()
{
    // The monitors go first and quietly: the status they leave behind is no longer the core's.
    for (const auto &monitor : m_monitors)
        disconnect(monitor.get(), nullptr, this, nullptr);
    m_monitors.clear();
}

std::optional<bool> ThresholdCore::thresholdActive() const
{
    return Data::Tree::contentOf(m_thresholdActive);
}

std::optional<double> ThresholdCore::emcyFanCv() const
{
    // Comparing with true also turns away an empty content. Without a status data point there is
    // thus no emergency value either.
    if (thresholdActive() != true || Data::Tree::contentOf(m_emcyFanOn) != true)
        return std::nullopt;
    // The core connects to neither emergency parameter, so a change of them raises no signal here
    // and shows at the next call.
    return percentValue(m_emcyFanCv.get());
}

// An AND over the conditions that are switched on, not an OR. With two exceeded and three switched
// off the result is true; one that is switched on but not exceeded makes it false.
bool ThresholdCore::isAnyThresholdMonitorActive() const
{
    bool anySwitchedOn = false;
    for (const auto &monitor : m_monitors) {
        const std::optional<bool> exceeded = monitor->thresholdActive();
        // An empty status stands for a condition that is switched off; it neither blocks the
        // result nor counts towards it.
        if (!exceeded)
            continue;
        if (!*exceeded)
            return false;
        anySwitchedOn = true;
    }
    // Still false if the loop skipped all conditions, so a function without any switched-on
    // condition does not become active.
    return anySwitchedOn;
}

void ThresholdCore::onMonitorThresholdActiveChanged()
{
    // One monitor's new status does not decide the result, so the whole list is evaluated again.
    writeThresholdActive();
}

void ThresholdCore::onThresholdOnChanged()
{
    writeThresholdActive();
}

void ThresholdCore::createMonitors()
{
    m_monitors.clear();
    for (const NodeClass::Id conditionClassId : thresholdConditionClasses) {
        auto monitor = std::make_unique<ThresholdMonitor>(Data::Tree::childOf(node(), conditionClassId));
        // Connected after the monitor's construction, so its starting status causes no write; the
        // constructor's single write at the end covers it.
        connect(monitor.get(), &ThresholdMonitor::thresholdActiveChanged, this,
            &ThresholdCore::onMonitorThresholdActiveChanged);
        m_monitors.push_back(std::move(monitor));
    }
}

bool ThresholdCore::calculateThresholdActive() const
{
    // An empty or missing switch counts as off.
    return Data::Tree::contentOf(m_thresholdOn) == true && isAnyThresholdMonitorActive();
}

void ThresholdCore::writeThresholdActive()
{
    // Goes through the data point even for the core's own use: thresholdActive() reads it back
    // from there.
    if (m_thresholdActive)
        m_thresholdActive->setContent(calculateThresholdActive());
}

} // namespace Regl
