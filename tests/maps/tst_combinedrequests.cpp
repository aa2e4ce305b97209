// Mask write (0x16) and read/write multiple (0x17) on both endpoints, with the program's three maps:
// a request is carried out whole or not at all. Raw masters written apart from the endpoints (MBAP
// over a socket, RTU frames on a pseudo-terminal with their own CRC) send ranges inside, across and
// past the end of each map's holding registers; the answer and what the register then holds agree.
#include "ModbusManagerOptions.h"
#include "net/modbus/MbapTestClient.h"
#include "net/modbus/RtuTestMaster.h"
#include "net/modbus/SlaveSideUnit.h"

#include "data/enum/ModbusDataFormat.h"
#include "data/enum/ModbusMapping.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/point/RegisterConverters.h"
#include "data/tree/process/BoolProcessData.h"
#include "maps/ModbusManager.h"

#include <QTest>

#include <memory>

using namespace Data::Tree;
using Net::Modbus::ModbusManager;
using Net::Modbus::ModbusMapKind;
using TestSupport::MbapTestClient;
using TestSupport::RtuTestMaster;
using TestSupport::SlaveSideUnit;

namespace {

constexpr quint8 maskWrite = 0x16;
constexpr quint8 readWriteMultiple = 0x17;
constexpr quint8 slaveAddress = 1;
constexpr int answerMs = 10000;

// Of each map: the first holding register past its end, and a writable register with a value it
// takes (the current map in its 16-bit format).
struct MapUnderTest
{
    const char *name;
    ModbusMapKind kind;
    int end;
    quint16 probe;
    quint16 value;
};

const MapUnderTest maps[] = {
    { "current", ModbusMapKind::Current, 65534, 4099, 3300 }, // ManualFanCv
    { "compatibility", ModbusMapKind::Compatibility, 0xD082, 0xD00B, 77 }, // the endpoint's watchdog timeout
    { "pad", ModbusMapKind::PadSystem, 65534, 53274, 1 }, // PadBusExtDrain
};

QByteArray words(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes.append(char(value >> 8 & 0xFF)).append(char(value & 0xFF));
    return bytes;
}

QByteArray readWriteRequest(int readStart, int readCount, int writeStart, int writeCount, quint16 value)
{
    QByteArray pdu = QByteArray(1, char(readWriteMultiple)) + words({ readStart, readCount, writeStart, writeCount });
    pdu.append(char(2 * writeCount));
    for (int i = 0; i < writeCount; ++i)
        pdu += words({ value });
    return pdu;
}

QByteArray exception(quint8 code)
{
    return QByteArray(1, char(code | 0x80)) + char(0x02);
}

} // namespace

class TestCombinedRequests : public QObject
{
    Q_OBJECT

    std::unique_ptr<SlaveSideUnit> m_unit;
    std::unique_ptr<RtuTestMaster> m_line;
    std::unique_ptr<ModbusManager> m_manager;
    std::unique_ptr<MbapTestClient> m_client;
    int m_port = 0;
    quint16 m_transaction = 0;

    void setFeatures(ModbusMapKind kind)
    {
        const bool compatible = kind != ModbusMapKind::Current;
        m_unit->tree()
            .node(Paths::motorManagement())
            ->dataPoint<BoolProcessData>(ParamClass::MotorManagementActive)
            ->setContent(kind != ModbusMapKind::PadSystem);
        m_unit->tree()
            .node(Paths::hydroPad())
            ->dataPoint<BoolProcessData>(ParamClass::HydroPadActive)
            ->setContent(kind == ModbusMapKind::PadSystem);
        QCOMPARE(m_unit->modbus()
                     ->dataPoint<EnumParam>(ParamClass::ModbusMapping)
                     ->setContent(compatible ? Data::Enum::ModbusMapping::CompatibleVrdEc
                                             : Data::Enum::ModbusMapping::StandardTavo),
            DataPointError::None);
        QCOMPARE(m_unit->tree()
                     .node(Paths::communicationModbusStandardMode())
                     ->dataPoint<EnumParam>(ParamClass::ModbusDataFormat)
                     ->setContent(Data::Enum::ModbusDataFormat::DataFormat16Bit),
            DataPointError::None);
    }

