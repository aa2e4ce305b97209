/*
 * Tests the master side of a CANopen stack by comparing the frames it puts on a bus, as text, with
 * the expected exchange. A test writes to the object dictionary or calls the NMT service; the
 * frames reach ScriptedSlave, its replies travel back, and the test then checks the master's
 * frames, the signals caught by spies and the dictionary. Apart from the last test, which uses
 * Qt's virtual CAN bus in real time, the tests build a Fixture with a manual clock: settle()
 * delivers frames without passing time, run() passes time in 10 ms cycles. Spies and scripts must
 * be in place before the write that starts a boot, because a whole boot can finish within one
 * settle().
 */
#include "net/canbus/CanDevice.h"
#include "net/canbus/canopen/CanOpenManager.h"
#include "net/canbus/canopen/ObjectDirectory.h"
#include "net/canbus/co/Nmt.h"
#include "net/canbus/co/ObjectDictionary.h"
#include "net/canbus/co/SdoClient.h"

#include "support/CanBusHub.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/MemoryCanBusDevice.h"

#include <QCanBus>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

using namespace std::chrono_literals;
using Net::Canbus::CanDevice;
using Net::Canbus::Canopen::CanOpenManager;
using Net::Canbus::Canopen::CanOpenNmt;
using Net::Canbus::Canopen::ObjectDirectory;
namespace Co = Net::Canbus::Co;
using TestSupport::CanBusHub;
using TestSupport::MemoryCanBusDevice;
using DataType = Co::ObjectDictionary::DataType;
using Access = Co::ObjectDictionary::Access;

namespace {

// The tests run on the description that is shipped, not on a copy made for them, so a change to
// its COB-IDs, times or default values can change the frames and entries expected below.
const QString shippedFile = QStringLiteral(TAVO_SOURCE_SHARE_DIR "/co-nmt-master.dcf");

// "731 7f", "0 01 31", "70f rtr": identifier and data bytes in hexadecimal.
QString text(const QCanBusFrame &frame)
{
    // A remote frame carries no data bytes, so it gets a marker in their place; node guarding
    // requests are recognised by it.
    if (frame.frameType() == QCanBusFrame::RemoteRequestFrame)
        return QStringLiteral("%1 rtr").arg(frame.frameId(), 0, 16);
    return QStringLiteral("%1 %2").arg(frame.frameId(), 0, 16).arg(QString::fromLatin1(frame.payload().toHex(' ')));
}

// Reverse of text() for data frames: "731 7f" gives identifier 0x731 and the single byte 0x7f. It
// cannot build a remote frame, because "rtr" is not a hexadecimal number and would become a data
// byte 0.
QCanBusFrame frameOf(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QByteArray payload;
    for (int i = 1; i < parts.size(); ++i)
        payload.append(static_cast<char>(parts[i].toUInt(nullptr, 16)));
    return QCanBusFrame(parts[0].toUInt(nullptr, 16), payload);
}

// A CANopen slave that answers from a table of hand-written frames, "request -> reply | reply".
// On request it sends a heartbeat every second and answers node guarding of one node with its
// state and the toggle bit, which starts at 0 and alternates.
class ScriptedSlave : public QObject
{
public:
    // These modes affect the guarding replies alone. A slave with a guarding fault still answers
    // its script, so it can be booted again.
    enum class Guarding { Answer, Silent, StuckToggle };

    explicit ScriptedSlave(QCanBusDevice *device)
        : m_device(device)
    {
        // The connection uses member function pointers, so the class needs no Q_OBJECT. With the
        // slave as receiver, the connection ends when the slave is destroyed.
        connect(device, &QCanBusDevice::framesReceived, this, &ScriptedSlave::onFrames);
    }

    void send(const QString &frame) { m_device->writeFrame(frameOf(frame)); }

    void tick(std::chrono::milliseconds step)
    {
        // The time keeps adding up while the slave is silent or has no heartbeat text. The first
        // tick after the silence ends therefore sends a heartbeat at once instead of a second
        // later.
        m_sinceHeartbeat += step;
        if (!heartbeat.isEmpty() && !silent && m_sinceHeartbeat >= 1000ms) {
            m_sinceHeartbeat = 0ms;
            send(heartbeat);
        }
    }

    // A request must match the whole frame text, including every data byte. All lines that match
    // are answered, in list order, and each line needs the " -> " separator because the part after
    // it is read without a check.
    QStringList script;
    bool silent = false; // answers nothing, sends nothing
    QString heartbeat;
    quint8 guardedNode = 0;
    // NMT state sent in the lower seven bits of the guarding reply: 5 is operational, 4 stopped
    // and 0x7F pre-operational. Bit 7 is left for the toggle.
    quint8 guardState = 0x05;
    Guarding guarding = Guarding::Answer;

private:
    void onFrames()
    {
        // One framesReceived signal can stand for several frames, so the queue is emptied. This
        // also happens while silent: requests from that time are dropped and not answered later.
        while (m_device->framesAvailable()) {
            const QString request = text(m_device->readFrame());
            if (silent)
                continue;
            for (const QString &line : qAsConst(script)) {
                const QStringList parts = line.split(QStringLiteral(" -> "));
                if (parts[0] == request) {
                    for (const QString &reply : parts[1].split(QStringLiteral(" | ")))
                        send(reply);
                }
            }
            // Guarding is answered outside the script because its reply changes from one request
            // to the next. For node 0x0F the request reads "70f rtr".
            if (guardedNode != 0 && request == QStringLiteral("%1 rtr").arg(0x700 + guardedNode, 0, 16))
                answerGuarding();
        }
    }

    void answerGuarding()
    {
        // m_toggle holds the bit for the next correct reply, so state 5 is answered with 05, 85,
        // 05 and so on.
        bool toggle = m_toggle;
        if (guarding == Guarding::Silent)
            return;
        if (guarding == Guarding::Answer)
            m_toggle = !m_toggle;
        else
            toggle = !m_toggle; // the bit of the previous reply again
        // A stuck toggle leaves m_toggle as it is, so each reply repeats the bit of the last
        // correct one: after 85 the slave keeps sending 85.
        const int byte = guardState | (toggle ? 0x80 : 0);
        send(QStringLiteral("%1 %2").arg(0x700 + guardedNode, 0, 16).arg(byte, 2, 16, QLatin1Char('0')));
    }

