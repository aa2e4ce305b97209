/*
 * Puts a register map behind a real TCP server on the loopback address and checks both ends of a
 * request: what the libmodbus client gets back and what the parameter tree holds afterwards. For a
 * test, init() builds tree, storage and server in that order, the test adds a map with makeMap(),
 * and asMaster() sends the requests. The results are compared after asMaster() has returned, on
 * the thread that owns the Qt objects. cleanup() takes the parts down in reverse order.
 */
#include "data/enum/ModbusMapping.h"
#include "data/tree/BoolParam.h"
#include "data/tree/EnumParam.h"
#include "data/tree/Node.h"
#include "data/tree/Paths.h"
#include "data/tree/RegisterConverters.h"
#include "net/modbus/ModbusStorage.h"
#include "net/modbus/ModbusTcpServerImpl.h"
#include "net/modbus/next/ModbusVersion.h"
#include "net/modbus/next/NextStorage.h"
#include "support/UnitTree.h"

#include <QPointer>
#include <QtTest>

#include <modbus/modbus.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

using namespace Data::Tree;
using Net::Modbus::ModbusStorage;
using Net::Modbus::ModbusTcpServerImpl;
using Net::Modbus::Next::ModbusVersion;
using Net::Modbus::Next::NextStorage;
using Net::Modbus::Next::RegisterEntry;

namespace {

// Given to the server in init() and to the client in asMaster(), so that both mean the same unit.
constexpr int unitId = 1;

const PathItem settingsPath[] = {NodeKey(NodeClass::Communication, 0), NodeKey(NodeClass::Modbus, 0),
    NodeKey(NodeClass::StandardMode, 0)};

} // namespace

// The current map behind the TCP endpoint, spoken to by libmodbus in a thread of its own while this
// thread runs the event loop; the map is built on a copy of the delivered database.
class TestNextStorageTcp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void defaultMap();
    void mapReplacedByItsOwnWrite();

private:
    // Runs the master's requests on their own thread and keeps this thread's event loop turning.
    bool asMaster(const std::function<void(modbus_t *)> &requests);
    // The QPointer turns null when the map is deleted, which mapReplacedByItsOwnWrite() waits for.
    QPointer<NextStorage> makeMap(const NextStorage::TableSet &tables);

    // Declared in the order in which init() fills them; the server works on a raw pointer to the
    // storage, so the storage has to outlive it.
    std::unique_ptr<TestSupport::UnitTree> m_tree;
    std::unique_ptr<ModbusStorage> m_storage;
    std::shared_ptr<ModbusTcpServerImpl> m_server;
    QPointer<NextStorage> m_map;
};

void TestNextStorageTcp::initTestCase()
{
    registerConverters();
}

void TestNextStorageTcp::init()
{
    m_tree = std::make_unique<TestSupport::UnitTree>();
    QVERIFY(m_tree->isValid());
    // SQLite then does not wait for the disk at a commit. A power failure could cost data, which
    // does not matter for a copy that lives as long as one test.
    m_tree->queryValue(QStringLiteral("PRAGMA synchronous = OFF"));
    m_storage = std::make_unique<ModbusStorage>();
    m_server = std::make_shared<ModbusTcpServerImpl>(m_storage.get());
    m_server->setServerAddress(unitId);
    m_server->setConnectionParameter(QModbusDevice::NetworkAddressParameter, QStringLiteral("127.0.0.1"));
    // Port 0 lets the system choose a free port, so parallel runs do not collide; listeningPort()
    // tells the client which one it became.
    m_server->setConnectionParameter(QModbusDevice::NetworkPortParameter, 0);
    QVERIFY(m_server->connectDevice());
    QVERIFY(m_server->listeningPort() != 0);
}

void TestNextStorageTcp::cleanup()
{
    // The map goes first because it was built on the server, the storage and a node of the tree.
    // After mapReplacedByItsOwnWrite() the pointer is already null and the delete does nothing.
    delete m_map;
    m_server.reset();
    m_storage.reset();
    m_tree.reset();
}

QPointer<NextStorage> TestNextStorageTcp::makeMap(const NextStorage::TableSet &tables)
{
    const auto node = m_tree->node(Paths::communicationModbusModbusTcp());
    QPointer<NextStorage> map = new NextStorage(node, m_server, m_storage.get(), tables);
    // This connection carries a client's write from the server to the map; without it coil 265
    // would not reach its parameter in defaultMap().
    connect(m_server.get(), &QModbusServer::dataWritten, map.data(), &NextStorage::dataWritten);
    return map;
}

// True if the connection came up and the requests returned within 20 s. Whether a single request
// succeeded is left to the caller, whose function stores the results in captured variables.
bool TestNextStorageTcp::asMaster(const std::function<void(modbus_t *)> &requests)
{
    modbus_t *context = modbus_new_tcp("127.0.0.1", m_server->listeningPort());
    if (!context)
        return false;
    modbus_set_slave(context, unitId);
    modbus_set_response_timeout(context, 5, 0);
    // Written by the client's thread while this one polls it, hence atomic. The plain bool next to
    // it is read after join(), which orders the two accesses.
    std::atomic<bool> done{false};
    bool connected = false;
    std::thread master([&] {
        connected = modbus_connect(context) == 0;
        if (connected)
            requests(context);
        modbus_close(context);
        done = true;
    });
    const bool finished = QTest::qWaitFor([&done] { return done.load(); }, 20000);
    // Needed after a timeout too: destroying a joinable std::thread ends the process, and the
    // context must not be freed while the thread still uses it.
    master.join();
    modbus_free(context);
    return finished && connected;
}

