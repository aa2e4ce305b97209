#include "net/canbus/canopen/CanOpenHeartbeat.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/EnumProcessData.h"
#include "net/canbus/co/Network.h"

namespace Net::Canbus::Canopen {

namespace {

// Expedited download of two bytes to 0x1017 sub 0 of node 0x30: [2B 17 10 00 lo hi 00 00].
Co::Frame heartbeatFrame(quint16 timeMs)
{
    return Co::Frame(0x630,
        { 0x2B, 0x17, 0x10, 0x00, static_cast<quint8>(timeMs & 0xFF), static_cast<quint8>(timeMs >> 8), 0x00, 0x00 });
}

} // namespace

CanOpenHeartbeat::CanOpenHeartbeat(std::shared_ptr<Data::Tree::Node> node, Co::Network *network)
    : TreeProcessor(std::move(node))
    , m_network(network)
{
    if (!this->node())
        return;
    // The path starts at the root; a failed step or data point has been logged by the tree.
    if (const auto zpe = this->node()->getNode(Data::Tree::Paths::envDevicesTxio8Zpe(0))) {
        m_zpePlugAndPlayId = zpe->dataPoint<Data::Tree::EnumProcessData>(Data::Tree::ParamClass::ZpePlugAndPlayId);
    }
    if (m_zpePlugAndPlayId) {
        connect(m_zpePlugAndPlayId.get(), &Data::Tree::EnumProcessData::contentChanged, this,
            &CanOpenHeartbeat::calcHeartbeatTime);
    }
}

CanOpenHeartbeat::~CanOpenHeartbeat() = default;

void CanOpenHeartbeat::calcHeartbeatTime()
{
    const bool moduleKnown = m_zpePlugAndPlayId && m_zpePlugAndPlayId->content().has_value();
    m_network->receive(heartbeatFrame(moduleKnown ? heartbeatTimeMs : 0));
}

} // namespace Net::Canbus::Canopen