    QCanBusDevice *m_device;
    std::chrono::milliseconds m_sinceHeartbeat { 0 };
    bool m_toggle = false;
};

// Dictionary entries are inserted as raw bytes in CANopen's little-endian order, whatever the
// host's own order: 5 becomes 05 00 00 00.
QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The master's CANopen services on the shipped description (optionally edited) and an in-memory
// bus with one scripted slave, on manual time.
struct Fixture
{
    // With a non-empty "from", every occurrence of it in the shipped description is replaced in a
    // temporary copy, and the directory loads that copy. The assertion catches an edit whose text
    // no longer occurs in the description, which would otherwise leave the test running on
    // unchanged data.
    explicit Fixture(const QString &from = {}, const QString &to = {})
    {
        QString path = shippedFile;
        if (!from.isEmpty()) {
            QFile in(shippedFile);
            in.open(QIODevice::ReadOnly);
            QByteArray content = in.readAll();
            Q_ASSERT(content.contains(from.toLatin1()));
            content.replace(from.toLatin1(), to.toLatin1());
            path = dir.filePath(ObjectDirectory::fileName);
            // The inner scope destroys this file object before the directory reads the path, which
            // closes the file and writes out buffered content.
            QFile out(path);
            out.open(QIODevice::WriteOnly);
            out.write(content);
        }
        directory = std::make_unique<ObjectDirectory>(path);
        Q_ASSERT(directory->isLoaded());
        slaveDevice.reset(hub.createDevice(QStringLiteral("slave")));
        slaveDevice->connectDevice();
        slave = std::make_unique<ScriptedSlave>(slaveDevice.get());
        // The factory names the device "master", the name under which masterFrames() later looks
        // up its frames on the hub.
        device = std::make_unique<CanDevice>(directory.get(), nullptr,
            [this](QString *) { return hub.createDevice(QStringLiteral("master")); });
        {
            // Without a data tree the heartbeat configuration has no node to bind to; it says so.
            TestSupport::LogCapture noTree;
            manager = std::make_unique<CanOpenManager>(nullptr, directory.get(), device.get());
        }
        // One cycle lets the stack start up, and clearing the log removes the frames of that
        // phase. A test therefore sees just the frames it caused itself, and starts 10 ms into the
        // slave's first heartbeat second.
        run(10ms);
        hub.clearLog();
    }

    CanOpenNmt *nmt() { return manager->nmt(); }
    Co::Nmt &service() { return *manager->nmt()->nmtService(); }
    Co::ObjectDictionary &od() { return *directory->canOpenDevice(); }

    QStringList masterFrames() const
    {
        QStringList frames;
        for (const QCanBusFrame &frame : hub.framesFrom(QStringLiteral("master")))
            frames << text(frame);
        return frames;
    }

    // Lets the frames on the bus travel until it is quiet.
    void settle()
    {
        // A reply can lead to a further frame, as in a boot where upload, answer and start command
        // follow one another, so events are processed in several passes. No time passes on the
        // manual clock, so time-outs do not come any closer here.
        for (int i = 0; i < 8; ++i)
            QCoreApplication::processEvents();
    }

    // Moves time on in 10 ms cycles of the stack.
    void run(std::chrono::milliseconds span)
    {
        // The span is rounded up to whole cycles: 990ms takes 99 of them, 995ms would take 100.
        // Use multiples of 10 ms where a test checks the last moment before a time-out.
        for (auto elapsed = 0ms; elapsed < span; elapsed += 10ms) {
            clock.advance(10ms);
            // The slave's heartbeat is sent and delivered before the master's step of the same
            // cycle. A heartbeat that is due exactly at the limit thus reaches the master before
            // it checks its times.
            slave->tick(10ms);
            settle();
            manager->canOpen()->step();
            settle();
        }
    }

    // Members are destroyed in reverse order, so the manager goes first, then the device and the
    // slave that it talks to, and later the directory, the hub and the clock. The raw pointers
    // passed in the constructor stay valid this way; keep the order when adding a member.
    TestSupport::ManualClock clock;
    QTemporaryDir dir;
    CanBusHub hub;
    std::unique_ptr<ObjectDirectory> directory;
    std::unique_ptr<MemoryCanBusDevice> slaveDevice;
    std::unique_ptr<ScriptedSlave> slave;
    std::unique_ptr<CanDevice> device;
    std::unique_ptr<CanOpenManager> manager;
};

using Indication = QList<QVariant>;

// Expected arguments of nmtBootIndication: node, NMT state and error status, where '\0' means that
// the boot succeeded. fromValue keeps quint8 and char as the types in the variants instead of
// turning them into int.
Indication boot(int node, int state, char errorStatus)
{
    return { QVariant::fromValue(quint8(node)), state, QVariant::fromValue(errorStatus) };
}

// Expected arguments of the heartbeat and guarding indications. Reason 0 is the loss of the node
// and reason 1 a change of its state, as the tests below use them.
Indication errorControl(int node, int reason)
{
    return { QVariant::fromValue(quint8(node)), reason };
}

// Copies the spy's calls into a plain list, so that one comparison covers their number, order and
// arguments.
QList<Indication> indications(const QSignalSpy &spy)
{
    QList<Indication> list;
    for (const auto &arguments : spy)
        list << arguments;
    return list;
}

// SDO upload of object 0x1000, the device type: identifier 0x600 + 0x31, command 0x40, index in
// little-endian order, subindex 0. The answer comes on 0x580 + 0x31 with command 0x43, four data
// bytes in the frame itself, and holds 0x000F0191.
const QString uploadDeviceType31 = QStringLiteral("631 40 00 10 00 00 00 00 00");
const QString deviceType31 = QStringLiteral("5b1 43 00 10 00 91 01 0f 00");

} // namespace

// Lets the enumeration be stored in a QVariant, which a QTest data column needs. The macro
// specialises a template of the global namespace and so has to stand outside the unnamed one.
Q_DECLARE_METATYPE(ScriptedSlave::Guarding)

