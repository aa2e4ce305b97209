#include "support/TxioBus.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/StringProcessData.h"
#include "env/dev/Txio.h"
#include "env/dev/TxioManager.h"
#include "env/dev/UioStorage.h"
#include "env/dev/ZpeUio.h"
#include "net/canbus/canopen/CanOpenManager.h"
#include "net/canbus/canopen/CanOpenNmt.h"
#include "net/canbus/co/Nmt.h"
#include "net/canbus/co/ObjectDictionary.h"
#include "net/modbus/ModbusGatewayPort.h"

#include "support/LogCapture.h"
#include "util/OptionalConversions.h"

#include <QModbusReply>
#include <QSignalSpy>
#include <QTest>

using TestSupport::TxioBus;

using namespace std::chrono_literals;
using Data::Tree::ParamClass;
using Env::Dev::Txio;
using Net::Modbus::ModbusGatewayPort;

// Interface number -> module index.
using Interfaces = QList<QPair<int, int>>;

namespace {

constexpr int tavoEc = 1;
constexpr int tavoRail = 2;

QList<int> deviceErrors(Txio &txio, int first, int count)
{
    QList<int> errors;
    for (int i = first; i < first + count; ++i)
        errors << txio.gatewayPorts().at(static_cast<std::size_t>(i))->deviceError();
    return errors;
}

QList<int> repeat(int value, int count)
{
    QList<int> list;
    for (int i = 0; i < count; ++i)
        list << value;
    return list;
}

} // namespace

class TstTxio : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void slaveAssignmentBootsTheModule();
    void bootIndication_data();
    void bootIndication();
    void emptyVersionKeepsTheLastOne();
    void abortedMetaUploadResetsTheModuleAndRetries();
    void heartbeatSupervisionFollowsCommissioning();
    void moduleThatNeverBootsFails();
    void closeAllPortsAndReleaseModules();
    void portRequestReachesTheTunnelDevice();
};

void TstTxio::layout_data()
{
    QTest::addColumn<std::optional<int>>("deviceType");
    QTest::addColumn<int>("modules");
    QTest::addColumn<QList<int>>("nodeIds");
    QTest::addColumn<QList<int>>("clients");
    QTest::addColumn<QList<int>>("firstPorts");
    // interface -> module
    QTest::addColumn<Interfaces>("interfaces");

    QTest::newRow("TavoEc") << std::optional<int>(tavoEc) << 2 << QList<int> { 0x32, 0x33 } << QList<int> { 2, 3 }
                            << QList<int> { 8, 16 } << Interfaces { { 9, 0 }, { 16, 0 }, { 17, 1 }, { 24, 1 } };
    QTest::newRow("TavoRail") << std::optional<int>(tavoRail) << 3 << QList<int> { 0x31, 0x32, 0x33 }
                              << QList<int> { 1, 2, 3 } << QList<int> { 0, 8, 16 }
                              << Interfaces { { 0, 0 }, { 8, 0 }, { 9, 1 }, { 16, 1 }, { 17, 2 } };
    QTest::newRow("no type") << std::optional<int>() << 3 << QList<int> { 0x31, 0x32, 0x33 } << QList<int> { 1, 2, 3 }
                             << QList<int> { 0, 8, 16 } << Interfaces { { 1, 0 }, { 9, 0 }, { 17, 0 }, { 24, 0 } };
}

void TstTxio::layout()
{
    QFETCH(std::optional<int>, deviceType);
    QFETCH(int, modules);
    QFETCH(QList<int>, nodeIds);
    QFETCH(QList<int>, clients);
    QFETCH(QList<int>, firstPorts);
    QFETCH(Interfaces, interfaces);

    TxioBus bus;
    bus.setDeviceType(deviceType);
    bus.make();
    QCOMPARE(int(bus.manager->txios().size()), modules);
    for (int i = 0; i < modules; ++i) {
        Txio &txio = bus.txio(i);
        QCOMPARE(txio.index(), i);
        QCOMPARE(txio.sdoClientNumber(), clients.at(i));
        QCOMPARE(txio.portBlockStart(), firstPorts.at(i));
        QCOMPARE(int(txio.gatewayPorts().size()), 24);
        // Only the module's own node moves it; 0x34 belongs to none.
        QSignalSpy states(&txio, &Txio::coState);
        for (int node : { 0x31, 0x32, 0x33, 0x34 })
            emit bus.nmt()->nmtBootIndication(quint8(node), 127, 0);
        QCOMPARE(states.count(), 1);
        QCOMPARE(txio.state(), Txio::Operational);
        QCOMPARE(deviceErrors(txio, firstPorts.at(i), 8), repeat(ModbusGatewayPort::NoPortDeviceError, 8));
    }
    for (const auto &[interface, module] : interfaces)
        QCOMPARE(bus.manager->moduleIndexForInterface(interface), unsigned(module));
    // Only module 0 carries the extension module.
    QVERIFY(bus.txio(0).zpeUio());
    QVERIFY(!bus.txio(1).zpeUio());
    Q_UNUSED(nodeIds)
}

