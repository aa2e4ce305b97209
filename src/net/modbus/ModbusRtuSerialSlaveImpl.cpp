#include "net/modbus/ModbusRtuSerialSlaveImpl.h"

#include "data/SettingsReplacement.h"
#include "net/modbus/ImageChangeQueue.h"
#include "net/modbus/ModbusRtuSerialSlaveThread.h"
#include "net/modbus/RequestHandling.h"
#include "util/Logging.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QModbusRequest>
#include <QTimer>

namespace Net::Modbus {

namespace {

// An RTU frame carries no length: the library sizes a request by its function code and, for one it
// has no rule for, never finds the frame complete. Such a frame is taken to end where the bytes
// received so far end; its CRC then tells a whole frame (answered with exception 01) from a piece.
int receivedDataSize(const QModbusRequest &request)
{
    return request.dataSize();
}

// The library sizes only the device identification of the encapsulated interface; a frame of any
// other MEI type ends, as one of an unassigned function, with the bytes received. Until the MEI
// type has come (a frame that arrives byte by byte), the size is not known yet: the library waits.
int encapsulatedDataSize(const QModbusRequest &request)
{
    constexpr quint8 readDeviceIdentification = 0x0E;
    constexpr int readDeviceIdentificationSize = 3;
    constexpr int notKnownYet = -1;
    if (request.dataSize() < 1)
        return notKnownYet;
    if (quint8(request.data().at(0)) == readDeviceIdentification)
        return readDeviceIdentificationSize;
    return receivedDataSize(request);
}

// Once per process, before any RTU thread reads a frame: the library's table is not locked.
void sizeUnassignedFunctions()
{
    static const bool sized = [] {
        for (int code = 0; code < QModbusPdu::ExceptionByte; ++code) {
            const QModbusRequest request { QModbusPdu::FunctionCode(code) };
            if (QModbusRequest::minimumDataSize(request) < 0)
                QModbusRequest::registerDataSizeCalculator(QModbusPdu::FunctionCode(code), receivedDataSize);
        }
        QModbusRequest::registerDataSizeCalculator(QModbusPdu::EncapsulatedInterfaceTransport, encapsulatedDataSize);
        return true;
    }();
    Q_UNUSED(sized)
}

} // namespace

ModbusRtuSerialSlaveImpl::ModbusRtuSerialSlaveImpl(ModbusStorage *storage, QObject *parent, int callTimeoutMs,
    int writeTimeoutMs, int pendingDropMs, int triggerWindowMs)
    : QModbusServer(parent)
    , m_storage(storage)
    , m_changes(std::make_shared<ImageChangeQueue>())
    , m_callTimeoutMs(callTimeoutMs)
    , m_triggerWindow(std::make_unique<QTimer>())
{
    qRegisterMetaType<QModbusDataUnitMap>("QModbusDataUnitMap");
    qRegisterMetaType<QModbusDataUnit>("QModbusDataUnit");
    qRegisterMetaType<RegisterOverrides>("Net::Modbus::RegisterOverrides");
    qRegisterMetaType<QModbusDevice::State>("QModbusDevice::State");

    m_triggerWindow->setSingleShot(true);
    m_triggerWindow->setInterval(triggerWindowMs);

    m_worker = new ModbusRtuSerialSlaveThread(m_changes, writeTimeoutMs, pendingDropMs);
    m_thread.setObjectName(QStringLiteral("RtuThread"));
    m_worker->moveToThread(&m_thread);

    using Worker = ModbusRtuSerialSlaveThread;
    using Server = ModbusRtuSerialSlaveImpl;
    connect(&m_thread, &QThread::finished, this, &Server::threadFinished);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);

