#include "net/modbus/ModbusRtuSerialSlaveThread.h"

#include "net/modbus/ModbusRtuSerialSlaveThreadImpl.h"
#include "net/modbus/Rs485LineSetup.h"

namespace Net::Modbus {

ModbusRtuSerialSlaveThread::ModbusRtuSerialSlaveThread(std::shared_ptr<ImageChangeQueue> changes, int writeTimeoutMs,
    int pendingDropMs)
    : m_changes(std::move(changes))
    , m_writeTimeoutMs(writeTimeoutMs)
    , m_pendingDropMs(pendingDropMs)
{
    qRegisterMetaType<QModbusDataUnit>("QModbusDataUnit");
}

ModbusRtuSerialSlaveThread::~ModbusRtuSerialSlaveThread()
{
    if (!m_slave)
        return;
    m_slave->disconnectDevice();
    disconnect(m_slave, nullptr, this, nullptr);
    delete m_slave;
}

void ModbusRtuSerialSlaveThread::initThread()
{
    m_slave = new ModbusRtuSerialSlaveThreadImpl(m_changes, m_writeTimeoutMs, m_pendingDropMs);
    connect(m_slave, &ModbusRtuSerialSlaveThreadImpl::requestReceived, this,
        &ModbusRtuSerialSlaveThread::requestReceived);
    connect(m_slave, &ModbusRtuSerialSlaveThreadImpl::requestWriteData, this,
        &ModbusRtuSerialSlaveThread::writeDataRequestReceived);
    emit initThreadReady();
}

void ModbusRtuSerialSlaveThread::getServerAddress(quint64 callId)
{
    emit getServerAddressReady(callId, m_slave->serverAddress());
}

void ModbusRtuSerialSlaveThread::setServerAddress(quint64 callId, int address)
{
    m_slave->setServerAddress(address);
    emit setServerAddressReady(callId);
}

void ModbusRtuSerialSlaveThread::getConnectionParameter(quint64 callId, int parameter)
{
    emit getConnectionParameterReady(callId, m_slave->connectionParameter(parameter));
}

void ModbusRtuSerialSlaveThread::setConnectionParameter(quint64 callId, int parameter, const QVariant &value)
{
    m_slave->setConnectionParameter(parameter, value);
    emit setConnectionParameterReady(callId);
}

void ModbusRtuSerialSlaveThread::connectDevice(quint64 callId)
{
    // Whatever the set-up achieved, the library's own open decides the result.
    setupRs485(m_slave->connectionParameter(QModbusDevice::SerialPortNameParameter).toString());
    const bool connected = m_slave->connectDevice();
    emit connectDeviceReady(callId, connected, connected ? QString() : m_slave->errorString());
}

void ModbusRtuSerialSlaveThread::disconnectDevice(quint64 callId)
{
    m_slave->finishReplies();
    m_slave->disconnectDevice();
    emit disconnectDeviceReady(callId);
}

void ModbusRtuSerialSlaveThread::getState(quint64 callId)
{
    emit getStateReady(callId, m_slave->state());
}

void ModbusRtuSerialSlaveThread::initServerMap(const QModbusDataUnitMap &map)
{
    m_slave->setMap(map);
}

void ModbusRtuSerialSlaveThread::initServerOverrides(const RegisterOverrides &overrides)
{
    m_slave->setOverrides(overrides);
}

void ModbusRtuSerialSlaveThread::applyImageChanges()
{
    m_slave->applyImageChanges();
}

void ModbusRtuSerialSlaveThread::writeDataRequestFinished(quint64 sequence, int exceptionCode)
{
    m_slave->clearPendingWrite(sequence, exceptionCode);
}

void ModbusRtuSerialSlaveThread::requestReceived()
{
    emit triggerRequestRevceived();
}

} // namespace Net::Modbus