class TestCanOpenManager : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs these slots in the order of their declaration. Before a test it calls the slot of
    // the same name with "_data", if there is one, and then runs the test once per row.
    void bootsAnAssignedModule_data();
    void bootsAnAssignedModule();
    void resetBootsTheBootingSlaves();
    void silentSlaveIsAskedAgain_data();
    void silentSlaveIsAskedAgain();
    void bootWaitsForTheProgramsTransfer();
    void bootErrors_data();
    void bootErrors();
    void heartbeatLoss_data();
    void heartbeatLoss();
    void nodeGuarding_data();
    void nodeGuarding();
    void receivePdos_data();
    void receivePdos();
    void receivePdoListeners();
    void transmitPdos_data();
    void transmitPdos();
    void badInputIsIgnored();
    void virtualCanBus();
};

void TestCanOpenManager::bootsAnAssignedModule_data()
{
    QTest::addColumn<int>("knownState");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<int>("state");

    // Once its device type is read and it is configured, the module's heartbeat lets it start.
    const QString answer = uploadDeviceType31 + QStringLiteral(" -> ") + deviceType31;
    // The slave answers the reset command 0x81 with its boot-up message (state 00) and then a
    // pre-operational heartbeat. In the rows with a reset, the device type answer brings no
    // heartbeat, so the start can only follow the one sent after the reset.
    const QString reset = QStringLiteral("0 81 31 -> 731 00 | 731 7f");
    QTest::newRow("state unknown: no reset") << 0 << QStringList { answer + QStringLiteral(" | 731 7f") }
                                             << QStringList { uploadDeviceType31, QStringLiteral("0 01 31") } << 127;
    QTest::newRow("pre-operational: reset first")
        << 0x7F << QStringList { answer, reset }
        << QStringList { uploadDeviceType31, QStringLiteral("0 81 31"), QStringLiteral("0 01 31") } << 127;
    QTest::newRow("operational: reset first")
        << 0x05 << QStringList { answer, reset }
        << QStringList { uploadDeviceType31, QStringLiteral("0 81 31"), QStringLiteral("0 01 31") } << 127;
    QTest::newRow("stopped: no reset") << 0x04 << QStringList { answer + QStringLiteral(" | 731 04") }
                                       << QStringList { uploadDeviceType31, QStringLiteral("0 01 31") } << 4;
}

void TestCanOpenManager::bootsAnAssignedModule()
{
    QFETCH(int, knownState);
    QFETCH(QStringList, script);
    QFETCH(QStringList, frames);
    QFETCH(int, state);

    Fixture f;
    QSignalSpy booted(f.nmt(), &CanOpenNmt::nmtBootIndication);
    // The known state has to be written first: the write to 0x1F81 starts the boot at once, and
    // the boot chooses by this state whether to reset the module.
    f.od().setValue<quint8>(0x1F82, 0x31, static_cast<quint8>(knownState));
    f.slave->script = script;
    // 5 sets bits 0 and 2, which make the node a slave of this master that is to be booted.
    f.od().setValue<quint32>(0x1F81, 0x31, 5);
    f.settle();

    QCOMPARE(f.masterFrames(), frames);
    QCOMPARE(indications(booted), QList<Indication> { boot(0x31, state, 0) });
    QCOMPARE(f.od().value<quint8>(0x1F82, 0x31), std::optional<quint8>(state));
    QVERIFY(!f.service().isBooting(0x31));
}

void TestCanOpenManager::resetBootsTheBootingSlaves()
{
    // Assigned before the reset (as by the description): bits 0 and 2 boot, bit 0 alone (node 15)
    // does not.
    Fixture f;
    // The entries are inserted and not written with setValue, so they start no boot by themselves.
    // The first frames below confirm this: nothing is asked of node 0x32 before the next cycle.
    f.od().insert(0x1F81, 0x32, { DataType::Unsigned32, Access::ReadWrite, le32(5), false });
    f.od().insert(0x1F81, 0x33, { DataType::Unsigned32, Access::ReadWrite, le32(5), false });
    f.slave->script << QStringLiteral("632 40 00 10 00 00 00 00 00 -> 5b2 43 00 10 00 91 01 0f 00 | 732 7f")
                    << QStringLiteral("633 40 00 10 00 00 00 00 00 -> 5b3 43 00 10 00 91 01 0f 00 | 733 7f");
    QSignalSpy booted(f.nmt(), &CanOpenNmt::nmtBootIndication);

    // The boots follow on the next cycle; one booted on request before then is not booted twice.
    f.service().csInd(Co::Nmt::Command::ResetNode);
    // Accepted before the cycle runs, so node 0x33 is booted first although 0x32 has the lower
    // number. The later cycle must then add frames for 0x32 alone.
    QCOMPARE(f.service().bootReq(0x33, 2000ms), 0);
    f.settle();
    const QStringList first { QStringLiteral("730 00"), QStringLiteral("633 40 00 10 00 00 00 00 00"),
        QStringLiteral("0 01 33") };
    QCOMPARE(f.masterFrames(), first);
    f.run(10ms);
    const QStringList then { QStringLiteral("632 40 00 10 00 00 00 00 00"), QStringLiteral("0 01 32") };
    QCOMPARE(f.masterFrames(), first + then);
    QCOMPARE(indications(booted), (QList<Indication> { boot(0x33, 127, 0), boot(0x32, 127, 0) }));
}

void TestCanOpenManager::silentSlaveIsAskedAgain_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<bool>("requested");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<QString>("upload");
    QTest::addColumn<QString>("abort");

    // The abort frame ends with 00 00 04 05, the code 0x05040000 (SDO protocol timed out) in
    // little-endian order.
    QTest::newRow("assigned module, master's time-out")
        << 0x31 << false << 2000 << uploadDeviceType31 << QStringLiteral("631 80 00 10 00 00 00 04 05");
    QTest::newRow("spray-water device on request")
        << 0x0F << true << 3000 << QStringLiteral("60f 40 00 10 00 00 00 00 00")
        << QStringLiteral("60f 80 00 10 00 00 00 04 05");
}

