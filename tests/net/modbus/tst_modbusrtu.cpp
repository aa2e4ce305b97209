/*
 * Starts a ModbusRtu endpoint on test serial devices, changes the data tree parameters it follows,
 * and checks what the slave, the line and the state LED do. Each test gets a fresh tree, two
 * masters, a fake GPIO board and a slave with a known register image from init(). The endpoint is
 * missing there on purpose: a test first sets the parameters that must hold at the start, then
 * calls makeEndpoint(), and later changes reach the running endpoint through the tree. Results are
 * read from the slave's connection parameters and state, from a master's request over the line,
 * from the board's recorded events and from captured log messages.
 */
#include "../rs485/FakeGpioLine.h"
#include "RtuTestMaster.h"

#include "config/Config.h"
#include "data/SqliteConnection.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/point/RegisterConverters.h"
#include "data/tree/process/EnumProcessData.h"
#include "net/modbus/ModbusRtu.h"
#include "net/modbus/ModbusRtuSerialSlaveImpl.h"
#include "net/modbus/ModbusStorage.h"
#include "support/DataTreeFixture.h"
#include "support/LogCapture.h"

#include <QLoggingCategory>
#include <QSerialPort>
#include <QTest>

#include <memory>

using namespace Data::Tree;
using Net::Modbus::ModbusRtu;
using Net::Modbus::ModbusRtuSerialSlaveImpl;
using Net::Modbus::ModbusStorage;
using TestSupport::DataTreeFixture;
using TestSupport::FakeGpioLine;
using TestSupport::LogCapture;
using TestSupport::RtuTestMaster;

