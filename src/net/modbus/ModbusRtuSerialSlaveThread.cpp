#include "net/modbus/ModbusRtuSerialSlaveThread.h"

#include "net/modbus/ModbusRtuSerialSlaveThreadImpl.h"
#include "net/modbus/Rs485LineSetup.h"
#include "util/Logging.h"

namespace Net::Modbus {

ModbusRtuSerialSlaveThread::ModbusRtuSerialSlaveThread(std::shared_ptr<ImageChangeQueue> changes, int writeTimeoutMs,
    int pendingDropMs)
    : m_changes(std::move(changes))
    , m_writeTimeoutMs(writeTimeoutMs)
    , m_pendingDropMs(pendingDropMs)
    , m_reopenTimer(this)
    , m_lineLog(logCategoryNetModbusModbusRtuSerialSlave(), Util::RepeatedLog::defaultQuietInterval)
{
    qRegisterMetaType<QModbusDataUnit>("QModbusDataUnit");
    m_reopenTimer.setInterval(reopenIntervalMs);
    connect(&m_reopenTimer, &QTimer::timeout, this, &ModbusRtuSerialSlaveThread::reopen);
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
    connect(m_slave, &QModbusDevice::errorOccurred, this, &ModbusRtuSerialSlaveThread::onSlaveError);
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

QString ModbusRtuSerialSlaveThread::deviceName() const
{
    return m_slave->connectionParameter(QModbusDevice::SerialPortNameParameter).toString();
}

bool ModbusRtuSerialSlaveThread::openDevice()
{
    setupRs485(deviceName());
    return m_slave->connectDevice();
}

void ModbusRtuSerialSlaveThread::connectDevice(quint64 callId)
{
    const bool connected = openDevice();
    m_lineWanted = connected;
    emit connectDeviceReady(callId, connected, connected ? QString() : m_slave->errorString());
}

void ModbusRtuSerialSlaveThread::disconnectDevice(quint64 callId)
{
    m_lineWanted = false;
    m_reopenTimer.stop();
    m_lineLog.endAtOnce(QtInfoMsg, QStringLiteral("RTU Server serial line closed: ") + deviceName());
    m_slave->finishReplies();
    m_slave->disconnectDevice();
    emit disconnectDeviceReady(callId);
}

void ModbusRtuSerialSlaveThread::onSlaveError(QModbusDevice::Error error)
{
    // A device that went away keeps reporting errors: once the line is given up, they are the same loss.
    const bool lineFailed = error == QModbusDevice::ConnectionError || error == QModbusDevice::ReadError
        || error == QModbusDevice::WriteError;
    if (!lineFailed || !m_lineWanted || m_reopenTimer.isActive())
        return;
    m_lineLog.repeat(QtWarningMsg, QStringLiteral("lost"),
        QStringLiteral("RTU Server serial line lost: %1: %2; reopening every %3 ms")
            .arg(deviceName(), m_slave->errorString())
            .arg(reopenIntervalMs));
    m_reopenTimer.start();
    // Closed from the event loop, not from within the serial port's own error report.
    QTimer::singleShot(0, this, [this] {
        if (m_reopenTimer.isActive())
            m_slave->disconnectDevice();
    });
}

void ModbusRtuSerialSlaveThread::reopen()
{
    if (m_slave->state() != QModbusDevice::UnconnectedState)
        m_slave->disconnectDevice();
    if (!openDevice()) {
        m_lineLog.repeat(QtWarningMsg, QStringLiteral("lost"),
            QStringLiteral("RTU Server serial line still not open: %1: %2").arg(deviceName(), m_slave->errorString()));
        return;
    }
    m_reopenTimer.stop();
    m_lineLog.end(QtInfoMsg, QStringLiteral("RTU Server serial line open again: ") + deviceName());
}

void ModbusRtuSerialSlaveThread::getState(quint64 callId)
{
    emit getStateReady(callId, m_slave->state());
}

void ModbusRtuSerialSlaveThread::initServerMap(const QModbusDataUnitMap &map, const RegisterOverrides &overrides)
{
    m_slave->setImage(map, overrides);
}

void ModbusRtuSerialSlaveThread::writeFollowUpsDone()
{
    m_slave->endFollowUps();
}

void ModbusRtuSerialSlaveThread::initServerOverrides(const RegisterOverrides &overrides)
{
    m_slave->setOverrides(overrides);
}

void ModbusRtuSerialSlaveThread::applyImageChanges()
{
    m_slave->applyImageChanges();
}

void ModbusRtuSerialSlaveThread::writeDataRequestFinished(quint64 sequence, int exceptionCode, bool followUps)
{
    m_slave->clearPendingWrite(sequence, exceptionCode, followUps);
}

void ModbusRtuSerialSlaveThread::requestReceived()
{
    emit triggerRequestRevceived();
}

} // namespace Net::Modbus
