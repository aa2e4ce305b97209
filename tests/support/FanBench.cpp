/*
 * Connects a real I/O controller to the fake one and plays the devices behind its gateway. A
 * forwarded request is noted when the write arrives and reaches the fan or device only when the
 * matching read fetches the answer. Where respond() gives no value, the fake's default answer goes
 * out, which supplies the handle and the pending exception.
 */
#include "support/FanBench.h"

#include "data/tree/Paths.h"
#include "env/dev/IoController.h"
#include "net/modbus/ModbusGateway.h"
#include "net/modbus/ModbusGatewayPort.h"

#include <QTest>

namespace TestSupport {

namespace {
constexpr quint8 writeForward = 0x41;
constexpr quint8 readForward = 0x42;
constexpr quint8 targetFailed = 0x11;
constexpr int startTimeoutMs = 3000;
} // namespace

FanBench::FanBench(std::shared_ptr<Data::Tree::Node> ioControllerNode)
    : m_ioControllerNode(std::move(ioControllerNode))
    , m_controller(std::make_unique<FakeIoController>(m_dir.filePath(QStringLiteral("ttyIoc"))))
{
    m_controller->setResponder([this](const FakeIoController::Frame &frame) { return respond(frame); });
}

FanBench::~FanBench()
{
    // The master goes first, while the pseudo-terminal it has open still exists.
    m_ioController.reset();
    m_controller.reset();
}

bool FanBench::start()
{
    if (!m_tree.isValid() || !m_controller->isOpen())
        return false;
    m_ioController = std::make_unique<Env::Dev::IoController>(
        m_ioControllerNode ? m_ioControllerNode : m_tree.node(Data::Tree::Paths::envDevicesIoc()), nullptr, nullptr,
        m_controller->portName());
    // The wait runs the event loop, which the serial line needs to come up.
    return QTest::qWaitFor([this] { return m_ioController->masterState() == QModbusDevice::ConnectedState; },
        startTimeoutMs);
}

std::shared_ptr<Net::Modbus::ModbusGatewayPort> FanBench::port(int channel) const
{
    return m_ioController ? m_ioController->gateway()->port(channel) : nullptr;
}

void FanBench::setPendingTime(int ms)
{
    // Both sides need the same time: the fake for its pending exception, respond() for the moment
    // from which it answers itself.
    m_pendingTimeMs = ms;
    m_controller->setPendingTime(ms);
}

// The fan answers when the controller fetches the answer; a silent one makes the controller
// report the target's failure instead of the fan's answer.
std::optional<QByteArray> FanBench::respond(const FakeIoController::Frame &frame)
{
    if (frame.data.isEmpty())
        return std::nullopt;
    const quint8 channel = quint8(frame.data.at(0));
    // Channel, server address and at least a function code; the request PDU starts at byte 2. A
    // new request on the channel replaces one not yet fetched.
    if (frame.functionCode == writeForward && frame.data.size() >= 3) {
        Forwarded &forwarded = m_forwarded[channel];
        forwarded.request = frame.data.mid(2);
        m_addresses[channel] = quint8(frame.data.at(1));
        forwarded.since.start();
        return std::nullopt;
    }
    // While pending, the controller's own answer says so.
    if (frame.functionCode != readForward || !m_forwarded.contains(channel)
        || m_forwarded[channel].since.elapsed() < m_pendingTimeMs)
        return std::nullopt;
    // Taking the request out means it is answered once; a repeated read gets the fake's default
    // answer.
    const QByteArray request = m_forwarded.take(channel).request;
    const auto device = m_devices.constFind(channel);
    // A device set by the test wins over the fan. The remainder keeps the index inside the eight
    // fans: channel 9 would use fan 1.
    const auto answer = device != m_devices.constEnd() ? (*device)(request) : m_fans[channel % 8].answer(request);
    if (!answer)
        return FakeIoController::exception(readForward, targetFailed);
    // For channel 2 the answer starts 42 02 00, followed by the device's own PDU.
    QByteArray pdu(1, char(readForward));
    pdu.append(char(channel));
    pdu.append('\0');
    pdu.append(*answer);
    return pdu;
}

} // namespace TestSupport
