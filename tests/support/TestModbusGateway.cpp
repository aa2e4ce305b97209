/*
 * Serves requests queued on a gateway port by calling a device function and completing the reply
 * with what it returns. Each elementEnqueued signal schedules one serveNext() on the event loop,
 * which takes the oldest element, runs the device and hands the response to complete() or reports
 * a timeout.
 */
#include "support/TestModbusGateway.h"

#include "net/modbus/ModbusGatewayPort.h"
#include "net/modbus/ModbusGatewayPrivate.h"

#include <QCoreApplication>
#include <QModbusReply>
#include <QTimer>

namespace TestSupport {

namespace {

QByteArray requestPdu(const QModbusRequest &request)
{
    QByteArray pdu(1, char(request.functionCode()));
    pdu.append(request.data());
    return pdu;
}

// Needs at least the function code byte; serveNext() handles empty responses itself.
QModbusResponse responseOf(const QByteArray &pdu)
{
    return QModbusResponse(QModbusPdu::FunctionCode(quint8(pdu.at(0))), pdu.mid(1));
}

void complete(QModbusReply &reply, const QModbusResponse &response, QModbusDataUnit unit)
{
    // Set first, so that the raw response is available however the reply ends. The error branches
    // need no setFinished(), since setError() finishes the reply.
    reply.setRawResult(response);
    if (response.isException()) {
        reply.setError(QModbusDevice::ProtocolError, QStringLiteral("Modbus Exception Response."));
    } else if (reply.type() != QModbusReply::Common) {
        // Raw and broadcast replies carry no data unit to decode.
        reply.setFinished(true);
    } else if (Net::Modbus::ModbusGatewayPrivate().processResponse(response, &unit)) {
        // The result must be in place before setFinished() emits the signal on which callers read
        // it.
        reply.setResult(unit);
        reply.setFinished(true);
    } else {
        reply.setError(QModbusDevice::UnknownError,
            QCoreApplication::translate("QModbusClient", "An invalid response has been received."));
    }
}

} // namespace

TestModbusGateway::TestModbusGateway(Device device, QObject *parent)
    : QObject(parent)
    , m_port(std::make_shared<Net::Modbus::ModbusGatewayPort>())
    , m_device(std::move(device))
{
    m_port->setGatewayState(QModbusDevice::ConnectedState);
    // The zero timer lets the enqueuing call return before its reply can finish.
    connect(m_port.get(), &Net::Modbus::ModbusGatewayPort::elementEnqueued, this,
        [this]() { QTimer::singleShot(0, this, &TestModbusGateway::serveNext); });
}

TestModbusGateway::~TestModbusGateway() = default;

// One request per announcement, each in a pass of its own.
void TestModbusGateway::serveNext()
{
    // The queue may have been emptied between the signal and this pass.
    if (m_port->isQueueEmpty())
        return;
    const Net::Modbus::ModbusGatewayPort::QueueElement element = m_port->takeFirst();
    // Without a device function the response is empty, which counts as silence.
    const QByteArray response
        = m_device ? m_device(quint8(element.addressFrame.at(0)), requestPdu(element.request)) : QByteArray();
    // The caller, or a test's device hook, may have deleted the reply.
    if (!element.reply)
        return;
    if (response.isEmpty()) {
        element.reply->setRawResult(
            QModbusExceptionResponse(element.request.functionCode(), QModbusPdu::GatewayTargetDeviceFailedToRespond));
        element.reply->setError(QModbusDevice::ProtocolError, QStringLiteral("Timeout error2."));
    } else {
        complete(*element.reply, responseOf(response), element.unit);
    }
}

} // namespace TestSupport
