/*
 * Decides once, at construction, which of two prepared links feeds the setpoint. The mode is not
 * watched afterwards, so another mode needs a new object.
 */
#include "regl/hrc/HrcSetpointTempValueSrc.h"

#include "data/enum/HrcSetpointMode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/NodeParam.h"

namespace Regl {

namespace {

using Data::Enum::HrcSetpointMode;
using Data::Tree::dataPointOf;
using Data::Tree::ParamClass;

} // namespace

HrcSetpointTempValueSrc::HrcSetpointTempValueSrc(std::shared_ptr<Data::Tree::Node> node, int setpointMode)
    : TreeProcessor(node)
    , m_paramLink(dataPointOf<const Data::Tree::Float64Param>(node, ParamClass::HrcTempSp),
          dataPointOf<Data::Tree::Float64ProcessData>(node, ParamClass::CurHrcTempSp))
    , m_signalLink(dataPointOf<Data::Tree::NodeParam>(node, ParamClass::HrcTempSpSrc), ParamClass::TempValue,
          dataPointOf<Data::Tree::Float64ProcessData>(node, ParamClass::CurHrcTempSp))
{
    // Both links write to CurHrcTempSp, so at most one is connected; with two, each source would
    // overwrite the other's value.
    if (setpointMode == HrcSetpointMode::HrcTempSetpoint)
        m_paramLink.connect();
    else if (setpointMode == HrcSetpointMode::HrcTempSetpointExternalAnalog)
        m_signalLink.connect();
}

HrcSetpointTempValueSrc::~HrcSetpointTempValueSrc() = default;

} // namespace Regl
