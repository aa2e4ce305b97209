#include "ModbusManagerOptions.h"
#include "net/modbus/MbapTestClient.h"
#include "net/modbus/RtuTestMaster.h"
#include "net/modbus/SlaveSideUnit.h"

#include "data/enum/ModbusMapping.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/point/RegisterConverters.h"
#include "data/tree/process/BoolProcessData.h"
#include "maps/ModbusManager.h"
#include "net/modbus/ModbusRtuSerialSlaveImpl.h"
#include "net/modbus/ModbusTcpServerImpl.h"

#include <QTest>

#include <memory>

using namespace Data::Tree;
using Net::Modbus::ModbusManager;
using TestSupport::MbapTestClient;
using TestSupport::RtuTestMaster;
using TestSupport::SlaveSideUnit;

namespace {

// Registers of the current map that close, move or rebuild an endpoint when written.
constexpr quint16 mappingRegister = 0; // ModbusMapping
constexpr quint16 rtuAddressRegister = 256;
constexpr quint16 tcpUnitIdRegister = 260;
constexpr quint16 tcpPortRegister = 261;
constexpr quint16 tcpOnCoil = 258;
constexpr quint16 startupDoneCoil = 260;

constexpr quint8 commissioningUnit = 1;
// The TCP unit id that the RTU master writes.
constexpr quint16 rtuUnit = 7;
constexpr int answerMs = 10000;

QByteArray word(quint16 value)
{
    QByteArray bytes;
    bytes.append(char(value >> 8));
    bytes.append(char(value & 0xFF));
    return bytes;
}

QByteArray writeRegister(quint16 address, quint16 value)
{
    return QByteArray(1, char(0x06)) + word(address) + word(value);
}

QByteArray writeCoil(quint16 address, bool on)
{
    return QByteArray(1, char(0x05)) + word(address) + word(on ? 0xFF00 : 0x0000);
}

const QByteArray readMapping = QByteArray(1, char(0x03)) + word(mappingRegister) + word(1);

// A read/write multiple of the mapping that reads a register of the current map past the end of
// the compatibility map, and its answer from the current map, which holds 0 there.
QByteArray readWriteMapping(int mapping)
{
    return RtuTestMaster::hex("17 D082 0001") + word(mappingRegister) + word(1) + char(2) + word(quint16(mapping));
}
const QByteArray readWriteMappingAnswer = RtuTestMaster::hex("17 02 0000");

QByteArray mappingAnswer(int mapping)
{
    return QByteArray(1, char(0x03)) + QByteArray(1, char(2)) + word(quint16(mapping));
}

const QByteArray illegalAddressAnswer = RtuTestMaster::hex("83 02");

// The PDU of an MBAP frame with that transaction id; empty when the frame is another one.
QByteArray pduOf(const QByteArray &frame, quint16 transactionId)
{
    if (frame.size() < 8 || frame.left(2) != word(transactionId))
        return {};
    return frame.mid(7);
}

} // namespace

class TestEndpointRebuild : public QObject
{
    Q_OBJECT

    std::unique_ptr<SlaveSideUnit> m_unit;
    std::unique_ptr<RtuTestMaster> m_master;
    std::unique_ptr<ModbusManager> m_manager;
    int m_port = 0;
    int m_otherPort = 0;

    std::shared_ptr<Node> tcpNode() const { return m_unit->endpoint(true); }
    std::shared_ptr<Node> rtuNode() const { return m_unit->endpoint(false); }
    std::shared_ptr<BoolParam> startupDone() const
    {
        return m_unit->system()->dataPoint<BoolParam>(ParamClass::StartupDone);
    }

    void makeManager()
    {
        m_manager = std::make_unique<ModbusManager>(m_unit->modbus(), nullptr, m_unit->eventManager(),
            TestSupport::modbusManagerOptions(m_port, m_master->slaveName()));
    }

