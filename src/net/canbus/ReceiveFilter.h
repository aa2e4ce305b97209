#pragma once

#include <QCanBusDevice>
#include <QCanBusFrame>
#include <QList>

namespace Net::Canbus {

// The receive filters of the CAN device: which frames of the bus reach the CANopen master.
// list() builds them for the master's node id; passes() applies them to one frame the way the
// kernel does (used where the device itself ignores filters, as Qt's virtual CAN bus does).
class ReceiveFilter
{
public:
    static QList<QCanBusDevice::Filter> list(quint8 ownNodeId);
    static bool passes(const QList<QCanBusDevice::Filter> &filters, const QCanBusFrame &frame);
};

} // namespace Net::Canbus