void TestCanOpenManager::silentSlaveIsAskedAgain()
{
    QFETCH(int, node);
    QFETCH(bool, requested);
    QFETCH(int, timeoutMs);
    QFETCH(QString, upload);
    QFETCH(QString, abort);

    Fixture f;
    QSignalSpy booted(f.nmt(), &CanOpenNmt::nmtBootIndication);
    // A boot on request brings its own time-out, here 3000 ms. The assigned module is booted with
    // the master's, which the row expects to be 2000 ms.
    if (requested)
        QCOMPARE(f.service().bootReq(static_cast<quint8>(node), std::chrono::milliseconds(timeoutMs)), 0);
    else
        f.od().setValue<quint32>(0x1F81, static_cast<quint8>(node), 5);
    f.settle();
    QStringList frames { upload };
    QCOMPARE(f.masterFrames(), frames);

    // The time-out ends the transfer (SDO abort); 1 s later the device type is asked again.
    const std::chrono::milliseconds timeout(timeoutMs);
    // One round lasts the time-out plus 1 s: with 2000 ms the abort comes at 2000 and the next
    // upload at 3000, and neither may come 10 ms earlier. "frames" grows inside the comparisons,
    // so each one checks all the traffic since the start of the test.
    for (int round = 0; round < 3; ++round) {
        f.run(timeout - 10ms);
        QCOMPARE(f.masterFrames(), frames);
        f.run(10ms);
        QCOMPARE(f.masterFrames(), frames << abort);
        f.run(990ms);
        QCOMPARE(f.masterFrames(), frames);
        f.run(10ms);
        QCOMPARE(f.masterFrames(), frames << upload);
    }

    // The program's stop ends the boot: the pending transfer times out, nothing is asked again.
    QCOMPARE(f.service().csReq(Co::Nmt::Command::Stop, static_cast<quint8>(node)), 0);
    QVERIFY(!f.service().isBooting(static_cast<quint8>(node)));
    // The third round ended with a new upload, so its abort is still due after the stop. The 5 s
    // beyond the time-out are longer than the 1 s pause before a retry, so an unwanted further
    // upload would show up.
    f.run(timeout + 5s);
    QCOMPARE(f.masterFrames(), frames << QStringLiteral("0 02 %1").arg(node, 2, 16, QLatin1Char('0')) << abort);
    // A silent slave is neither booted nor given up, so no boot indication comes, not even with an
    // error status.
    QVERIFY(booted.isEmpty());
}

void TestCanOpenManager::bootWaitsForTheProgramsTransfer()
{
    Fixture f;
    // Client 1 is the one that talks to node 0x31, so the program and the boot compete for it.
    Co::SdoClient *client = f.service().sdoClient(1);
    QVERIFY(client);
    QList<quint32> programAborts;
    QVERIFY(client->upload(0x100A, 0,
        [&](quint16, quint8, quint32 abortCode, const QByteArray &) { programAborts << abortCode; }));
    f.settle();
    // The slave knows the answer to the boot's upload but not to the program's 0x100A. If the boot
    // did not wait, it would finish in this settle() and its frames would show.
    f.slave->script << uploadDeviceType31 + QStringLiteral(" -> ") + deviceType31 + QStringLiteral(" | 731 7f");
    f.od().setValue<quint32>(0x1F81, 0x31, 5);
    f.settle();
    QCOMPARE(f.masterFrames(), QStringList { QStringLiteral("631 40 0a 10 00 00 00 00 00") });

    // The program's transfer times out after the client's own 1 s; then the boot takes the client.
    f.run(990ms);
    QCOMPARE(f.masterFrames().size(), 1);
    // In this single cycle the program's transfer is aborted and the boot asks, gets its answer
    // and starts the module. The boot takes over as soon as the client is free and does not wait
    // for a retry.
    f.run(10ms);
    QCOMPARE(programAborts, QList<quint32> { 0x05040000 });
    QCOMPARE(f.masterFrames(),
        (QStringList { QStringLiteral("631 40 0a 10 00 00 00 00 00"), QStringLiteral("631 80 0a 10 00 00 00 04 05"),
            uploadDeviceType31, QStringLiteral("0 01 31") }));
    // The boot's time-out held for its own transfer only.
    QCOMPARE(client->timeout(), Co::SdoClient::defaultTimeout);
}