    // The commissioned settings: the TCP endpoint on at m_port with unit id 1, the RTU slave on at
    // address 1, the current map.
    void setCommissionedSettings(bool commissioned)
    {
        QCOMPARE(tcpNode()->dataPoint<BoolParam>(ParamClass::ModbusTcpOn)->setContent(true), DataPointError::None);
        QCOMPARE(tcpNode()
                     ->dataPoint<Int64Param>(ParamClass::ModbusTcpPort)
                     ->setContent(commissioned ? m_port : m_otherPort),
            DataPointError::None);
        QCOMPARE(tcpNode()->dataPoint<Int64Param>(ParamClass::ModbusTcpUnitId)->setContent(1), DataPointError::None);
        QCOMPARE(rtuNode()->dataPoint<BoolParam>(ParamClass::ModbusRtuOn)->setContent(true), DataPointError::None);
        QCOMPARE(rtuNode()->dataPoint<Int64Param>(ParamClass::ModbusAddress)->setContent(commissioned ? 1 : 9),
            DataPointError::None);
        QCOMPARE(startupDone()->setContent(commissioned), DataPointError::None);
        m_unit->tree()
            .node(Paths::motorManagement())
            ->dataPoint<BoolProcessData>(ParamClass::MotorManagementActive)
            ->setContent(true);
        QCOMPARE(m_unit->modbus()
                     ->dataPoint<EnumParam>(ParamClass::ModbusMapping)
                     ->setContent(Data::Enum::ModbusMapping::StandardTavo),
            DataPointError::None);
    }

    // The RTU thread's hand-over of a master's write, queued as the RTU thread queues it: it
    // arrives while the TCP request in progress is still being handled.
    void queueRtuWrite(quint16 address, quint16 value)
    {
        const auto server = m_manager->rtuManager().server();
        QMetaObject::invokeMethod(server.get(), "writeDataRequestReceived", Qt::QueuedConnection, Q_ARG(quint64, 0),
            Q_ARG(QModbusDataUnit,
                QModbusDataUnit(QModbusDataUnit::HoldingRegisters, address, QVector<quint16> { value })));
    }

    // A read of the mapping at that port and unit id answers with the mapping.
    bool serves(int port, quint8 unitId, int mapping)
    {
        MbapTestClient client;
        if (!client.connectTo(quint16(port)))
            return false;
        client.send(MbapTestClient::frame(9, unitId, readMapping));
        return pduOf(client.receiveFrame(), 9) == mappingAnswer(mapping);
    }

private slots:
    void initTestCase()
    {
        registerConverters();
        // For all rows: the data functions run before init.
        m_port = SlaveSideUnit::freePort();
        m_otherPort = SlaveSideUnit::freePort();
        QVERIFY(m_otherPort != m_port);
    }

    void init()
    {
        m_unit = std::make_unique<SlaveSideUnit>();
        QVERIFY(m_unit->isValid());
        m_master = std::make_unique<RtuTestMaster>();
        QVERIFY(m_master->isValid());
    }

    void cleanup()
    {
        m_manager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_master.reset();
        m_unit.reset();
    }

    // One segment on one connection: a write that closes, moves or rebuilds an endpoint, then two
    // more requests. The write is answered and so are the requests after it (by the map in force
    // after the write), before the connection closes with an endpoint that is opened anew; then the
    // endpoint serves with the new settings. In some rows an RTU master's write of the TCP unit id
    // reaches the main thread while the TCP request is being handled. Nothing is used after it was
    // closed or freed (the AddressSanitizer run).
    void tcpRebuildingWrite_data()
    {
        QTest::addColumn<bool>("commissioned");
        QTest::addColumn<QByteArray>("write");
        QTest::addColumn<bool>("rtuWriteMeanwhile");
        // The answer to the reads of the mapping after the write.
        QTest::addColumn<QByteArray>("readAnswer");
        QTest::addColumn<bool>("reopened");
        // Where the endpoint serves afterwards; unit id 0: it serves no more.
        QTest::addColumn<int>("portAfter");
        QTest::addColumn<int>("unitAfter");
        QTest::addColumn<int>("mappingAfter");

        const int standard = Data::Enum::ModbusMapping::StandardTavo;
        const int compatible = Data::Enum::ModbusMapping::CompatibleVrdEc;
        const QByteArray servedStandard = mappingAnswer(standard);
        const QByteArray startupDoneWrite = writeCoil(startupDoneCoil, true);
        const QByteArray rtuAddressWrite = writeRegister(rtuAddressRegister, 5);
        QTest::newRow("commissioning done")
            << false << startupDoneWrite << false << servedStandard << true << m_otherPort << 1 << standard;
        QTest::newRow("commissioning done, an RTU write meanwhile")
            << false << startupDoneWrite << true << servedStandard << true << m_otherPort << int(rtuUnit) << standard;
        QTest::newRow("TCP port") << true << writeRegister(tcpPortRegister, quint16(m_otherPort)) << false
                                  << servedStandard << true << m_otherPort << 1 << standard;
        QTest::newRow("TCP unit id") << true << writeRegister(tcpUnitIdRegister, 7) << false << servedStandard << true
                                     << m_port << 7 << standard;
        QTest::newRow("TCP switched off")
            << true << writeCoil(tcpOnCoil, false) << false << illegalAddressAnswer << true << m_port << 0 << standard;
        QTest::newRow("RTU address") << true << rtuAddressWrite << false << servedStandard << false << m_port << 1
                                     << standard;
        QTest::newRow("RTU address, an RTU write meanwhile")
            << true << rtuAddressWrite << true << servedStandard << true << m_port << int(rtuUnit) << standard;
        QTest::newRow("map switched") << true << writeRegister(mappingRegister, quint16(compatible)) << false
                                      << mappingAnswer(compatible) << false << m_port << 1 << compatible;
        QTest::newRow("map switched by a read/write multiple")
            << true << readWriteMapping(compatible) << false << mappingAnswer(compatible) << false << m_port << 1
            << compatible;
    }