void TstTxio::slaveAssignmentBootsTheModule()
{
    TxioBus bus;
    bus.setDeviceType(tavoEc);
    bus.make();
    auto &dictionary = bus.nmt()->nmtService()->dictionary();
    QCOMPARE(dictionary.value<quint32>(0x1F81, 0x32), std::optional<quint32>(5));
    QCOMPARE(dictionary.value<quint32>(0x1F81, 0x33), std::optional<quint32>(5));
    QCOMPARE(dictionary.value<quint32>(0x1F81, 0x31), std::optional<quint32>(0));
    // The master starts the boot at once: it asks the node for its device type.
    QTRY_VERIFY(bus.uploadsOf(0x32, 0x1000) > 0);
    QCOMPARE(bus.uploadsOf(0x31, 0x1000), 0);
}

void TstTxio::bootIndication_data()
{
    QTest::addColumn<int>("nmtState");
    QTest::addColumn<int>("errorStatus");
    QTest::addColumn<bool>("operational");
    QTest::addColumn<bool>("readsMeta");

    QTest::newRow("operational") << 5 << 0 << true << true;
    QTest::newRow("pre-operational") << 127 << 0 << true << true;
    QTest::newRow("stopped") << 4 << 0 << false << true;
    QTest::newRow("error status") << 127 << int('B') << false << false;
}

void TstTxio::bootIndication()
{
    QFETCH(int, nmtState);
    QFETCH(int, errorStatus);
    QFETCH(bool, operational);
    QFETCH(bool, readsMeta);

    TxioBus bus;
    bus.setDeviceType(tavoRail);
    bus.identify(0x32, "V1.2", { 12, 456, 7, 89, 3 });
    bus.make();
    Txio &txio = bus.txio(1);
    QSignalSpy states(&txio, &Txio::coState);
    emit bus.nmt()->nmtBootIndication(0x32, nmtState, char(errorStatus));
    QCOMPARE(txio.state(), operational ? Txio::Operational : Txio::Undefined);
    QCOMPARE(states.count(), operational ? 1 : 0);
    if (operational)
        QCOMPARE(deviceErrors(txio, 8, 8), repeat(ModbusGatewayPort::NoPortDeviceError, 8));

    const auto serial = bus.dataPoint<Data::Tree::StringProcessData>(bus.moduleNode(1), ParamClass::Txio8SerialNumber);
    const auto version
        = bus.dataPoint<Data::Tree::StringProcessData>(bus.moduleNode(1), ParamClass::Txio8SoftwareVersion);
    if (!readsMeta) {
        QTest::qWait(200);
        QCOMPARE(bus.uploadsOf(0x32, 0x100A), 0);
        QVERIFY(!serial->content());
        return;
    }
    QTRY_COMPARE(serial->content(), std::optional<QString>(QStringLiteral("12-3-456-7-89")));
    QCOMPARE(version->content(), std::optional<QString>(QStringLiteral("V1.2")));
    // The read went through the module's own client and touched no other module.
    QCOMPARE(bus.uploadsOf(0x32, 0x3001), 5);
    QCOMPARE(bus.uploadsOf(0x31, 0x100A), 0);
    // The ports of the module are in service.
    QCOMPARE(txio.gatewayPorts().at(8)->gatewayState(), QModbusDevice::ConnectedState);
    QCOMPARE(txio.gatewayPorts().at(0)->gatewayState(), QModbusDevice::UnconnectedState);
}

