/*
 * Joins Qt's CAN device interface to an in-process hub. A written frame passes the state and
 * validity checks and goes to the hub's post(), while deliver() puts incoming frames into the base
 * class's receive queue. Traffic flows either way only in ConnectedState, which open() sets.
 */
#include "support/MemoryCanBusDevice.h"

#include "support/CanBusHub.h"

namespace TestSupport {

MemoryCanBusDevice::MemoryCanBusDevice(CanBusHub *hub, const QString &name)
    : m_hub(hub)
    , m_name(name)
{
}

MemoryCanBusDevice::~MemoryCanBusDevice()
{
    // The hub pointer may have been set to null through setHub(), and then there is nothing to
    // detach from.
    if (m_hub)
        m_hub->detach(this);
}

bool MemoryCanBusDevice::open()
{
    if (m_openFails) {
        setError(QStringLiteral("The memory CAN bus refused to connect"), ConnectionError);
        return false;
    }
    setState(ConnectedState);
    return true;
}

void MemoryCanBusDevice::close()
{
    setState(UnconnectedState);
}

bool MemoryCanBusDevice::writeFrame(const QCanBusFrame &frame)
{
    if (state() != ConnectedState) {
        setError(QStringLiteral("Not connected"), WriteError);
        return false;
    }
    if (!frame.isValid()) {
        setError(QStringLiteral("Invalid frame"), WriteError);
        return false;
    }
    // A device without a hub fails like one told to refuse writes.
    if (m_writeFails || !m_hub) {
        setError(QStringLiteral("The memory CAN bus refused the frame"), WriteError);
        return false;
    }
    m_hub->post(this, frame);
    emit framesWritten(1);
    return true;
}

QString MemoryCanBusDevice::interpretErrorFrame(const QCanBusFrame &)
{
    return {};
}

void MemoryCanBusDevice::deliver(const QVector<QCanBusFrame> &frames)
{
    if (state() == ConnectedState)
        enqueueReceivedFrames(frames);
}

} // namespace TestSupport
