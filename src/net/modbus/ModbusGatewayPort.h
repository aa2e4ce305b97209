#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QModbusDataUnit>
#include <QModbusDevice>
#include <QModbusPdu>
#include <QModbusReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace Net::Modbus {

// The master-side channel through which a device driver talks Modbus to one field device. It has
// no transport of its own: it validates a request, wraps it in a QModbusReply, queues it and
// announces it; the gateway that owns the port exchanges the queued requests over its transport
// and completes the replies. A driver therefore writes the same code whichever way its device is
// reached. Replies are children of the port; the caller deletes a finished one with deleteLater.
// Several drivers may share one port: each holds it, and it stays connected while any holds it.
class ModbusGatewayPort : public QObject
{
    Q_OBJECT

public:
    // Health of the device that carries the port (an I/O module on the CAN bus).
    enum PortDeviceError {
        NoPortDeviceError = 0,
        ModuleUnavailable = 2,
    };
    Q_ENUM(PortDeviceError)

    // The log text of a port's state change ("state changed: Connected"); null for the states
    // that are not logged.
    static const char *stateChangeText(QModbusDevice::State state);

    // One accepted request, waiting for the gateway.
    struct QueueElement
    {
        // Reads as null once the caller has deleted the reply.
        QPointer<QModbusReply> reply;
        QModbusRequest request;
        // The caller's data unit; an empty unit for a raw request.
        QModbusDataUnit unit;
        // The server address (low 8 bits) followed by the request's data bytes.
        QByteArray addressFrame;
        // The request carries a secret (a password): its values never reach a log.
        bool secret = false;
    };

    explicit ModbusGatewayPort(QObject *parent = nullptr);
    ~ModbusGatewayPort() override;

    // The user (a driver) holds the port from now on. An unconnected port connects only while the
    // gateway is connected; a connected one takes the user on as a further holder without a
    // state change. True when the user holds the connected port.
    bool connectDevice(const QObject *user);
    // The user lets go; the port unconnects when its last holder has let go. A user that does
    // not hold the port changes nothing.
    void disconnectDevice(const QObject *user);
    // For a user's destructor: cuts the user's connections to the port's signals, then lets go, so
    // that a close it causes reaches only the other listeners.
    void detach(QObject *user);
    // Unconnects the port for all its holders, as when its carrier is released.
    void disconnectAllUsers();
    bool isHeldBy(const QObject *user) const { return m_holders.contains(user); }
    QModbusDevice::State state() const { return m_state; }
    QModbusDevice::State gatewayState() const { return m_gatewayState; }

    QModbusDevice::Error error() const { return m_error; }
    QString errorString() const { return m_errorString; }
    // Stores the refusal and emits errorOccurred every time.
    void setError(const QString &errorText, QModbusDevice::Error error);

    // Stored only: no transport is configured from them. Keys are QModbusDevice's connection
    // parameters; any other key goes to the user parameters.
    QVariant connectionParameter(int parameter) const;
    void setConnectionParameter(int parameter, const QVariant &value);

    int portId() const { return m_portId; }
    void setPortId(int portId) { m_portId = portId; }
    // 1 while a driver has claimed the port, 2 when released.
    int portMode() const { return m_portMode; }
    void setPortMode(int portMode) { m_portMode = portMode; }
    PortDeviceError deviceError() const { return m_deviceError; }
    // Emits deviceErrorOccured on every call, also when the value does not change.
    void setDeviceError(PortDeviceError deviceError);

    // Each returns an unfinished reply, or null when the request is refused (error and
    // errorOccurred tell why). Only the low 8 bits of the server address travel.
    QModbusReply *sendReadRequest(const QModbusDataUnit &read, int serverAddress);
    // A secret write is logged without its values, here and by the gateway.
    QModbusReply *sendWriteRequest(const QModbusDataUnit &write, int serverAddress, bool secret = false);
    QModbusReply *sendReadWriteRequest(const QModbusDataUnit &read, const QModbusDataUnit &write, int serverAddress);
    QModbusReply *sendRawRequest(const QModbusRequest &request, int serverAddress);

    // For the gateway: the oldest queued request, taken out of the queue.
    bool isQueueEmpty() const { return m_queue.isEmpty(); }
    int queueSize() const { return m_queue.size(); }
    QueueElement takeFirst() { return m_queue.takeFirst(); }

public slots:
    // Stores the state; emits stateChanged only when it differs.
    void setState(QModbusDevice::State state);
    // The state of the gateway's transport. When it drops to unconnected the port follows and
    // its holders have lost it; a connected gateway never connects a port by itself.
    void setGatewayState(QModbusDevice::State state);

signals:
    void stateChanged(QModbusDevice::State state);
    void errorOccurred(QModbusDevice::Error error);
    void elementEnqueued();
    void deviceErrorOccured(Net::Modbus::ModbusGatewayPort::PortDeviceError deviceError);

private:
    QModbusReply *sendRequest(const QModbusRequest &request, int serverAddress, const QModbusDataUnit *unit,
        bool secret = false);
    void close();

    QList<QueueElement> m_queue;
    // The users that connected the port and have not let go; empty while it is unconnected.
    QList<const QObject *> m_holders;
    QModbusDevice::State m_gatewayState = QModbusDevice::UnconnectedState;
    QModbusDevice::State m_state = QModbusDevice::UnconnectedState;
    QModbusDevice::Error m_error = QModbusDevice::NoError;
    QString m_errorString;
    QString m_serialPortName;
    int m_dataBits = 8;
    int m_parity = 2;
    int m_stopBits = 1;
    int m_baudRate = 19200;
    int m_networkPort = 502;
    QString m_networkAddress = QStringLiteral("127.0.0.1");
    QHash<int, QVariant> m_userParameters;
    int m_portId = 0;
    int m_portMode = 2;
    PortDeviceError m_deviceError = NoPortDeviceError;
};

} // namespace Net::Modbus
