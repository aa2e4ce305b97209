/*
 * Chooses the parameter classes for a coil's medium and builds setpoints with them. One test of
 * the medium decides all three classes, so parameter, source and value of a setpoint always belong
 * to the same quantity.
 */
#include "regl/setpoint/SetpointFactory.h"

#include "data/enum/MediumDimension.h"
#include "data/tree/node/ChildNode.h"
#include "regl/setpoint/Setpoint.h"

namespace Regl {

namespace {

using Data::Tree::ParamClass;

} // namespace

SetpointFactory::SetpointFactory(std::shared_ptr<Data::Tree::Node> node, int mediumDimension, int operatingMode)
    : TreeProcessor(std::move(node))
    , m_mediumDimension(mediumDimension)
    , m_operatingMode(operatingMode)
{
}

SetpointFactory::~SetpointFactory() = default;

ParamClass::Id SetpointFactory::setpointParamClassId() const
{
    return isPressure() ? ParamClass::PressSp : ParamClass::TempSp;
}

ParamClass::Id SetpointFactory::setpointSrcParamClassId() const
{
    return isPressure() ? ParamClass::PressSpSrc : ParamClass::TempSpSrc;
}

ParamClass::Id SetpointFactory::setpointValueParamClassId() const
{
    return isPressure() ? ParamClass::PressValue : ParamClass::TempValue;
}

// Every setpoint gets the operating mode fixed at construction; another mode takes a new factory.
// Sub-index 0 yields a setpoint without a switch, since Setpoint builds one only for a sub-index
// above 0.
std::unique_ptr<Setpoint> SetpointFactory::createSetpoint(int subidx) const
{
    return std::make_unique<Setpoint>(Data::Tree::childOf(node(), Data::Tree::NodeClass::Setpoint, subidx),
        setpointParamClassId(), setpointSrcParamClassId(), setpointValueParamClassId(), m_operatingMode);
}

// Any medium other than Pressure falls to the temperature classes.
bool SetpointFactory::isPressure() const
{
    return m_mediumDimension == Data::Enum::MediumDimension::Pressure;
}

} // namespace Regl