void TstTxio::emptyVersionKeepsTheLastOne()
{
    TxioBus bus;
    bus.setDeviceType(tavoRail);
    // A part of one byte counts as 0.
    bus.identify(0x31, QByteArray(), { 1, 2, 3, 4, 5 });
    bus.answers[{ 0x31, 0x3001, 2 }] = { 0, QByteArray(1, '\x07') };
    bus.make();
    const auto version
        = bus.dataPoint<Data::Tree::StringProcessData>(bus.moduleNode(0), ParamClass::Txio8SoftwareVersion);
    version->setContent(QStringLiteral("old"));
    emit bus.nmt()->nmtBootIndication(0x31, 5, 0);
    const auto serial = bus.dataPoint<Data::Tree::StringProcessData>(bus.moduleNode(0), ParamClass::Txio8SerialNumber);
    QTRY_COMPARE(serial->content(), std::optional<QString>(QStringLiteral("1-5-0-3-4")));
    QCOMPARE(version->content(), std::optional<QString>(QStringLiteral("old")));
}

void TstTxio::abortedMetaUploadResetsTheModuleAndRetries()
{
    TxioBus bus;
    bus.setDeviceType(tavoEc);
    bus.make();
    TestSupport::LogCapture log;
    bus.hub.clearLog();
    // Module 0 of an EC unit is node 0x32 on client 2; nothing answers its version yet.
    emit bus.nmt()->nmtBootIndication(0x32, 5, 0);
    QTRY_VERIFY(log.contains(QStringLiteral("Error while reading the meta information from TXIO:")));
    // The reset goes to the module's node, not to the node with its client's number.
    QStringList nmtCommands;
    for (const QCanBusFrame &frame : bus.hub.framesFrom(QStringLiteral("master"))) {
        if (frame.frameId() == 0)
            nmtCommands << QString::fromLatin1(frame.payload().toHex(' '));
    }
    QVERIFY2(nmtCommands.contains(QStringLiteral("81 32")), qPrintable(nmtCommands.join(',')));
    QVERIFY(!nmtCommands.contains(QStringLiteral("81 02")));
    bus.identify(0x32, "V9", { 1, 1, 1, 1, 1 });
    const auto serial = bus.dataPoint<Data::Tree::StringProcessData>(bus.moduleNode(0), ParamClass::Txio8SerialNumber);
    QTRY_COMPARE(serial->content(), std::optional<QString>(QStringLiteral("1-1-1-1-1")));
    QVERIFY(bus.uploadsOf(0x32, 0x100A) >= 2);
}

void TstTxio::heartbeatSupervisionFollowsCommissioning()
{
    TxioBus bus;
    bus.setDeviceType(tavoRail);
    bus.make();
    Txio &txio = bus.txio(0);
    txio.setUsed(true);
    emit bus.nmt()->nmtBootIndication(0x31, 5, 0);
    QCOMPARE(txio.state(), Txio::Operational);

    // Not commissioned: a lost heartbeat goes unnoticed.
    emit bus.nmt()->heartBeatIndication(0x31, 0);
    QCOMPARE(txio.state(), Txio::Operational);

    const auto startupDone = bus.store->rootNode()
                                 ->getNode(Data::Tree::Paths::system())
                                 ->dataPoint<Data::Tree::BoolParam>(ParamClass::StartupDone);
    QCOMPARE(startupDone->setContent(true), Data::Tree::DataPointError::None);
    // Still within the delay after commissioning.
    emit bus.nmt()->heartBeatIndication(0x31, 0);
    QCOMPARE(txio.state(), Txio::Operational);
    QTest::qWait(int(TxioBus::shortTiming().heartbeatDelay.count()) + 100);

    QSignalSpy states(&txio, &Txio::coState);
    emit bus.nmt()->heartBeatIndication(0x31, 1);
    QCOMPARE(txio.state(), Txio::Operational);
    QCOMPARE(states.count(), 0);

    emit bus.nmt()->heartBeatIndication(0x31, 0);
    QCOMPARE(txio.state(), Txio::Failure);
    QCOMPARE(states.count(), 1);
    QCOMPARE(deviceErrors(txio, 0, 8), repeat(ModbusGatewayPort::ModuleUnavailable, 8));
    QCOMPARE(bus.events(QStringLiteral("TXIO 08 #1 not available.")), 1);
    QVERIFY(bus.nmt()->nmtService()->isBooting(0x31));

    bus.manager->process();
    const auto warning = bus.store->rootNode()
                             ->getNode(Data::Tree::Paths::motorManagementFeaturesDiagnosis())
                             ->dataPoint<Data::Tree::BoolProcessData>(ParamClass::OneTxio8WarningActive);
    QCOMPARE(warning->content(), std::optional<bool>(true));
}

