/*
 * Runs a twin-pump driver against a simulated interface module and checks what it asks, what it
 * shows and which events it opens. A test sets input registers and GENIpro items in the module,
 * moves a manual clock to make reads due, and waits for the matching entry in the rig's record of
 * requests. It then compares the data points, the open events and the captured log. Hooks see each
 * request with its reply and may change the reply, move the clock, drop the port or destroy the
 * pump in the middle of an exchange. The clock has to exist before a rig is built and is released
 * after the last one.
 */
#include "Magna3Rig.h"

#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "data/tree/process/TimeProcessData.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "util/RepeatedLog.h"

#include <QLoggingCategory>
#include <QModbusReply>
#include <QTest>
#include <QTime>

#include <memory>

using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using TestSupport::LogCapture;
using namespace std::chrono_literals;

namespace {

// Filters captured messages down to those of the pump, and names the category whose debug trace
// takesALateReply switches on.
const QString pumpCategory = QStringLiteral("tavo.env.act.pump.Magna3TwinPump");
// Connections a silent module fails one after the other.
constexpr int silentConnections = 5;

constexpr int modbusDeviceError = 123;
constexpr int missingDevice = 124;
constexpr int cimNotReady = 125;
constexpr int wrongDeviceType = 126;
constexpr int headsNotPaired = 127;
constexpr int cimFault = 128;
constexpr int tunnelError = 130;
constexpr int wrongTwinPumpMode = 131;
// openEvents() walks this array, so a list of expected events has to follow its order: {
// modbusDeviceError, missingDevice } matches, the reverse would not. An event class left out here
// would stay unnoticed by every check of the open events.
constexpr int allEvents[] = { modbusDeviceError, missingDevice, cimNotReady, wrongDeviceType, headsNotPaired, cimFault,
    tunnelError, wrongTwinPumpMode };

// The requests of one full connection, in order. "04 29x3" means function code 4, start address
// 29, 3 registers; the entries with names are GENIpro reads. Some tests use the length of the list
// to skip the connection's entries, so it has to stay complete.
const QStringList connectingReads { QStringLiteral("04 29x3"), QStringLiteral("04 219x3"), QStringLiteral("04 200x6"),
    QStringLiteral("04 300x2"), QStringLiteral("04 307x1"), QStringLiteral("04 311x2"), QStringLiteral("04 326x2"),
    QStringLiteral("04 331x2"), QStringLiteral("04 354x1"), QStringLiteral("04 400x8"), QStringLiteral("04 410x8"),
    QStringLiteral("TpMode"), QStringLiteral("Speed"), QStringLiteral("ProductName"), QStringLiteral("DeviceProdNo"),
    QStringLiteral("SerialNo") };

// The events of the coil that are open, as class ids.
QList<int> openEvents(const PumpRig &rig, int coil)
{
    QList<int> open;
    for (const int classId : allEvents) {
        if (rig.openEvents(classId, coil) > 0)
            open << classId;
    }
    return open;
}

// The first `count` registers of a register read's answer.
QByteArray shortened(const QByteArray &response, int count)
{
    // A read reply is the function code, a byte count and two bytes per register. For a count of 2
    // that keeps 2 + 4 = 6 bytes. The response must hold at least the two leading bytes.
    QByteArray pdu = response.left(2 + 2 * count);
    // The byte count has to shrink with the data, here to 4, or the reply would be malformed
    // instead of merely short.
    pdu[1] = char(2 * count);
    return pdu;
}

// "r354=29315" sets an input register, "i15.106=0000059f" a GENIpro item (hex, high byte first).
void apply(TestSupport::SimulatedCimModule &module, const QString &setup)
{
    // Assignments are separated by commas and applied from left to right; empty parts are skipped,
    // so an empty setup changes nothing.
    for (const QString &assignment : setup.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString target = assignment.section(QLatin1Char('='), 0, 0);
        const QString value = assignment.section(QLatin1Char('='), 1);
        if (target.startsWith(QLatin1Char('r'))) {
            // Base 0 takes the notation from the prefix: "29315" is decimal and "0xFFFF" is
            // hexadecimal. A leading zero alone would mean octal, so decimal values must not be
            // padded.
            module.setInputRegister(target.mid(1).toInt(), quint16(value.toUInt(nullptr, 0)));
        } else {
            // "i15.106=0000059f" becomes class 15, id 106 and the four bytes 00 00 05 9f. The
            // number of hex digits sets the width of the item, so leading zeros matter here, and
            // the value takes no 0x prefix.
            module.setItem(quint8(target.mid(1).section(QLatin1Char('.'), 0, 0).toUInt()),
                quint8(target.section(QLatin1Char('.'), 1).toUInt()), QByteArray::fromHex(value.toLatin1()));
        }
    }
}

// A content no reply gives, so that a test sees when the point is written next.
QVariant sentinelFor(const Data::Tree::DataPoint &point)
{
    // The sentinel has the type of the point it is written to. The time has seconds, which a
    // switch time counted in whole minutes cannot produce.
    switch (point.dataTypeId()) {
    case Data::Tree::DataType::Float64Type:
        return -12345.5;
    case Data::Tree::DataType::Int64Type:
        return qint64(-12345);
    case Data::Tree::DataType::TimeType:
        return QTime(1, 2, 3);
    default:
        return {};
    }
}

// Whether the last GENIpro request submitted has had its reply read: the module composes a reply
// when the request is submitted, so items changed in between would come too late for it.
bool exchangeComplete(const TestSupport::SimulatedCimModule &module)
{
    // Goes from the newest request back to the oldest, so the first match decides. With neither a
    // submission nor a reply read on record, nothing is pending and the result is true.
    const auto pdus = module.pdus();
    for (auto it = pdus.crbegin(); it != pdus.crend(); ++it) {
        const QString request = it->toString();
        // A write to register 1000 submits a request. Meeting it first means that no reply has
        // been read since.
        if (request.startsWith(QLatin1String("06 1000=")))
            return false;
        // The prefix is eight characters long, so "04 1069x12" yields 12. Reads of one or two
        // registers, such as "04 1069x2", do not fetch the whole reply and are passed over.
        if (request.startsWith(QLatin1String("04 1069x")) && request.mid(8).toInt() > 2)
            return true;
    }
    return true;
}

bool sameContent(const QVariant &actual, const QVariant &expected)
{
    // Doubles come out of scaling and unit conversion and are compared with a tolerance. The
    // validity check is needed because an invalid QVariant converts to 0.0 and would pass for an
    // expected zero. An expected invalid value takes the exact comparison below.
    if (expected.userType() == QMetaType::Double)
        return actual.isValid() && qAbs(actual.toDouble() - expected.toDouble()) < 1e-9;
    return actual == expected;
}

} // namespace

