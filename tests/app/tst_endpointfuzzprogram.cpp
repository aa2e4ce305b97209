// The real program (tavo_relative) in a unit folder of its own, not commissioned, with its RS-485
// line dev/ttyO1 on a pseudo-terminal. Masters fuzz both endpoints at once: on TCP several
// connections send pipelined frames of served requests (writes among them) and random PDUs; on the
// RS-485 line a master sends requests with a good CRC to the unit, broadcasts, requests to other
// addresses and junk. Midway a TCP master writes StartupDone (coil 260) in a segment with further
// requests, which opens both endpoints anew with the commissioned settings while the fuzz goes on.
// The program survives every run and answers on both lines afterwards.
#include "config/Config.h"
#include "net/modbus/MbapTestClient.h"
#include "net/modbus/ModbusRequestFuzzer.h"
#include "net/modbus/RtuTestMaster.h"
#include "support/UnitFolder.h"
#include "support/UnitProgram.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

using TestSupport::MbapTestClient;
using TestSupport::ModbusRequestFuzzer;
using TestSupport::RtuTestMaster;

namespace {

constexpr quint8 unitId = 1;
constexpr int tableSize = 65534;
constexpr int tcpMasters = 4;
constexpr int fuzzMs = 6000;
constexpr int startupDoneAtMs = 2000;
// An RTU frame every so often: more than the 3.5 character times that end a frame at 9600 Bd.
constexpr int rtuFrameGapMs = 12;
// A TCP master that got no answer goes on after this long.
constexpr int tcpBatchGapMs = 300;
constexpr int answerMs = 10000;

// Settings of the endpoints in the current map.
constexpr quint16 rtuAddressRegister = 256;
constexpr quint16 rtuBaudrateRegister = 257;
constexpr quint16 tcpUnitIdRegister = 260;
constexpr quint16 tcpPortRegister = 261;
constexpr quint16 rtuOnCoil = 256;
constexpr quint16 tcpOnCoil = 258;
constexpr quint16 startupDoneCoil = 260;
constexpr quint16 offlineModeCoil = 261;
constexpr int baudrates = 8;

// What the fuzz of a line leaves alone, so that the masters still find the endpoints: the
// switches, the commissioning, the TCP port and the RTU address. The TCP masters also leave the TCP
// unit id, which the RTU master writes now and then, as the TCP masters write the RTU baud rate:
// each line's write reopens the other endpoint while a request of it may be in progress.
const QVector<int> keptCoils { rtuOnCoil, tcpOnCoil, startupDoneCoil, offlineModeCoil };
const QVector<int> keptByTcp { rtuAddressRegister, tcpUnitIdRegister, tcpPortRegister };
const QVector<int> keptByRtu { rtuAddressRegister, tcpPortRegister };

int wordAt(const QByteArray &pdu, int index)
{
    return quint8(pdu.at(index)) << 8 | quint8(pdu.at(index + 1));
}

bool reaches(const QByteArray &pdu, const QVector<int> &registers)
{
    if (pdu.size() < 5)
        return false;
    const int code = quint8(pdu.at(0));
    const int start = wordAt(pdu, 1);
    const int last = code == 15 || code == 16 ? start + wordAt(pdu, 3) - 1 : start;
    const QVector<int> &kept = code == 5 || code == 15 ? keptCoils : registers;
    if (code != 5 && code != 6 && code != 15 && code != 16)
        return false;
    return std::any_of(kept.begin(), kept.end(), [&](int address) { return start <= address && address <= last; });
}

QByteArray writeRegister(quint16 address, quint16 value)
{
    return RtuTestMaster::hex("06") + QByteArray(1, char(address >> 8)) + char(address & 0xFF) + char(value >> 8)
        + char(value & 0xFF);
}

QByteArray writeCoil(quint16 address, bool on)
{
    return RtuTestMaster::hex("05") + QByteArray(1, char(address >> 8)) + char(address & 0xFF)
        + RtuTestMaster::hex(on ? "FF00" : "0000");
}

const QByteArray readMapping = RtuTestMaster::hex("03 0000 0001");

// A served request or random PDU that leaves the kept registers and coils alone.
QByteArray fuzzRequest(ModbusRequestFuzzer &requests, const QVector<int> &keptRegisters)
{
    QByteArray pdu;
    do
        pdu = requests.pick(0, 3) ? requests.servedRequest() : requests.randomPdu();
    while (reaches(pdu, keptRegisters));
    return pdu;
}

// One TCP master of the fuzz: batches of one to five frames in one segment, the next batch once
// something has come back or after a pause; it connects again whenever the slave has closed.
class TcpFuzzMaster
{
public:
    TcpFuzzMaster(ModbusRequestFuzzer *requests, quint16 port)
        : m_requests(*requests)
        , m_port(port)
    {
        QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] {
            m_answered = true;
            m_socket.readAll();
        });
    }

    void step()
    {
        if (m_socket.state() == QAbstractSocket::UnconnectedState) {
            m_socket.connectToHost(QHostAddress::LocalHost, m_port);
            return;
        }
        if (m_socket.state() != QAbstractSocket::ConnectedState || m_socket.bytesToWrite() > 0)
            return;
        if (!m_answered && m_sent.isValid() && m_sent.elapsed() < tcpBatchGapMs)
            return;
        QByteArray batch;
        for (int count = m_requests.pick(1, 5); count > 0; --count) {
            const quint16 transactionId = quint16(m_requests.pick(0, 0xFFFF));
            const QByteArray pdu = m_requests.pick(0, 9)
                ? fuzzRequest(m_requests, keptByTcp)
                : writeRegister(rtuBaudrateRegister, quint16(m_requests.pick(1, baudrates)));
            batch += MbapTestClient::frame(transactionId, m_requests.pick(0, 9) ? unitId : 2, pdu);
        }
        m_socket.write(batch);
        m_answered = false;
        m_sent.start();
        ++m_batches;
    }

    int batches() const { return m_batches; }

