#pragma once

#include "net/modbus/ModbusStorage.h"

#include <QModbusDevice>
#include <QObject>
#include <QVariant>

#include <memory>

namespace Net::Modbus {

class ImageChangeQueue;
class ModbusRtuSerialSlaveThreadImpl;
class RegisterOverrides;

// The worker of the RTU thread: it owns the serial slave, carries out the calls of the main
// thread's server and answers each with a signal that echoes the call's id. It prepares the serial
// device for RS-485 before each connect. Lives in "RtuThread"; only queued signals reach it.
class ModbusRtuSerialSlaveThread : public QObject
{
    Q_OBJECT

public:
    ModbusRtuSerialSlaveThread(std::shared_ptr<ImageChangeQueue> changes, int writeTimeoutMs, int pendingDropMs);
    ~ModbusRtuSerialSlaveThread() override;

signals:
    void initThreadReady();
    void getServerAddressReady(quint64 callId, int address);
    void setServerAddressReady(quint64 callId);
    void getConnectionParameterReady(quint64 callId, const QVariant &value);
    void setConnectionParameterReady(quint64 callId);
    // error: the library's reason when the device could not be opened.
    void connectDeviceReady(quint64 callId, bool connected, const QString &error);
    void disconnectDeviceReady(quint64 callId);
    void getStateReady(quint64 callId, QModbusDevice::State state);
    void triggerRequestRevceived();
    void writeDataRequestReceived(quint64 sequence, const QModbusDataUnit &unit);

public slots:
    // The first event of the thread: creates the serial slave, so it exists before any call.
    void initThread();
    void getServerAddress(quint64 callId);
    void setServerAddress(quint64 callId, int address);
    void getConnectionParameter(quint64 callId, int parameter);
    void setConnectionParameter(quint64 callId, int parameter, const QVariant &value);
    void connectDevice(quint64 callId);
    void disconnectDevice(quint64 callId);
    void getState(quint64 callId);
    void initServerMap(const QModbusDataUnitMap &map);
    void initServerOverrides(const Net::Modbus::RegisterOverrides &overrides);
    // Many units wait in the change queue: the copy takes them without waiting for a request.
    void applyImageChanges();
    void writeDataRequestFinished(quint64 sequence, int exceptionCode);
    void requestReceived();

private:
    const std::shared_ptr<ImageChangeQueue> m_changes;
    const int m_writeTimeoutMs;
    const int m_pendingDropMs;
    ModbusRtuSerialSlaveThreadImpl *m_slave = nullptr;
};

} // namespace Net::Modbus
