#include "net/modbus/ModbusRtuSerialSlaveThread.h"

#include "net/modbus/ModbusRtuSerialSlaveThreadImpl.h"
#include "net/modbus/Rs485LineSetup.h"
#include "util/Logging.h"

#include <QFileInfo>

namespace Net::Modbus {

ModbusRtuSerialSlaveThread::ModbusRtuSerialSlaveThread(std::shared_ptr<ImageChangeQueue> changes, int writeTimeoutMs,
    int pendingDropMs)
    : m_changes(std::move(changes))
    , m_writeTimeoutMs(writeTimeoutMs)
    , m_pendingDropMs(pendingDropMs)
    , m_reopenTimer(this)
    , m_lineLog(logCategoryNetModbusModbusRtuSerialSlave(), Util::RepeatedLog::defaultQuietInterval)
    , m_setupLog(logCategoryNetModbusModbusRtuSerialSlave(), Util::RepeatedLog::defaultQuietInterval)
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
    setupRs485(deviceName(), m_setupLog);
    return m_slave->connectDevice();
}

void ModbusRtuSerialSlaveThread::connectDevice(quint64 callId)
{
    // The open's own error report is no loss of the line.
    m_lineWanted = false;
    const bool connected = openDevice();
    m_lineWanted = true;
    if (connected)
        lineOpened();
    else
        lineNotOpen();
    emit connectDeviceReady(callId, connected, connected ? QString() : m_slave->errorString());
}

void ModbusRtuSerialSlaveThread::disconnectDevice(quint64 callId)
{
    // A line that has not opened since the connect stays what it was across the endpoint's reconnect.
    const bool notOpenYet = m_reopenTimer.isActive() && !m_lost;
    m_lineWanted = false;
    m_lost = false;
    m_reopenTimer.stop();
    if (!notOpenYet)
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
    m_lost = true;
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
    if (openDevice())
        lineOpened();
    else
        lineNotOpen();
}

void ModbusRtuSerialSlaveThread::lineOpened()
{
    m_reopenTimer.stop();
    m_missingSince.reset();
    m_missingSaid = false;
    m_lineLog.end(QtInfoMsg,
        (m_lost ? QStringLiteral("RTU Server serial line open again: ")
                : QStringLiteral("RTU Server serial line open: "))
            + deviceName());
    m_lost = false;
}

void ModbusRtuSerialSlaveThread::lineNotOpen()
{
    if (!m_reopenTimer.isActive())
        m_reopenTimer.start();
    const QString device = deviceName();
    if (m_lost) {
        m_lineLog.repeat(QtWarningMsg, QStringLiteral("lost"),
            QStringLiteral("RTU Server serial line still not open: %1: %2").arg(device, m_slave->errorString()));
        return;
    }
    if (QFileInfo::exists(device)) {
        m_missingSince.reset();
        m_lineLog.repeat(QtWarningMsg, QStringLiteral("not open"),
            QStringLiteral("RTU Server serial line not open: %1: %2; trying again every %3 ms")
                .arg(device, m_slave->errorString())
                .arg(reopenIntervalMs));
        return;
    }
    const Util::Clock::TimePoint now = Util::Clock::now();
    if (!m_missingSince)
        m_missingSince = now;
    if (!m_missingSaid && now - *m_missingSince >= missingLineDelay) {
        // Said once: a unit that has no such line keeps trying without filling the log.
        m_missingSaid = true;
        m_lineLog.repeat(QtWarningMsg, QStringLiteral("missing"),
            QStringLiteral("RTU Server serial line not there for a minute: %1; trying again every %2 ms")
                .arg(device)
                .arg(reopenIntervalMs));
        return;
    }
    qCDebug(logCategoryNetModbusModbusRtuSerialSlave).noquote()
        << QStringLiteral("RTU Server serial line not there: %1: %2").arg(device, m_slave->errorString());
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
