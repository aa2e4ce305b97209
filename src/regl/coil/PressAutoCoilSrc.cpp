/*
 * Sets up the three setpoint blocks of pressure regulation on one shared node. They are not wired
 * to each other here; what they have in common is that node and its data points.
 */
#include "regl/coil/PressAutoCoilSrc.h"

#include "data/enum/MediumDimension.h"
#include "data/tree/Paths.h"
#include "env/sen/QuantityUnits.h"
#include "regl/coil/CoilNode.h"

namespace Regl {

namespace {

using Data::Tree::ParamClass;
using Env::Sen::QuantityUnits;

} // namespace

// The shifter also gets a node from outside the coil: the ForCoil node under the motor
// management's setpoint offset path that matches this node's sub-index. nodeSubidx() can be used
// here because the base is constructed before the members.
PressAutoCoilSrc::PressAutoCoilSrc(std::shared_ptr<Data::Tree::Node> node, int operatingMode)
    : TreeProcessor(node)
    , m_selector(node, Data::Enum::MediumDimension::Pressure, operatingMode)
    , m_shifter(coilNode(node, Data::Tree::Paths::motorManagementFeaturesSpOffset(), Data::Tree::NodeClass::ForCoil,
          nodeSubidx()))
    , m_deviation(node, ParamClass::CurPressPv, ParamClass::CurPressSp, ParamClass::CurPressSpDeviation,
          QuantityUnits::pressure(), QuantityUnits::pressure())
{
}

PressAutoCoilSrc::~PressAutoCoilSrc() = default;

} // namespace Regl
