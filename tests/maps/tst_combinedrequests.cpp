// Mask write (0x16) and read/write multiple (0x17) on both endpoints, with the program's three maps:
// a request is carried out whole or not at all. Raw masters written apart from the endpoints (MBAP
// over a socket, RTU frames on a pseudo-terminal with their own CRC) send ranges inside, across and
// past the end of each map's holding registers; the answer and what the register then holds agree.
// Writes of the mapping switch the map only once their request is answered; functions outside the
// served set are answered alike by both endpoints.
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

#include <functional>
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
// takes (the current map in its 16-bit format); the mapping that a write of holding register 0
// switches it to, the map then in force, and a register that this map shows otherwise than that one.
struct MapUnderTest
{
    const char *name;
    ModbusMapKind kind;
    int end;
    quint16 probe;
    quint16 value;
    quint16 otherMapping;
    ModbusMapKind otherKind;
    quint16 shownOtherwise;
};

constexpr quint16 mappingRegister = 0; // ModbusMapping in every map
constexpr int standard = Data::Enum::ModbusMapping::StandardTavo;
constexpr int compatible = Data::Enum::ModbusMapping::CompatibleVrdEc;

const MapUnderTest maps[] = {
    // ManualFanCv; a register past the compatibility map's end.
    { "current", ModbusMapKind::Current, 65534, 4099, 3300, compatible, ModbusMapKind::Compatibility, 0xD082 },
    // The endpoint's watchdog timeout.
    { "compatibility", ModbusMapKind::Compatibility, 0xD082, 0xD00B, 77, standard, ModbusMapKind::Current, 0xD00B },
    // PadBusExtDrain; PadFrostTemp.
    { "pad", ModbusMapKind::PadSystem, 65534, 53274, 1, standard, ModbusMapKind::Current, 53252 },
};

QByteArray words(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes.append(char(value >> 8 & 0xFF)).append(char(value & 0xFF));
    return bytes;
}

QByteArray readWriteRequest(int readStart, int readCount, int writeStart, const QVector<quint16> &values)
{
    const int writeCount = values.size();
    QByteArray pdu = QByteArray(1, char(readWriteMultiple)) + words({ readStart, readCount, writeStart, writeCount });
    pdu.append(char(2 * writeCount));
    for (const quint16 value : values)
        pdu += words({ value });
    return pdu;
}

QByteArray readWriteRequest(int readStart, int readCount, int writeStart, int writeCount, quint16 value)
{
    return readWriteRequest(readStart, readCount, writeStart, QVector<quint16>(writeCount, value));
}

QByteArray maskWriteRequest(int address, quint16 andMask, quint16 orMask)
{
    return QByteArray(1, char(maskWrite)) + words({ address, andMask, orMask });
}

QByteArray readRequest(int start, int count)
{
    return QByteArray(1, char(0x03)) + words({ start, count });
}

constexpr quint8 readCoils = 0x01;
constexpr quint8 writeCoils = 0x0F;
constexpr quint8 writeRegisters = 0x10;
constexpr quint8 serverDeviceFailure = 0x04;

// Every version that the node parameters would store fails, as on a full disk.
const QString everyVersionFails = QStringLiteral(
    "CREATE TRIGGER refused BEFORE INSERT ON param_object_versions BEGIN SELECT RAISE(ABORT, 'refused'); END;\n");

// A write of coils (0x0F) or holding registers (0x10, 0x17 with its read range the same).
QByteArray writeRequest(quint8 code, int start, const QVector<quint16> &values)
{
    if (code == readWriteMultiple)
        return readWriteRequest(start, values.size(), start, values);
    QByteArray data;
    if (code == writeCoils) {
        data = QByteArray((values.size() + 7) / 8, '\0');
        for (int i = 0; i < values.size(); ++i)
            data[i / 8] = char(quint8(data[i / 8]) | (values[i] ? 1 << (i % 8) : 0));
    } else {
        for (const quint16 value : values)
            data += words({ value });
    }
    return QByteArray(1, char(code)) + words({ start, int(values.size()) }) + char(data.size()) + data;
}

using AddRow = std::function<void(const char *what, const QByteArray &request, bool carriedOut)>;

// The columns tcp, map, request and carriedOut, and the rows that rowsOf adds for each map, on
// both endpoints.
void addRequestRows(const std::function<void(const MapUnderTest &, const AddRow &)> &rowsOf)
{
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<int>("map");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("carriedOut");
    for (const bool tcp : { false, true }) {
        for (int index = 0; index < int(std::size(maps)); ++index) {
            const MapUnderTest &m = maps[index];
            rowsOf(m, [&](const char *what, const QByteArray &request, bool carriedOut) {
                QTest::addRow("%s, %s map, %s", tcp ? "TCP" : "RTU", m.name, what)
                    << tcp << index << request << carriedOut;
            });
        }
    }
}

