/*
 * Simulates the I/O modules on an in-memory CAN bus and runs the real module manager against them.
 * The constructor connects the scripted module side first and then creates the bus master on the
 * same hub. Uploads are answered from the answer table or, for the Modbus tunnel, by the device
 * function; downloads are logged and accepted. A test fills the table with identify() and
 * extension(), then calls make() and startCycle(), in that order, and reads the outcome from the
 * data tree, the event log or the recorded transfers.
 */
#include "support/TxioBus.h"

#include "BuildPaths.h"

#include "config/Config.h"
#include "data/evt/Event.h"
#include "data/evt/EventManager.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/EnumProcessData.h"
#include "net/canbus/canopen/CanOpenManager.h"

#include "support/DataStoreCopy.h"
#include "support/LogCapture.h"

#include <QtEndian>

#include <array>

using namespace std::chrono_literals;

namespace TestSupport {

namespace {
// The modules' Modbus tunnel and its reply status for a device that did not answer.
constexpr quint16 tunnelObject = 0x2000;
constexpr quint8 timeoutStatus = 1;
// Sent while the answer delay still runs. The request stays stored, so a later upload can fetch
// the real answer.
constexpr quint8 busyStatus = 2;
} // namespace

TxioBus::TxioBus(const QByteArray &boardEeprom, const QString &schemaChange)
{
    // The store works on files in dir, which is declared before it and therefore removed after it.
    store = TestSupport::makeDataStoreCopy(dir, boardEeprom, {}, schemaChange);
    slaveDevice.reset(hub.createDevice(QStringLiteral("modules")));
    slaveDevice->connectDevice();
    slaves = std::make_unique<ScriptedSdoNode>(slaveDevice.get());
    for (quint8 node : { 0x31, 0x32, 0x33, 0x34 })
        slaves->addNode(node);
    // The tunnel object bypasses the table only while a tunnel device is set; both are looked up
    // at each upload, so a test can change them at run time.
    slaves->onUpload = [this](quint8 node, quint16 index, quint8 subIndex) {
        if (index == tunnelObject && tunnelDevice)
            return tunnelAnswer(node, subIndex);
        const auto it = answers.find({ node, index, subIndex });
        return it != answers.end() ? it->second : ScriptedSdoNode::Reply { 0x06020000, {} };
    };
    // A new tunnel request replaces an unanswered one of the same node and channel and restarts
    // its age. Tunnel requests are logged like other downloads: index 0x3001, sub-index 2 with the
    // bytes 34 12 becomes "3001:2 34 12".
    slaves->onDownload = [this](quint8 node, quint16 index, quint8 subIndex, const QByteArray &data) {
        if (index == tunnelObject) {
            tunnelRequests[{ node, subIndex }] = data;
            tunnelRequestAges[{ node, subIndex }].start();
        }
        downloadLog.append({ node,
            QStringLiteral("%1:%2 %3")
                .arg(index, 4, 16, QLatin1Char('0'))
                .arg(subIndex)
                .arg(QString::fromLatin1(data.toHex(' '))) });
        return quint32(0);
    };
    {
        // Captures log output only while the master is created; the block ends the capture, so
        // later messages are logged as usual.
        TestSupport::LogCapture quiet;
        canBus = std::make_unique<Net::Canbus::CanBusManager>(nullptr,
            QString::fromUtf8(BuildPaths::sourceShare) + QStringLiteral("/co-nmt-master.dcf"),
            [this](QString *) { return hub.createDevice(QStringLiteral("master")); });
    }
}

// Turns the stored request into the module's reply. For the request 11 03 00 00 00 01 the device
// gets address 0x11 and the PDU 03 00 00 00 01; if it returns 03 02 00 2a, the upload reads 00 11
// 03 02 00 2a.
ScriptedSdoNode::Reply TxioBus::tunnelAnswer(quint8 node, quint8 channel)
{
    const auto found = tunnelRequests.find({ node, channel });
    // A request needs at least the address and a function code. A shorter one, or none, reads as a
    // time-out.
    if (found == tunnelRequests.end() || found->second.size() < 2)
        return { 0, QByteArray(1, char(timeoutStatus)) };
    // The age was started together with the request. With the default delay of 0 this is never
    // true, so the first upload gets the answer.
    if (tunnelRequestAges[{ node, channel }].elapsed() < tunnelAnswerDelayMs)
        return { 0, QByteArray(1, char(busyStatus)) };
    // Copied before the erase, which invalidates the iterator. Each request is answered once:
    // another upload without a new download reports a time-out.
    const QByteArray request = found->second;
    tunnelRequests.erase(found);
    const auto address = quint8(request.at(0));
    const QByteArray response = tunnelDevice(node, channel, address, request.mid(1));
    if (response.isEmpty())
        return { 0, QByteArray(1, char(timeoutStatus)) };
    QByteArray reply(1, '\0');
    reply.append(char(address));
    reply.append(response);
    return { 0, reply };
}

// The timer's slot uses the manager, and the manager holds a plain pointer to the bus, so they go
// in this order.
TxioBus::~TxioBus()
{
    cycle.stop();
    manager.reset();
    canBus.reset();
}

// Fields not set here keep their defaults. At the 20 ms cycle of startCycle(), 100 ms are five
// steps and 400 ms are twenty.
Env::Dev::Txio::Timing TxioBus::shortTiming()
{
    Env::Dev::Txio::Timing timing;
    timing.failureDelay = 400ms;
    timing.heartbeatDelay = 200ms;
    timing.metaRetryDelay = 100ms;
    timing.metaTimeout = 300ms;
    timing.responseWait = 300ms;
    timing.outputBatch = 300ms;
    return timing;
}

void TxioBus::setDeviceType(std::optional<int> deviceType)
{
    store->rootNode()
        ->getNode(Data::Tree::Paths::system())
        ->dataPoint<Data::Tree::EnumProcessData>(Data::Tree::ParamClass::TavoDeviceType)
        ->setContent(deviceType);
}

// Kept apart from the constructor so that a test can set the device type and the answers first.
// The alarm summary comes before the manager, which takes a plain pointer to it.
void TxioBus::make()
{
    sensorAlarms = std::make_unique<Env::Io::SensorAlarmSummary>(store->rootNode());
    manager = std::make_unique<Env::Dev::TxioManager>(store.get(), canBus.get(), sensorAlarms.get(), shortTiming());
}

// Needs make() first, because the slot dereferences the manager, and a running event loop for the
// timer. Call it once: a second connection would process twice per tick.
void TxioBus::startCycle()
{
    QObject::connect(&cycle, &QTimer::timeout, [this] { manager->process(); });
    cycle.start(20);
}

namespace {

// CANopen sends the low byte first: 0x1234 becomes 34 12.
QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

} // namespace

// parts[0] goes to sub-index 1 and parts[4] to sub-index 5. Entries already in the table are
// overwritten, so a module can change its identity during a test.
void TxioBus::identify(quint8 node, const QByteArray &version, std::array<quint16, 5> parts)
{
    answers[{ node, 0x100A, 0 }] = { 0, version };
    for (quint8 i = 0; i < 5; ++i)
        answers[{ node, 0x3001, quint8(i + 1) }] = { 0, le16(parts[i]) };
}

void TxioBus::extension(quint8 node, quint8 id, std::array<quint16, 5> parts)
{
    answers[{ node, 0x2111, 0 }] = { 0, QByteArray(1, char(id)) };
    for (quint8 i = 0; i < 5; ++i)
        answers[{ node, 0x2120, quint8(i + 1) }] = { 0, le16(parts[i]) };
}

QStringList TxioBus::downloads(quint8 node) const
{
    QStringList result;
    for (const auto &[from, text] : downloadLog) {
        if (from == node)
            result << text;
    }
    return result;
}

// Counts all sub-indexes of the object: node 0x31 and index 0x2000 search for "up 31 2000:".
// Ignoring case makes the hex letters match either way.
int TxioBus::uploadsOf(quint8 node, quint16 index) const
{
    const QString prefix = QStringLiteral("up %1 %2:").arg(node, 0, 16).arg(index, 4, 16, QLatin1Char('0'));
    int count = 0;
    for (const QString &transfer : slaves->transfers)
        count += transfer.startsWith(prefix, Qt::CaseInsensitive) ? 1 : 0;
    return count;
}

std::shared_ptr<Data::Tree::Node> TxioBus::moduleNode(int index)
{
    return store->rootNode()
        ->getNode(Data::Tree::Paths::envDevices())
        ->getChild(Data::Tree::NodeKey(Data::Tree::NodeClass::Txio8, index));
}

std::shared_ptr<Data::Tree::Node> TxioBus::zpeNode()
{
    return moduleNode(0)->getChild(Data::Tree::NodeKey(Data::Tree::NodeClass::Zpe, 0));
}

// Reaches only pins of module 0, since it starts from zpeNode().
std::shared_ptr<Data::Tree::Node> TxioBus::pinNode(Data::Tree::NodeClass::Id nodeClass, int subidx)
{
    return zpeNode()
        ->getChild(Data::Tree::NodeKey(Data::Tree::NodeClass::Uio, 0))
        ->getChild(Data::Tree::NodeKey(nodeClass, subidx));
}

Net::Canbus::Canopen::CanOpenNmt *TxioBus::nmt()
{
    return canBus->canOpenManager()->nmt();
}

int TxioBus::events(const QString &text) const
{
    auto *events = store->eventManager();
    int count = 0;
    for (int row = 0; row < events->rowCount(); ++row) {
        const auto *event
            = events->data(events->index(row), Data::Evt::EventManager::EventRole).value<Data::Evt::Event *>();
        // The whole message must be equal; a row without an event object counts as no match.
        count += event && event->message() == text ? 1 : 0;
    }
    return count;
}

} // namespace TestSupport