private:
    ModbusRequestFuzzer &m_requests;
    const quint16 m_port;
    QTcpSocket m_socket;
    QElapsedTimer m_sent;
    bool m_answered = false;
    int m_batches = 0;
};

} // namespace

class TestEndpointFuzzProgram : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitFolder> m_unit;
    std::unique_ptr<TestSupport::UnitProgram> m_program;
    std::unique_ptr<RtuTestMaster> m_line;

    // A request over TCP on a connection of its own; its answer's PDU, empty for none.
    static QByteArray askTcp(const QByteArray &requests, quint8 unit = unitId)
    {
        MbapTestClient client;
        if (!client.connectTo(quint16(Config::modbusTcpPort())))
            return {};
        client.send(requests);
        const QByteArray frame = client.receiveFrame(answerMs);
        return frame.mid(6, 1) == QByteArray(1, char(unit)) ? frame.mid(7) : QByteArray();
    }

    QByteArray askRtu(const QByteArray &pdu)
    {
        m_line->drain();
        m_line->send(unitId, pdu);
        return RtuTestMaster::pduOf(m_line->receive(2000));
    }

    // One frame of the RTU fuzz.
    static QByteArray rtuFuzzFrame(ModbusRequestFuzzer &requests)
    {
        switch (requests.pick(0, 9)) {
        case 0:
            return RtuTestMaster::adu(0, fuzzRequest(requests, keptByRtu));
        case 1:
            return RtuTestMaster::adu(quint8(requests.pick(2, 247)), fuzzRequest(requests, keptByRtu));
        case 2:
            return RtuTestMaster::adu(unitId, writeRegister(tcpUnitIdRegister, quint16(requests.pick(0, 300))));
        case 3: {
            QByteArray junk;
            for (int n = requests.pick(1, 30); n > 0; --n)
                junk.append(char(requests.pick(0, 255)));
            return junk;
        }
        default:
            return RtuTestMaster::adu(unitId, fuzzRequest(requests, keptByRtu));
        }
    }

    // The unit id the TCP endpoint serves, as the RTU line tells it (1 for an invalid one).
    int tcpUnitInForce()
    {
        const QByteArray answer = askRtu(RtuTestMaster::hex("03") + QByteArray(1, char(tcpUnitIdRegister >> 8))
            + char(tcpUnitIdRegister & 0xFF) + RtuTestMaster::hex("0001"));
        if (answer.size() != 4 || answer.at(0) != char(0x03))
            return -1;
        const int unit = wordAt(answer, 2);
        return unit >= 1 && unit <= 247 ? unit : 1;
    }