QByteArray exception(quint8 code)
{
    return QByteArray(1, char(code | 0x80)) + char(0x02);
}

// The 16-bit field of a PDU at that byte offset.
int wordAt(const QByteArray &pdu, int offset)
{
    return int(quint8(pdu.at(offset)) << 8 | quint8(pdu.at(offset + 1)));
}

// The answer to a read/write multiple carried out: the registers that a read of its read range
// answered before it, with the values it wrote where the ranges meet.
QByteArray readWriteAnswer(const QByteArray &request, const QByteArray &readBefore)
{
    const int readStart = wordAt(request, 1);
    const int writeStart = wordAt(request, 5);
    QByteArray registers = readBefore.mid(2);
    for (int i = 0; i < wordAt(request, 7); ++i) {
        const int offset = 2 * (writeStart + i - readStart);
        if (offset >= 0 && offset < registers.size())
            registers.replace(offset, 2, request.mid(10 + 2 * i, 2));
    }
    return QByteArray(1, char(readWriteMultiple)) + char(registers.size()) + registers;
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

    QByteArray readRegister(bool tcp, quint16 address) { return ask(tcp, readRequest(address, 1)); }

    // Both endpoints serving the map, a master connected to the TCP one.
    void startServing(ModbusMapKind kind)
    {
        setFeatures(kind);
        m_manager = std::make_unique<ModbusManager>(m_unit->modbus(), nullptr, m_unit->eventManager(),
            TestSupport::modbusManagerOptions(m_port, m_line->slaveName()));
        QCOMPARE(m_manager->tcpManager().mapSelection().mapKind(), std::optional(kind));
        QCOMPARE(m_manager->rtuManager().mapSelection().mapKind(), std::optional(kind));
        m_client = std::make_unique<MbapTestClient>();
        QVERIFY(m_client->connectTo(quint16(m_port)));
    }

    // The map of the row's column "map", served as startServing does.
    const MapUnderTest &serveTheRowsMap()
    {
        QFETCH(int, map);
        startServing(maps[map].kind);
        return maps[map];
    }

    // A row of addRequestRows, its map served.
    struct RequestRow
    {
        bool tcp;
        QByteArray request;
        bool carriedOut;
        const MapUnderTest *map;
    };
    RequestRow serveTheRequestRow()
    {
        QFETCH(bool, tcp);
        QFETCH(QByteArray, request);
        QFETCH(bool, carriedOut);
        return { tcp, request, carriedOut, &serveTheRowsMap() };
    }

    std::shared_ptr<EnumParam> mapping() const
    {
        return m_unit->modbus()->dataPoint<EnumParam>(ParamClass::ModbusMapping);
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
        addRequestRows([](const MapUnderTest &m, const AddRow &row) {
            row("0x17 inside", readWriteRequest(m.probe, 1, m.probe, 1, m.value), true);
            row("0x17 read across the end", readWriteRequest(m.end - 1, 2, m.probe, 1, m.value), false);
            row("0x17 read past the end", readWriteRequest(m.end, 1, m.probe, 1, m.value), false);
            row("0x17 write across the end", readWriteRequest(m.probe, 1, m.end - 1, 2, m.value), false);
            row("0x17 write past the end", readWriteRequest(m.probe, 1, m.end, 1, m.value), false);
            row("0x16 inside", maskWriteRequest(m.probe, 0x0000, m.value), true);
            row("0x16 past the end", maskWriteRequest(m.end, 0x0000, m.value), false);
        });
    }

    // A request answered normally has written its registers, the read part reads them as the
    // write left them; one answered with exception 02 has written nothing.
    void wholeOrNothing()
    {
        const RequestRow row = serveTheRequestRow();
        if (QTest::currentTestFailed())
            return;
        const MapUnderTest &m = *row.map;
        const QByteArray &request = row.request;

        const QByteArray before = readRegister(row.tcp, m.probe);
        QVERIFY2(before.size() == 4 && before.mid(2) != words({ m.value }), before.toHex().constData());
        const quint8 code = quint8(request.at(0));
        const QByteArray answer = ask(row.tcp, request);
        const QByteArray after = readRegister(row.tcp, m.probe);
        if (!row.carriedOut) {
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

    void mapSwitchingWrite_data()
    {
        addRequestRows([](const MapUnderTest &m, const AddRow &row) {
            const quint16 other = m.otherMapping;
            row("0x17 reading a register", readWriteRequest(m.shownOtherwise, 1, mappingRegister, 1, other), true);
            row("0x17 reading the mapping", readWriteRequest(mappingRegister, 2, mappingRegister, 1, other), true);
            row("0x17 read past the end", readWriteRequest(m.end, 1, mappingRegister, 1, other), false);
            row("0x16", maskWriteRequest(mappingRegister, 0x0000, other), true);
            // The register after the mapping is stored too.
            if (m.kind == ModbusMapKind::Current)
                row("0x17 writing the mapping and the unit system",
                    readWriteRequest(mappingRegister, 2, mappingRegister, { other, 2 }), true);
        });
    }

    // A write of the mapping is stored and answered by the map that checked its request: the read
    // part of a read/write multiple comes from it, and the map switches after the answer. One
    // answered with exception 02 has stored nothing and switched nothing.
    void mapSwitchingWrite()
    {
        const RequestRow row = serveTheRequestRow();
        if (QTest::currentTestFailed())
            return;
        const MapUnderTest &m = *row.map;
        const QByteArray &request = row.request;
        const quint8 code = quint8(request.at(0));
        // The registers a read/write multiple reads, as the map in force shows them.
        const QByteArray readBefore = code == readWriteMultiple
            ? ask(row.tcp, readRequest(wordAt(request, 1), wordAt(request, 3)))
            : QByteArray();
        const QByteArray mappingBefore = ask(row.tcp, readRequest(mappingRegister, 2));
        QVERIFY2(mappingBefore.size() == 6, mappingBefore.toHex().constData());

        const QByteArray answer = ask(row.tcp, request);
        if (!row.carriedOut) {
            QCOMPARE(answer.toHex(), exception(code).toHex());
            QCOMPARE(ask(row.tcp, readRequest(mappingRegister, 2)).toHex(), mappingBefore.toHex());
            QCOMPARE(mapping()->content(),
                EnumParam::ContentType(m.kind == ModbusMapKind::Current ? standard : compatible));
            QCOMPARE(m_manager->tcpManager().mapSelection().mapKind(), std::optional(m.kind));
            QCOMPARE(m_manager->rtuManager().mapSelection().mapKind(), std::optional(m.kind));
            return;
        }
        if (code == maskWrite)
            QCOMPARE(answer.toHex(), request.toHex());
        else
            QCOMPARE(answer.toHex(), readWriteAnswer(request, readBefore).toHex());
        QCOMPARE(mapping()->content(), EnumParam::ContentType(m.otherMapping));
        QCOMPARE(m_manager->tcpManager().mapSelection().mapKind(), std::optional(m.otherKind));
        QCOMPARE(m_manager->rtuManager().mapSelection().mapKind(), std::optional(m.otherKind));
        // A second register written is the current map's unit system.
        if (code == readWriteMultiple && wordAt(request, 7) == 2) {
            QCOMPARE(m_unit->tree()
                         .node(Paths::communicationModbusStandardMode())
                         ->dataPoint<EnumParam>(ParamClass::UnitSystem)
                         ->content(),
                EnumParam::ContentType(wordAt(request, 12)));
        }
    }

    void writeThenReadInOneSegment_data()
    {
        QTest::addColumn<int>("map");
        for (int index = 0; index < int(std::size(maps)); ++index)
            QTest::addRow("%s map", maps[index].name) << index;
    }

    // A write of the mapping and a read in one TCP segment: the write is answered by the map it
    // was written to, the read by the map in force after it, as it would be on its own.
    void writeThenReadInOneSegment()
    {
        const MapUnderTest &m = serveTheRowsMap();
        if (QTest::currentTestFailed())
            return;
        const quint16 readAddress = m.shownOtherwise;
        const QByteArray before = readRegister(true, readAddress);
        const QByteArray write = QByteArray(1, char(0x06)) + words({ mappingRegister, m.otherMapping });
        const QByteArray segment = MbapTestClient::frame(quint16(m_transaction + 1), slaveAddress, write)
            + MbapTestClient::frame(quint16(m_transaction + 2), slaveAddress, readRequest(readAddress, 1));
        m_transaction += 2;
        m_client->send(segment);
        QCOMPARE(m_client->receiveFrame(answerMs).mid(7).toHex(), write.toHex());
        const QByteArray readInSegment = m_client->receiveFrame(answerMs).mid(7);
        QCOMPARE(m_manager->tcpManager().mapSelection().mapKind(), std::optional(m.otherKind));
        QCOMPARE(readInSegment.toHex(), readRegister(true, readAddress).toHex());
        // Else the row would not tell the two maps apart.
        QVERIFY2(readInSegment != before, before.toHex().constData());
    }

    void refusedWriteLeavesWhatItNames_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<QVector<quint16>>("firstValues"); // the stored value written first: one of the two
        for (const bool tcp : { false, true }) {
            const auto row = [&](const char *what, quint8 code, int start, int count, QVector<quint16> firstValues) {
                QTest::addRow("%s, %s", tcp ? "TCP" : "RTU", what) << tcp << int(code) << start << count << firstValues;
            };
            const QVector<quint16> dataFormats { Data::Enum::ModbusDataFormat::DataFormat16Bit,
                Data::Enum::ModbusDataFormat::DataFormat32Bit };
            row("0x10 of the data format and HR 3-12", writeRegisters, 2, 11, dataFormats);
            // A write that would switch the map once answered.
            row("0x10 of the mapping and HR 1-12", writeRegisters, mappingRegister, 13, { standard, compatible });
            row("0x17 of the data format and HR 3-12", readWriteMultiple, 2, 11, dataFormats);
            // FanCvStart in the 16-bit format, 10 % or 20 %.
            row("0x10 of a fan value and HR 4104-4111", writeRegisters, 4103, 9, { 1000, 2000 });
            // The noise balancer's switch.
            row("0x0F of a switch and coils 312-319", writeCoils, 306, 14, { 0, 1 });
        }
    }

    // A write that cannot be stored is answered with exception 04 and leaves every register or coil
    // it names as it was on both endpoints, also those that no data point covers; the map stays.
    void refusedWriteLeavesWhatItNames()
    {
        QFETCH(bool, tcp);
        QFETCH(int, code);
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(QVector<quint16>, firstValues);
        startServing(ModbusMapKind::Current);
        if (QTest::currentTestFailed())
            return;
        const bool coils = code == writeCoils;
        const QByteArray read = QByteArray(1, char(coils ? readCoils : 0x03)) + words({ start, count });
        const QByteArray before = ask(tcp, read);
        QCOMPARE(ask(!tcp, read).toHex(), before.toHex());
        QVERIFY2(before.size() > 2 && before.at(0) == read.at(0), before.toHex().constData());
        const bool firstIsFirstValue
            = coils ? (quint8(before.at(2)) & 1) == firstValues[0] : wordAt(before, 2) == firstValues[0];
        QVector<quint16> values { firstValues[firstIsFirstValue ? 1 : 0] };
        for (int i = 1; i < count; ++i)
            values.append(coils ? 1 : quint16(100 + i));
        QVERIFY(m_unit->tree().fixture().exec(everyVersionFails));

        const QByteArray answer = ask(tcp, writeRequest(quint8(code), start, values));
        QCOMPARE(answer.toHex(), (QByteArray(1, char(code | 0x80)) + char(serverDeviceFailure)).toHex());
        QCOMPARE(ask(tcp, read).toHex(), before.toHex());
        QCOMPARE(ask(!tcp, read).toHex(), before.toHex());
        QCOMPARE(m_manager->tcpManager().mapSelection().mapKind(), std::optional(ModbusMapKind::Current));
        QCOMPARE(m_manager->rtuManager().mapSelection().mapKind(), std::optional(ModbusMapKind::Current));
    }

    void functionOutsideTheServedSet_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("answer");

        for (const bool tcp : { false, true }) {
            const auto row = [&](const char *what, const char *request, const char *answer) {
                QTest::addRow("%s, %s", tcp ? "TCP" : "RTU", what)
                    << tcp << RtuTestMaster::hex(request) << RtuTestMaster::hex(answer);
            };
            row("0x18 read FIFO queue", "18 0000", "98 01");
            row("0x2B/0x0E read device identification", "2B 0E 01 00", "AB 01");
            row("0x2B/0x0D CANopen general reference", "2B 0D 00 01 1018 01 0000 0001", "AB 01");
            row("0x14 read file record", "14 07 06 0001 0000 0001", "94 01");
            row("unassigned 0x41", "41", "C1 01");
            row("unassigned 0x41 with data", "41 0102 0304", "C1 01");
            row("function code 0", "00", "80 01");
            row("function code with the exception bit", "83 00", "83 01");
            // Over RTU the library sizes a code with the exception bit as one data byte: a longer
            // frame fails its CRC there and goes unanswered.
            if (tcp)
                row("function code with the exception bit and a read's data", "83 0000 0001", "83 01");
            // The serial line's diagnostics stay the RTU slave's: they mean nothing on Ethernet.
            row("0x08 return query data", "08 0000 1234", tcp ? "88 01" : "08 0000 1234");
        }
    }

    // A function that no map offers is answered with exception 01 (illegal function), and the
    // endpoint serves the next request as before.
    void functionOutsideTheServedSet()
    {
        QFETCH(bool, tcp);
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, answer);

        startServing(ModbusMapKind::Current);
        if (QTest::currentTestFailed())
            return;
        const QByteArray before = readRegister(tcp, maps[0].probe);
        QCOMPARE(ask(tcp, request).toHex(), answer.toHex());
        QCOMPARE(readRegister(tcp, maps[0].probe).toHex(), before.toHex());
    }
};

QTEST_GUILESS_MAIN(TestCombinedRequests)
#include "tst_combinedrequests.moc"