void TstTxio::moduleThatNeverBootsFails()
{
    TxioBus bus;
    bus.setDeviceType(tavoEc);
    bus.make();
    const auto warning = bus.store->rootNode()
                             ->getNode(Data::Tree::Paths::motorManagementFeaturesDiagnosis())
                             ->dataPoint<Data::Tree::BoolProcessData>(ParamClass::OneTxio8WarningActive);
    bus.manager->process();
    QCOMPARE(warning->content(), std::optional<bool>(false));
    bus.txio(1).setUsed(true);
    emit bus.nmt()->nmtBootIndication(0x32, 5, 0);
    QTRY_COMPARE(bus.txio(1).state(), Txio::Failure);
    QCOMPARE(bus.txio(0).state(), Txio::Operational);
    QCOMPARE(deviceErrors(bus.txio(1), 16, 8), repeat(ModbusGatewayPort::ModuleUnavailable, 8));
    QCOMPARE(bus.events(QStringLiteral("TXIO 08 #2 not available.")), 1);
    QCOMPARE(bus.events(QStringLiteral("TXIO 08 #1 not available.")), 0);
    bus.manager->process();
    QCOMPARE(warning->content(), std::optional<bool>(true));
    // A failed module that is not used raises nothing.
    bus.manager->releaseModules();
    bus.manager->process();
    QCOMPARE(warning->content(), std::optional<bool>(false));
}

void TstTxio::closeAllPortsAndReleaseModules()
{
    TxioBus bus;
    bus.setDeviceType(tavoRail);
    bus.make();
    emit bus.nmt()->nmtBootIndication(0x31, 5, 0);
    Txio &txio = bus.txio(0);
    const auto &port = txio.gatewayPorts().at(0);
    txio.setGatewayPortConnection();
    QVERIFY(port->connectDevice(&txio));
    txio.setUsed(true);
    port->setPortMode(1);

    QSignalSpy changes(port.get(), &ModbusGatewayPort::stateChanged);
    bus.manager->closeAllPorts();
    QCOMPARE(port->state(), QModbusDevice::UnconnectedState);
    QCOMPARE(port->portMode(), 2);
    QVERIFY(!txio.used());
    const int first = changes.count();
    QVERIFY(first > 0);
    bus.manager->closeAllPorts();
    QCOMPARE(changes.count(), first);

    txio.setUsed(true);
    bus.manager->releaseModules();
    QVERIFY(!txio.used());
    QCOMPARE(txio.state(), Txio::Operational);
    QCOMPARE(bus.txio(1).state(), Txio::Failure);
}

// A Modbus request on a module's port travels through the tunnel object to the device behind it.
void TstTxio::portRequestReachesTheTunnelDevice()
{
    TxioBus bus;
    QList<std::tuple<int, int, int>> seen;
    bus.tunnelDevice = [&seen](quint8 node, quint8 channel, quint8 address, const QByteArray &pdu) {
        seen.append({ node, channel, address });
        return pdu.left(1) + QByteArray::fromHex("0203e9");
    };
    bus.setDeviceType(tavoRail);
    bus.make();
    emit bus.nmt()->nmtBootIndication(0x31, 5, 0);
    Txio &txio = bus.txio(0);
    const auto &port = txio.gatewayPorts().at(2);
    txio.setGatewayPortConnection();
    QVERIFY(port->connectDevice(&txio));

    QModbusReply *reply = port->sendReadRequest(QModbusDataUnit(QModbusDataUnit::HoldingRegisters, 0xD170, 1), 9);
    QVERIFY(reply);
    QTRY_VERIFY(reply->isFinished());
    QCOMPARE(reply->error(), QModbusDevice::NoError);
    QCOMPARE(reply->result().values(), QVector<quint16> { 1001 });
    QCOMPARE(seen.size(), 1);
    QCOMPARE(std::get<0>(seen.first()), 0x31);
    QCOMPARE(std::get<2>(seen.first()), 9);
}

QTEST_GUILESS_MAIN(TstTxio)
#include "tst_txio.moc"
