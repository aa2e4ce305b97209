/*
 * Queues frames posted by endpoints and hands them out from the event loop. The first post into an
 * empty queue schedules one delivery, and later posts join it, so three writes in a row reach each
 * other endpoint as one batch of three.
 */
#include "support/CanBusHub.h"

#include "support/MemoryCanBusDevice.h"

#include <QMetaObject>

#include <utility>

namespace TestSupport {

CanBusHub::CanBusHub(QObject *parent)
    : QObject(parent)
{
}

CanBusHub::~CanBusHub()
{
    // The caller owns the endpoints, so some may already be gone and others may outlive the hub.
    for (const QPointer<MemoryCanBusDevice> &device : qAsConst(m_devices)) {
        if (device)
            device->setHub(nullptr);
    }
}

MemoryCanBusDevice *CanBusHub::createDevice(const QString &name)
{
    auto *device = new MemoryCanBusDevice(this, name);
    m_devices.append(device);
    return device;
}

QList<QCanBusFrame> CanBusHub::framesFrom(const QString &sender) const
{
    QList<QCanBusFrame> frames;
    for (const Record &record : m_log) {
        if (record.sender == sender)
            frames.append(record.frame);
    }
    return frames;
}

void CanBusHub::post(MemoryCanBusDevice *sender, const QCanBusFrame &frame)
{
    m_log.append({ sender->name(), frame });
    if (m_pending.isEmpty())
        QMetaObject::invokeMethod(this, &CanBusHub::deliver, Qt::QueuedConnection);
    m_pending.append({ sender, frame });
}

void CanBusHub::detach(MemoryCanBusDevice *device)
{
    m_devices.removeAll(device);
    // Frames of a departing endpoint stay queued for the others; only the sender pointer is
    // cleared.
    for (auto &pending : m_pending) {
        if (pending.first == device)
            pending.first = nullptr;
    }
}

void CanBusHub::deliver()
{
    // Emptying the queue first lets a frame posted during delivery schedule its own round.
    const auto pending = std::exchange(m_pending, {});
    const QList<QPointer<MemoryCanBusDevice>> devices = m_devices;
    for (const QPointer<MemoryCanBusDevice> &device : devices) {
        QVector<QCanBusFrame> frames;
        for (const auto &[sender, frame] : pending) {
            if (sender != device)
                frames.append(frame);
        }
        if (device && !frames.isEmpty())
            device->deliver(frames);
    }
}

} // namespace TestSupport