// Qt Test calls cleanup() after every test function and every data row, so each starts without a
// rig and builds its own with makeRig(). Only the decoding rows keep one pump between them, which
// spares a connection per row.
class TestMagna3TwinPump : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::ManualClock> m_clock;
    std::unique_ptr<Magna3Rig> m_rig;
    // One pump for every row of the decoding table.
    std::unique_ptr<Magna3Rig> m_decodingRig;

    // The prepare function is handed to the rig before the pump exists, so units set there are in
    // place when the pump first writes its points. The pump is left for the test to connect, which
    // gives it time to set registers, the pause interval or a hook first.
    void makeRig(const TestSupport::UnitTree::Prepare &prepare = {}, int coil = 0)
    {
        m_rig = std::make_unique<Magna3Rig>(prepare, coil);
        QVERIFY(m_rig->isValid());
        m_rig->makePump();
    }
    // Lets the next cycle run its sequences, then waits until sequence 1 has been read.
    bool runCycle(std::chrono::milliseconds advance = 1s)
    {
        // Taken before the clock moves, so that only a read made by the new cycle can satisfy the
        // wait. "04 410x8" is the last read of sequence 1. The default of 1 s makes just that
        // sequence due; tests pass 10 s when they need sequence 3 as well.
        const int from = m_rig->entries().size();
        m_clock->advance(advance);
        return m_rig->waitForEntry(QStringLiteral("04 410x8"), from) >= 0;
    }
    QList<int> open() const { return openEvents(m_rig->rig(), m_rig->coil()); }
    // The connection made since that entry is through once its GENIpro reads, which the clock moves
    // on, have read the serial number and a connected cycle has read the status after them.
    bool waitUntilConnectedAgain(int from)
    {
        // Moves the clock in steps of one second, at most ten, with a real wait after each,
        // because the GENIpro reads need both time and a running event loop. If the serial number
        // is never read, the second loop is skipped and the result is false.
        int serial = -1;
        for (int second = 0; second < 10 && serial < 0; ++second) {
            m_clock->advance(1s);
            serial = m_rig->waitForEntry(QStringLiteral("SerialNo"), from, 1000);
        }
        // Searches from the entry of the serial number onwards: the connection itself also reads
        // "04 200x6", earlier, and that read must not count as a connected cycle.
        for (int second = 0; second < 10 && serial >= 0; ++second) {
            m_clock->advance(1s);
            if (m_rig->waitForEntry(QStringLiteral("04 200x6"), serial, 1000) >= 0)
                return true;
        }
        return false;
    }