    const auto queued = Qt::QueuedConnection;
    connect(this, &Server::initThread, m_worker, &Worker::initThread, queued);
    connect(this, &Server::getServerAddressStart, m_worker, &Worker::getServerAddress, queued);
    connect(this, &Server::setServerAddressStart, m_worker, &Worker::setServerAddress, queued);
    connect(this, &Server::getConnectionParameterStart, m_worker, &Worker::getConnectionParameter, queued);
    connect(this, &Server::setConnectionParameterStart, m_worker, &Worker::setConnectionParameter, queued);
    connect(this, &Server::connectDeviceStart, m_worker, &Worker::connectDevice, queued);
    connect(this, &Server::disconnectDeviceStart, m_worker, &Worker::disconnectDevice, queued);
    connect(this, &Server::getStateStart, m_worker, &Worker::getState, queued);
    connect(this, &Server::initServerMap, m_worker, &Worker::initServerMap, queued);
    connect(this, &Server::initServerOverrides, m_worker, &Worker::initServerOverrides, queued);
    connect(this, &Server::writeFollowUpsDone, m_worker, &Worker::writeFollowUpsDone, queued);
    // Direct: appending allocates nothing once the queue has grown, unlike an event per unit.
    connect(m_storage, &ModbusStorage::setNewData, this, [this](const QModbusDataUnit &unit) {
        if (m_changes->append(unit))
            emit imageChangesWaiting();
    });
    connect(this, &Server::imageChangesWaiting, m_worker, &Worker::applyImageChanges, queued);
    connect(m_storage, &ModbusStorage::writeHandling, this,
        [this](bool handling) { handling ? m_changes->hold() : m_changes->release(); });
    connect(this, &Server::writeDataRequestFinished, m_worker, &Worker::writeDataRequestFinished, queued);

    connect(m_worker, &Worker::initThreadReady, this, &Server::initThreadFinished, queued);
    connect(m_worker, &Worker::getServerAddressReady, this, &Server::getServerAddressFinished, queued);
    connect(m_worker, &Worker::setServerAddressReady, this, &Server::setServerAddressFinished, queued);
    connect(m_worker, &Worker::getConnectionParameterReady, this, &Server::getConnectionParameterFinished, queued);
    connect(m_worker, &Worker::setConnectionParameterReady, this, &Server::setConnectionParameterFinished, queued);
    connect(m_worker, &Worker::connectDeviceReady, this, &Server::connectDeviceFinished, queued);
    connect(m_worker, &Worker::disconnectDeviceReady, this, &Server::disconnectDeviceFinished, queued);
    connect(m_worker, &Worker::getStateReady, this, &Server::getStateFinished, queued);
    connect(m_worker, &Worker::triggerRequestRevceived, this, &Server::triggerRequestRevceived, queued);
    connect(m_worker, &Worker::writeDataRequestReceived, this, &Server::writeDataRequestReceived, queued);

    sizeUnassignedFunctions();
    m_thread.start(QThread::InheritPriority);
    // Every later call queues behind it, so the serial slave exists before any call reaches it.
    emit initThread();
}

ModbusRtuSerialSlaveImpl::~ModbusRtuSerialSlaveImpl()
{
    // Nothing in the RTU thread blocks, so it ends as soon as its event loop quits. The thread is
    // never terminated: that could leave the serial port or a lock of the library held.
    m_thread.quit();
    if (!m_thread.wait(m_callTimeoutMs)) {
        qCWarning(logCategoryNetModbusModbusRtuSerialSlave).noquote()
            << QStringLiteral("RtuThread has not finished after %1 ms, still waiting").arg(m_callTimeoutMs);
        m_thread.wait();
    }
}

template<typename Start>
QVariant ModbusRtuSerialSlaveImpl::runCall(const QString &name, Start start)
{
    // A slot entered during another call's wait may call again; ids keep the answers apart.
    if (!m_calls.isEmpty())
        qCWarning(logCategoryNetModbusModbusRtuSerialSlave).noquote()
            << QStringLiteral("m_asyncFuncState still busy: ") + m_callName;

    QEventLoop loop;
    Call call;
    call.name = name;
    call.loop = &loop;
    const quint64 callId = ++m_lastCallId;
    m_calls.insert(callId, &call);
    m_callName = name;
    m_asyncFuncState = busy;

    QElapsedTimer waited;
    waited.start();
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(m_callTimeoutMs);
    start(callId);
    loop.exec();
    m_calls.remove(callId);

    if (!call.answered) {
        qCWarning(logCategoryNetModbusModbusRtuSerialSlave).noquote()
            << QStringLiteral("Async busy timeout error: ") + name;
        m_asyncFuncState = timeout;
    } else {
        m_asyncFuncState = ready;
    }
    qCDebug(logCategoryNetModbusModbusRtuSerialSlave).noquote()
        << QStringLiteral("Async busy wait time: %1").arg(waited.elapsed());
    if (call.answered)
        qCDebug(logCategoryNetModbusModbusRtuSerialSlave).noquote() << name + QStringLiteral(" ready");
    return call.answered ? call.answer : QVariant();
}

