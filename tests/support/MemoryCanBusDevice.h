#pragma once

#include <QString>
#include <QtSerialBus/QCanBusDevice>

namespace TestSupport {

class CanBusHub;

// One endpoint of the in-memory CAN bus (CanBusHub). It connects at once unless told to fail,
// refuses invalid frames and, on request, every write, as a real device can.
class MemoryCanBusDevice : public QCanBusDevice
{
    Q_OBJECT

public:
    MemoryCanBusDevice(CanBusHub *hub, const QString &name);
    ~MemoryCanBusDevice() override;

    QString name() const { return m_name; }
    void setOpenFails(bool fails) { m_openFails = fails; }
    void setWriteFails(bool fails) { m_writeFails = fails; }

    bool writeFrame(const QCanBusFrame &frame) override;
    QString interpretErrorFrame(const QCanBusFrame &frame) override;

    // Called by the hub.
    void deliver(const QVector<QCanBusFrame> &frames);
    void setHub(CanBusHub *hub) { m_hub = hub; }

protected:
    bool open() override;
    void close() override;

private:
    CanBusHub *m_hub;
    QString m_name;
    bool m_openFails = false;
    bool m_writeFails = false;
};

} // namespace TestSupport
