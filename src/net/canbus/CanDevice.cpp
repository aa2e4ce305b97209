/*
 * Connects a Qt CAN bus device to the CANopen layer. The constructor creates the device, wires its
 * signals, configures it and then opens it; received frames leave through canOpenFrameAvailable
 * and outgoing ones enter through sendFrame. Failed writes and bus errors share one repeated log,
 * which the framesWritten handler ends.
 */
#include "net/canbus/CanDevice.h"

#include "config/Config.h"
#include "net/canbus/ReceiveFilter.h"
#include "net/canbus/canopen/ObjectDirectory.h"
#include "util/Logging.h"

#include <QCanBus>
#include <QMetaEnum>

namespace Net::Canbus {

CanDevice::DeviceFactory CanDevice::busFactory(const QString &plugin, const QString &interfaceName)
{
    // Both names are captured by value, so the factory may outlive the arguments. The caller must
    // pass a non-null message, as it is read without a check.
    return [plugin, interfaceName](QString *errorMessage) -> QCanBusDevice * {
        // Asking for the available devices first tells a missing plug-in from a missing interface.
        QCanBus::instance()->availableDevices(plugin, errorMessage);
        if (!errorMessage->isEmpty())
            return nullptr;
        return QCanBus::instance()->createDevice(plugin, interfaceName, errorMessage);
    };
}

CanDevice::CanDevice(Canopen::ObjectDirectory *objectDirectory, QObject *parent, DeviceFactory factory)
    : QObject(parent)
    , m_busLog(logCategoryNetCanbus(), Util::RepeatedLog::defaultQuietInterval)
{
    if (!objectDirectory->isLoaded()) {
        // The object directory has reported its fault already.
        qCInfo(logCategoryNetCanbus) << "The CAN device stays closed without a CANopen object directory";
        return;
    }
    if (!factory)
        factory = busFactory(Config::canPlugin(), Config::canInterface());
    QString errorMessage;
    m_device = factory(&errorMessage);
    if (!m_device) {
        qCWarning(logCategoryNetCanbus).noquote() << errorMessage;
        return;
    }
    m_device->setParent(this);
    connect(m_device, &QCanBusDevice::framesReceived, this, &CanDevice::framesReceived);
    connect(m_device, &QCanBusDevice::errorOccurred, this, &CanDevice::errorOccurred);
    connect(m_device, &QCanBusDevice::framesWritten, this, [this] {
        if (m_busLog.isLasting())
            m_busLog.end(QtInfoMsg, QStringLiteral("CAN messages are sent again"));
    });
    // The settings come before connectDevice, so that the bus opens with the receive filters in
    // place.
    m_device->setConfigurationParameter(QCanBusDevice::CanFdKey, false);
    m_device->setConfigurationParameter(QCanBusDevice::RawFilterKey,
        QVariant::fromValue(ReceiveFilter::list(objectDirectory->canOpenDevice()->nodeId())));
    // After a failed connect the device object stays; sendFrame then finds it unconnected and
    // returns false.
    if (!m_device->connectDevice())
        qCWarning(logCategoryNetCanbus).noquote() << m_device->errorString();
}

CanDevice::~CanDevice()
{
    if (m_device) {
        // Signals are cut first, so that closing the bus cannot call back into this half-destroyed
        // object. The device itself is deleted later, as a child, by the QObject destructor.
        m_device->disconnect(this);
        m_device->disconnectDevice();
    }
}

bool CanDevice::sendFrame(const QCanBusFrame &frame)
{
    if (!frame.isValid()) {
        qCWarning(logCategoryNetCanbus) << "The CAN message to be sent is invalid";
        return false;
    }
    if (!m_device || m_device->state() != QCanBusDevice::ConnectedState) {
        if (!m_closedBusReported)
            qCWarning(logCategoryNetCanbus) << "The CAN message could not be sent";
        m_closedBusReported = true;
        return false;
    }
    if (!m_device->writeFrame(frame)) {
        m_busLog.repeat(QtWarningMsg, QStringLiteral("The CAN message could not be sent"));
        return false;
    }
    return true;
}

void CanDevice::framesReceived()
{
    // One signal may stand for several frames, so the queue is read until empty. The slot is
    // public and may also run without a device.
    while (m_device && m_device->framesAvailable() > 0)
        emit canOpenFrameAvailable(m_device->readFrame());
}

void CanDevice::errorOccurred(QCanBusDevice::CanBusError error)
{
    if (error == QCanBusDevice::NoError)
        return;
    m_busLog.repeat(QtWarningMsg,
        QStringLiteral("The following error occurred on the CAN bus: ")
            + QLatin1String(QMetaEnum::fromType<QCanBusDevice::CanBusError>().valueToKey(error)));
}

} // namespace Net::Canbus