void TestNextStorageTcp::defaultMap()
{
    const auto manualFanOn = m_tree->node(Paths::motorManagementFeaturesManualMode())
                                 ->dataPoint<BoolParam>(ParamClass::ManualFanOn);
    QVERIFY(manualFanOn);
    // Starting from false makes the later write of 1 a real change. The versions are counted after
    // this call, so that it does not enter the difference.
    QCOMPARE(manualFanOn->setContent(false), DataPointError::None);
    const auto versions = [this] {
        return m_tree
            ->queryValue(QStringLiteral("SELECT COUNT(*) FROM param_object_versions JOIN param_objects "
                                        "USING (param_objects_id) WHERE param_classes_id = %1")
                             .arg(int(ParamClass::ManualFanOn)))
            .toInt();
    };
    const int versionsBefore = versions();

    ModbusVersion version(m_tree->root());
    m_map = makeMap(NextStorage::generatedTables());

    // Start values that no successful request leaves behind: a coil reads as 0 or 1, so a 9 that
    // is still there shows an answer that did not arrive.
    int inputResult = -1, coilsResult = -1, writeResult = -1, readBackResult = -1;
    uint16_t input0 = 0xFFFF;
    uint8_t coil3 = 9, coil255 = 9, coil312 = 9, coil265 = 9;
    QVERIFY(asMaster([&](modbus_t *context) {
        inputResult = modbus_read_input_registers(context, 0, 1, &input0);
        // A successful read returns 1 and a failed one -1, so the sum is 3 only if all three
        // succeed; one failure gives 1.
        coilsResult = modbus_read_bits(context, 3, 1, &coil3) + modbus_read_bits(context, 255, 1, &coil255)
            + modbus_read_bits(context, 312, 1, &coil312);
        writeResult = modbus_write_bit(context, 265, 1);
        readBackResult = modbus_read_bits(context, 265, 1, &coil265);
    }));
    QCOMPARE(inputResult, 1);
    QCOMPARE(input0, uint16_t(16));
    QCOMPARE(coilsResult, 3);
    QCOMPARE(coil3, uint8_t(0));
    QCOMPARE(coil255, uint8_t(0));
    QCOMPARE(coil312, uint8_t(0));
    QCOMPARE(writeResult, 1);
    QCOMPARE(manualFanOn->content(), std::optional<bool>(true));
    QCOMPARE(versions(), versionsBefore + 1);
    QCOMPARE(readBackResult, 1);
    QCOMPARE(coil265, uint8_t(1));
}

// A write of the mapping through the map itself: the manager's stand-in retires and deletes the map
// while the request is handled; the registers after it are not applied.
void TestNextStorageTcp::mapReplacedByItsOwnWrite()
{
    const auto settings = m_tree->node(Paths::communicationModbusStandardMode());
    const auto mapping = settings->dataPoint<EnumParam>(ParamClass::ModbusMapping);
    const auto unitSystem = settings->dataPoint<EnumParam>(ParamClass::UnitSystem);
    QCOMPARE(mapping->setContent(1), DataPointError::None);
    // The request below carries 2 for this parameter, so a 1 at the end proves that the second
    // register was not applied.
    QCOMPARE(unitSystem->setContent(1), DataPointError::None);
    const RegisterEntry enums[] = {
        {0, ParamClass::ModbusMapping, settingsPath, 3},
        {1, ParamClass::UnitSystem, settingsPath, 3},
    };
    NextStorage::TableSet tables;
    tables.holdingRegistersEnumType = {enums, 2};
    m_map = makeMap(tables);
    // Sender and receiver share a thread, so this runs inside the map's handling of the write. The
    // map is therefore deleted with deleteLater(): a plain delete would return into a destroyed
    // object. The isRetired() check keeps a further change from retiring it twice.
    connect(mapping.get(), &EnumParam::contentChanged, this, [this] {
        if (m_map && !m_map->isRetired()) {
            disconnect(m_server.get(), &QModbusServer::dataWritten, m_map.data(), nullptr);
            m_map->retire();
            m_map->deleteLater();
        }
    });

    int writeResult = -1;
    QVERIFY(asMaster([&](modbus_t *context) {
        const uint16_t values[] = {Data::Enum::ModbusMapping::CompatibleVrdEc, 2};
        writeResult = modbus_write_registers(context, 0, 2, values);
    }));
    // The client is told that both registers were written, although the retired map did not pass
    // the second one on.
    QCOMPARE(writeResult, 2);
    QCOMPARE(mapping->content(), std::optional<int>(Data::Enum::ModbusMapping::CompatibleVrdEc));
    QCOMPARE(unitSystem->content(), std::optional<int>(1));
    // The deferred deletion needs the event loop, which this macro keeps running until the pointer
    // is null.
    QTRY_VERIFY(!m_map);
}

QTEST_GUILESS_MAIN(TestNextStorageTcp)
#include "tst_nextstoragetcp.moc"
