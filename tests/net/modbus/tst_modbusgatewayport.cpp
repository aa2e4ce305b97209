#include "net/modbus/ModbusGatewayPort.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using Net::Modbus::ModbusGatewayPort;

namespace {

using Send = std::function<QModbusReply *(ModbusGatewayPort &port)>;

QModbusDataUnit unitOf(QModbusDataUnit::RegisterType type, int start, QVector<quint16> values)
{
    return QModbusDataUnit(type, start, values);
}

QModbusRequest rawRequest(int dataBytes)
{
    return QModbusRequest(QModbusPdu::WriteMultipleRegisters, QByteArray(dataBytes, '\x01'));
}

QList<QModbusDevice::State> states(const QSignalSpy &spy)
{
    QList<QModbusDevice::State> result;
    for (const auto &arguments : spy)
        result << arguments.at(0).value<QModbusDevice::State>();
    return result;
}

} // namespace

Q_DECLARE_METATYPE(Send)

class TestModbusGatewayPort : public QObject
{
    Q_OBJECT

    void connectPort(ModbusGatewayPort &port)
    {
        port.setGatewayState(QModbusDevice::ConnectedState);
        QVERIFY(port.connectDevice(this));
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<QModbusDevice::State>();
        qRegisterMetaType<QModbusDevice::Error>();
        qRegisterMetaType<ModbusGatewayPort::PortDeviceError>();
    }

    // What the port puts on its queue: the request PDU, the address frame and the reply's kind.
    void buildsRequests_data()
    {
        QTest::addColumn<Send>("send");
        QTest::addColumn<int>("functionCode");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("addressByte");
        QTest::addColumn<QModbusReply::ReplyType>("replyType");

        const auto read = [](QModbusDataUnit::RegisterType type) {
            return Send(
                [type](ModbusGatewayPort &port) { return port.sendReadRequest(QModbusDataUnit(type, 0x0102, 3), 7); });
        };
        const auto write = [](QModbusDataUnit unit, int address = 7) {
            return Send([unit, address](ModbusGatewayPort &port) { return port.sendWriteRequest(unit, address); });
        };
        const QByteArray seven("\x07", 1);

        QTest::newRow("read coils") << read(QModbusDataUnit::Coils) << 0x01 << QByteArray::fromHex("01020003") << seven
                                    << QModbusReply::Common;
        QTest::newRow("read discrete inputs") << read(QModbusDataUnit::DiscreteInputs) << 0x02
                                              << QByteArray::fromHex("01020003") << seven << QModbusReply::Common;
        QTest::newRow("read input registers") << read(QModbusDataUnit::InputRegisters) << 0x04
                                              << QByteArray::fromHex("01020003") << seven << QModbusReply::Common;
        QTest::newRow("read holding registers") << read(QModbusDataUnit::HoldingRegisters) << 0x03
                                                << QByteArray::fromHex("01020003") << seven << QModbusReply::Common;
        QTest::newRow("one coil of value 5") << write(unitOf(QModbusDataUnit::Coils, 9, { 5 })) << 0x05
                                             << QByteArray::fromHex("0009ff00") << seven << QModbusReply::Common;
        QTest::newRow("one coil of value 0") << write(unitOf(QModbusDataUnit::Coils, 9, { 0 })) << 0x05
                                             << QByteArray::fromHex("00090000") << seven << QModbusReply::Common;
        // Ten coils: two bytes, bits 2 to 7 of the second one clear.
        QTest::newRow("ten coils") << write(unitOf(QModbusDataUnit::Coils, 16, { 1, 0, 1, 0, 0, 0, 0, 1, 1, 1 }))
                                   << 0x0F << QByteArray::fromHex("0010000a028503") << seven << QModbusReply::Common;
        // A value count beyond the values: the missing ones are 0.
        QModbusDataUnit shortCoils(QModbusDataUnit::Coils, 0, QVector<quint16> { 1 });
        shortCoils.setValueCount(9);
        QTest::newRow("coils beyond the values")
            << write(shortCoils) << 0x0F << QByteArray::fromHex("000000090201 00") << seven << QModbusReply::Common;
        QTest::newRow("one holding register")
            << write(unitOf(QModbusDataUnit::HoldingRegisters, 300, { 0xBEEF })) << 0x06
            << QByteArray::fromHex("012cbeef") << seven << QModbusReply::Common;
        QTest::newRow("three holding registers")
            << write(unitOf(QModbusDataUnit::HoldingRegisters, 3, { 1, 2, 0x0300 })) << 0x10
            << QByteArray::fromHex("00030003 06 0001 0002 0300") << seven << QModbusReply::Common;
        QTest::newRow("read/write registers") << Send([](ModbusGatewayPort &port) {
            return port.sendReadWriteRequest(QModbusDataUnit(QModbusDataUnit::HoldingRegisters, 1, 2),
                unitOf(QModbusDataUnit::HoldingRegisters, 5, { 0xAAAA }), 7);
        }) << 0x17 << QByteArray::fromHex("0001 0002 0005 0001 02 aaaa")
                                              << seven << QModbusReply::Common;
        QTest::newRow("raw request") << Send([](ModbusGatewayPort &port) {
            return port.sendRawRequest(QModbusRequest(QModbusPdu::FunctionCode(0x65), QByteArray("\x01\x02", 2)), 7);
        }) << 0x65 << QByteArray::fromHex("0102")
                                     << seven << QModbusReply::Raw;
        // The highest server address travels as it is; higher ones and 0 are refused (refusesRequests).
        QTest::newRow("server address 247")
            << write(unitOf(QModbusDataUnit::HoldingRegisters, 0, { 1 }), 247) << 0x06
            << QByteArray::fromHex("00000001") << QByteArray("\xF7", 1) << QModbusReply::Common;
    }

