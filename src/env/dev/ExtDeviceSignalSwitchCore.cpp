/*
 * Feeds the monitor's signal point from a switch on a child node: the link copies the switch's
 * SignalActive on, and a missing node leads to empty pointers instead of a failure.
 */
#include "env/dev/ExtDeviceSignalSwitchCore.h"

#include "data/tree/node/Node.h"

namespace Env::Dev {

namespace {

using Data::Tree::BoolProcessData;
using Data::Tree::NodeClass;
using Data::Tree::NodeKey;
using Data::Tree::ParamClass;

std::shared_ptr<BoolProcessData> dataPointOf(const std::shared_ptr<Data::Tree::Node> &node, ParamClass::Id id)
{
    return node ? node->dataPoint<BoolProcessData>(id) : nullptr;
}

} // namespace

// The switch must be built before the link, which asks it for its node. The closing true inverts
// the input: an open contact, false, becomes an active signal.
ExtDeviceSignalSwitchCore::ExtDeviceSignalSwitchCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    // Default false: no assigned or no valid input is no signal.
    , m_switch(switchNodeOf(node), ParamClass::DigitalInputSrc, false, true)
    , m_link(dataPointOf(m_switch.node(), ParamClass::SignalActive),
          dataPointOf(node, ParamClass::ExtDeviceMonitorSignalActive))
{
    m_link.connect();
}

std::shared_ptr<Data::Tree::Node> ExtDeviceSignalSwitchCore::switchNodeOf(const std::shared_ptr<Data::Tree::Node> &node)
{
    return node ? node->getChild(NodeKey(NodeClass::SwitchExtDeviceSignal, 0)) : nullptr;
}

ExtDeviceSignalSwitchCore::~ExtDeviceSignalSwitchCore() = default;

} // namespace Env::Dev
