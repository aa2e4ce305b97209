#include "net/modbus/ModbusMapSelection.h"

#include "data/enum/ModbusMapping.h"
#include "data/tree/Paths.h"
#include "data/tree/dao/VersionBatch.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "net/modbus/MapServer.h"
#include "net/modbus/ModbusStorage.h"
#include "net/modbus/RequestHandling.h"

#include <QModbusServer>

#include <algorithm>

namespace Net::Modbus {

using Data::Tree::contentOf;
using Data::Tree::dataPointOf;
using Data::Tree::ParamClass;

namespace {

std::shared_ptr<Data::Tree::Node> nodeAt(const std::shared_ptr<Data::Tree::Node> &from,
    const Data::Tree::PurePath &path)
{
    return from ? from->getNode(path) : nullptr;
}

} // namespace

ModbusMapSelection::ModbusMapSelection(std::shared_ptr<Data::Tree::Node> modbusNode,
    Data::Tree::NodeClass::Id endpointClass, Data::Tree::ParamClass::Id endpointSwitchClass, ModbusStorage *storage,
    std::shared_ptr<QModbusServer> server, MapServer *mapServer, ModbusMapFactory factory)
    : m_modbusNode(std::move(modbusNode))
    , m_endpointClass(endpointClass)
    , m_storage(storage)
    , m_server(std::move(server))
    , m_mapServer(mapServer)
    , m_factory(std::move(factory))
    , m_modbusMapping(dataPointOf<Data::Tree::EnumParam>(m_modbusNode, ParamClass::ModbusMapping))
    , m_endpointSwitch(dataPointOf<Data::Tree::BoolParam>(endpointNode(), endpointSwitchClass))
    , m_motorManagementActive(dataPointOf<Data::Tree::BoolProcessData>(
          nodeAt(m_modbusNode, Data::Tree::Paths::motorManagement()), ParamClass::MotorManagementActive))
    , m_hydroPadActive(dataPointOf<Data::Tree::BoolProcessData>(nodeAt(m_modbusNode, Data::Tree::Paths::hydroPad()),
          ParamClass::HydroPadActive))
    , m_startupDone(dataPointOf<Data::Tree::BoolParam>(nodeAt(m_modbusNode, Data::Tree::Paths::system()),
          ParamClass::StartupDone))
{
    Q_ASSERT(m_mapServer);
}

ModbusMapSelection::~ModbusMapSelection()
{
    RequestHandling::withdraw(this);
    // The connection to the server ends with the map.
    m_map.reset();
    for (const QPointer<ModbusMap> &retired : m_retired)
        delete retired.data();
}

std::optional<ModbusMapKind> ModbusMapSelection::choose(bool serving, std::optional<int> modbusMapping,
    bool motorManagementActive, bool hydroPadActive)
{
    using Data::Enum::ModbusMapping;
    if (!serving)
        return std::nullopt;
    if (!modbusMapping || *modbusMapping == ModbusMapping::StandardTavo)
        return ModbusMapKind::Current;
    if (*modbusMapping != ModbusMapping::CompatibleVrdEc)
        return std::nullopt;
    if (motorManagementActive == hydroPadActive)
        return std::nullopt;
    return motorManagementActive ? ModbusMapKind::Compatibility : ModbusMapKind::PadSystem;
}

int ModbusMapSelection::retiredMapCount() const
{
    return int(std::count_if(m_retired.begin(), m_retired.end(),
        [](const QPointer<ModbusMap> &map) { return !map.isNull(); }));
}

std::shared_ptr<Data::Tree::Node> ModbusMapSelection::endpointNode() const
{
    return m_modbusNode ? m_modbusNode->getChild(Data::Tree::NodeKey(m_endpointClass, 0)) : nullptr;
}

void ModbusMapSelection::updateMapping()
{
    // A map's constructor may change a watched value: the update then runs once more afterwards.
    if (m_updating) {
        m_updateAgain = true;
        return;
    }
    // A master's write switches the map once its request has been answered: the rest of the
    // request, and the read part of a read/write multiple, go to the map that checked it.
    if (RequestHandling::afterAnswer(this, [this] { rebuild(); }))
        return;
    rebuild();
}

void ModbusMapSelection::rebuild()
{
    m_updating = true;
    m_mapServer->beginMapReplacement();
    do {
        m_updateAgain = false;
        const std::optional<int> mapping = contentOf(m_modbusMapping);
        removeMap();
        const bool serving = contentOf(m_endpointSwitch).value_or(false) || !contentOf(m_startupDone).value_or(false);
        const auto kind = choose(serving, mapping, contentOf(m_motorManagementActive).value_or(false),
            contentOf(m_hydroPadActive).value_or(false));
        if (kind)
            buildMap(*kind);
    } while (m_updateAgain);
    m_mapServer->endMapReplacement();
    m_updating = false;
}

void ModbusMapSelection::removeMap()
{
    m_retired.erase(
        std::remove_if(m_retired.begin(), m_retired.end(), [](const QPointer<ModbusMap> &map) { return map.isNull(); }),
        m_retired.end());
    if (m_map) {
        QObject::disconnect(m_dataWrittenConnection);
        m_map->retire();
        // The map may be the caller: its dataWritten returns before the event loop deletes it.
        ModbusMap *retired = m_map.release();
        retired->deleteLater();
        m_retired.emplace_back(retired);
    }
    m_kind.reset();
    // Until a map installs its tables, the server refuses every request.
    m_mapServer->detachMap();
}

void ModbusMapSelection::buildMap(ModbusMapKind kind)
{
    auto map = m_factory.create(kind, endpointNode(), m_server, m_storage);
    if (!map)
        return;
    m_dataWrittenConnection = QObject::connect(m_server.get(), &QModbusServer::dataWritten, map.get(),
        [this, target = map.get()](QModbusDataUnit::RegisterType type, int address, int size) {
            storeWrite(*target, type, address, size);
        });
    m_map = std::move(map);
    m_kind = kind;
}

void ModbusMapSelection::storeWrite(ModbusMap &map, QModbusDataUnit::RegisterType type, int address, int size)
{
    Data::Tree::VersionBatch batch(m_modbusNode->connection());
    map.dataWritten(type, address, size);
    if (!batch.commit())
        m_storage->refuseWrite();
}

} // namespace Net::Modbus