namespace {

// The endpoint's node and parameters, the commissioning flag and the device type. The address
// takes 0 to 255 here, so that the endpoint's own range check can be seen.
const QString endpointSchema = QStringLiteral(R"(
INSERT INTO node_classes VALUES (13, 'Communication'), (114, 'Modbus'), (67, 'ModbusRtu');
INSERT INTO enum_types VALUES (9, 'UartBaudrate'), (10, 'UartFraming'), (26, 'DeviceType');
INSERT INTO enum_values VALUES (901, 9, 1, 'Baud1200'), (902, 9, 2, 'Baud2400'),
    (903, 9, 3, 'Baud4800'), (904, 9, 4, 'Baud9600'), (905, 9, 5, 'Baud19200'),
    (906, 9, 6, 'Baud38400'), (907, 9, 7, 'Baud57600'), (908, 9, 8, 'Baud115200'),
    (1001, 10, 1, 'DataBits8ParityNoneStopBits1'), (1002, 10, 2, 'DataBits8ParityNoneStopBits2'),
    (1003, 10, 3, 'DataBits8ParityOddStopBits1'), (1004, 10, 4, 'DataBits8ParityEvenStopBits1'),
    (2601, 26, 1, 'TavoEc'), (2602, 26, 2, 'TavoRail');
INSERT INTO param_classes VALUES (233, 'ModbusRtuOn', 1, 1), (234, 'ModbusAddress', 1, 1),
    (235, 'ModbusRtuBaudrate', 1, 1), (236, 'ModbusRtuFraming', 1, 1), (288, 'StartupDone', 1, 1),
    (367, 'TavoDeviceType', 0, 2);
INSERT INTO param_bool_classes VALUES (233, 1), (288, 0);
INSERT INTO param_int64_classes VALUES (234, 9, 1, 0, 255);
INSERT INTO param_enum_classes VALUES (235, 9, 4), (236, 10, 1), (367, 26, NULL);
)");

// The log categories separate what the endpoint reports from what the serial slave reports, so a
// test can demand a message from one and silence from the other.
const QString endpointCategory = QStringLiteral("tavo.net.modbus.ExtModbusServer");
const QString serverCategory = QStringLiteral("tavo.net.modbus.ModbusRtuSerialSlave");
// The event recorded when the LED line is requested, with the level in place of %1. The tests
// expect level 0 when the slave is opened and 1 when it is closed.
const QString led = QStringLiteral("request ") + Config::gpioChip0() + QStringLiteral(" 12 tbr-rs485-led %1");

// Each register holds 0x1000 plus its own address, so a reply shows which register was read:
// register 2 gives 0x1002. Only holding registers 0 to 15 exist.
QModbusDataUnitMap imageTables()
{
    QModbusDataUnitMap map;
    QVector<quint16> holding(16);
    for (int i = 0; i < holding.size(); ++i)
        holding[i] = quint16(0x1000 + i);
    map.insert(QModbusDataUnit::HoldingRegisters, { QModbusDataUnit::HoldingRegisters, 0, holding });
    return map;
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function and each data row, so no
// parameter, log or LED event carries over from one row to the next.
class TestModbusRtu : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataTreeFixture> m_fixture;
    // Opened on the fixture's database file and used to create the tree, so it is released after
    // the nodes and before the fixture.
    std::unique_ptr<Data::SqliteConnection> m_connection;
    std::shared_ptr<Node> m_root;
    std::shared_ptr<Node> m_node;
    std::shared_ptr<Node> m_system;
    std::unique_ptr<RtuTestMaster> m_ec;
    std::unique_ptr<RtuTestMaster> m_rail;
    // Shared with the fake line handed to the endpoint: the endpoint drives the line, and the
    // tests read the level and the events here.
    std::shared_ptr<FakeGpioLine::Board> m_board;
    // The slave receives this as a plain pointer, so the storage has to outlive the slave.
    std::unique_ptr<ModbusStorage> m_storage;
    // The endpoint is given this same slave, which lets the tests inspect the very object that the
    // endpoint configures, opens and closes.
    std::shared_ptr<ModbusRtuSerialSlaveImpl> m_server;
    std::unique_ptr<ModbusRtu> m_endpoint;

    // Fails the test if the node lacks the parameter or the parameter refuses the value. The check
    // macros return from this helper only, so the calling test still runs on after a failure here.
    template<typename P>
    void set(const std::shared_ptr<Node> &node, ParamClass::Id paramClass, typename P::ContentType::value_type value)
    {
        const auto param = node->dataPoint<P>(paramClass);
        QVERIFY(param);
        QCOMPARE(param->setContent(value), DataPointError::None);
    }
    void setOn(bool on) { set<BoolParam>(m_node, ParamClass::ModbusRtuOn, on); }
    void setStartupDone(bool done) { set<BoolParam>(m_system, ParamClass::StartupDone, done); }
    void setAddress(long long address) { set<Int64Param>(m_node, ParamClass::ModbusAddress, address); }
    void setBaudrate(int value) { set<EnumParam>(m_node, ParamClass::ModbusRtuBaudrate, value); }
    void setFraming(int value) { set<EnumParam>(m_node, ParamClass::ModbusRtuFraming, value); }

    // Both serial devices are filled in, so the choice between them is left to the endpoint. An
    // empty argument stands for the line of m_ec; unopenedDevice() passes a path of its own.
    void makeEndpoint(const QString &ecDevice = {})
    {
        ModbusRtu::Hardware hardware;
        hardware.serialDeviceEc = ecDevice.isEmpty() ? m_ec->slaveName() : ecDevice;
        hardware.serialDeviceRail = m_rail->slaveName();
        hardware.ledLine = std::make_shared<FakeGpioLine>(m_board);
        m_endpoint = std::make_unique<ModbusRtu>(m_node, m_server, nullptr, hardware);
    }

    int parameter(QModbusDevice::ConnectionParameter parameter)
    {
        return m_server->getConnectionParameter(parameter).toInt();
    }

    // Reads one holding register at address 2 with function 03. A serving slave answers "03 02
    // 1002": the function, two data bytes, and the value from imageTables(). With no answer the
    // result is empty, which commissionedSwitchedOff() relies on.
    QByteArray ask(RtuTestMaster &master, quint8 address)
    {
        master.send(address, RtuTestMaster::hex("03 0002 0001"));
        return RtuTestMaster::pduOf(master.receive(1000));
    }

    // Keeps the level changes on a line already requested and drops the "request" events, which do
    // not contain this text.
    QStringList ledSets() const { return m_board->events.filter(QStringLiteral("set ")); }

private slots:
    void initTestCase()
    {
        registerConverters();
        // The slave's traces tell when it closed and opened again.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.net.modbus.ModbusRtuSerialSlave.debug=true"));
    }

    void init()
    {
        m_fixture = std::make_unique<DataTreeFixture>();
        QVERIFY(m_fixture->isValid());
        // The classes must be in the database before the tree is built from it, or the Modbus
        // nodes and their parameters could not be found below.
        QVERIFY(m_fixture->exec(endpointSchema));
        m_connection = std::make_unique<Data::SqliteConnection>(m_fixture->filePath());
        m_root = Node::createRoot(*m_connection);
        QVERIFY(m_root);
        // The endpoint's own parameters sit on this node, while StartupDone and the device type
        // belong to the system node.
        m_node = m_root->getNode(Paths::communication())
                     ->getChild(NodeKey(NodeClass::Modbus, 0))
                     ->getChild(NodeKey(NodeClass::ModbusRtu, 0));
        m_system = m_root->getNode(Paths::system());
        QVERIFY(m_node && m_system);

        // One master for each device the endpoint can choose, so an answer also proves which of
        // the two lines was opened.
        m_ec = std::make_unique<RtuTestMaster>();
        m_rail = std::make_unique<RtuTestMaster>();
        m_board = std::make_shared<FakeGpioLine::Board>();
        m_storage = std::make_unique<ModbusStorage>();
        m_server = std::make_shared<ModbusRtuSerialSlaveImpl>(m_storage.get());
        m_server->setMap(imageTables());
    }

    // Users go before what they use: the endpoint before the slave, the slave before its storage,
    // the nodes before the connection, and the connection before the database file. The masters
    // and the board stay until the next init() replaces them.
    void cleanup()
    {
        m_endpoint.reset();
        m_server.reset();
        m_storage.reset();
        m_system.reset();
        m_node.reset();
        m_root.reset();
        m_connection.reset();
        m_fixture.reset();
    }

    // Before commissioning the slave serves at address 1, 9600 Bd, 8N1, whatever the parameters say.
    void beforeCommissioning()
    {
        // These values differ from the fixed settings: address 5 instead of 1, code 5 for 19200 Bd
        // and code 4 for even parity. If the endpoint used the parameters too early, the checks
        // below would fail. StartupDone is left as the schema sets it.
        setOn(false);
        setAddress(5);
        setBaudrate(5);
        setFraming(4);
        makeEndpoint();

        QCOMPARE(m_server->objectName(), QStringLiteral("ModbusRtu"));
        QCOMPARE(m_server->getConnectionParameter(QModbusDevice::SerialPortNameParameter).toString(),
            m_ec->slaveName());
        QCOMPARE(m_server->getServerAddress(), 1);
        QCOMPARE(parameter(QModbusDevice::SerialBaudRateParameter), int(QSerialPort::Baud9600));
        QCOMPARE(parameter(QModbusDevice::SerialDataBitsParameter), int(QSerialPort::Data8));
        QCOMPARE(parameter(QModbusDevice::SerialParityParameter), int(QSerialPort::NoParity));
        QCOMPARE(parameter(QModbusDevice::SerialStopBitsParameter), int(QSerialPort::OneStop));
        QCOMPARE(m_server->getState(), QModbusDevice::ConnectedState);
        // The LED is requested with level 0 although ModbusRtuOn is false, because the slave is
        // open.
        QCOMPARE(m_board->events.last(), led.arg(0));
        QCOMPARE(ask(*m_ec, 1), RtuTestMaster::hex("03 02 1002"));
    }

    // Value 2 is TavoRail in the schema's DeviceType enumeration. It is set before the endpoint is
    // made, which must then open the rail device. Commissioning is not done, so the slave answers
    // at address 1.
    void railDevice()
    {
        const auto deviceType = m_system->dataPoint<EnumProcessData>(ParamClass::TavoDeviceType);
        deviceType->setContent(2);
        makeEndpoint();
        QCOMPARE(m_server->getConnectionParameter(QModbusDevice::SerialPortNameParameter).toString(),
            m_rail->slaveName());
        QCOMPARE(ask(*m_rail, 1), RtuTestMaster::hex("03 02 1002"));
    }

    // Each row sets one parameter, starting from address 1, 9600 Bd and 8N1. The "value" column
    // holds the tree's enumeration code, while the expected columns hold QSerialPort values: baud
    // rate code 5 becomes 19200, and framing code 3 becomes odd parity with one stop bit.
    void settings_data()
    {
        QTest::addColumn<int>("parameterClass");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("baudRate");
        QTest::addColumn<int>("parity");
        QTest::addColumn<int>("stopBits");
        QTest::addColumn<bool>("reopened");
        QTest::addColumn<QString>("warning");

        const int none = QSerialPort::NoParity;
        const int one = QSerialPort::OneStop;
        QTest::newRow("address 17") << int(ParamClass::ModbusAddress) << 17 << 17 << 9600 << none << one << true
                                    << QString();
        // The slave ends at address 1, where it already was, yet a reopening is expected: the
        // parameter itself went from 1 to 248. The "address unchanged" row sets 1 again and
        // expects none.
        QTest::newRow("address 248") << int(ParamClass::ModbusAddress) << 248 << 1 << 9600 << none << one << true
                                     << QStringLiteral("The Modbus address 248 is invalid and will be set to 1");
        QTest::newRow("address 0") << int(ParamClass::ModbusAddress) << 0 << 1 << 9600 << none << one << true
                                   << QStringLiteral("The Modbus address 0 is invalid and will be set to 1");
        QTest::newRow("address unchanged")
            << int(ParamClass::ModbusAddress) << 1 << 1 << 9600 << none << one << false << QString();
        QTest::newRow("19200 Bd") << int(ParamClass::ModbusRtuBaudrate) << 5 << 1 << 19200 << none << one << true
                                  << QString();
        QTest::newRow("9600 Bd unchanged")
            << int(ParamClass::ModbusRtuBaudrate) << 4 << 1 << 9600 << none << one << false << QString();
        QTest::newRow("8N1 to 8N2") << int(ParamClass::ModbusRtuFraming) << 2 << 1 << 9600 << none
                                    << int(QSerialPort::TwoStop) << true << QString();
        QTest::newRow("8N1 to 8O1") << int(ParamClass::ModbusRtuFraming) << 3 << 1 << 9600
                                    << int(QSerialPort::OddParity) << one << true << QString();
        QTest::newRow("8N1 to 8E1") << int(ParamClass::ModbusRtuFraming) << 4 << 1 << 9600
                                    << int(QSerialPort::EvenParity) << one << true << QString();
        QTest::newRow("8N1 unchanged") << int(ParamClass::ModbusRtuFraming) << 1 << 1 << 9600 << none << one << false
                                       << QString();
    }

    // After commissioning, with the endpoint on: a setting that differs closes and reopens the
    // slave with it; an equal one touches nothing.
    void settings()
    {
        QFETCH(int, parameterClass);
        QFETCH(int, value);
        QFETCH(int, address);
        QFETCH(int, baudRate);
        QFETCH(int, parity);
        QFETCH(int, stopBits);
        QFETCH(bool, reopened);
        QFETCH(QString, warning);

        // With commissioning done the parameters apply instead of the fixed settings. ModbusRtuOn
        // is not set here; the test needs the schema's value to be on, as the connected state
        // confirms.
        setStartupDone(true);
        makeEndpoint();
        QCOMPARE(m_server->getState(), QModbusDevice::ConnectedState);

        // Capturing begins only after the endpoint has started, so closes and warnings from the
        // start are not counted.
        LogCapture log;
        switch (parameterClass) {
        case ParamClass::ModbusAddress:
            setAddress(value);
            break;
        case ParamClass::ModbusRtuBaudrate:
            setBaudrate(value);
            break;
        default:
            setFraming(value);
        }
        int closes = 0;
        // The comparison adds 1 for each trace of a completed close, so a setting that closed the
        // slave twice would fail as well.
        for (const LogCapture::Message &message : log.messages(QtDebugMsg, serverCategory))
            closes += message.text == QStringLiteral("disconnectDevice ready");
        QCOMPARE(closes, reopened ? 1 : 0);
        QStringList warnings;
        for (const LogCapture::Message &message : log.messages(QtWarningMsg, endpointCategory))
            warnings << message.text;
        // The whole list is compared, so a repeated or additional endpoint warning fails the row
        // too.
        QCOMPARE(warnings, warning.isEmpty() ? QStringList() : QStringList { warning });

        QCOMPARE(m_server->getServerAddress(), address);
        QCOMPARE(parameter(QModbusDevice::SerialBaudRateParameter), baudRate);
        QCOMPARE(parameter(QModbusDevice::SerialParityParameter), parity);
        QCOMPARE(parameter(QModbusDevice::SerialStopBitsParameter), stopBits);
        QCOMPARE(m_server->getState(), QModbusDevice::ConnectedState);
        // The parameters alone would not show that the reopened port works; a reply at the
        // expected address does.
        QCOMPARE(ask(*m_ec, quint8(address)), RtuTestMaster::hex("03 02 1002"));
    }

    // Commissioning done with the endpoint off: the slave closes and keeps the parameters'
    // settings for when it is switched on.
    void commissionedSwitchedOff()
    {
        setOn(false);
        setAddress(5);
        setBaudrate(5);
        setFraming(4);
        makeEndpoint();
        // Still open although ModbusRtuOn is false: the switch counts only once commissioning is
        // done.
        QCOMPARE(m_server->getState(), QModbusDevice::ConnectedState);

        setStartupDone(true);
        QCOMPARE(m_server->getState(), QModbusDevice::UnconnectedState);
        QCOMPARE(m_board->events.last(), led.arg(1));
        QCOMPARE(m_server->getServerAddress(), 5);
        QCOMPARE(parameter(QModbusDevice::SerialBaudRateParameter), int(QSerialPort::Baud19200));
        QCOMPARE(parameter(QModbusDevice::SerialParityParameter), int(QSerialPort::EvenParity));
        QCOMPARE(parameter(QModbusDevice::SerialStopBitsParameter), int(QSerialPort::OneStop));
        // The address is the right one, so the silence comes from the closed slave.
        QVERIFY(ask(*m_ec, 5).isEmpty());

        // Switched off, a changed setting does not open the slave.
        setAddress(6);
        QCOMPARE(m_server->getServerAddress(), 6);
        QCOMPARE(m_server->getState(), QModbusDevice::UnconnectedState);

        // Opens with address 6, which was set while the slave was closed.
        setOn(true);
        QCOMPARE(m_server->getState(), QModbusDevice::ConnectedState);
        QCOMPARE(m_board->events.last(), led.arg(0));
        QCOMPARE(ask(*m_ec, 6), RtuTestMaster::hex("03 02 1002"));
    }

    // A unit without its RS-485 line says nothing about it; a device that cannot be opened is
    // reported with the reason, once, though the endpoint's start connects twice: the RTU thread
    // says it and keeps trying.
    void unopenedDevice_data()
    {
        // An empty warning means that none is expected. The text for "/" is only the beginning of
        // the message, because the reason after it comes from the system.
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("warning");
        QTest::newRow("absent") << "/dev/tavo-no-such-tty" << QString();
        QTest::newRow("a folder") << "/"
                                  << "RTU Server serial line not open: /: ";
    }
    void unopenedDevice()
    {
        QFETCH(QString, device);
        QFETCH(QString, warning);
        LogCapture log;
        makeEndpoint(device);
        QCOMPARE(m_server->getState(), QModbusDevice::UnconnectedState);
        QVERIFY(log.messages(QtWarningMsg, endpointCategory).isEmpty());
        const QList<LogCapture::Message> warnings = log.messages(QtWarningMsg, serverCategory);
        QCOMPARE(warnings.size(), warning.isEmpty() ? 0 : 1);
        for (const LogCapture::Message &message : warnings) {
            // The message must be longer than the prefix, so a warning without a reason fails.
            QVERIFY2(message.text.startsWith(warning) && message.text.size() > warning.size(),
                qPrintable(message.text));
        }
    }

    // Off: level 1 and quiet ticks. On without traffic: 0. With a request every 100 ms the level
    // changes at every tick; the first quiet tick brings it back to 0.
    void stateLed()
    {
        constexpr int ticksWithTraffic = 3;
        // A loaded machine's ticks come late; the waits end as soon as they have come.
        constexpr int ticksMs = 20 * ModbusRtu::ledTickMs;
        setStartupDone(true);
        makeEndpoint();
        QCOMPARE(m_board->level, 0);

        // The events so far are the baseline; changes() returns only the level changes recorded
        // after it.
        const QStringList before = ledSets();
        const auto changes = [&] { return ledSets().mid(before.size()); };
        QElapsedTimer traffic;
        traffic.start();
        // Ends at the third change or when the time limit is reached, whichever comes first. Each
        // pass makes one request and then lets the event loop run for 100 ms, so that the LED tick
        // can fire.
        while (changes().size() < ticksWithTraffic && traffic.elapsed() < ticksMs) {
            QCOMPARE(ask(*m_ec, 1), RtuTestMaster::hex("03 02 1002"));
            QTest::qWait(100);
        }
        const QStringList changed = changes();
        QVERIFY2(changed.size() >= ticksWithTraffic, qPrintable(changed.join(QStringLiteral(", "))));
        // The level was 0 before the traffic, so the changes must alternate starting with 1: three
        // of them read "set 1", "set 0", "set 1".
        for (int i = 0; i < changed.size(); ++i)
            QCOMPARE(changed.at(i), QStringLiteral("set %1").arg(i % 2 == 0 ? 1 : 0));

        QTRY_COMPARE_WITH_TIMEOUT(m_board->level, 0, ticksMs);

        setOn(false);
        QCOMPARE(m_board->level, 1);
        QCOMPARE(m_board->events.last(), led.arg(1));
        // The slave is closed now, so neither this request nor the ticks during the wait may add
        // an event.
        m_ec->send(1, RtuTestMaster::hex("03 0002 0001"));
        const int events = m_board->events.size();
        QTest::qWait(1100);
        QCOMPARE(m_board->events.size(), events);
    }

    // Without the LED's chip: one warning per switch, and the slave serves as usual.
    void ledWithoutChip()
    {
        // The chip has to be missing before the endpoint is made, so that its first request for
        // the line already fails.
        m_board->missingChips.insert(Config::gpioChip0());
        setStartupDone(true);
        LogCapture log;
        makeEndpoint();
        // Counts exact matches in the endpoint's category, so other warnings do not disturb the
        // numbers.
        const auto chipWarnings = [&log] {
            int count = 0;
            for (const LogCapture::Message &message : log.messages(QtWarningMsg, endpointCategory))
                count += message.text == QStringLiteral("No such file or directory");
            return count;
        };
        // The start may request the line more than once, so its count is only required to be at
        // least 1 and then serves as the base for the exact checks below.
        const int atStart = chipWarnings();
        QVERIFY(atStart >= 1);
        QCOMPARE(ask(*m_ec, 1), RtuTestMaster::hex("03 02 1002"));

        setOn(false);
        QCOMPARE(chipWarnings(), atStart + 1);
        setOn(true);
        QCOMPARE(chipWarnings(), atStart + 2);
        QCOMPARE(m_server->getState(), QModbusDevice::ConnectedState);
        // The count must stay the same while the endpoint idles: only switching may warn, not the
        // passing of time.
        QTest::qWait(600);
        QCOMPARE(chipWarnings(), atStart + 2);
    }
};

// Provides a QCoreApplication without a GUI; the waits above need its event loop. The moc output
// is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestModbusRtu)
#include "tst_modbusrtu.moc"