    void buildsRequests()
    {
        QFETCH(Send, send);
        QFETCH(int, functionCode);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, addressByte);
        QFETCH(QModbusReply::ReplyType, replyType);

        ModbusGatewayPort port;
        connectPort(port);
        QSignalSpy enqueued(&port, &ModbusGatewayPort::elementEnqueued);

        QModbusReply *reply = send(port);
        QVERIFY(reply);
        QCOMPARE(enqueued.count(), 1);
        QCOMPARE(reply->parent(), &port);
        QCOMPARE(reply->type(), replyType);
        QVERIFY(!reply->isFinished());

        QCOMPARE(port.queueSize(), 1);
        const ModbusGatewayPort::QueueElement element = port.takeFirst();
        QCOMPARE(element.reply.data(), reply);
        QCOMPARE(int(element.request.functionCode()), functionCode);
        QCOMPARE(element.request.data().toHex(), data.toHex());
        QCOMPARE(element.addressFrame.toHex(), (addressByte + data).toHex());
        if (replyType == QModbusReply::Raw)
            QCOMPARE(element.unit.registerType(), QModbusDataUnit::Invalid);
    }

    // Refusals return no reply, keep the queue as it was and report through errorOccurred.
    void refusesRequests_data()
    {
        QTest::addColumn<QModbusDevice::State>("state");
        QTest::addColumn<Send>("send");
        QTest::addColumn<QModbusDevice::Error>("error");
        QTest::addColumn<QString>("text");

        const QModbusDevice::Error none = QModbusDevice::NoError;
        const QModbusDevice::Error protocol = QModbusDevice::ProtocolError;
        const QModbusDevice::Error connection = QModbusDevice::ConnectionError;
        const QString invalid = QStringLiteral("Invalid Modbus request.");
        const QString notConnected = QStringLiteral("Device not connected.");
        const auto raw = [](int bytes) {
            return Send([bytes](ModbusGatewayPort &port) { return port.sendRawRequest(rawRequest(bytes), 1); });
        };
        const auto read = [](QModbusDataUnit::RegisterType type) {
            return Send(
                [type](ModbusGatewayPort &port) { return port.sendReadRequest(QModbusDataUnit(type, 0, 1), 1); });
        };
        const auto write = [](QModbusDataUnit::RegisterType type) {
            return Send(
                [type](ModbusGatewayPort &port) { return port.sendWriteRequest(QModbusDataUnit(type, 0, 2), 1); });
        };
        const QModbusDevice::State connected = QModbusDevice::ConnectedState;

        QTest::newRow("252 data bytes") << connected << raw(252) << none << QString();
        QTest::newRow("253 data bytes") << connected << raw(253) << protocol << invalid;
        QTest::newRow("function code 0") << connected << Send([](ModbusGatewayPort &port) {
            return port.sendRawRequest(QModbusRequest(), 1);
        }) << protocol << invalid;
        QTest::newRow("read of Invalid") << connected << read(QModbusDataUnit::Invalid) << protocol << invalid;
        QTest::newRow("write to input registers")
            << connected << write(QModbusDataUnit::InputRegisters) << protocol << invalid;
        QTest::newRow("write to discrete inputs")
            << connected << write(QModbusDataUnit::DiscreteInputs) << protocol << invalid;
        QTest::newRow("read/write without holding registers") << connected << Send([](ModbusGatewayPort &port) {
            return port.sendReadWriteRequest(QModbusDataUnit(QModbusDataUnit::Coils, 0, 1),
                QModbusDataUnit(QModbusDataUnit::InputRegisters, 0, 1), 1);
        }) << protocol << invalid;
        // A server address outside 1 to 248 (the drives' address) would reach another device, or every one.
        const auto toServer = [](int serverAddress) {
            return Send([serverAddress](ModbusGatewayPort &port) {
                return port.sendReadRequest(QModbusDataUnit(QModbusDataUnit::HoldingRegisters, 0, 1), serverAddress);
            });
        };
        QTest::newRow("server address 247") << connected << toServer(247) << none << QString();
        QTest::newRow("drive address 248") << connected << toServer(248) << none << QString();
        QTest::newRow("server address 249") << connected << toServer(249) << protocol << invalid;
        QTest::newRow("server address 257") << connected << toServer(257) << protocol << invalid;
        QTest::newRow("broadcast address 0") << connected << toServer(0) << protocol << invalid;
        QTest::newRow("unconnected") << QModbusDevice::UnconnectedState << read(QModbusDataUnit::Coils) << connection
                                     << notConnected;
        QTest::newRow("connecting") << QModbusDevice::ConnectingState << raw(1) << connection << notConnected;
        QTest::newRow("closing") << QModbusDevice::ClosingState << raw(1) << connection << notConnected;
    }

    void refusesRequests()
    {
        QFETCH(QModbusDevice::State, state);
        QFETCH(Send, send);
        QFETCH(QModbusDevice::Error, error);
        QFETCH(QString, text);

        ModbusGatewayPort port;
        port.setState(state);
        QSignalSpy errors(&port, &ModbusGatewayPort::errorOccurred);
        QSignalSpy enqueued(&port, &ModbusGatewayPort::elementEnqueued);

        QModbusReply *reply = send(port);
        QCOMPARE(reply != nullptr, error == QModbusDevice::NoError);
        QCOMPARE(port.queueSize(), reply ? 1 : 0);
        QCOMPARE(enqueued.count(), reply ? 1 : 0);
        QCOMPARE(errors.count(), reply ? 0 : 1);
        QCOMPARE(port.error(), error);
        QCOMPARE(port.errorString(), text);
        if (!reply)
            QCOMPARE(errors.first().at(0).value<QModbusDevice::Error>(), error);
    }

    void connectsOnlyThroughAConnectedGateway()
    {
        ModbusGatewayPort port;
        QSignalSpy changes(&port, &ModbusGatewayPort::stateChanged);

        QVERIFY(!port.connectDevice(this));
        QVERIFY(!port.isHeldBy(this));
        QCOMPARE(states(changes),
            (QList<QModbusDevice::State> { QModbusDevice::ConnectingState, QModbusDevice::UnconnectedState }));

        changes.clear();
        port.setGatewayState(QModbusDevice::ConnectedState);
        QVERIFY(changes.isEmpty()); // a connected gateway never connects a port by itself
        QVERIFY(port.connectDevice(this));
        QCOMPARE(states(changes),
            (QList<QModbusDevice::State> { QModbusDevice::ConnectingState, QModbusDevice::ConnectedState }));

        changes.clear();
        QVERIFY(port.connectDevice(this)); // connecting again keeps the one hold
        QVERIFY(changes.isEmpty());

        // The gateway dropping takes the port along; the same state again changes nothing.
        port.setGatewayState(QModbusDevice::UnconnectedState);
        port.setGatewayState(QModbusDevice::UnconnectedState);
        QCOMPARE(states(changes), QList<QModbusDevice::State> { QModbusDevice::UnconnectedState });
        QCOMPARE(port.state(), QModbusDevice::UnconnectedState);
    }

    void disconnectPassesThroughClosing()
    {
        ModbusGatewayPort port;
        connectPort(port);
        QSignalSpy changes(&port, &ModbusGatewayPort::stateChanged);
        port.disconnectDevice(this);
        QCOMPARE(states(changes),
            (QList<QModbusDevice::State> { QModbusDevice::ClosingState, QModbusDevice::UnconnectedState }));
        changes.clear();
        port.disconnectDevice(this); // no longer a holder
        QVERIFY(changes.isEmpty());
    }

    // Two drivers on one port: whichever connects second runs at once, and the port stays
    // connected for the other when one of them lets go, in either order.
    void sharedPortStaysConnectedUntilTheLastUserLetsGo_data()
    {
        QTest::addColumn<bool>("firstLetsGoFirst");
        QTest::newRow("first connected lets go first") << true;
        QTest::newRow("second connected lets go first") << false;
    }

    void sharedPortStaysConnectedUntilTheLastUserLetsGo()
    {
        QFETCH(bool, firstLetsGoFirst);
        ModbusGatewayPort port;
        QObject first;
        QObject second;
        QObject stranger;
        port.setGatewayState(QModbusDevice::ConnectedState);
        QVERIFY(port.connectDevice(&first));
        QSignalSpy changes(&port, &ModbusGatewayPort::stateChanged);

        QVERIFY(port.connectDevice(&second));
        QVERIFY(port.isHeldBy(&first) && port.isHeldBy(&second));
        port.disconnectDevice(&stranger); // a user without a hold changes nothing
        QObject &leaving = firstLetsGoFirst ? first : second;
        QObject &staying = firstLetsGoFirst ? second : first;
        port.disconnectDevice(&leaving);
        QVERIFY(changes.isEmpty());
        QCOMPARE(port.state(), QModbusDevice::ConnectedState);
        QVERIFY(!port.isHeldBy(&leaving));
        QVERIFY(port.sendRawRequest(rawRequest(2), 1));

        port.disconnectDevice(&staying);
        QCOMPARE(states(changes),
            (QList<QModbusDevice::State> { QModbusDevice::ClosingState, QModbusDevice::UnconnectedState }));
        QVERIFY(!port.sendRawRequest(rawRequest(2), 1));
        QCOMPARE(port.error(), QModbusDevice::ConnectionError);
    }

    // A dropped gateway, or a port closed for all (its carrier released), takes the port from
    // every holder: letting go afterwards is quiet, and the next connect is a fresh one.
    void everyHolderLosesTheClosedPort_data()
    {
        QTest::addColumn<bool>("gatewayDrops");
        QTest::addColumn<QList<QModbusDevice::State>>("closing");
        QTest::newRow("gateway drops") << true << QList<QModbusDevice::State> { QModbusDevice::UnconnectedState };
        QTest::newRow("closed for all users")
            << false << QList<QModbusDevice::State> { QModbusDevice::ClosingState, QModbusDevice::UnconnectedState };
    }

    void everyHolderLosesTheClosedPort()
    {
        QFETCH(bool, gatewayDrops);
        QFETCH(QList<QModbusDevice::State>, closing);
        ModbusGatewayPort port;
        QObject fan;
        QObject pump;
        port.setGatewayState(QModbusDevice::ConnectedState);
        QVERIFY(port.connectDevice(&fan));
        QVERIFY(port.connectDevice(&pump));
        QSignalSpy changes(&port, &ModbusGatewayPort::stateChanged);

        gatewayDrops ? port.setGatewayState(QModbusDevice::UnconnectedState) : port.disconnectAllUsers();
        QCOMPARE(states(changes), closing);
        QVERIFY(!port.isHeldBy(&fan) && !port.isHeldBy(&pump));
        changes.clear();
        port.disconnectDevice(&fan);
        port.disconnectAllUsers();
        QVERIFY(changes.isEmpty());

        port.setGatewayState(QModbusDevice::ConnectedState);
        QVERIFY(port.connectDevice(&pump));
        QCOMPARE(states(changes),
            (QList<QModbusDevice::State> { QModbusDevice::ConnectingState, QModbusDevice::ConnectedState }));
        port.disconnectDevice(&pump);
        QCOMPARE(port.state(), QModbusDevice::UnconnectedState);
    }

    // A user that goes away lets go without hearing the close it causes; the others hear it.
    void detachedUserHearsNothingOfTheClose()
    {
        ModbusGatewayPort port;
        QObject leaving;
        port.setGatewayState(QModbusDevice::ConnectedState);
        QVERIFY(port.connectDevice(&leaving));
        int heardByLeaving = 0;
        connect(&port, &ModbusGatewayPort::stateChanged, &leaving, [&heardByLeaving] { ++heardByLeaving; });
        QSignalSpy changes(&port, &ModbusGatewayPort::stateChanged);
        port.detach(&leaving);
        QCOMPARE(states(changes),
            (QList<QModbusDevice::State> { QModbusDevice::ClosingState, QModbusDevice::UnconnectedState }));
        QCOMPARE(heardByLeaving, 0);
    }

    void keepsAcceptedRequestsAcrossDisconnection()
    {
        ModbusGatewayPort port;
        connectPort(port);
        QVERIFY(port.sendRawRequest(rawRequest(2), 1));
        QVERIFY(port.sendRawRequest(rawRequest(3), 1));
        port.disconnectDevice(this);
        QCOMPARE(port.queueSize(), 2);
        // Oldest first.
        QCOMPARE(port.takeFirst().request.dataSize(), qint16(2));
        QCOMPARE(port.takeFirst().request.dataSize(), qint16(3));
    }

    void deviceErrorIsAnnouncedEveryTime()
    {
        ModbusGatewayPort port;
        QSignalSpy spy(&port, &ModbusGatewayPort::deviceErrorOccured);
        port.setDeviceError(ModbusGatewayPort::ModuleUnavailable);
        port.setDeviceError(ModbusGatewayPort::ModuleUnavailable);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(port.deviceError(), ModbusGatewayPort::ModuleUnavailable);
    }

    void storesConnectionParameters()
    {
        ModbusGatewayPort port;
        QCOMPARE(port.connectionParameter(QModbusDevice::SerialBaudRateParameter), QVariant(19200));
        QCOMPARE(port.connectionParameter(QModbusDevice::NetworkAddressParameter),
            QVariant(QStringLiteral("127.0.0.1")));
        QVERIFY(!port.connectionParameter(42).isValid());

        port.setConnectionParameter(QModbusDevice::SerialBaudRateParameter, QStringLiteral("9600"));
        port.setConnectionParameter(QModbusDevice::SerialPortNameParameter, QStringLiteral("CHNL4"));
        port.setConnectionParameter(42, QStringLiteral("user"));
        QCOMPARE(port.connectionParameter(QModbusDevice::SerialBaudRateParameter), QVariant(9600));
        QCOMPARE(port.connectionParameter(QModbusDevice::SerialPortNameParameter), QVariant(QStringLiteral("CHNL4")));
        QCOMPARE(port.connectionParameter(42), QVariant(QStringLiteral("user")));
    }
};

QTEST_GUILESS_MAIN(TestModbusGatewayPort)
#include "tst_modbusgatewayport.moc"