void ModbusRtuSerialSlaveImpl::answer(quint64 callId, const QVariant &value)
{
    Call *call = m_calls.value(callId);
    if (!call) {
        qCDebug(logCategoryNetModbusModbusRtuSerialSlave).noquote()
            << QStringLiteral("Late answer to call %1 dropped").arg(callId);
        return;
    }
    call->answered = true;
    // A call without a result answers with a valid QVariant all the same.
    call->answer = value.isValid() ? value : QVariant(true);
    call->loop->quit();
}

int ModbusRtuSerialSlaveImpl::getServerAddress()
{
    const QVariant answer
        = runCall(QStringLiteral("getServerAddress"), [this](quint64 id) { emit getServerAddressStart(id); });
    return answer.isValid() ? answer.toInt() : -1;
}

void ModbusRtuSerialSlaveImpl::setServerAddress(int address)
{
    runCall(QStringLiteral("setServerAddress"),
        [this, address](quint64 id) { emit setServerAddressStart(id, address); });
}

QVariant ModbusRtuSerialSlaveImpl::getConnectionParameter(int parameter)
{
    // The answer travels wrapped, so that an invalid parameter value still counts as an answer.
    const QVariant answer = runCall(QStringLiteral("getConnectionParameter"),
        [this, parameter](quint64 id) { emit getConnectionParameterStart(id, parameter); });
    return answer.isValid() ? answer.value<QVariantList>().value(0) : QVariant();
}

void ModbusRtuSerialSlaveImpl::setConnectionParameter(int parameter, const QVariant &value)
{
    runCall(QStringLiteral("setConnectionParameter"),
        [this, parameter, value](quint64 id) { emit setConnectionParameterStart(id, parameter, value); });
}

bool ModbusRtuSerialSlaveImpl::connectDevice()
{
    const QVariantList answer
        = runCall(QStringLiteral("connectDevice"), [this](quint64 id) { emit connectDeviceStart(id); }).toList();
    const bool connected = answer.value(0).toBool();
    m_connectError = answer.isEmpty() ? QStringLiteral("no answer from the RTU thread") : answer.value(1).toString();
    return connected;
}

void ModbusRtuSerialSlaveImpl::disconnectDevice()
{
    runCall(QStringLiteral("disconnectDevice"), [this](quint64 id) { emit disconnectDeviceStart(id); });
}

QModbusDevice::State ModbusRtuSerialSlaveImpl::getState()
{
    const QVariant answer = runCall(QStringLiteral("getState"), [this](quint64 id) { emit getStateStart(id); });
    return answer.isValid() ? QModbusDevice::State(answer.toInt()) : QModbusDevice::UnconnectedState;
}

void ModbusRtuSerialSlaveImpl::threadFinished()
{
    qCDebug(logCategoryNetModbusModbusRtuSerialSlave) << "Thread finished";
}

void ModbusRtuSerialSlaveImpl::initThreadFinished()
{
    qCDebug(logCategoryNetModbusModbusRtuSerialSlave) << "initThread ready";
}

void ModbusRtuSerialSlaveImpl::getServerAddressFinished(quint64 callId, int address)
{
    answer(callId, address);
}

void ModbusRtuSerialSlaveImpl::setServerAddressFinished(quint64 callId)
{
    answer(callId, {});
}

void ModbusRtuSerialSlaveImpl::getConnectionParameterFinished(quint64 callId, const QVariant &value)
{
    answer(callId, QVariantList { value });
}

void ModbusRtuSerialSlaveImpl::setConnectionParameterFinished(quint64 callId)
{
    answer(callId, {});
}

void ModbusRtuSerialSlaveImpl::connectDeviceFinished(quint64 callId, bool connected, const QString &error)
{
    answer(callId, QVariantList { connected, error });
}

void ModbusRtuSerialSlaveImpl::disconnectDeviceFinished(quint64 callId)
{
    answer(callId, {});
}

void ModbusRtuSerialSlaveImpl::getStateFinished(quint64 callId, QModbusDevice::State state)
{
    answer(callId, int(state));
}

void ModbusRtuSerialSlaveImpl::triggerRequestRevceived()
{
    ++m_requestCount;
    if (!m_triggerWindow->isActive()) {
        m_triggerWindow->start();
        emit triggerReceived();
    }
}