    // One request on the endpoint; the answer's PDU, empty for none.
    QByteArray ask(bool tcp, const QByteArray &pdu)
    {
        if (!tcp) {
            m_line->send(slaveAddress, pdu);
            return RtuTestMaster::pduOf(m_line->receive(answerMs));
        }
        ++m_transaction;
        m_client->send(MbapTestClient::frame(m_transaction, slaveAddress, pdu));
        return m_client->receiveFrame(answerMs).mid(7);
    }

    QByteArray readRegister(bool tcp, quint16 address)
    {
        return ask(tcp, QByteArray(1, char(0x03)) + words({ address, 1 }));
    }

private slots:
    void initTestCase() { registerConverters(); }

    void init()
    {
        m_unit = std::make_unique<SlaveSideUnit>();
        QVERIFY(m_unit->isValid());
        m_line = std::make_unique<RtuTestMaster>();
        QVERIFY(m_line->isValid());
        m_port = SlaveSideUnit::freePort();
    }

    void cleanup()
    {
        m_client.reset();
        m_manager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_line.reset();
        m_unit.reset();
    }

    void wholeOrNothing_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<int>("map");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<bool>("carriedOut");

        for (const bool tcp : { false, true }) {
            for (int index = 0; index < int(std::size(maps)); ++index) {
                const MapUnderTest &m = maps[index];
                const auto row = [&](const char *what, const QByteArray &request, bool carriedOut) {
                    QTest::addRow("%s, %s map, %s", tcp ? "TCP" : "RTU", m.name, what)
                        << tcp << index << request << carriedOut;
                };
                row("0x17 inside", readWriteRequest(m.probe, 1, m.probe, 1, m.value), true);
                row("0x17 read across the end", readWriteRequest(m.end - 1, 2, m.probe, 1, m.value), false);
                row("0x17 read past the end", readWriteRequest(m.end, 1, m.probe, 1, m.value), false);
                row("0x17 write across the end", readWriteRequest(m.probe, 1, m.end - 1, 2, m.value), false);
                row("0x17 write past the end", readWriteRequest(m.probe, 1, m.end, 1, m.value), false);
                row("0x16 inside", QByteArray(1, char(maskWrite)) + words({ m.probe, 0x0000, m.value }), true);
                row("0x16 past the end", QByteArray(1, char(maskWrite)) + words({ m.end, 0x0000, m.value }), false);
            }
        }
    }

    // A request answered normally has written its registers, the read part reads them as the
    // write left them; one answered with exception 02 has written nothing.
    void wholeOrNothing()
    {
        QFETCH(bool, tcp);
        QFETCH(int, map);
        QFETCH(QByteArray, request);
        QFETCH(bool, carriedOut);
        const MapUnderTest &m = maps[map];

        setFeatures(m.kind);
        m_manager = std::make_unique<ModbusManager>(m_unit->modbus(), nullptr, m_unit->eventManager(),
            TestSupport::modbusManagerOptions(m_port, m_line->slaveName()));
        QCOMPARE(m_manager->tcpManager().mapSelection().mapKind(), std::optional(m.kind));
        m_client = std::make_unique<MbapTestClient>();
        QVERIFY(m_client->connectTo(quint16(m_port)));

        const QByteArray before = readRegister(tcp, m.probe);
        QVERIFY2(before.size() == 4 && before.mid(2) != words({ m.value }), before.toHex().constData());
        const quint8 code = quint8(request.at(0));
        const QByteArray answer = ask(tcp, request);
        const QByteArray after = readRegister(tcp, m.probe);
        if (!carriedOut) {
            QCOMPARE(answer.toHex(), exception(code).toHex());
            QCOMPARE(after.toHex(), before.toHex());
            return;
        }
        const QByteArray written = QByteArray::fromHex("0302") + words({ m.value });
        QCOMPARE(after.toHex(), written.toHex());
        if (code == maskWrite)
            QCOMPARE(answer.toHex(), request.toHex());
        else
            QCOMPARE(answer.toHex(), (QByteArray(1, char(readWriteMultiple)) + written.mid(1)).toHex());
    }
};

QTEST_GUILESS_MAIN(TestCombinedRequests)
#include "tst_combinedrequests.moc"