private slots:
    void init()
    {
        m_unit = std::make_unique<TestSupport::UnitFolder>();
        QVERIFY(m_unit->layOut());
        m_line = std::make_unique<RtuTestMaster>();
        QVERIFY(m_line->isValid());
        QVERIFY(QFile::link(m_line->slaveName(), m_unit->path(QStringLiteral("dev/ttyO1"))));
        m_program = std::make_unique<TestSupport::UnitProgram>(*m_unit);
        QVERIFY2(m_program->startUntilReady(QStringLiteral(TAVO_RELATIVE_EXE)) >= 0, qPrintable(m_program->log()));
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            qInfo().noquote() << m_program->log().right(4000);
        m_program.reset();
        m_line.reset();
        m_unit.reset();
    }

    void bothEndpointsAtOnce_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("run 1") << 20261229u;
        QTest::newRow("run 2") << 140u;
        QTest::newRow("run 3") << 7u;
    }

    void bothEndpointsAtOnce()
    {
        QFETCH(unsigned, seed);

        // The commissioned settings keep both endpoints where the masters are.
        const quint16 port = quint16(Config::modbusTcpPort());
        QTRY_COMPARE_WITH_TIMEOUT(askTcp(MbapTestClient::frame(1, unitId, writeRegister(tcpPortRegister, port))),
            writeRegister(tcpPortRegister, port), answerMs);
        QCOMPARE(askTcp(MbapTestClient::frame(1, unitId, writeRegister(tcpUnitIdRegister, unitId))),
            writeRegister(tcpUnitIdRegister, unitId));
        QCOMPARE(askTcp(MbapTestClient::frame(1, unitId, writeCoil(tcpOnCoil, true))), writeCoil(tcpOnCoil, true));
        QCOMPARE(askTcp(MbapTestClient::frame(1, unitId, writeRegister(rtuAddressRegister, unitId))),
            writeRegister(rtuAddressRegister, unitId));
        QCOMPARE(askTcp(MbapTestClient::frame(1, unitId, writeCoil(rtuOnCoil, true))), writeCoil(rtuOnCoil, true));

        std::mt19937 random(seed);
        ModbusRequestFuzzer requests(&random, tableSize);
        std::vector<std::unique_ptr<TcpFuzzMaster>> masters;
        for (int i = 0; i < tcpMasters; ++i)
            masters.push_back(std::make_unique<TcpFuzzMaster>(&requests, port));
        QTimer rtuFuzz;
        connect(&rtuFuzz, &QTimer::timeout, this, [&] {
            m_line->drain();
            m_line->write(rtuFuzzFrame(requests));
        });
        rtuFuzz.start(rtuFrameGapMs);

        MbapTestClient commissioning;
        QVERIFY(commissioning.connectTo(port));
        QElapsedTimer elapsed;
        elapsed.start();
        bool startupDoneSent = false;
        while (elapsed.elapsed() < fuzzMs && m_program->isRunning()) {
            for (auto &master : masters)
                master->step();
            if (!startupDoneSent && elapsed.elapsed() >= startupDoneAtMs) {
                commissioning.send(MbapTestClient::frame(1, unitId, writeCoil(startupDoneCoil, true))
                    + MbapTestClient::frame(2, unitId, readMapping) + MbapTestClient::frame(3, unitId, readMapping));
                startupDoneSent = true;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        rtuFuzz.stop();
        QVERIFY2(m_program->isRunning(), "the program ended under the fuzz");
        QCOMPARE(commissioning.receiveFrame(answerMs).mid(7), writeCoil(startupDoneCoil, true));
        int batches = 0;
        for (auto &master : masters)
            batches += master->batches();
        qInfo("%d TCP batches", batches);
        masters.clear();

        // Both lines still answer, with the commissioned settings and the unit id the RTU master left.
        int unit = -1;
        QTRY_VERIFY_WITH_TIMEOUT((unit = tcpUnitInForce()) > 0, answerMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            askTcp(MbapTestClient::frame(1, quint8(unit), readMapping), quint8(unit)).startsWith(char(0x03)), answerMs);
        QVERIFY(m_program->isRunning());
        QCOMPARE(m_program->programLog().between({}, QStringLiteral("ASSERT")), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestEndpointFuzzProgram)
#include "tst_endpointfuzzprogram.moc"