void TestCanOpenManager::bootErrors_data()
{
    QTest::addColumn<QStringList>("expected"); // master's entries for node 0x31: "index value"
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<int>("state");
    QTest::addColumn<char>("errorStatus");
    QTest::addColumn<int>("runMs");

    const QString answer = uploadDeviceType31 + QStringLiteral(" -> ") + deviceType31;
    // Upload of identity object 0x1018; the argument is the subindex: 1 vendor, 2 product code, 3
    // revision, 4 serial number. The expected values are in 0x1F85 to 0x1F88 in the same order,
    // and 0x1F84 holds the device type.
    const QString identity = QStringLiteral("631 40 18 10 0%1 00 00 00 00");
    const QString start = QStringLiteral("0 01 31");

    // 0x000F0192 is expected but the slave reports 0x000F0191. The heartbeat it adds must not get
    // it started, so the start command is missing from the frames.
    QTest::newRow("device type differs") << QStringList { QStringLiteral("1f84 000f0192") }
                                         << QStringList { answer + QStringLiteral(" | 731 7f") }
                                         << QStringList { uploadDeviceType31 } << 0 << 'C' << 0;
    // An abort instead of a value counts as a mismatch and gives the same status 'C' as a wrong
    // device type.
    QTest::newRow("device type refused") << QStringList { QStringLiteral(
        "1f84 000f0191") } << QStringList { uploadDeviceType31 + QStringLiteral(" -> 5b1 80 00 10 00 00 00 02 06") }
                                         << QStringList { uploadDeviceType31 } << 0 << 'C' << 0;
    // Only the subindexes with an expected value are asked, here subindex 1. The answer 24 01 00
    // 00 is 0x124 instead of 0x123.
    QTest::newRow("vendor differs") << QStringList { QStringLiteral("1f85 00000123") }
                                    << QStringList { answer,
                                           identity.arg(1) + QStringLiteral(" -> 5b1 43 18 10 01 24 01 00 00") }
                                    << QStringList { uploadDeviceType31, identity.arg(1) } << 0 << 'D' << 0;
    QTest::newRow("product code refused")
        << QStringList { QStringLiteral("1f86 00000002") }
        << QStringList { answer, identity.arg(2) + QStringLiteral(" -> 5b1 80 18 10 02 11 00 09 06") }
        << QStringList { uploadDeviceType31, identity.arg(2) } << 0 << 'M' << 0;
    QTest::newRow("revision differs") << QStringList { QStringLiteral("1f87 00010000") }
                                      << QStringList { answer,
                                             identity.arg(3) + QStringLiteral(" -> 5b1 43 18 10 03 00 00 02 00") }
                                      << QStringList { uploadDeviceType31, identity.arg(3) } << 0 << 'N' << 0;
    QTest::newRow("serial number differs")
        << QStringList { QStringLiteral("1f88 00000042") }
        << QStringList { answer, identity.arg(4) + QStringLiteral(" -> 5b1 43 18 10 04 43 00 00 00") }
        << QStringList { uploadDeviceType31, identity.arg(4) } << 0 << 'O' << 0;
    // Device type answered, then nothing: the boot fails with 'K' when the 3000 ms consumer time
    // has passed.
    QTest::newRow("no heartbeat within the consumer time")
        << QStringList {} << QStringList { answer } << QStringList { uploadDeviceType31 } << 0 << 'K' << 3000;
    // Subindexes 2 and 3 have no expected value and are skipped. The heartbeat comes with the last
    // answer, so the start can follow within the same settle().
    QTest::newRow("device type and identity as expected")
        << QStringList { QStringLiteral("1f84 000f0191"), QStringLiteral("1f85 00000123"),
               QStringLiteral("1f88 00000042") }
        << QStringList { answer, identity.arg(1) + QStringLiteral(" -> 5b1 43 18 10 01 23 01 00 00"),
               identity.arg(4) + QStringLiteral(" -> 5b1 43 18 10 04 42 00 00 00 | 731 7f") }
        << QStringList { uploadDeviceType31, identity.arg(1), identity.arg(4), start } << 127 << '\0' << 0;
}

void TestCanOpenManager::bootErrors()
{
    QFETCH(QStringList, expected);
    QFETCH(QStringList, script);
    QFETCH(QStringList, frames);
    QFETCH(int, state);
    QFETCH(char, errorStatus);
    QFETCH(int, runMs);

    Fixture f;
    // The expectations go in ahead of the write to 0x1F81 below, which starts the boot that checks
    // them.
    for (const QString &entry : expected) {
        const QStringList parts = entry.split(QLatin1Char(' '));
        f.od().insert(static_cast<quint16>(parts[0].toUInt(nullptr, 16)), 0x31,
            { DataType::Unsigned32, Access::ReadWrite, le32(parts[1].toUInt(nullptr, 16)), false });
    }
    QSignalSpy booted(f.nmt(), &CanOpenNmt::nmtBootIndication);
    f.slave->script = script;
    f.od().setValue<quint32>(0x1F81, 0x31, 5);
    f.settle();
    // A row with runMs 0 must be decided without any time passing. Otherwise the result may not
    // come 10 ms early, so runMs has to be a multiple of 10.
    if (runMs > 0) {
        f.run(std::chrono::milliseconds(runMs - 10));
        QVERIFY(booted.isEmpty());
        f.run(10ms);
    }

    QCOMPARE(f.masterFrames(), frames);
    QCOMPARE(indications(booted), QList<Indication> { boot(0x31, state, errorStatus) });
    // After one of these errors the boot is over, unlike with a silent slave, which is asked again
    // and again.
    QVERIFY(!f.service().isBooting(0x31));
}

void TestCanOpenManager::heartbeatLoss_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<bool>("duringBoot");
    QTest::addColumn<bool>("bootsAgain");

    QTest::newRow("booted module: 0x1F82 = 0, booted again") << 0x31 << false << true;
    QTest::newRow("module being booted: signal only") << 0x31 << true << false;
    QTest::newRow("node without 0x1F82 entry: signal only") << 0x35 << false << false;
}

void TestCanOpenManager::heartbeatLoss()
{
    QFETCH(int, node);
    QFETCH(bool, duringBoot);
    QFETCH(bool, bootsAgain);

    Fixture f;
    const auto id = static_cast<quint8>(node);
    quint32 request = 0x631;
    if (node == 0x35) {
        // Heartbeat consumer and client SDO 4 for a node that 0x1F82 does not list.
        f.od().insert(0x1016, 4, { DataType::Unsigned32, Access::ReadWrite, le32(0x00350BB8), false });
        f.od().setValue<quint8>(0x1016, 0, 4);
        f.od().setValue<quint8>(0x1283, 3, 0x35);
        // The assignment is added as 0, so that the write of 5 below is what starts the boot, as
        // for the other node. Client SDO 4 gets a new server node but keeps its COB-IDs, so the
        // request goes out on 0x634 and the answer comes on 0x5b4.
        f.od().insert(0x1F81, 0x35, { DataType::Unsigned32, Access::ReadWrite, le32(0), false });
        request = 0x634;
    }
    const QString upload = QStringLiteral("%1 40 00 10 00 00 00 00 00").arg(request, 0, 16);
    const QString heartbeat = QStringLiteral("%1 7f").arg(0x700 + node, 0, 16);
    f.slave->script << upload + QStringLiteral(" -> %1 43 00 10 00 91 01 0f 00 | ").arg(request - 0x80, 0, 16)
            + heartbeat;
    QSignalSpy booted(f.nmt(), &CanOpenNmt::nmtBootIndication);
    QSignalSpy heartbeats(f.nmt(), &CanOpenNmt::heartBeatIndication);
    f.od().setValue<quint32>(0x1F81, id, 5);
    f.settle();
    QCOMPARE(indications(booted), QList<Indication> { boot(node, 127, 0) });
    f.slave->heartbeat = heartbeat;
    // Heartbeats come at 990 and 1990 ms here, as the slave has already counted 10 ms. These gaps
    // are well below the 3000 ms consumer time, so no loss may be reported.
    f.run(2500ms);
    QVERIFY(heartbeats.isEmpty());

    // The last heartbeat, then silence.
    f.slave->send(heartbeat);
    f.settle();
    f.slave->silent = true;
    // The 5 s time-out is longer than the 3.49 s run below, so this boot is still waiting for its
    // first answer when the heartbeat is lost.
    if (duringBoot)
        QCOMPARE(f.service().bootReq(id, 5000ms), 0);
    // Cleared after the boot request, so its upload is gone from the log. An upload found
    // afterwards can only come from a boot that the loss started.
    f.hub.clearLog();
    f.run(2990ms);
    QVERIFY(heartbeats.isEmpty());
    f.run(500ms);
    QCOMPARE(indications(heartbeats), QList<Indication> { errorControl(node, 0) });
    QCOMPARE(f.masterFrames().contains(upload), bootsAgain);
    QCOMPARE(f.service().isBooting(id), bootsAgain || duringBoot);
    if (node != 0x35)
        QCOMPARE(f.od().value<quint8>(0x1F82, id), std::optional<quint8>(0));

    // Reported once; heartbeats that come back are a state change, never a second loss.
    f.run(5s);
    QCOMPARE(heartbeats.size(), 1);
    f.slave->silent = false;
    // The slave sends again on the first tick and a second time one second later. The second
    // heartbeat reports the same state, so a single state change is expected.
    f.run(1500ms);
    QCOMPARE(indications(heartbeats), (QList<Indication> { errorControl(node, 0), errorControl(node, 1) }));
}

