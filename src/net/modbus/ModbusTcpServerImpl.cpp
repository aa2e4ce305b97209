/*
 * Serves Modbus TCP requests from the register image in the shared storage. The transport hands
 * each request to handleRequest(), which drops those for another unit id and passes the rest to
 * processRequest(). There unsupported functions and refused writes end in an exception, plain
 * reads go to answerRead(), and the remaining functions go to Qt, which calls back into readData()
 * and writeData(). Reads and write checks go through the overrides, and m_mapAttached decides
 * whether the image may be used at all.
 */
#include "net/modbus/ModbusTcpServerImpl.h"

#include "data/SettingsReplacement.h"
#include "net/modbus/ModbusStorage.h"
#include "net/modbus/RequestHandling.h"
#include "util/Logging.h"

#include <QTimer>
#include <QVariant>

namespace Net::Modbus {

namespace {

// The watchdog hears about requests at most this often, however fast the master polls.
constexpr int triggerWindowMs = 500;
// A master asking for another unit id is reported at most this often.
constexpr qint64 ignoredUnitReportMs = 10000;

// The table a read function reads; Invalid for the other functions.
QModbusDataUnit::RegisterType registerTypeRead(QModbusPdu::FunctionCode code)
{
    switch (code) {
    case QModbusPdu::ReadCoils:
        return QModbusDataUnit::Coils;
    case QModbusPdu::ReadDiscreteInputs:
        return QModbusDataUnit::DiscreteInputs;
    case QModbusPdu::ReadHoldingRegisters:
        return QModbusDataUnit::HoldingRegisters;
    case QModbusPdu::ReadInputRegisters:
        return QModbusDataUnit::InputRegisters;
    default:
        return QModbusDataUnit::Invalid;
    }
}

} // namespace

ModbusTcpServerImpl::ModbusTcpServerImpl(ModbusStorage *storage, QObject *parent, int maxConnections)
    : QModbusTcpServer(parent)
    , m_storage(storage)
    , m_triggerWindow(std::make_unique<QTimer>())
    , m_transport(maxConnections, [this](quint8 unitId, const QModbusRequest &request, QModbusResponse *response) {
        return handleRequest(unitId, request, response);
    })
{
    m_triggerWindow->setInterval(triggerWindowMs);
    m_triggerWindow->setSingleShot(true);
}

ModbusTcpServerImpl::~ModbusTcpServerImpl()
{
    // Closing must happen here: the transport's handler captures this object and uses m_overrides,
    // which is destroyed before m_transport.
    close();
}

bool ModbusTcpServerImpl::setMap(const QModbusDataUnitMap &map)
{
    m_storage->setMap(map);
    m_mapAttached = true;
    return true;
}

bool ModbusTcpServerImpl::processesBroadcast() const
{
    return false;
}

void ModbusTcpServerImpl::detachMap()
{
    m_mapAttached = false;
    m_overrides.clear();
}

void ModbusTcpServerImpl::setRegisterOverride(QModbusDataUnit::RegisterType type, quint16 address, quint16 value)
{
    // The override survives setMap() but not detachMap(), so it has to be set again after a map
    // was removed.
    m_overrides.set(type, address, value);
}

void ModbusTcpServerImpl::clearRegisterOverrides()
{
    m_overrides.clear();
}

bool ModbusTcpServerImpl::isMapAttached() const
{
    return m_mapAttached;
}

quint16 ModbusTcpServerImpl::listeningPort() const
{
    return m_transport.isListening() ? m_transport.serverPort() : 0;
}

int ModbusTcpServerImpl::connectionCount() const
{
    return m_transport.connectionCount();
}

bool ModbusTcpServerImpl::open()
{
    if (state() == ConnectedState)
        return true;
    // The transport still listens although the state is not connected: refuse rather than listen a
    // second time.
    if (m_transport.isListening())
        return false;

    // The range is checked before the cast to quint16, which would turn 65536 into 0. Port 0
    // itself is allowed and lets the system choose. The address must be numeric, since
    // QHostAddress resolves no names.
    bool portOk = false;
    const int port = connectionParameter(NetworkPortParameter).toInt(&portOk);
    const QHostAddress address(connectionParameter(NetworkAddressParameter).toString());
    if (!portOk || port < 0 || port > 65535 || address.isNull()) {
        setError(tr("Invalid connection settings for TCP communication specified."), ConnectionError);
        return false;
    }
    if (!m_transport.listen(address, quint16(port))) {
        setError(m_transport.errorString(), ConnectionError);
        return false;
    }
    setState(ConnectedState);
    return true;
}

void ModbusTcpServerImpl::close()
{
    // A second close, such as the destructor's after an earlier one, ends here. The test is not
    // for ConnectedState because Qt's disconnectDevice() calls this in ClosingState.
    if (state() == UnconnectedState)
        return;
    m_transport.closeAll();
    setState(UnconnectedState);
}

void ModbusTcpServerImpl::answerWaitingRequests()
{
    // Set before the waiting requests are processed, so that writes among them are already
    // refused.
    m_finishing = true;
    m_transport.answerWaitingRequests();
}

bool ModbusTcpServerImpl::refusesWrites() const
{
    return m_finishing || Data::SettingsReplacement::isPending();
}

bool ModbusTcpServerImpl::handleRequest(quint8 unitId, const QModbusRequest &request, QModbusResponse *response)
{
    if (unitId != serverAddress()) {
        // A wrong unit id in the master shows in the log without flooding it.
        if (!m_ignoredUnitReport.isValid() || m_ignoredUnitReport.elapsed() > ignoredUnitReportMs) {
            // The first foreign request is reported at once, as the timer is still invalid. One
            // timer covers all foreign ids: after a report for id 5, a request for id 7 three
            // seconds later is not logged.
            qCDebug(logCategoryNetModbusModbusTcpServer).noquote()
                << QStringLiteral("Requests for unit id %1 are not answered: this unit is %2")
                       .arg(unitId)
                       .arg(serverAddress());
            m_ignoredUnitReport.start();
        }
        return false;
    }
    // Stays alive until the return, so it spans the whole processing, including slots that
    // dataWritten calls directly.
    const RequestHandling handling;
    *response = processRequest(request);
    return true;
}

QModbusResponse ModbusTcpServerImpl::processRequest(const QModbusPdu &request)
{
    // The request that finds the window closed opens it and emits; it is not extended by later
    // ones. With requests at 0, 200, 400 and 600 ms, those at 0 and 600 emit.
    if (!m_triggerWindow->isActive()) {
        m_triggerWindow->start();
        emit triggerReceived();
    }
    // functionCode() leaves out the top bit, so a request with code 0x83 would pass for a read
    // with 0x03; isException() catches it.
    if (!ModbusStorage::isMapFunction(request.functionCode()) || request.isException())
        return QModbusExceptionResponse(request.functionCode(), QModbusExceptionResponse::IllegalFunction);
    // Comes before the address check, so a refused write is answered as busy even if its address
    // does not exist.
    if (ModbusStorage::isWriteFunction(request.functionCode()) && refusesWrites())
        return QModbusExceptionResponse(request.functionCode(), QModbusExceptionResponse::ServerDeviceBusy);
    if (registerTypeRead(request.functionCode()) != QModbusDataUnit::Invalid)
        return answerRead(request);
    // Without an attached map an empty one is checked, although the storage may still hold an
    // image. The check has to precede Qt's processing, which may write before it reads.
    if (!ModbusStorage::fitsReadWrite(m_mapAttached ? m_storage->map() : QModbusDataUnitMap(), request))
        return QModbusExceptionResponse(request.functionCode(), QModbusExceptionResponse::IllegalDataAddress);
    return QModbusTcpServer::processRequest(request);
}

// Qt's own answer to a read copies the range into a unit and packs or streams it value by value;
// this one writes the image's table straight into the answer, with Qt's exception answers.
QModbusResponse ModbusTcpServerImpl::answerRead(const QModbusPdu &request) const
{
    const QModbusPdu::FunctionCode code = request.functionCode();
    const bool bits = code == QModbusPdu::ReadCoils || code == QModbusPdu::ReadDiscreteInputs;
    // Both limits give 250 data bytes (2000 / 8 and 125 * 2), which fits the single count byte of
    // the answer.
    const int maxCount = bits ? 2000 : 125;
    // The size must match exactly; longer requests are refused too, and decodeData() below can
    // rely on both words being there.
    if (request.dataSize() != QModbusRequest::minimumDataSize(request))
        return QModbusExceptionResponse(code, QModbusExceptionResponse::IllegalDataValue);
    quint16 start = 0;
    quint16 count = 0;
    request.decodeData(&start, &count);
    if (count < 1 || count > maxCount)
        return QModbusExceptionResponse(code, QModbusExceptionResponse::IllegalDataValue);
    // Bits are rounded up to whole bytes: 10 coils take (10 + 7) / 8 = 2 bytes, 10 registers take
    // 20.
    const int byteCount = bits ? (count + 7) / 8 : 2 * count;
    QByteArray data(1 + byteCount, '\0');
    data[0] = char(byteCount);
    // Points past the count byte and stays valid only as long as data is neither resized nor
    // copied before the fill.
    auto *bytes = reinterpret_cast<quint8 *>(data.data() + 1);
    const QModbusDataUnitMap &image = m_storage->map();
    const QModbusDataUnit::RegisterType type = registerTypeRead(code);
    // The attached flag is tested first, so an image kept after detachMap() is not read.
    const bool read = m_mapAttached
        && (bits ? m_overrides.readBits(image, type, start, count, bytes)
                 : m_overrides.readRegisters(image, type, start, count, bytes));
    if (!read)
        return QModbusExceptionResponse(code, QModbusExceptionResponse::IllegalDataAddress);
    return QModbusResponse(code, data);
}

bool ModbusTcpServerImpl::readData(QModbusDataUnit *newData) const
{
    return m_mapAttached && m_overrides.read(m_storage->map(), newData);
}

bool ModbusTcpServerImpl::writeData(const QModbusDataUnit &unit)
{
    const QModbusDataUnit *stored
        = m_mapAttached ? ModbusStorage::table(m_storage->map(), unit.registerType()) : nullptr;
    const ModbusStorage::WriteCheck check = m_overrides.checkWrite(stored, unit);
    // An unchanged write succeeds without dataWritten or a handover; one that is neither unchanged
    // nor a change fails.
    if (check != ModbusStorage::WriteCheck::Changes)
        return check == ModbusStorage::WriteCheck::Unchanged;

    // Coils as 0 or 1, the image's form. The image follows only when the map has set its data
    // point, which writes the value back.
    const QModbusDataUnit written = ModbusStorage::withCoilsAsBits(unit);
    // The signal carries only table, start and count; the values travel in the unit given to the
    // storage. Whether the write was refused can be asked only after this call.
    m_storage->handOverWrite(written,
        [&] { emit dataWritten(written.registerType(), written.startAddress(), int(written.valueCount())); });
    // False: Qt answers exception 04 (server device failure).
    return !m_storage->isWriteRefused();
}

} // namespace Net::Modbus
