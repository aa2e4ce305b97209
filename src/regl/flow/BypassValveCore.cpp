#include "regl/flow/BypassValveCore.h"

#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/blocks/SwitchCore.h"
#include "heatx/monitor/EmcyState.h"
#include "regl/blocks/UnitValues.h"
#include "regl/coil/CoilNode.h"
#include "regl/flow/FlowControl.h"

#include <algorithm>
#include <cmath>

namespace Regl {

namespace {

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::dataPointOf;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

int bypassValveIndex(const std::shared_ptr<Data::Tree::Node> &node)
{
    return node ? node->subidx() : 0;
}

// The band works in whatever unit system the tree shows at the moment: the numbers as stored.
std::optional<double> bypassValveNumber(const Data::Tree::Float64DataPoint *dataPoint)
{
    const auto value = dataPoint ? dataPoint->content() : std::nullopt;
    return value && std::isfinite(*value) ? value : std::nullopt;
}

} // namespace

BypassValveCore::BypassValveCore(FlowControl *flowControl, std::shared_ptr<Data::Tree::Node> node)
    : ValveCore(dataPointOf<Float64ProcessData>(
                    coilNode(node, Paths::flowControlRegulationForBypassValveBypassValvePos, bypassValveIndex(node)),
                    ParamClass::BypassValvePos),
        dataPointOf<Float64Param>(
            coilNode(node, Paths::flowControlFeaturesManualModeForBypassValve, bypassValveIndex(node)),
            ParamClass::BypassValveManualPos),
        dataPointOf<Float64Param>(
            coilNode(node, Paths::flowControlFeaturesEmcyOperationForBypassValve, bypassValveIndex(node)),
            ParamClass::BypassValveEmcyPos))
    , TreeProcessor(node)
    , m_flowControl(flowControl)
{
    const int valve = bypassValveIndex(node);
    const auto limitNode = Data::Tree::childOf(node, NodeClass::LimitBypassValvePosMax);
    const auto emcyNode = coilNode(node, Paths::flowControlFeaturesEmcyOperationForBypassValve, valve);
    m_bypassValveOn = dataPointOf<BoolParam>(node, ParamClass::BypassValveOn);
    m_limitPosMax = dataPointOf<Float64Param>(limitNode, ParamClass::LimitBypassValvePosMax);
    m_tempMin = dataPointOf<Float64Param>(node, ParamClass::BypassValveTempMin);
    m_tempHyst = dataPointOf<Float64Param>(node, ParamClass::BypassValveTempHyst);
    m_tempValue = dataPointOf<Float64ProcessData>(coilNode(node, Paths::heatExchangerCoilsCoilOutletTemp, valve),
        ParamClass::TempValue);
    m_limitPosMaxActive = dataPointOf<BoolProcessData>(limitNode, ParamClass::LimitBypassValvePosMaxActive);
    m_emcyAlarmActive = dataPointOf<BoolProcessData>(emcyNode, ParamClass::BypassValveEmcyAlarmActive);
    m_limitSwitch
        = std::make_unique<SwitchCore>(Data::Tree::childOf(limitNode, NodeClass::SwitchLimitBypassValvePosMax),
            ParamClass::LimitBypassValvePosMaxSignalSrc, false, false);
    m_emcyState = HeatX::Monitor::EmcyState::create(emcyNode, flowControl ? flowControl->eventManager() : nullptr);

    if (m_limitPosMaxActive)
        m_limitPosMaxActive->setContent(m_limitSwitch->signalActive());
    connect(m_limitSwitch.get(), &SwitchCore::signalActiveChanged, this, &BypassValveCore::process);
    connect(this, &ValveCore::valveConfigChanged, this, &BypassValveCore::process);
    if (m_bypassValveOn)
        connect(m_bypassValveOn.get(), &BoolParam::contentChanged, this, &BypassValveCore::process);
    if (m_limitPosMax)
        connect(m_limitPosMax.get(), &Float64Param::contentChanged, this, &BypassValveCore::process);
    if (m_emcyAlarmActive) {
        connect(m_emcyAlarmActive.get(), &BoolProcessData::contentChanged, this,
            [this](
                const BoolProcessData::ContentType &active) { emit emcyAlarmActiveChanged(active.value_or(false)); });
    }
}

BypassValveCore::~BypassValveCore()
{
    m_emcyState.reset();
    m_limitSwitch.reset();
}

void BypassValveCore::process()
{
    const bool startup = m_flowControl && m_flowControl->startupActive();
    const bool manual = m_flowControl && m_flowControl->manualModeActive();
    const bool automatic = !startup && !manual;
    if (m_limitPosMaxActive)
        m_limitPosMaxActive->setContent(automatic && m_limitSwitch->signalActive());
    if (m_emcyAlarmActive)
        m_emcyAlarmActive->setContent(
            automatic && contentOf(m_bypassValveOn).value_or(false) && m_emcyState && m_emcyState->alarmActive());

    if (startup)
        applyMinPos();
    else if (manual)
        applyManualPos();
    else
        applyAutomaticPos();
}

void BypassValveCore::applyAutomaticPos()
{
    if (contentOf(m_bypassValveOn) == std::optional(false))
        setValvePos(ValvePosMin);
    else if (contentOf(m_emcyAlarmActive).value_or(true))
        applyEmcyPos();
    else
        setValvePos(bandPos());
}

std::optional<double> BypassValveCore::bandPos() const
{
    const double lower = ValvePosMin;
    const auto upper = contentOf(m_limitPosMaxActive).value_or(false) ? percentValue(m_limitPosMax.get())
                                                                      : std::optional(ValvePosMax);
    const auto temp = bypassValveNumber(m_tempValue.get());
    const auto tempMin = bypassValveNumber(m_tempMin.get());
    const auto hyst = bypassValveNumber(m_tempHyst.get());
    if (!temp || !upper || !tempMin || !hyst)
        return std::nullopt;
    const double low = *tempMin - *hyst;
    const double high = *tempMin + *hyst;
    if (low == high)
        return std::nullopt;
    const double position = *upper + (*temp - low) / (high - low) * (lower - *upper);
    return std::clamp(position, std::min(lower, *upper), std::max(lower, *upper));
}

} // namespace Regl