private slots:
    // One manual clock throughout: the decoding rows share a pump whose time must not go back.
    void initTestCase() { m_clock = std::make_unique<TestSupport::ManualClock>(); }
    void cleanup()
    {
        m_rig.reset();
        // Drops the debug rule set by takesALateReply. It is done here because a failed check
        // returns from a test before its last lines.
        QLoggingCategory::setFilterRules(QString());
    }
    void cleanupTestCase()
    {
        // The decoding pump goes before the clock that gives it its time.
        m_decodingRig.reset();
        m_clock.reset();
    }

    void connectsAndReadsInOrder_data()
    {
        QTest::addColumn<int>("coil");
        QTest::newRow("coil 0") << 0;
        QTest::newRow("coil 1") << 1;
    }
    void connectsAndReadsInOrder()
    {
        QFETCH(int, coil);
        makeRig({}, coil);
        Env::Act::Pump::Magna3TwinPump &pump = *m_rig->pump();
        QCOMPARE(pump.serverAddress(), 11 + coil);

        // Asked again before and after the chart took the first: one connection all the same.
        pump.connectDevice();
        pump.connectDevice();
        QVERIFY(m_rig->connectPump());
        QCOMPARE(m_rig->texts(), connectingReads);
        pump.connectDevice();
        QVERIFY(runCycle());
        PumpRig::settle();
        // One second after the connection a cycle consists of sequence 1 alone. An entry beyond
        // these three would mean that a repeated connectDevice() had started a second connection;
        // settling first gives such a request time to appear.
        QCOMPARE(m_rig->texts(connectingReads.size()),
            QStringList({ QStringLiteral("04 200x6"), QStringLiteral("04 400x8"), QStringLiteral("04 410x8") }));

        // Coil 0 talks to address 11 and coil 1 to address 12; no request may go to any other.
        QCOMPARE(m_rig->serverAddresses(), QSet<int> { 11 + coil });
        // Writes are allowed in registers 1000 to 1015 alone, the area where GENIpro requests are
        // placed. Both ends of each written range are checked.
        for (const auto &[first, last] : m_rig->writes())
            QVERIFY2(first >= 1000 && last <= 1015, qPrintable(QStringLiteral("%1-%2").arg(first).arg(last)));
        QCOMPARE(m_rig->shown(-1, ParamClass::CirculationPumpProductName),
            QVariant(QStringLiteral("MAGNA3 D 40-120 F")));
        QCOMPARE(m_rig->shown(-1, ParamClass::CirculationPumpProductNumber), QVariant(QStringLiteral("97924484")));
        QVERIFY(sameContent(m_rig->shown(-1, ParamClass::CirculationPumpPressure), 1.5));
        QCOMPARE(open(), QList<int>());
        QVERIFY(!pump.monitorWarningActive());
    }

    // Each cycle moves the clock by 1 s (by 60 s in cycle 13) as its first read is answered.
    void sequencesRunAtTheirIntervals()
    {
        makeRig();
        QVERIFY(m_rig->connectPump());
        const int connectedAt = m_rig->entries().size();
        int cycles = 0;
        // Moving the clock from inside the read makes the next cycle due as soon as the current
        // one ends, so the cycles follow each other without the test stepping in. The reply itself
        // passes through unchanged.
        m_rig->setHook([&](const QString &request, const QByteArray &response) {
            if (request == QLatin1String("04 200x6") && ++cycles <= 14)
                m_clock->advance(cycles == 13 ? 60s : 1s);
            return response;
        });
        // The idle time before the first cycle.
        m_clock->advance(1s);
        QVERIFY(Magna3Rig::waitUntil([&]() { return cycles >= 15; }, 20000));
        // The clock stands still from the 15th cycle on. Waiting ten pauses of real time would
        // reveal a further cycle that ran without its interval having passed.
        QTest::qWait(10 * int(Magna3Rig::pause.count()));

        // Each status read opens a group, and the first request of every other sequence adds its
        // digit to the last group. This relies on sequence 1 starting each cycle; otherwise there
        // would be no group to add to.
        QStringList runs;
        for (const QString &text : m_rig->texts(connectedAt)) {
            if (text == QLatin1String("04 200x6"))
                runs << QStringLiteral("1");
            else if (text == QLatin1String("04 219x3"))
                runs.last() += QLatin1Char('2');
            else if (text == QLatin1String("04 29x3"))
                runs.last() += QLatin1Char('3');
            else if (text == QLatin1String("ProductName"))
                runs.last() += QLatin1Char('4');
        }
        // Sequence 2 is due every 2 s and so joins every second cycle. Sequence 3 joins in cycle
        // 9, when 1 s of idle time and nine steps make 10 s. The jump of 60 s in cycle 13 makes
        // all four due; after it the clock moves just one more second, which is too little for
        // sequence 2.
        QCOMPARE(runs.join(QLatin1Char(' ')), QStringLiteral("12 1 12 1 12 1 12 1 123 1 12 1 1234 1 1"));
        QCOMPARE(m_rig->texts(connectedAt).mid(0, 10),
            QStringList({ QStringLiteral("04 200x6"), QStringLiteral("04 400x8"), QStringLiteral("04 410x8"),
                QStringLiteral("04 219x3"), QStringLiteral("04 300x2"), QStringLiteral("04 307x1"),
                QStringLiteral("04 311x2"), QStringLiteral("04 354x1"), QStringLiteral("Speed"),
                QStringLiteral("04 200x6") }));
    }

    void decodes_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("pump");
        QTest::addColumn<int>("paramClass");
        QTest::addColumn<QVariant>("expected");

        // The index -1 addresses the node of the pair, while 0 and 1 address the two heads.
        const int twin = -1;
        const auto row
            = [](const char *name, const char *setup, int pump, ParamClass::Id id, const QVariant &expected) {
                  // An invalid QVariant as the expected value means that the point has to show no
                  // value.
                  QTest::newRow(name) << QString::fromLatin1(setup) << pump << int(id) << expected;
              };
        // Temperatures arrive in hundredths of a kelvin: 29315 is 293.15 K, shown as 20.0 °C. Rows
        // share one module and its registers keep their values, so a row has to set every register
        // its result depends on.
        row("medium temperature", "r354=29315", twin, ParamClass::CirculationPumpMediumTemp, QVariant(20.0));
        row("medium temperature none", "r354=0xFFFF", twin, ParamClass::CirculationPumpMediumTemp, QVariant());
        // 32-bit values take two registers with the high word first: 1 * 65536 + 2 = 65538.
        row("power 32 bit", "r311=1,r312=2", twin, ParamClass::CirculationPumpPower, QVariant(65538.0));
        row("power none", "r311=0xFFFF,r312=0xFFFF", twin, ParamClass::CirculationPumpPower, QVariant());
        // Only both words at 0xFFFF mean no value. A low word of all ones under a high word of 0
        // is an ordinary 65535.
        row("power low word all ones", "r311=0,r312=0xFFFF", twin, ParamClass::CirculationPumpPower, QVariant(65535.0));
        row("pressure", "r300=1500", twin, ParamClass::CirculationPumpPressure, QVariant(1.5));
        row("pressure none", "r300=0xFFFF", twin, ParamClass::CirculationPumpPressure, QVariant());
        row("flow", "r301=123", twin, ParamClass::CirculationPumpVolumeFlow, QVariant(12.3));
        // Register 219 gives the unit, 220 and 221 the ends of the range, and 307 the position in
        // it in hundredths of a percent. 5000 is 50 % of 0 to 10, so 5.0.
        row("setpoint bar", "r219=0,r220=0,r221=10,r307=5000", twin, ParamClass::CirculationPumpPressureSp,
            QVariant(5.0));
        row("setpoint psi", "r219=4,r220=0,r221=10,r307=5000", twin, ParamClass::CirculationPumpPressureSp,
            QVariant(5.0 * 0.068947573));
        // Unit 6 does not lead to a pressure, so the point stays without a value instead of
        // showing an unconverted number.
        row("setpoint unit 6", "r219=6,r220=0,r221=10,r307=5000", twin, ParamClass::CirculationPumpPressureSp,
            QVariant());
        // The range may run downwards: 10 + 0.25 * (0 - 10) = 7.5.
        row("setpoint range falling", "r219=0,r220=10,r221=0,r307=2500", twin, ParamClass::CirculationPumpPressureSp,
            QVariant(7.5));
        row("setpoint not available", "r219=0,r220=0,r221=10,r307=0xFFFF", twin, ParamClass::CirculationPumpPressureSp,
            QVariant());
        // 0xFFFE is 65534, far above the 10000 that stands for 100 %, and is limited to the upper
        // end of the range. Just 0xFFFF counts as not available.
        row("setpoint above range", "r219=0,r220=0,r221=10,r307=0xFFFE", twin, ParamClass::CirculationPumpPressureSp,
            QVariant(10.0));
        // Bit 9 decides for the pair. 0xFDFF sets all the other bits, which shows that none of
        // them is mistaken for it. The heads are tested the same way with bit 1.
        row("pair runs", "r200=0x0200", twin, ParamClass::CirculationPumpOperationActive, QVariant(true));
        row("pair stopped", "r200=0xFDFF", twin, ParamClass::CirculationPumpOperationActive, QVariant(false));
        row("head 0 runs", "r400=0x0002", 0, ParamClass::CirculationPumpOperationActive, QVariant(true));
        row("head 1 stopped", "r410=0xFFFD", 1, ParamClass::CirculationPumpOperationActive, QVariant(false));
        // The status of head 0 starts at register 400 and that of head 1 at 410, in the same
        // layout, so 401 and 411 are the two alarm codes.
        row("head alarm code", "r401=42", 0, ParamClass::GrundfosMagna3AlarmCode, QVariant(qint64(42)));
        row("head alarm code none", "r411=0xFFFF", 1, ParamClass::GrundfosMagna3AlarmCode, QVariant());
        row("head hours", "r412=1,r413=7", 1, ParamClass::CirculationPumpOperatingTime, QVariant(qint64(65543)));
        row("head current", "r405=12", 0, ParamClass::CirculationPumpLineCurrent, QVariant(1.2));
        row("head motor temperature", "r417=29815", 1, ParamClass::CirculationPumpMotorTemp, QVariant(25.0));
        row("pair hours", "r326=0,r327=12345", twin, ParamClass::CirculationPumpOperatingTime, QVariant(qint64(12345)));
        row("energy", "r331=2,r332=0", twin, ParamClass::CirculationPumpEnergy, QVariant(qint64(131072)));
        row("energy none", "r331=0xFFFF,r332=0xFFFF", twin, ParamClass::CirculationPumpEnergy, QVariant());
        row("control mode", "r202=3", twin, ParamClass::GrundfosMagna3ControlMode, QVariant(qint64(3)));
        row("warning code none", "r205=0xFFFF", twin, ParamClass::GrundfosMagna3WarningCode, QVariant());
        // The switch time counts minutes from midnight: 0x059f is 1439, or 23:59. 0x05a0 is 1440,
        // already past the end of the day, and gives no value, while 0 is a valid midnight.
        row("switch time 1439", "i15.106=0000059f", twin, ParamClass::GrundfosMagna3TwinPumpSwitchTime,
            QVariant(QTime(23, 59)));
        row("switch time 1440", "i15.106=000005a0", twin, ParamClass::GrundfosMagna3TwinPumpSwitchTime, QVariant());
        row("switch time 0", "i15.106=00000000", twin, ParamClass::GrundfosMagna3TwinPumpSwitchTime,
            QVariant(QTime(0, 0)));
        row("switch time negative", "i15.106=80000000", twin, ParamClass::GrundfosMagna3TwinPumpSwitchTime, QVariant());
        // A count comes as two 16-bit items, and the high one at ffff already means no value,
        // whatever the low one holds.
        row("start count none", "i11.123=ffff,i11.124=0001", 0, ParamClass::CirculationPumpStartCount, QVariant());
        // The largest high word that still counts: 65534 * 65536 + 1 = 4294836225. The result
        // exceeds a signed 32-bit integer and must not turn negative.
        row("start count high", "i11.143=fffe,i11.144=0001", 1, ParamClass::CirculationPumpStartCount,
            QVariant(qint64(0xFFFE0001)));
        row("head speed", "i11.151=0af0", 1, ParamClass::CirculationPumpMotorSpeedRpm, QVariant(2800.0));
        // Percentages are in hundredths: 0x1d4c is 7500, so 75.0. The speed in the row above is
        // taken unscaled, 0x0af0 being 2800.
        row("head speed percent", "i11.132=1d4c", 0, ParamClass::CirculationPumpMotorSpeedPercent, QVariant(75.0));
        // The no-value mark is all ones in the item's own width: four bytes for the pair's speed,
        // two for the items of a head and one for the twin-pump mode.
        row("pair speed none", "i14.45=ffffffff", twin, ParamClass::CirculationPumpMotorSpeedRpm, QVariant());
        row("pair speed percent", "i14.46=00001d4c", twin, ParamClass::CirculationPumpMotorSpeedPercent,
            QVariant(75.0));
        row("twin-pump mode none", "i4.241=ff", twin, ParamClass::GrundfosMagna3TwinPumpMode, QVariant());
    }
    void decodes()
    {
        QFETCH(QString, setup);
        QFETCH(int, pump);
        QFETCH(int, paramClass);
        QFETCH(QVariant, expected);
        // The first row that runs builds and connects the pump, so a single row selected on the
        // command line works too.
        if (!m_decodingRig) {
            m_decodingRig = std::make_unique<Magna3Rig>();
            QVERIFY(m_decodingRig->isValid());
            m_decodingRig->makePump();
            QVERIFY(m_decodingRig->connectPump());
        }
        QVERIFY(Magna3Rig::waitUntil([&]() { return exchangeComplete(m_decodingRig->module()); }));
        apply(m_decodingRig->module(), setup);
        const auto point = m_decodingRig->pumpNode(pump)->findDataPoint(ParamClass::Id(paramClass));
        QVERIFY(point);
        // Overwrites what an earlier row or the connection left. Without this, a row expecting the
        // value already shown would pass before the pump had read anything.
        point->setVariantContent(sentinelFor(*point));
        const QVariant sentinel = m_decodingRig->shown(pump, ParamClass::Id(paramClass));

        // Sequences 1 to 3 read every value of the table.
        m_clock->advance(10s);
        // Waits for any change, not for the expected value, so that a wrong result is reported
        // with what was shown. Rows that expect no value work as well, since going from the
        // sentinel to an invalid content is a change too.
        QVERIFY(Magna3Rig::waitUntil(
            [&]() { return m_decodingRig->shown(pump, ParamClass::Id(paramClass)) != sentinel; }, 5000));
        const QVariant actual = m_decodingRig->shown(pump, ParamClass::Id(paramClass));
        QVERIFY2(sameContent(actual, expected), qPrintable(actual.toString()));
    }

    void convertsIntoThePointsUnit()
    {
        makeRig([](const TestSupport::DataTreeFixture &fixture) {
            QVERIFY(fixture.setFloat64Unit(ParamClass::CirculationPumpMediumTemp, UnitType::DegF));
            QVERIFY(fixture.setFloat64Unit(ParamClass::CirculationPumpVolumeFlow, UnitType::Percent));
        });
        QVERIFY(m_rig->connectPump());
        // 20 °C * 1.8 + 32 = 68 °F: the value is converted into the unit the point was given.
        QVERIFY(sameContent(m_rig->shown(-1, ParamClass::CirculationPumpMediumTemp), 68.0));
        // A volume flow cannot be expressed in percent, so the point has to stay without a value.
        QCOMPARE(m_rig->shown(-1, ParamClass::CirculationPumpVolumeFlow), QVariant());
    }

    void checksTheDevice_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QList<int>>("events");
        QTest::addColumn<QString>("warning");
        // With the real pause, in one row: a refused device is asked again about every second.
        QTest::addColumn<bool>("realPause");
        // Registers 29 and 30 identify the device, and both must fit: 38 with 10 is accepted. A 1
        // in register 29 gets its own event for unpaired heads; other deviations count as a wrong
        // type.
        QTest::newRow("paired twin pump") << "r29=38,r30=10" << QList<int>() << QString() << false;
        QTest::newRow("heads not paired")
            << "r29=1,r30=10" << QList<int> { headsNotPaired } << "pump heads are not paired" << true;
        QTest::newRow("other type") << "r29=38,r30=11" << QList<int> { wrongDeviceType } << "wrong device type found"
                                    << false;
        QTest::newRow("other family") << "r29=2,r30=10" << QList<int> { wrongDeviceType } << "wrong device type found"
                                      << false;
    }
    void checksTheDevice()
    {
        QFETCH(QString, unit);
        QFETCH(QList<int>, events);
        QFETCH(QString, warning);
        QFETCH(bool, realPause);
        LogCapture log;
        makeRig();
        apply(m_rig->module(), unit);
        const std::chrono::milliseconds pause = realPause ? 1000ms : 100ms;
        m_rig->pump()->setPauseInterval(pause);
        m_rig->pump()->connectDevice();
        const int first = m_rig->waitForEntry(QStringLiteral("04 29x3"));
        QVERIFY(first >= 0);
        // An accepted device is recognised by the next step of the connection, the read at 219.
        if (events.isEmpty()) {
            QVERIFY(m_rig->waitForEntry(QStringLiteral("04 219x3"), first) > first);
            QCOMPARE(open(), events);
            return;
        }
        // A refused device never gets that far: after the pause the same read is sent again, and
        // no other request may come between the two.
        const int second = m_rig->waitForEntry(QStringLiteral("04 29x3"), first + 1, 5000);
        QVERIFY(second > first);
        QCOMPARE(m_rig->texts(first), QStringList({ QStringLiteral("04 29x3"), QStringLiteral("04 29x3") }));
        const auto reads = m_rig->module().pdus(0x04, 29);
        const qint64 gapMs = reads.at(1).msecs - reads.at(0).msecs;
        // Allows for coarse timers and a busy machine: with a pause of 1000 ms, gaps from 950 up
        // to just under 3000 ms pass.
        QVERIFY2(gapMs >= pause.count() - 50 && gapMs < pause.count() + 2000, qPrintable(QString::number(gapMs)));
        QCOMPARE(open(), events);
        QVERIFY(m_rig->pump()->monitorWarningActive());
        // Said once, though every connection finds it again.
        PumpRig::settle();
        QCOMPARE(log.count(warning), 1);
    }

    void waitsThirtySecondsForTheModule()
    {
        LogCapture log;
        makeRig();
        m_rig->pump()->setPauseInterval(200ms);
        // Register 31 is the last of the three read at 29. At 0xFFFF it keeps the pump waiting in
        // that first read.
        apply(m_rig->module(), QStringLiteral("r31=0xFFFF"));
        int reads = 0;
        m_rig->setHook([&](const QString &request, const QByteArray &response) {
            if (request == QLatin1String("04 29x3")) {
                ++reads;
                m_clock->advance(10s);
            }
            return response;
        });
        m_rig->pump()->connectDevice();
        // Asked again each pause without leaving the read: 0, 10 and 20 s since the first answer.
        QVERIFY(Magna3Rig::waitUntil([&]() { return reads >= 3; }, 5000));
        PumpRig::settle();
        QCOMPARE(m_rig->texts(),
            QStringList({ QStringLiteral("04 29x3"), QStringLiteral("04 29x3"), QStringLiteral("04 29x3") }));
        QCOMPARE(open(), QList<int>());
        // The fourth answer comes 30 s after the first one, and only then does the event open.
        QVERIFY(Magna3Rig::waitUntil([&]() { return reads >= 4; }, 5000));
        QTRY_COMPARE(open(), QList<int> { cimNotReady });
        QCOMPARE(log.count(QStringLiteral("CIM is still not ready")), 1);
        // Waiting for the module is reported in its own words and must not be logged as a failed
        // connection too.
        QVERIFY(!log.contains(QStringLiteral("connect error")));
        QVERIFY(m_rig->pump()->monitorWarningActive());

        apply(m_rig->module(), QStringLiteral("r31=0"));
        QVERIFY(m_rig->waitForEntry(QStringLiteral("04 219x3")) > 0);
        QCOMPARE(open(), QList<int>());
    }

    void followsTheCimFault()
    {
        makeRig();
        // Register 204 holds the pair's alarm code. 159 has two effects: it is shown like any
        // other code, and it opens the event for a fault of the interface module.
        apply(m_rig->module(), QStringLiteral("r204=159"));
        QVERIFY(m_rig->connectPump());
        QCOMPARE(open(), QList<int> { cimFault });
        QVERIFY(m_rig->pump()->monitorWarningActive());
        QCOMPARE(m_rig->shown(-1, ParamClass::GrundfosMagna3AlarmCode), QVariant(qint64(159)));

        apply(m_rig->module(), QStringLiteral("r204=0"));
        QVERIFY(runCycle());
        QTRY_COMPARE(open(), QList<int>());
        QTRY_VERIFY(!m_rig->pump()->monitorWarningActive());

        apply(m_rig->module(), QStringLiteral("r204=159"));
        QVERIFY(runCycle());
        QTRY_COMPARE(open(), QList<int> { cimFault });
        // A reply of two registers: the codes it lacks count 0.
        m_rig->setHook([](const QString &request, const QByteArray &response) {
            // Only registers 200 and 201 are left, so the alarm code is absent although the module
            // still holds 159. The event therefore closes.
            return request == QLatin1String("04 200x6") ? shortened(response, 2) : response;
        });
        QVERIFY(runCycle());
        QTRY_COMPARE(open(), QList<int>());
        // Started once during the connection and once after the code had returned. Reading 159
        // again while the event is open does not start another.
        QCOMPARE(m_rig->rig().startedEvents(cimFault, 0), 2);
        for (const auto id : { ParamClass::GrundfosMagna3ControlMode, ParamClass::GrundfosMagna3OperationMode,
                 ParamClass::GrundfosMagna3AlarmCode, ParamClass::GrundfosMagna3WarningCode })
            QCOMPARE(m_rig->shown(-1, id), QVariant(qint64(0)));
    }

    void followsTheTwinPumpMode()
    {
        makeRig();
        // Mode 2 opens the event; further down, mode 1 closes it.
        apply(m_rig->module(), QStringLiteral("i4.241=02"));
        QVERIFY(m_rig->connectPump());
        QCOMPARE(open(), QList<int> { wrongTwinPumpMode });
        QCOMPARE(m_rig->shown(-1, ParamClass::GrundfosMagna3TwinPumpMode), QVariant(qint64(2)));

        // An unknown mode clears the shown value but says nothing about the setting, so the open
        // event has to stay as it is.
        apply(m_rig->module(), QStringLiteral("i4.241=ff"));
        // The mode is read in sequence 3, which a cycle after 1 s would not run.
        QVERIFY(runCycle(10s));
        QTRY_COMPARE(m_rig->shown(-1, ParamClass::GrundfosMagna3TwinPumpMode), QVariant());
        QCOMPARE(open(), QList<int> { wrongTwinPumpMode });

        apply(m_rig->module(), QStringLiteral("i4.241=01"));
        QVERIFY(runCycle(10s));
        QTRY_COMPARE(open(), QList<int>());
        QTRY_COMPARE(m_rig->shown(-1, ParamClass::GrundfosMagna3TwinPumpMode), QVariant(qint64(1)));
        // The summary follows with the next good read.
        QVERIFY(runCycle());
        QTRY_VERIFY(!m_rig->pump()->monitorWarningActive());
    }

    void repeatsAFailedRead_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("missing");
        QTest::newRow("exception") << "exception" << true;
        QTest::newRow("silence") << "silence" << true;
        QTest::newRow("longer reply") << "longer" << false;
    }
    void repeatsAFailedRead()
    {
        QFETCH(QString, fault);
        QFETCH(bool, missing);
        LogCapture log;
        makeRig();
        QVERIFY(m_rig->connectPump());
        int statusReads = 0;
        // Spoils the first four status reads, as many as the pump sends before it gives up. Later
        // ones pass, so the reconnection can succeed.
        m_rig->setHook([&](const QString &request, const QByteArray &response) {
            if (request != QLatin1String("04 200x6") || ++statusReads > 4)
                return response;
            // 0x84 is function code 4 with the exception bit set, followed by exception code 4.
            if (fault == QLatin1String("exception"))
                return QByteArray::fromHex("8404");
            if (fault == QLatin1String("silence"))
                return QByteArray();
            // Adds two registers and corrects the byte count, so that the reply stays well formed:
            // 14 bytes grow to 18, and the count becomes 16. Surplus registers are no reason for a
            // retry.
            QByteArray longer = response + QByteArray::fromHex("12345678");
            longer[1] = char(longer.size() - 2);
            return longer;
        });
        const int from = m_rig->entries().size();
        // Holds for the failing rows as well: the connection that follows the four tries reads "04
        // 410x8" again before it turns to GENIpro.
        QVERIFY(runCycle());
        if (!missing) {
            QCOMPARE(statusReads, 1);
            QCOMPARE(open(), QList<int>());
            QVERIFY(!log.contains(QStringLiteral("retrying Modbus request")));
            return;
        }
        // Sent four times, then the device counts as missing and the connection starts again.
        QCOMPARE(m_rig->texts(from).mid(0, 5),
            QStringList({ QStringLiteral("04 200x6"), QStringLiteral("04 200x6"), QStringLiteral("04 200x6"),
                QStringLiteral("04 200x6"), QStringLiteral("04 29x3") }));
        // One warning for the four tries.
        QCOMPARE(log.messages(QtWarningMsg, pumpCategory).size(), 1);
        QCOMPARE(m_rig->rig().startedEvents(missingDevice, 0), 1);
        // The module's own exception keeps its code 4. Silence is reported with code 11, which in
        // Modbus stands for a target that did not respond to the gateway.
        QVERIFY(log.contains(fault == QLatin1String("exception")
                ? QStringLiteral("response error: Modbus Exception Response., Modbus exception code: 4")
                : QStringLiteral("Modbus exception code: 11")));
        // The reconnection's first good read clears the event.
        QVERIFY(m_rig->waitForEntry(QStringLiteral("04 219x3"), from) > 0);
        QCOMPARE(open(), QList<int>());
        QVERIFY(!m_rig->pump()->monitorWarningActive());
        // Connected again, which is said once that has lasted for the quiet interval or the pump goes.
        QVERIFY(waitUntilConnectedAgain(from));
        const QString again = QStringLiteral("connected to the interface module again");
        QCOMPARE(log.count(again), 0);
        m_rig->destroyPump();
        QCOMPARE(log.count(again), 1);
    }

    // A module that stays silent through connection after connection: the log says so when it
    // starts and once the module has answered again for the quiet interval, not at every try or
    // every connection.
    void silentModuleIsLoggedOnce()
    {
        LogCapture log;
        makeRig();
        m_rig->pump()->setPauseInterval(10ms);
        QVERIFY(m_rig->connectPump());
        // The hook holds a reference to this flag, so clearing it later lets the module answer
        // without a new hook.
        bool silent = true;
        m_rig->setHook([&](const QString &, const QByteArray &response) { return silent ? QByteArray() : response; });
        m_clock->advance(1s);
        for (int connection = 0; connection < silentConnections; ++connection)
            QVERIFY(m_rig->waitForEntry(QStringLiteral("04 29x3"), m_rig->entries().size()) >= 0);
        // The event stays open over all the failures and is not started again for each of them.
        QCOMPARE(m_rig->rig().startedEvents(missingDevice, 0), 1);
        const QList<LogCapture::Message> warnings = log.messages(QtWarningMsg, pumpCategory);
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings.first().text, QStringLiteral("response error: Timeout error2., Modbus exception code: 11"));

        // Taken before the module answers again, so that the wait below cannot match an entry from
        // the silent time.
        const int answered = m_rig->entries().size();
        silent = false;
        QTRY_VERIFY(open().isEmpty());
        QVERIFY(waitUntilConnectedAgain(answered));
        QCOMPARE(log.messages(QtWarningMsg, pumpCategory).size(), 1);
        const QString again = QStringLiteral("connected to the interface module again");
        // Reconnecting moved the clock by a few seconds only, so the quiet interval has not passed
        // and the message is still held back.
        QCOMPARE(log.count(again), 0);
        m_clock->advance(Util::RepeatedLog::defaultQuietInterval);
        QTRY_COMPARE(log.count(again), 1);
    }

    void reportsATunnelError()
    {
        LogCapture log;
        makeRig();
        // The module now announces a reply length of 1, which the pump rejects as an invalid
        // reply.
        m_rig->module().setAnnouncedLength(1);
        m_rig->pump()->connectDevice();
        QTRY_COMPARE_WITH_TIMEOUT(open(), QList<int> { tunnelError }, 10000);
        QVERIFY(log.contains(QStringLiteral("GENIpro response error: ReplyInvalid")));
        QVERIFY(m_rig->pump()->monitorWarningActive());

        // Restores the true length. The test does not call connectDevice() again: the pump has to
        // recover by its own retries.
        m_rig->module().setAnnouncedLength(std::nullopt);
        QTRY_COMPARE_WITH_TIMEOUT(open(), QList<int>(), 10000);
        // The serial number is the last read of a connection, so its value shows that the whole
        // connection went through.
        QCOMPARE(m_rig->shown(-1, ParamClass::CirculationPumpSerialNumber), QVariant(QStringLiteral("10000123")));
    }

    void readsMalformedGeniProReplies()
    {
        LogCapture log;
        makeRig();
        QVERIFY(m_rig->connectPump());
        // Both values are the baseline for the rest of the test: they must survive the faulty
        // replies although the module's items change.
        QCOMPARE(m_rig->shown(0, ParamClass::CirculationPumpMotorSpeedRpm), QVariant(2800.0));
        QCOMPARE(m_rig->shown(-1, ParamClass::GrundfosMagna3TwinPumpSwitchTime), QVariant(QTime(6, 0)));

        // The speeds come in two APDUs and are set together; the switch time is read last.
        apply(m_rig->module(), QStringLiteral("i11.131=0bb8,i11.123=0000,i11.124=0065,i15.106=00000000"));
        // Class 14 carries part of the speeds and class 15 the switch time. Head 0 now has 0x0bb8
        // = 3000 in its speed item, but with the pair's part refused the shown 2800 must not
        // change.
        m_rig->module().setAcknowledgeCode(14, 2);
        m_rig->module().setAcknowledgeCode(15, 3);
        QVERIFY(runCycle(10s));
        // The start count, 0x0065 = 101, lies outside the refused parts and has to be updated: one
        // bad answer does not hold up the other reads.
        QTRY_COMPARE(m_rig->shown(0, ParamClass::CirculationPumpStartCount), QVariant(qint64(101)));
        QTRY_COMPARE(log.count(QStringLiteral("AcknowledgeCodeError: 3")), 1);
        QCOMPARE(log.count(QStringLiteral("AcknowledgeCodeError: 2")), 1);
        QCOMPARE(m_rig->shown(0, ParamClass::CirculationPumpMotorSpeedRpm), QVariant(2800.0));
        QCOMPARE(m_rig->shown(-1, ParamClass::GrundfosMagna3TwinPumpSwitchTime), QVariant(QTime(6, 0)));

        m_rig->module().setAcknowledgeCode(14, 0);
        // Class 14 is acknowledged again, but now the end of the reply is cut off. A set of speeds
        // that arrives in part is again discarded as a whole.
        m_rig->module().setLastApduMissing(true);
        QVERIFY(runCycle(10s));
        QTRY_COMPARE(log.count(QStringLiteral("GeniProApduReaderError: 0")), 2);
        QCOMPARE(m_rig->shown(0, ParamClass::CirculationPumpMotorSpeedRpm), QVariant(2800.0));
        // The sequence went on: the next cycle reads as before.
        QVERIFY(runCycle());
        QCOMPARE(open(), QList<int>());
    }

    // The port drops while the read of the unit information is under way; its reply comes after
    // the read state was left.
    void takesALateReply_data()
    {
        QTest::addColumn<bool>("good");
        QTest::newRow("good reply") << true;
        QTest::newRow("failed reply") << false;
    }
    void takesALateReply()
    {
        QFETCH(bool, good);
        // The retry is seen in its debug trace.
        QLoggingCategory::setFilterRules(QStringLiteral("%1.debug=true").arg(pumpCategory));
        LogCapture log;
        makeRig();
        m_rig->pump()->setPauseInterval(200ms);
        QVERIFY(m_rig->connectPump());
        const auto port = m_rig->gateway().port();
        m_rig->module().failRequests(0x04, 4);
        bool dropped = false;
        m_rig->setHook([&](const QString &request, const QByteArray &response) {
            if (request != QLatin1String("04 29x3") || dropped)
                return response;
            // Set before settling, because settling runs the event loop, and a further read would
            // enter the hook again.
            dropped = true;
            // The pump handles the lost port while its read is still unanswered; the reply is
            // handed over only after that.
            port->setGatewayState(QModbusDevice::UnconnectedState);
            PumpRig::settle();
            return good ? response : QByteArray();
        });
        // One second makes just the status sequence due. Its failed requests bring on a
        // reconnection, and the first read of that is the one the hook interrupts.
        m_clock->advance(1s);
        QTRY_VERIFY(dropped);
        PumpRig::settle();
        QTRY_VERIFY(open().contains(modbusDeviceError));
        // A good reply still proves that the device is there, even when it is late, so only the
        // port's event remains. A failed one leaves the device counted as missing as well.
        if (good) {
            QCOMPARE(open(), QList<int> { modbusDeviceError });
        } else {
            QCOMPARE(open(), QList<int>({ modbusDeviceError, missingDevice }));
            QTRY_VERIFY(log.contains(QStringLiteral("retrying Modbus request: 0, remaining attempts: 3")));
        }
        // The late reply must not carry the connection on to its next step while the port is down.
        // The entries of the first connection are skipped, since they contain that read.
        QVERIFY(!m_rig->texts().mid(connectingReads.size()).contains(QStringLiteral("04 219x3")));
        QTest::qWait(50);
        QVERIFY(!log.contains(QStringLiteral("request error:")));

        const int from = m_rig->entries().size();
        // The pump has to notice the returning port and connect by itself, which closes both
        // events.
        port->setGatewayState(QModbusDevice::ConnectedState);
        QVERIFY(m_rig->waitForEntry(QStringLiteral("04 219x3"), from) >= 0);
        QTRY_COMPARE(open(), QList<int>());
        QTRY_VERIFY(!m_rig->pump()->monitorWarningActive());
    }

    void leavesNothingBehind_data()
    {
        QTest::addColumn<QString>("inFlight");
        // The rows cover a pump destroyed when connected, during a plain register read and during
        // a GENIpro exchange.
        QTest::newRow("idle") << QString();
        QTest::newRow("Modbus read") << "04 410x8";
        QTest::newRow("GENIpro request") << "04 1069x2";
    }
    void leavesNothingBehind()
    {
        QFETCH(QString, inFlight);
        makeRig();
        // Nonzero codes make sure that there is an open event and shown values for the destruction
        // to clear.
        apply(m_rig->module(), QStringLiteral("r204=159,r401=7,r411=8"));
        if (inFlight.isEmpty()) {
            QVERIFY(m_rig->connectPump());
            m_rig->destroyPump();
        } else {
            // The pump is destroyed from inside the handling of its own request, so the reply
            // arrives when its receiver is already gone.
            m_rig->setHook([&](const QString &request, const QByteArray &response) {
                if (request == inFlight)
                    m_rig->destroyPump();
                return response;
            });
            m_rig->pump()->connectDevice();
            QTRY_VERIFY(!m_rig->pump());
        }
        // Objects released with deleteLater() go only when their deferred events are delivered.
        // Delivering them here makes the search for leftover replies below meaningful.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PumpRig::settle();

        // Both interrupted requests come after the status read in the connection, so in each row
        // the event had started before the pump went. That it is closed now is therefore the work
        // of the destruction.
        QCOMPARE(m_rig->rig().startedEvents(cimFault, 0), 1);
        QCOMPARE(open(), QList<int>());
        for (const auto id : { ParamClass::GrundfosMagna3ControlMode, ParamClass::GrundfosMagna3OperationMode,
                 ParamClass::GrundfosMagna3TwinPumpMode, ParamClass::GrundfosMagna3TwinPumpSwitchTime,
                 ParamClass::GrundfosMagna3AlarmCode, ParamClass::GrundfosMagna3WarningCode,
                 ParamClass::CirculationPumpPressure, ParamClass::CirculationPumpOperationActive })
            QCOMPARE(m_rig->shown(-1, id), QVariant());
        for (int head = 0; head < 2; ++head) {
            QCOMPARE(m_rig->shown(head, ParamClass::GrundfosMagna3AlarmCode), QVariant());
            QCOMPARE(m_rig->shown(head, ParamClass::CirculationPumpOperatingTime), QVariant());
        }
        QVERIFY(m_rig->gateway().port()->findChildren<QModbusReply *>().isEmpty());
        // Nothing is asked once the pump is gone.
        const int sent = m_rig->module().pdus().size();
        QTest::qWait(100);
        QCOMPARE(m_rig->module().pdus().size(), sent);
    }

    void storesAndResetsNothing()
    {
        makeRig();
        QVERIFY(m_rig->connectPump());
        Env::Act::Pump::Magna3TwinPump &pump = *m_rig->pump();
        const QVariant headHours = m_rig->shown(0, ParamClass::CirculationPumpOperatingTime);
        const QVariant headStarts = m_rig->shown(1, ParamClass::CirculationPumpStartCount);
        const QVariant pairHours = m_rig->shown(-1, ParamClass::CirculationPumpOperatingTime);
        // Shows that real values were read; the comparisons below would also hold between two
        // empty ones.
        QCOMPARE(headStarts, QVariant(qint64(80)));
        pump.storeOperatingData();
        pump.resetOperatingData();
        // Head 7 does not exist on a pump with the heads 0 and 1; the call has to be accepted and
        // change nothing.
        for (const int head : { 0, 1, 7 })
            pump.resetPumpHeadOperatingData(head);
        PumpRig::settle();
        QCOMPARE(m_rig->shown(0, ParamClass::CirculationPumpOperatingTime), headHours);
        QCOMPARE(m_rig->shown(1, ParamClass::CirculationPumpStartCount), headStarts);
        QCOMPARE(m_rig->shown(-1, ParamClass::CirculationPumpOperatingTime), pairHours);
        // Storing must not add a row either: the hours and starts come from the device, and the
        // test expects the table to stay empty.
        QCOMPARE(m_rig->rig().eternalLog().value(QStringLiteral("SELECT COUNT(*) FROM pumps")).toInt(), 0);
        QVERIFY(!pump.monitorWarningActive());
    }
};

// Runs the tests with a QCoreApplication, so an event loop is available but no display is needed.
// The moc output is included below because the class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(TestMagna3TwinPump)
#include "tst_magna3twinpump.moc"