    void tcpRebuildingWrite()
    {
        QFETCH(bool, commissioned);
        QFETCH(QByteArray, write);
        QFETCH(bool, rtuWriteMeanwhile);
        QFETCH(QByteArray, readAnswer);
        QFETCH(bool, reopened);
        QFETCH(int, portAfter);
        QFETCH(int, unitAfter);
        QFETCH(int, mappingAfter);

        setCommissionedSettings(commissioned);
        makeManager();
        if (rtuWriteMeanwhile) {
            // Queued as the TCP request begins, before the endpoints react to its write.
            const auto server = m_manager->tcpManager().server();
            const auto once = std::make_shared<QMetaObject::Connection>();
            *once = connect(server.get(), &Net::Modbus::ModbusTcpServerImpl::triggerReceived, this, [this, once] {
                disconnect(*once);
                queueRtuWrite(tcpUnitIdRegister, rtuUnit);
            });
        }

        MbapTestClient client;
        QVERIFY(client.connectTo(quint16(m_port)));
        client.send(MbapTestClient::frame(1, commissioningUnit, write)
            + MbapTestClient::frame(2, commissioningUnit, readMapping)
            + MbapTestClient::frame(3, commissioningUnit, readMapping));
        // The read part of a read/write multiple comes from the map that checked it.
        QCOMPARE(pduOf(client.receiveFrame(answerMs), 1), write.at(0) == 0x17 ? readWriteMappingAnswer : write);
        QCOMPARE(pduOf(client.receiveFrame(answerMs), 2), readAnswer);
        QCOMPARE(pduOf(client.receiveFrame(answerMs), 3), readAnswer);
        if (reopened) {
            QVERIFY(client.waitForClosed(answerMs));
        } else {
            client.send(MbapTestClient::frame(4, commissioningUnit, readMapping));
            QCOMPARE(pduOf(client.receiveFrame(answerMs), 4), readAnswer);
        }

        if (unitAfter == 0)
            QTRY_COMPARE(m_manager->tcpManager().server()->state(), QModbusDevice::UnconnectedState);
        else
            QTRY_VERIFY_WITH_TIMEOUT(serves(portAfter, quint8(unitAfter), mappingAfter), answerMs);
    }

    // An RTU master's write that moves the RTU slave to another address is answered from the
    // address it was sent to; the slave then serves at the new one.
    void rtuRebuildingWrite_data()
    {
        QTest::addColumn<bool>("commissioned");
        QTest::addColumn<QByteArray>("write");

        QTest::newRow("commissioning done") << false << writeCoil(startupDoneCoil, true);
        QTest::newRow("RTU address") << true << writeRegister(rtuAddressRegister, 9);
    }

    void rtuRebuildingWrite()
    {
        QFETCH(bool, commissioned);
        QFETCH(QByteArray, write);

        setCommissionedSettings(commissioned);
        makeManager();
        m_master->send(1, write);
        QCOMPARE(m_master->receive(answerMs), RtuTestMaster::adu(1, write));
        QCOMPARE(startupDone()->content(), BoolParam::ContentType(true));
        QTRY_COMPARE(m_manager->rtuManager().server()->getServerAddress(), 9);
        m_master->send(9, readMapping);
        QCOMPARE(RtuTestMaster::pduOf(m_master->receive(answerMs)),
            mappingAnswer(Data::Enum::ModbusMapping::StandardTavo));
    }
};

QTEST_GUILESS_MAIN(TestEndpointRebuild)
#include "tst_endpointrebuild.moc"