void TestCanOpenManager::nodeGuarding_data()
{
    QTest::addColumn<ScriptedSlave::Guarding>("fault");
    QTest::addColumn<bool>("stoppedFirst");

    QTest::newRow("slave falls silent") << ScriptedSlave::Guarding::Silent << false;
    QTest::newRow("toggle bit stuck") << ScriptedSlave::Guarding::StuckToggle << false;
    QTest::newRow("silent after the program's stop") << ScriptedSlave::Guarding::Silent << true;
}

void TestCanOpenManager::nodeGuarding()
{
    QFETCH(ScriptedSlave::Guarding, fault);
    QFETCH(bool, stoppedFirst);

    // Node 15: guard time 1000 ms, retry factor 3, no heartbeat consumer entry.
    Fixture f;
    const QString upload = QStringLiteral("60f 40 00 10 00 00 00 00 00");
    f.slave->script << upload + QStringLiteral(" -> 58f 43 00 10 00 91 01 0f 00");
    f.slave->guardedNode = 0x0F;
    QSignalSpy booted(f.nmt(), &CanOpenNmt::nmtBootIndication);
    QSignalSpy guarding(f.nmt(), &CanOpenNmt::nodeGuardingIndication);
    // Node 15 is not booted through 0x1F81 in the shipped description, so the program has to ask
    // for it.
    QCOMPARE(f.service().bootReq(0x0F, 3000ms), 0);
    f.settle();
    QCOMPARE(f.masterFrames(), (QStringList { upload, QStringLiteral("0 01 0f"), QStringLiteral("70f rtr") }));
    // Without heartbeat monitoring the boot does not wait for a state. It reports state 0 and
    // sends the first guarding request right after the start command.
    QCOMPARE(indications(booted), QList<Indication> { boot(0x0F, 0, 0) });

    f.hub.clearLog();
    f.run(3000ms);
    QCOMPARE(f.masterFrames(),
        (QStringList { QStringLiteral("70f rtr"), QStringLiteral("70f rtr"), QStringLiteral("70f rtr") }));
    // The replies agree with the start that was commanded: state 5 is stored in 0x1F82 without an
    // indication.
    QVERIFY(guarding.isEmpty());
    QCOMPARE(f.od().value<quint8>(0x1F82, 0x0F), std::optional<quint8>(5));

    // The next reply, within one guard time, shows another state than the stored 5 and is reported
    // as a change.
    f.slave->guardState = 0x7F;
    f.run(1000ms);
    QCOMPARE(indications(guarding), QList<Indication> { errorControl(0x0F, 1) });
    guarding.clear();
    if (stoppedFirst)
        QCOMPARE(f.service().csReq(Co::Nmt::Command::Stop, 0x0F), 0);

    // Three guard times without a valid reply.
    f.slave->guarding = fault;
    f.hub.clearLog();
    // The last valid reply came at the start of this span. The requests at 1000, 2000 and 3000 ms
    // get none, and the loss is due at 4000 ms, three guard times after the first of them. A
    // repeated toggle bit counts as no reply.
    f.run(3990ms);
    QVERIFY(guarding.isEmpty());
    f.run(10ms);
    QCOMPARE(indications(guarding), QList<Indication> { errorControl(0x0F, 0) });
    // Checked in this row alone, because in the others a new boot follows at once and can change
    // the state again.
    if (stoppedFirst)
        QCOMPARE(f.od().value<quint8>(0x1F82, 0x0F), std::optional<quint8>(0));
    // The program's request stands until its stop: the node is booted again.
    QCOMPARE(f.masterFrames().contains(upload), !stoppedFirst);
    // The slave's script still works, so the second boot completes within the same run and gives a
    // second indication. After the program's stop there is none.
    QCOMPARE(booted.size(), stoppedFirst ? 1 : 2);
}

