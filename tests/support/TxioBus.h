#pragma once

#include "data/DataStore.h"
#include "data/tree/node/Node.h"
#include "env/dev/Txio.h"
#include "env/dev/TxioManager.h"
#include "env/io/SensorAlarmSummary.h"
#include "net/canbus/CanBusManager.h"

#include "support/CanBusHub.h"
#include "support/MemoryCanBusDevice.h"
#include "support/ScriptedSdoNode.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace TestSupport {

// A data store on copies of the default databases, the CAN side on the shipped description, an
// in-memory bus with scripted I/O modules (nodes 0x31 to 0x34) and, once make() has run, the
// module manager with shortened delays. The modules answer uploads from a table by node, index and
// sub-index (abort NoObj for anything else) and take every download.
struct TxioBus
{
    using Key = std::tuple<quint8, quint16, quint8>;

    // The board EEPROM (see EepromFiles) gives the store its device type and variant; none: neither.
    // The schema change, if any, runs on the node-parameter database before the store is made.
    explicit TxioBus(const QByteArray &boardEeprom = {}, const QString &schemaChange = {});
    ~TxioBus();

    static Env::Dev::Txio::Timing shortTiming();

    // 1 TavoEc, 2 TavoRail, empty: none.
    void setDeviceType(std::optional<int> deviceType);
    void make();
    // Runs the manager's cyclic step every 20 ms.
    void startCycle();

    // The module identity of a node in the answer table: version, serial parts 1 to 5.
    void identify(quint8 node, const QByteArray &version, std::array<quint16, 5> parts);
    // The extension module behind a node: plug-and-play id and serial parts 1 to 5.
    void extension(quint8 node, quint8 id, std::array<quint16, 5> parts);

    // Downloads the scripted modules took, "2200:1 05", in order.
    QStringList downloads(quint8 node) const;
    int uploadsOf(quint8 node, quint16 index) const;

    template<typename T>
    std::shared_ptr<T> dataPoint(const std::shared_ptr<Data::Tree::Node> &node, Data::Tree::ParamClass::Id id)
    {
        return node->dataPoint<T>(id);
    }
    std::shared_ptr<Data::Tree::Node> moduleNode(int index);
    std::shared_ptr<Data::Tree::Node> zpeNode();
    std::shared_ptr<Data::Tree::Node> pinNode(Data::Tree::NodeClass::Id nodeClass, int subidx);
    Net::Canbus::Canopen::CanOpenNmt *nmt();
    Env::Dev::Txio &txio(int index) { return *manager->txios().at(static_cast<std::size_t>(index)); }
    // The event rows whose message is text.
    int events(const QString &text) const;
    ScriptedSdoNode::Reply tunnelAnswer(quint8 node, quint8 channel);

    QTemporaryDir dir;
    std::unique_ptr<Data::DataStore> store;
    TestSupport::CanBusHub hub;
    std::unique_ptr<TestSupport::MemoryCanBusDevice> slaveDevice;
    std::unique_ptr<ScriptedSdoNode> slaves;
    std::unique_ptr<Net::Canbus::CanBusManager> canBus;
    // Made with the manager; module 0's universal I/O pins register their alarms here.
    std::unique_ptr<Env::Io::SensorAlarmSummary> sensorAlarms;
    std::unique_ptr<Env::Dev::TxioManager> manager;
    std::map<Key, ScriptedSdoNode::Reply> answers;
    // The Modbus devices behind the modules' tunnel object 0x2000 (sub-index: the channel). A
    // download there holds the request (server address, function code, data); the next upload
    // answers status 0, the address and the device's response PDU, or status 1 (time-out) when
    // the device returns nothing. Unset: 0x2000 is answered from the table like any object.
    using TunnelDevice = std::function<QByteArray(quint8 node, quint8 channel, quint8 address, const QByteArray &pdu)>;
    TunnelDevice tunnelDevice;
    // The module reports the device as busy until this long after the request's download.
    int tunnelAnswerDelayMs = 0;
    std::map<std::pair<quint8, quint8>, QByteArray> tunnelRequests;
    std::map<std::pair<quint8, quint8>, QElapsedTimer> tunnelRequestAges;
    QList<std::pair<quint8, QString>> downloadLog;
    QTimer cycle;
};

} // namespace TestSupport