void ModbusRtuSerialSlaveImpl::writeDataRequestReceived(quint64 sequence, const QModbusDataUnit &unit)
{
    // Every handed-over write is completed, also one that changes nothing here any more (the map
    // has just published that value) or that no longer fits the image: the RTU thread waits for it.
    // A write handed over just before the settings' replacement began is refused like the ones after.
    bool followUps = false;
    {
        const RequestHandling handling;
        int exceptionCode = 0;
        if (Data::SettingsReplacement::isPending())
            exceptionCode = QModbusExceptionResponse::ServerDeviceBusy;
        else if (!writeData(unit))
            exceptionCode = QModbusExceptionResponse::IllegalDataAddress;
        else if (m_writeRefused)
            exceptionCode = QModbusExceptionResponse::ServerDeviceFailure;
        // The reply goes before a map that the write replaces is rebuilt (as the handling ends),
        // which may take longer than the master waits; the RTU thread is busy until it is there.
        followUps = RequestHandling::hasActionsAfterAnswer();
        m_changes->holdBarrier();
        emit writeDataRequestFinished(sequence, exceptionCode, followUps);
    }
    if (followUps) {
        m_changes->holdBarrier();
        emit writeFollowUpsDone();
    }
}

bool ModbusRtuSerialSlaveImpl::setMap(const QModbusDataUnitMap &map)
{
    m_storage->setMap(map);
    m_mapAttached = true;
    if (!m_replacingMap)
        sendImage();
    return true;
}

void ModbusRtuSerialSlaveImpl::detachMap()
{
    m_mapAttached = false;
    m_overrides.clear();
    if (!m_replacingMap)
        sendImage();
}

void ModbusRtuSerialSlaveImpl::beginMapReplacement()
{
    m_replacingMap = true;
    // The copy keeps serving the old map meanwhile, without the values published for the new one.
    m_changes->hold();
}

void ModbusRtuSerialSlaveImpl::endMapReplacement()
{
    m_replacingMap = false;
    sendImage();
    m_changes->release();
}

void ModbusRtuSerialSlaveImpl::sendImage()
{
    // The image as it is now holds every value the map has published so far; those it publishes
    // later follow behind the barrier.
    m_changes->holdBarrier();
    emit initServerMap(m_mapAttached ? m_storage->map() : QModbusDataUnitMap(), m_overrides);
}

void ModbusRtuSerialSlaveImpl::sendOverrides()
{
    if (m_replacingMap)
        return;
    m_changes->holdBarrier();
    emit initServerOverrides(m_overrides);
}

void ModbusRtuSerialSlaveImpl::setRegisterOverride(QModbusDataUnit::RegisterType type, quint16 address, quint16 value)
{
    m_overrides.set(type, address, value);
    sendOverrides();
}

void ModbusRtuSerialSlaveImpl::clearRegisterOverrides()
{
    m_overrides.clear();
    sendOverrides();
}

bool ModbusRtuSerialSlaveImpl::open()
{
    return false;
}

void ModbusRtuSerialSlaveImpl::close()
{
}

bool ModbusRtuSerialSlaveImpl::readData(QModbusDataUnit *newData) const
{
    return m_mapAttached && m_overrides.read(m_storage->map(), newData);
}

// False only for a write that does not fit the image; one that the map could not store is told
// by the storage.
bool ModbusRtuSerialSlaveImpl::writeData(const QModbusDataUnit &unit)
{
    m_writeRefused = false;
    const QModbusDataUnit *stored
        = m_mapAttached ? ModbusStorage::table(m_storage->map(), unit.registerType()) : nullptr;
    const ModbusStorage::WriteCheck check = m_overrides.checkWrite(stored, unit);
    if (check != ModbusStorage::WriteCheck::Changes)
        return check == ModbusStorage::WriteCheck::Unchanged;

    // The image follows only when the map has set its data point and written the value back; the
    // copy in the RTU thread hears of it through setNewData before this write's completion.
    m_storage->handOverWrite(unit,
        [&] { emit dataWritten(unit.registerType(), unit.startAddress(), int(unit.valueCount())); });
    m_writeRefused = m_storage->isWriteRefused();
    return true;
}

} // namespace Net::Modbus