void TestCanOpenManager::receivePdos_data()
{
    QTest::addColumn<QString>("mappingFrom");
    QTest::addColumn<QString>("mappingTo");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("signalled"); // listener index, -1 for none
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QStringList>("entries"); // "index sub bytes" afterwards

    // Float 12.5 = 0x41480000, counter 7, little-endian.
    const QString measured = QStringLiteral("1b1 00 00 48 41 07 00 00 00");
    QTest::newRow("measured value and counter")
        << QString() << QString() << measured << 0 << QString()
        << QStringList { QStringLiteral("2210 1 00004841"), QStringLiteral("2223 1 07000000") };
    QTest::newRow("digital input states")
        << QString() << QString() << QStringLiteral("4b1 01 00 ff") << 3 << QString()
        << QStringList { QStringLiteral("2220 1 01"), QStringLiteral("2220 2 00"), QStringLiteral("2220 3 ff") };
    // One byte short of the mapped eight. 33296 is 0x8210, the CANopen error code for a PDO not
    // processed due to its length, and neither mapped object may change.
    QTest::newRow("seven bytes") << QString() << QString() << QStringLiteral("1b1 00 00 48 41 07 00 00") << -1
                                 << QStringLiteral("RxPDO number: 1 Error: 33296 Timeout or length mismatch occurred")
                                 << QStringList { QStringLiteral("2210 1 00000000"),
                                        QStringLiteral("2223 1 00000000") };
    // Four bytes for a mapping of three give 33312, or 0x8220. The entry keeps its former value
    // ff, so the surplus byte causes the whole PDO to be dropped.
    QTest::newRow("longer than its mapping")
        << QString() << QString() << QStringLiteral("4b1 01 00 01 00") << -1
        << QStringLiteral("RxPDO number: 4 Error: 33312 Timeout or length mismatch occurred")
        << QStringList { QStringLiteral("2220 1 ff") };
    // A mapping entry holds index, subindex and length in bits: 0x22240120 is object 0x2224,
    // subindex 1, 32 bits. That object does not exist, hence 100794368 = 0x06020000. The first
    // mapped object is valid but stays unchanged too, as the PDO is taken as a whole or not at
    // all.
    QTest::newRow("mapped object missing")
        << QStringLiteral("DefaultValue=0x22230120") << QStringLiteral("DefaultValue=0x22240120") << measured << -1
        << QStringLiteral("RxPDO number: 1 Error: 100794368 happened during PDO reception.")
        << QStringList { QStringLiteral("2210 1 00000000") };
    QTest::newRow("unknown COB-ID") << QString() << QString() << QStringLiteral("1b2 00 00 48 41 07 00 00 00") << -1
                                    << QString() << QStringList { QStringLiteral("2210 1 00000000") };
}

void TestCanOpenManager::receivePdos()
{
    QFETCH(QString, mappingFrom);
    QFETCH(QString, mappingTo);
    QFETCH(QString, frame);
    QFETCH(int, signalled);
    QFETCH(QString, warning);
    QFETCH(QStringList, entries);

    Fixture f(mappingFrom, mappingTo);
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (unsigned i = 0; i < CanOpenManager::rpdoCount; ++i)
        spies.push_back(
            std::make_unique<QSignalSpy>(f.manager->rpdo(i), &Net::Canbus::Canopen::CanOpenRpdo::rxPdoChanged));
    // Started after the fixture is built, so that warnings from its construction do not count.
    TestSupport::LogCapture log;
    f.slave->send(frame);
    f.settle();

    // A signed index, because "signalled" is -1 when no listener may fire; every other listener
    // must stay quiet.
    for (int i = 0; i < static_cast<int>(spies.size()); ++i)
        QCOMPARE(spies[static_cast<std::size_t>(i)]->size(), i == signalled ? 1 : 0);
    const auto warnings = log.messages(QtWarningMsg, QStringLiteral("tavo.net.canbus"));
    QCOMPARE(warnings.size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty())
        QCOMPARE(warnings[0].text, warning);
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char(' '));
        // A missing entry becomes an empty array here and fails the comparison instead of
        // throwing.
        QCOMPARE(f.od()
                     .bytes(static_cast<quint16>(parts[0].toUInt(nullptr, 16)), static_cast<quint8>(parts[1].toUInt()))
                     .value_or(QByteArray())
                     .toHex(),
            parts[2].toLatin1());
    }
}

void TestCanOpenManager::receivePdoListeners()
{
    Fixture f;
    QVERIFY(f.manager->rpdo(3));
    QVERIFY(f.manager->rpdo(3) != f.manager->rpdo(2));
    // Indexes 0 to 3 have a listener and anything beyond gives null. rxPdo takes a signed index
    // and has to cope with negative ones as well.
    QCOMPARE(f.manager->rpdo(4), nullptr);
    QCOMPARE(f.manager->rxPdo(0), f.manager->rpdo(0));
    QCOMPARE(f.manager->rxPdo(-1), nullptr);
    QCOMPARE(f.manager->rxPdo(4), nullptr);

    // A stopped master takes no PDOs.
    QSignalSpy changed(f.manager->rpdo(0), &Net::Canbus::Canopen::CanOpenRpdo::rxPdoChanged);
    f.service().csInd(Co::Nmt::Command::Stop);
    f.slave->send(QStringLiteral("1b1 00 00 48 41 07 00 00 00"));
    f.settle();
    QVERIFY(changed.isEmpty());
    // The PDO sent while stopped is lost, not kept for later: after the start, the second one
    // gives the only signal.
    f.service().csInd(Co::Nmt::Command::Start);
    f.slave->send(QStringLiteral("1b1 00 00 48 41 07 00 00 00"));
    f.settle();
    QCOMPARE(changed.size(), 1);
}

void TestCanOpenManager::transmitPdos_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("masterStopped");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("frames");

    // Two 32-bit values in little-endian order: 0x11223344 as 44 33 22 11, followed by -2 as fe ff
    // ff ff. In the next row, 1000 = 0x3E8 becomes e8 03 00 00.
    QTest::newRow("TPDO 1: setpoint and process value")
        << 1 << false << 0 << QStringList { QStringLiteral("20f 44 33 22 11 fe ff ff ff") };
    QTest::newRow("TPDO 2: fan control value") << 2 << false << 0 << QStringList { QStringLiteral("30f e8 03 00 00") };
    QTest::newRow("no TPDO 3") << 3 << false << -1 << QStringList {};
    QTest::newRow("master stopped") << 1 << true << -1 << QStringList {};
}

