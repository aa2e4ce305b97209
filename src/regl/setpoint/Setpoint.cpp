#include "regl/setpoint/Setpoint.h"

#include "data/enum/OperatingMode.h"
#include "data/tree/link/DataPointLink.h"
#include "data/tree/link/IndirectDataPointLink.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/blocks/SwitchCore.h"

namespace Regl {

namespace {

using Data::Enum::OperatingMode;
using Data::Tree::dataPointOf;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;

} // namespace

Setpoint::Setpoint(std::shared_ptr<Data::Tree::Node> node, ParamClass::Id setpointParamClassId,
    ParamClass::Id srcParamClassId, ParamClass::Id valueParamClassId, int operatingMode)
    : TreeProcessor(node)
    , m_value(dataPointOf<Float64ProcessData>(node, valueParamClassId))
    // Both links are built idle; building the parameter link empties the value.
    , m_sourceLink(std::make_unique<Data::Tree::IndirectDataPointLink<const Float64ProcessData, Float64ProcessData>>(
          dataPointOf<Data::Tree::NodeParam>(node, srcParamClassId), valueParamClassId, m_value))
    , m_paramLink(std::make_unique<Data::Tree::DataPointLink<const Float64Param, Float64ProcessData>>(
          dataPointOf<const Float64Param>(node, setpointParamClassId), m_value))
{
    startLink(operatingMode);
    if (nodeSubidx() > 0) {
        m_switch = std::make_unique<SwitchCore>(Data::Tree::childOf(node, NodeClass::SwitchSetpoint),
            ParamClass::DigitalInputSrc, false, false);
        connect(m_switch.get(), &SwitchCore::signalActiveChanged, this, &Setpoint::switchSignalActiveChanged);
    }
    // Connected last: the writes while constructing are not announced.
    if (m_value) {
        connect(m_value.get(), &Float64ProcessData::contentChanged, this, &Setpoint::setpointContentChanged);
    }
}

// The members go in reverse order: the parameter link, then the source link, each emptying the
// value, then the switch.
Setpoint::~Setpoint() = default;

bool Setpoint::switchSignalActive() const
{
    return m_switch && m_switch->signalActive();
}

std::optional<double> Setpoint::setpointContent() const
{
    return m_value ? m_value->content() : std::nullopt;
}

std::shared_ptr<const Float64ProcessData> Setpoint::setpointDataPoint() const
{
    return m_value;
}

void Setpoint::startLink(int operatingMode)
{
    switch (operatingMode) {
    case OperatingMode::AutoInternal:
    case OperatingMode::AutoExternalBus:
        m_paramLink->connect();
        break;
    case OperatingMode::AutoExternalAnalog:
        m_sourceLink->connect();
        break;
    default:
        // The slave modes have no setpoint: the value stays empty.
        break;
    }
}

} // namespace Regl
