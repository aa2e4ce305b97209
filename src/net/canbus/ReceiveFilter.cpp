#include "net/canbus/ReceiveFilter.h"

namespace Net::Canbus {

namespace {

QCanBusDevice::Filter filter(quint32 id, quint32 mask, QCanBusFrame::FrameType type)
{
    QCanBusDevice::Filter result;
    result.frameId = id;
    result.frameIdMask = mask;
    result.type = type;
    result.format = QCanBusDevice::Filter::MatchBaseFormat;
    return result;
}

} // namespace

QList<QCanBusDevice::Filter> ReceiveFilter::list(quint8 ownNodeId)
{
    constexpr auto data = QCanBusFrame::DataFrame;
    constexpr auto remote = QCanBusFrame::RemoteRequestFrame;
    return {
        filter(0x000, 0x7FF, data), // NMT module control
        filter(0x600 + ownNodeId, 0x7FF, data), // SDO requests to the own server
        filter(0x700 + ownNodeId, 0x7FF, remote), // node guarding of the master
        filter(0x58F, 0x7FF, data), // SDO responses of node 15
        filter(0x5B1, 0x7FC, data), // SDO responses of nodes 48 to 51
        filter(0x5B4, 0x7FF, data), // SDO responses of node 52
        filter(0x731, 0x7FC, data), // error control of nodes 48 to 51
        filter(0x734, 0x7FF, data), // error control of node 52
        filter(0x70F, 0x7FF, data), // error control of node 15
        filter(0x1B1, 0x7FF, data), // transmit PDOs 1 to 4 of node 49
        filter(0x2B1, 0x7FF, data),
        filter(0x3B1, 0x7FF, data),
        filter(0x4B1, 0x7FF, data),
    };
}

bool ReceiveFilter::passes(const QList<QCanBusDevice::Filter> &filters, const QCanBusFrame &frame)
{
    for (const QCanBusDevice::Filter &f : filters) {
        const bool extended = frame.hasExtendedFrameFormat();
        if (f.format == QCanBusDevice::Filter::MatchBaseFormat && extended)
            continue;
        if (f.format == QCanBusDevice::Filter::MatchExtendedFormat && !extended)
            continue;
        if (f.type != QCanBusFrame::InvalidFrame && f.type != frame.frameType())
            continue;
        if ((frame.frameId() & f.frameIdMask) == (f.frameId & f.frameIdMask))
            return true;
    }
    return false;
}

} // namespace Net::Canbus
