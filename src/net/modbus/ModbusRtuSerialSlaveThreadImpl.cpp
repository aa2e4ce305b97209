#include "net/modbus/ModbusRtuSerialSlaveThreadImpl.h"

#include "data/SettingsReplacement.h"
#include "net/modbus/ImageChangeQueue.h"
#include "util/Logging.h"

#include <QSerialPort>

namespace Net::Modbus {

namespace {

quint16 crc16(const QByteArray &data)
{
    quint16 crc = 0xFFFF;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

// The diagnostics sub-function that would leave the slave listening only. Refused: a device on the
// bus could otherwise silence every read, while the writes held for the main thread still get
// their answer.
constexpr quint16 forceListenOnlyMode = 0x0004;

bool forcesListenOnlyMode(const QModbusPdu &request)
{
    if (request.functionCode() != QModbusPdu::Diagnostics || request.dataSize() < int(sizeof(quint16)))
        return false;
    quint16 subFunction = 0;
    request.decodeData(&subFunction);
    return subFunction == forceListenOnlyMode;
}

} // namespace

ModbusRtuSerialSlaveThreadImpl::ModbusRtuSerialSlaveThreadImpl(std::shared_ptr<ImageChangeQueue> changes,
    int writeTimeoutMs, int pendingDropMs, QObject *parent)
    : QModbusRtuSerialSlave(parent)
    , m_changes(std::move(changes))
    , m_writeTimeoutMs(writeTimeoutMs)
    , m_pendingDropMs(pendingDropMs)
    , m_slowWriteLog(logCategoryNetModbusModbusRtuSerialSlave(), Util::RepeatedLog::defaultQuietInterval)
{
    qRegisterMetaType<QModbusDataUnit>("QModbusDataUnit");
    m_replyTimer.setSingleShot(true);
    m_replyTimer.setTimerType(Qt::PreciseTimer);
    m_replyTimer.setInterval(writeTimeoutMs);
    connect(&m_replyTimer, &QTimer::timeout, this, &ModbusRtuSerialSlaveThreadImpl::replyTimeout);
}

ModbusRtuSerialSlaveThreadImpl::~ModbusRtuSerialSlaveThreadImpl() = default;

void ModbusRtuSerialSlaveThreadImpl::setImage(const QModbusDataUnitMap &map, const RegisterOverrides &overrides)
{
    m_changes->applyToBarrier(m_image);
    if (!m_image.isSharedWith(map))
        m_image = map;
    m_overrides = overrides;
}

void ModbusRtuSerialSlaveThreadImpl::setOverrides(const RegisterOverrides &overrides)
{
    m_changes->applyToBarrier(m_image);
    m_overrides = overrides;
}

void ModbusRtuSerialSlaveThreadImpl::applyImageChanges()
{
    m_changes->applyAvailable(m_image);
}

void ModbusRtuSerialSlaveThreadImpl::endFollowUps()
{
    m_changes->applyToBarrier(m_image);
    m_awaitingFollowUps = false;
}

void ModbusRtuSerialSlaveThreadImpl::clearPendingWrite(quint64 sequence, int exceptionCode, bool followUps)
{
    // The reply below must show what the map made of the write.
    m_changes->applyToBarrier(m_image);
    m_awaitingFollowUps = m_awaitingFollowUps || followUps;
    if (m_writePending && sequence == m_pendingSequence) {
        m_writePending = false;
        endSlowWrites();
    }
    if (!m_heldReply.active || m_heldReply.sequence != sequence)
        return;

    m_heldReply.active = false;
    m_replyTimer.stop();
    qCDebug(logCategoryNetModbusModbusRtuSerialSlave).noquote()
        << QStringLiteral("Write Data wait time: %1").arg(m_heldReply.since.elapsed());
    if (m_heldReply.broadcast)
        return;
    if (m_heldReply.requestNumber != m_requestNumber) {
        // The master has moved on to another request; a late reply would be taken for its answer.
        qCDebug(logCategoryNetModbusModbusRtuSerialSlave)
            << "Write applied, but the master has sent another request meanwhile: no reply";
        return;
    }
    sendReply(completedReply(exceptionCode));
}

QModbusResponse ModbusRtuSerialSlaveThreadImpl::completedReply(int exceptionCode) const
{
    const QModbusPdu::FunctionCode code = m_heldReply.response.functionCode();
    if (exceptionCode != 0)
        return QModbusExceptionResponse(code, QModbusExceptionResponse::ExceptionCode(exceptionCode));
    if (code != QModbusPdu::ReadWriteMultipleRegisters)
        return m_heldReply.response;
    quint16 start = 0;
    quint16 count = 0;
    m_heldReply.request.decodeData(&start, &count);
    QByteArray data(1 + 2 * count, '\0');
    data[0] = char(2 * count);
    // The range was checked before the write; only a map switched meanwhile from elsewhere (the
    // menu, the other endpoint) leaves it.
    if (!m_overrides.readRegisters(m_image, QModbusDataUnit::HoldingRegisters, start, count,
            reinterpret_cast<quint8 *>(data.data() + 1)))
        return QModbusExceptionResponse(code, QModbusExceptionResponse::IllegalDataAddress);
    return QModbusResponse(code, data);
}

void ModbusRtuSerialSlaveThreadImpl::replyTimeout()
{
    if (!m_heldReply.active)
        return;
    // The write stays pending until its late completion or the drop time.
    m_heldReply.active = false;
    m_slowWriteLog.repeat(QtWarningMsg, QStringLiteral("Write Data Timeout Error"));
}

void ModbusRtuSerialSlaveThreadImpl::endSlowWrites()
{
    m_slowWriteLog.end(QtInfoMsg, QStringLiteral("Writes reach the controller in time again"));
}

void ModbusRtuSerialSlaveThreadImpl::finishReplies()
{
    QSerialPort *port = findChild<QSerialPort *>();
    if (port && port->isOpen() && port->bytesToWrite() > 0)
        port->waitForBytesWritten(m_writeTimeoutMs);
}

void ModbusRtuSerialSlaveThreadImpl::sendReply(const QModbusResponse &response)
{
    // The library's port, its child; it answers only from inside its own data handler.
    QSerialPort *port = findChild<QSerialPort *>();
    if (!port || !port->isOpen())
        return;
    QByteArray adu;
    adu.append(char(serverAddress()));
    adu.append(char(quint8(response.functionCode()) | (response.isException() ? QModbusPdu::ExceptionByte : 0)));
    adu.append(response.data());
    const quint16 crc = crc16(adu);
    adu.append(char(crc & 0xFF));
    adu.append(char(crc >> 8));
    port->write(adu);
}

bool ModbusRtuSerialSlaveThreadImpl::readData(QModbusDataUnit *newData) const
{
    return m_overrides.read(m_image, newData);
}

// A master's write, within processRequest: the copy itself takes only what the image publishes.
bool ModbusRtuSerialSlaveThreadImpl::writeData(const QModbusDataUnit &unit)
{
    const QModbusDataUnit *stored = ModbusStorage::table(m_image, unit.registerType());
    const ModbusStorage::WriteCheck check = m_overrides.checkWrite(stored, unit);
    if (check == ModbusStorage::WriteCheck::NotFitting)
        return false;
    if (check == ModbusStorage::WriteCheck::Unchanged)
        return true;
    if (m_writePending) {
        // Another write is still on its way through the main thread; the master is told to retry.
        m_refusedBusy = true;
        return false;
    }

    const QModbusDataUnit written = ModbusStorage::withCoilsAsBits(unit);
    m_writePending = true;
    m_pendingSince.start();
    m_pendingSequence = ++m_lastSequence;
    m_handedOver = m_pendingSequence;
    emit requestWriteData(m_pendingSequence, written);
    return true;
}

QModbusResponse ModbusRtuSerialSlaveThreadImpl::processRequest(const QModbusPdu &request)
{
    emit requestReceived();
    const quint64 requestNumber = ++m_requestNumber;

    if (m_writePending && m_pendingSince.elapsed() > m_pendingDropMs)
        m_writePending = false;
    if (m_writePending)
        m_slowWriteLog.repeat(QtWarningMsg, QStringLiteral("Request received, but requestWriteData still active!"));
    else
        endSlowWrites();

    // As on the TCP endpoint; the serial line's diagnostics stay the library's, but for listen-only mode.
    const QModbusPdu::FunctionCode code = request.functionCode();
    if (request.isException() || !(ModbusStorage::isMapFunction(code) || ModbusStorage::isSerialLineFunction(code))
        || forcesListenOnlyMode(request))
        return QModbusExceptionResponse(code, QModbusExceptionResponse::IllegalFunction);
    // Refused here, not in the main thread: that one may be ending its pass and answer no more.
    if (ModbusStorage::isWriteFunction(code) && Data::SettingsReplacement::isPending())
        return QModbusExceptionResponse(code, QModbusExceptionResponse::ServerDeviceBusy);
    // What the copy would serve is about to change (a map being replaced): busy, not a stale value.
    if (m_awaitingFollowUps && ModbusStorage::isMapFunction(code))
        return QModbusExceptionResponse(code, QModbusExceptionResponse::ServerDeviceBusy);

    m_changes->applyAvailable(m_image);
    if (!ModbusStorage::fitsReadWrite(m_image, request))
        return QModbusExceptionResponse(code, QModbusExceptionResponse::IllegalDataAddress);
    m_handedOver = 0;
    m_refusedBusy = false;
    const QModbusResponse response = QModbusRtuSerialSlave::processRequest(request);

    if (m_refusedBusy)
        return QModbusExceptionResponse(code, QModbusExceptionResponse::ServerDeviceBusy);
    if (m_handedOver == 0)
        return response;

    // No reply now; it goes out when the main thread has completed the write.
    m_heldReply.active = true;
    m_heldReply.sequence = m_handedOver;
    m_heldReply.requestNumber = requestNumber;
    m_heldReply.broadcast = processesBroadcast();
    m_heldReply.request = QModbusRequest(request);
    m_heldReply.response = response;
    m_heldReply.since.start();
    m_replyTimer.start();
    return QModbusResponse();
}

} // namespace Net::Modbus
