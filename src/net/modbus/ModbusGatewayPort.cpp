#include "net/modbus/ModbusGatewayPort.h"

#include "util/Logging.h"

#include <QCoreApplication>

namespace Net::Modbus {

namespace {

// The longest request data a Modbus PDU can carry.
constexpr int maxRequestDataSize = 252;

void appendWord(QByteArray &bytes, quint16 word)
{
    bytes.append(char(word >> 8));
    bytes.append(char(word & 0xFF));
}

quint16 valueAt(const QModbusDataUnit &unit, int index)
{
    return index < unit.values().size() ? unit.values().at(index) : quint16(0);
}

QModbusRequest readRequest(const QModbusDataUnit &read)
{
    QModbusPdu::FunctionCode code;
    switch (read.registerType()) {
    case QModbusDataUnit::DiscreteInputs:
        code = QModbusPdu::ReadDiscreteInputs;
        break;
    case QModbusDataUnit::Coils:
        code = QModbusPdu::ReadCoils;
        break;
    case QModbusDataUnit::InputRegisters:
        code = QModbusPdu::ReadInputRegisters;
        break;
    case QModbusDataUnit::HoldingRegisters:
        code = QModbusPdu::ReadHoldingRegisters;
        break;
    default:
        return QModbusRequest();
    }
    QByteArray data;
    appendWord(data, quint16(read.startAddress()));
    appendWord(data, quint16(read.valueCount()));
    return QModbusRequest(code, data);
}

// Packs coil values into bytes, least significant bit first; missing values count as 0.
QByteArray packedCoils(const QModbusDataUnit &unit)
{
    const int count = int(unit.valueCount());
    QByteArray bytes(count / 8 + (count % 8 != 0 ? 1 : 0), '\0');
    for (int i = 0; i < count; ++i) {
        if (valueAt(unit, i) != 0)
            bytes[i / 8] = char(quint8(bytes.at(i / 8)) | quint8(1u << (i % 8)));
    }
    return bytes;
}

QModbusRequest writeRequest(const QModbusDataUnit &write)
{
    QByteArray data;
    appendWord(data, quint16(write.startAddress()));
    switch (write.registerType()) {
    case QModbusDataUnit::Coils:
        if (write.valueCount() == 1) {
            appendWord(data, valueAt(write, 0) != 0 ? 0xFF00 : 0x0000);
            return QModbusRequest(QModbusPdu::WriteSingleCoil, data);
        } else {
            const QByteArray packed = packedCoils(write);
            appendWord(data, quint16(write.valueCount()));
            data.append(char(packed.size()));
            data.append(packed);
            return QModbusRequest(QModbusPdu::WriteMultipleCoils, data);
        }
    case QModbusDataUnit::HoldingRegisters:
        if (write.valueCount() == 1) {
            appendWord(data, valueAt(write, 0));
            return QModbusRequest(QModbusPdu::WriteSingleRegister, data);
        } else {
            appendWord(data, quint16(write.valueCount()));
            data.append(char(2 * write.valueCount()));
            for (const quint16 value : write.values())
                appendWord(data, value);
            return QModbusRequest(QModbusPdu::WriteMultipleRegisters, data);
        }
    default:
        return QModbusRequest();
    }
}

QModbusRequest readWriteRequest(const QModbusDataUnit &read, const QModbusDataUnit &write)
{
    if (read.registerType() != QModbusDataUnit::HoldingRegisters
        && write.registerType() != QModbusDataUnit::HoldingRegisters) {
        return QModbusRequest();
    }
    QByteArray data;
    appendWord(data, quint16(read.startAddress()));
    appendWord(data, quint16(read.valueCount()));
    appendWord(data, quint16(write.startAddress()));
    appendWord(data, quint16(write.valueCount()));
    data.append(char(2 * write.valueCount()));
    for (const quint16 value : write.values())
        appendWord(data, value);
    return QModbusRequest(QModbusPdu::ReadWriteMultipleRegisters, data);
}

// Without the exception bit, as a number for the traces.
int functionCodeOf(const QModbusRequest &request)
{
    return quint8(request.functionCode()) & quint8(~QModbusPdu::ExceptionByte);
}

} // namespace

ModbusGatewayPort::ModbusGatewayPort(QObject *parent)
    : QObject(parent)
{
}

ModbusGatewayPort::~ModbusGatewayPort() = default;

bool ModbusGatewayPort::connectDevice(const QObject *user)
{
    if (m_state == QModbusDevice::ConnectedState) {
        if (!m_holders.contains(user))
            m_holders.append(user);
        return true;
    }
    if (m_state != QModbusDevice::UnconnectedState)
        return false;
    setState(QModbusDevice::ConnectingState);
    if (m_gatewayState == QModbusDevice::ConnectedState) {
        m_holders.append(user);
        setState(QModbusDevice::ConnectedState);
        return true;
    }
    setState(QModbusDevice::UnconnectedState);
    return false;
}

void ModbusGatewayPort::disconnectDevice(const QObject *user)
{
    if (m_holders.removeAll(user) > 0 && m_holders.isEmpty())
        close();
}

void ModbusGatewayPort::detach(QObject *user)
{
    disconnect(this, nullptr, user, nullptr);
    disconnectDevice(user);
}

void ModbusGatewayPort::disconnectAllUsers()
{
    m_holders.clear();
    if (m_state != QModbusDevice::UnconnectedState)
        close();
}

void ModbusGatewayPort::close()
{
    setState(QModbusDevice::ClosingState);
    setState(QModbusDevice::UnconnectedState);
}

void ModbusGatewayPort::setState(QModbusDevice::State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void ModbusGatewayPort::setGatewayState(QModbusDevice::State state)
{
    if (m_gatewayState == state)
        return;
    m_gatewayState = state;
    if (state != QModbusDevice::UnconnectedState)
        return;
    m_holders.clear();
    setState(QModbusDevice::UnconnectedState);
}

void ModbusGatewayPort::setError(const QString &errorText, QModbusDevice::Error error)
{
    m_error = error;
    m_errorString = errorText;
    emit errorOccurred(error);
}

QVariant ModbusGatewayPort::connectionParameter(int parameter) const
{
    switch (parameter) {
    case QModbusDevice::SerialPortNameParameter:
        return m_serialPortName;
    case QModbusDevice::SerialParityParameter:
        return m_parity;
    case QModbusDevice::SerialBaudRateParameter:
        return m_baudRate;
    case QModbusDevice::SerialDataBitsParameter:
        return m_dataBits;
    case QModbusDevice::SerialStopBitsParameter:
        return m_stopBits;
    case QModbusDevice::NetworkPortParameter:
        return m_networkPort;
    case QModbusDevice::NetworkAddressParameter:
        return m_networkAddress;
    default:
        return m_userParameters.value(parameter);
    }
}

void ModbusGatewayPort::setConnectionParameter(int parameter, const QVariant &value)
{
    switch (parameter) {
    case QModbusDevice::SerialPortNameParameter:
        m_serialPortName = value.toString();
        break;
    case QModbusDevice::SerialParityParameter:
        m_parity = value.toInt();
        break;
    case QModbusDevice::SerialBaudRateParameter:
        m_baudRate = value.toInt();
        break;
    case QModbusDevice::SerialDataBitsParameter:
        m_dataBits = value.toInt();
        break;
    case QModbusDevice::SerialStopBitsParameter:
        m_stopBits = value.toInt();
        break;
    case QModbusDevice::NetworkPortParameter:
        m_networkPort = value.toInt();
        break;
    case QModbusDevice::NetworkAddressParameter:
        m_networkAddress = value.toString();
        break;
    default:
        m_userParameters.insert(parameter, value);
        break;
    }
}

void ModbusGatewayPort::setDeviceError(PortDeviceError deviceError)
{
    m_deviceError = deviceError;
    emit deviceErrorOccured(deviceError);
}

QModbusReply *ModbusGatewayPort::sendReadRequest(const QModbusDataUnit &read, int serverAddress)
{
    const QModbusRequest request = readRequest(read);
    qCDebug(logCategoryNetModbusModbusGatewayPort) << "sendReadRequest:";
    qCDebug(logCategoryNetModbusModbusGatewayPort) << "  readReq.functionCode: " << functionCodeOf(request);
    qCDebug(logCategoryNetModbusModbusGatewayPort) << "  readReq: " << request;
    return sendRequest(request, serverAddress, &read);
}

QModbusReply *ModbusGatewayPort::sendWriteRequest(const QModbusDataUnit &write, int serverAddress, bool secret)
{
    const QModbusRequest request = writeRequest(write);
    qCDebug(logCategoryNetModbusModbusGatewayPort) << "sendWriteRequest:";
    qCDebug(logCategoryNetModbusModbusGatewayPort) << "  writeReq.functionCode: " << functionCodeOf(request);
    if (secret) {
        qCDebug(logCategoryNetModbusModbusGatewayPort)
            << "  writeReq: " << functionCodeOf(request) << write.startAddress() << write.valueCount() << "<redacted>";
    } else {
        qCDebug(logCategoryNetModbusModbusGatewayPort) << "  writeReq: " << request;
    }
    return sendRequest(request, serverAddress, &write, secret);
}

QModbusReply *ModbusGatewayPort::sendReadWriteRequest(const QModbusDataUnit &read, const QModbusDataUnit &write,
    int serverAddress)
{
    return sendRequest(readWriteRequest(read, write), serverAddress, &read);
}

QModbusReply *ModbusGatewayPort::sendRawRequest(const QModbusRequest &request, int serverAddress)
{
    qCDebug(logCategoryNetModbusModbusGatewayPort) << "sendRawRequest:";
    qCDebug(logCategoryNetModbusModbusGatewayPort) << "  rawReq.functionCode: " << functionCodeOf(request);
    qCDebug(logCategoryNetModbusModbusGatewayPort) << "  rawReq: " << request;
    return sendRequest(request, serverAddress, nullptr);
}

QModbusReply *ModbusGatewayPort::sendRequest(const QModbusRequest &request, int serverAddress,
    const QModbusDataUnit *unit, bool secret)
{
    if (m_state != QModbusDevice::ConnectedState) {
        qCWarning(logCategoryNetModbusModbusGatewayPort) << "(Client) Device is not connected";
        setError(QCoreApplication::translate("QModbusClient", "Device not connected."), QModbusDevice::ConnectionError);
        return nullptr;
    }
    const int code = int(request.functionCode());
    if (code < 1 || code > 255 || request.dataSize() > maxRequestDataSize) {
        qCWarning(logCategoryNetModbusModbusGatewayPort) << "(Client) Refuse to send invalid request.";
        setError(QCoreApplication::translate("QModbusClient", "Invalid Modbus request."), QModbusDevice::ProtocolError);
        return nullptr;
    }
    // The devices' addresses 1 to 247, and 248, on which the frequency drives answer behind the
    // I/O modules' ports. A higher address would go out as its low byte, to another device; 0 is
    // the broadcast, which no device answers.
    if (serverAddress < 1 || serverAddress > 248) {
        qCWarning(logCategoryNetModbusModbusGatewayPort)
            << "(Client) Refuse to send to server address" << serverAddress << "outside 1 to 248";
        setError(QCoreApplication::translate("QModbusClient", "Invalid Modbus request."), QModbusDevice::ProtocolError);
        return nullptr;
    }

    QueueElement element;
    element.reply = new QModbusReply(unit ? QModbusReply::Common : QModbusReply::Raw, serverAddress, this);
    element.request = request;
    element.unit = unit ? *unit : QModbusDataUnit();
    element.addressFrame.append(char(quint8(serverAddress)));
    element.addressFrame.append(request.data());
    element.secret = secret;
    QModbusReply *reply = element.reply;
    m_queue.append(element);
    emit elementEnqueued();
    return reply;
}

const char *ModbusGatewayPort::stateChangeText(QModbusDevice::State state)
{
    switch (state) {
    case QModbusDevice::UnconnectedState:
        return "state changed: Unconnected";
    case QModbusDevice::ConnectingState:
        return "state changed: Connecting";
    case QModbusDevice::ConnectedState:
        return "state changed: Connected";
    default:
        return nullptr;
    }
}

} // namespace Net::Modbus
