#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtSerialBus/QCanBusFrame>

namespace TestSupport {

class MemoryCanBusDevice;

// An in-memory CAN bus. Each endpoint is a MemoryCanBusDevice; a frame written by one endpoint is
// recorded in the hub's log and delivered to every other connected endpoint from the event loop,
// never inside the write. Frames written before the loop runs arrive together, in order, as one
// notification per endpoint. Like Qt's virtual CAN bus, the endpoints ignore receive filters.
// Tests that use it link tavo_net (which brings Qt SerialBus).
class CanBusHub : public QObject
{
    Q_OBJECT

public:
    struct Record
    {
        QString sender;
        QCanBusFrame frame;
    };

    explicit CanBusHub(QObject *parent = nullptr);
    ~CanBusHub() override;

    // A new endpoint without parent; the caller owns it.
    MemoryCanBusDevice *createDevice(const QString &name);

    QList<Record> log() const { return m_log; }
    // The frames written by one endpoint, in order.
    QList<QCanBusFrame> framesFrom(const QString &sender) const;
    void clearLog() { m_log.clear(); }

    // Called by the endpoints.
    void post(MemoryCanBusDevice *sender, const QCanBusFrame &frame);
    void detach(MemoryCanBusDevice *device);

private:
    void deliver();

    QList<QPointer<MemoryCanBusDevice>> m_devices;
    QList<Record> m_log;
    QList<QPair<MemoryCanBusDevice *, QCanBusFrame>> m_pending;
};

} // namespace TestSupport