void TestCanOpenManager::transmitPdos()
{
    QFETCH(int, number);
    QFETCH(bool, masterStopped);
    QFETCH(int, result);
    QFETCH(QStringList, frames);

    Fixture f;
    // All three values are set for each row, though a row expects at most one frame. A change of a
    // value must not send a PDO on its own.
    f.od().setValue<qint32>(0x3100, 0, 0x11223344);
    f.od().setValue<qint32>(0x3101, 0, -2);
    f.od().setValue<qint32>(0x3102, 0, 1000);
    if (masterStopped)
        f.service().csInd(Co::Nmt::Command::Stop);
    // TPDOs are numbered from 1, unlike the listeners of rpdo(), which start at 0. A request that
    // cannot be carried out returns -1 and sends nothing.
    QCOMPARE(f.service().onTpdoEvent(number), result);
    f.settle();
    QCOMPARE(f.masterFrames(), frames);
}

void TestCanOpenManager::badInputIsIgnored()
{
    Fixture f;
    QSignalSpy heartbeats(f.nmt(), &CanOpenNmt::heartBeatIndication);
    QSignalSpy guarding(f.nmt(), &CanOpenNmt::nodeGuardingIndication);
    TestSupport::LogCapture log;

    // Heartbeats of nodes without consumer entry, replies for no request, NMT commands from the bus.
    f.slave->send(QStringLiteral("750 05"));
    f.slave->send(QStringLiteral("70f 05"));
    f.slave->send(deviceType31);
    // Commands to stop all nodes and to reset node 0x30, which is the master itself. It must obey
    // neither and stay operational.
    f.slave->send(QStringLiteral("0 02 00"));
    f.slave->send(QStringLiteral("0 81 30"));
    // Long enough for a monitoring time of 3 s to run out, in case one of the heartbeats above had
    // wrongly started it.
    f.run(10s);
    QVERIFY(heartbeats.isEmpty());
    QVERIFY(guarding.isEmpty());
    QCOMPARE(f.od().value<quint8>(0x1F82, 0x0F), std::optional<quint8>(0));
    QVERIFY(f.masterFrames().isEmpty());
    QCOMPARE(f.service().state(), Co::Nmt::State::Operational);
    QVERIFY(log.messages(QtWarningMsg).isEmpty());

    // Boot requests for nodes the master cannot boot, and during a boot.
    QCOMPARE(f.service().bootReq(0x31, 3000ms), -1);
    // 0x30 is the master's own node number.
    QCOMPARE(f.service().bootReq(0x30, 3000ms), -1);
    const auto warnings = log.messages(QtWarningMsg, QStringLiteral("tavo.net.canbus"));
    QCOMPARE(warnings.size(), 2);
    QCOMPARE(warnings[0].text,
        QStringLiteral("Node 0x31 cannot be booted: it is not a slave of this NMT master (0x1F81)"));
    f.od().setValue<quint32>(0x1F81, 0x31, 5);
    // True without settle(): the boot begins inside the write to 0x1F81, so a second request is
    // refused right away.
    QVERIFY(f.service().isBooting(0x31));
    QCOMPARE(f.service().bootReq(0x31, 3000ms), -1);
    // CANopen node numbers end at 127, so 0x80 is refused.
    QCOMPARE(f.service().csReq(Co::Nmt::Command::Start, 0x80), -1);
    QCOMPARE(log.messages(QtWarningMsg).size(), 3);
}

void TestCanOpenManager::virtualCanBus()
{
    // The CAN side and a scripted module on Qt's virtual CAN bus, on the real clock and 10 ms cycle.
    if (!QCanBus::instance()->plugins().contains(QStringLiteral("virtualcan")))
        QSKIP("The virtualcan plug-in is not installed");
    // Listening without a port number lets the system choose a free one. The probe is closed again
    // before the CAN devices are created, because the virtual bus needs that port for itself.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const QString url = QStringLiteral("tcp://127.0.0.1:%1/can0").arg(probe.serverPort());
    probe.close();

    ObjectDirectory directory(shippedFile);
    CanDevice device(&directory, nullptr, CanDevice::busFactory(QStringLiteral("virtualcan"), url));
    QVERIFY(device.busDevice());
    // The connection is completed through the event loop, so the state is waited for and not read
    // once. The module joins after the master's side is connected.
    QTRY_COMPARE(device.busDevice()->state(), QCanBusDevice::ConnectedState);
    QString error;
    // createDevice hands the device over to the caller, hence the unique_ptr. It is declared
    // before the slave, which holds a raw pointer to it and must be destroyed first.
    std::unique_ptr<QCanBusDevice> module(QCanBus::instance()->createDevice(QStringLiteral("virtualcan"), url, &error));
    QVERIFY2(module, qPrintable(error));
    QVERIFY(module->connectDevice());
    QTRY_COMPARE(module->state(), QCanBusDevice::ConnectedState);
    ScriptedSlave slave(module.get());
    slave.script << uploadDeviceType31 + QStringLiteral(" -> ") + deviceType31 + QStringLiteral(" | 731 7f");

    std::unique_ptr<CanOpenManager> manager;
    {
        TestSupport::LogCapture noTree;
        manager = std::make_unique<CanOpenManager>(nullptr, &directory, &device);
    }
    // The module keeps its heartbeat going, so the master has no reason to boot it again.
    slave.heartbeat = QStringLiteral("731 7f");
    QTimer heartbeat;
    // Ten timer ticks of 100 ms add up to one heartbeat per second.
    QObject::connect(&heartbeat, &QTimer::timeout, &slave, [&slave] { slave.tick(100ms); });
    heartbeat.start(100);

    QSignalSpy booted(manager->nmt(), &CanOpenNmt::nmtBootIndication);
    directory.canOpenDevice()->setValue<quint32>(0x1F81, 0x31, 5);
    // The wait keeps the event loop running, on which the stack's cycle, the module and the
    // heartbeat timer depend. It ends with the first indication, and 10 s is just the upper limit.
    QTRY_VERIFY_WITH_TIMEOUT(!booted.isEmpty(), 10000);
    QCOMPARE(indications(booted), QList<Indication> { boot(0x31, 127, 0) });
}

// The tests need an event loop but no windows, so a QCoreApplication is enough. The moc file is
// included after it because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestCanOpenManager)
#include "tst_canopenmanager.moc"
