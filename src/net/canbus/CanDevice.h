#pragma once

#include "util/RepeatedLog.h"

#include <QCanBusDevice>
#include <QCanBusFrame>
#include <QObject>

#include <functional>

Q_DECLARE_METATYPE(QCanBusFrame)

namespace Net::Canbus {

namespace Canopen {
class ObjectDirectory;
}

// The CAN bus access of the CANopen master: opens one Qt CAN bus device with the receive filters
// for the master's node id, hands on every received frame and writes the frames of the CANopen
// layer. Without a loaded object directory, or when the device cannot be created, there is no
// bus device: sending then fails without touching one.
class CanDevice : public QObject
{
    Q_OBJECT

public:
    // Creates the bus device; on failure null with the reason in the message.
    using DeviceFactory = std::function<QCanBusDevice *(QString *errorMessage)>;

    // A factory asking Qt for the device of a plug-in and interface.
    static DeviceFactory busFactory(const QString &plugin, const QString &interfaceName);

    // The configured plug-in and interface by default.
    explicit CanDevice(Canopen::ObjectDirectory *objectDirectory, QObject *parent = nullptr,
        DeviceFactory factory = {});
    ~CanDevice() override;

    // True when the bus device accepted the frame.
    bool sendFrame(const QCanBusFrame &frame);
    // The bus device, null when there is none.
    QCanBusDevice *busDevice() const { return m_device; }

signals:
    void lustFrameAvailable(const QCanBusFrame &frame);
    void canOpenFrameAvailable(const QCanBusFrame &frame);

public slots:
    void framesReceived();
    void errorOccurred(QCanBusDevice::CanBusError error);

private:
    QCanBusDevice *m_device = nullptr;
    // Without an open bus every frame would fail: that is said once, not once per frame.
    bool m_closedBusReported = false;
    // Writes that fail on the open bus and the bus's errors: logged when they start, once more
    // when frames have gone out again for the quiet interval.
    Util::RepeatedLog m_busLog;
};

} // namespace Net::Canbus
