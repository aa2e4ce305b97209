#include "env/act/fan/EcFanState.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/Int64ProcessData.h"
#include "env/act/fan/FanDriveStartupFactory.h"
#include "env/act/fan/FanManager.h"
#include "env/act/fan/UnitCount.h"

#include <algorithm>

namespace Env::Act::Fan {

namespace Paths = Data::Tree::Paths;
using Data::Tree::Int64ProcessData;
using Data::Tree::ParamClass;

namespace {

// A fan whose protocol version, a plain number, is at least ProtocolVersion5.
bool ecFanStateSupportsFeatures(const std::shared_ptr<Int64ProcessData> &point)
{
    if (!point || point->unitTypeId() != Data::Tree::UnitType::PlainNumber)
        return false;
    const auto version = point->content();
    return version && *version >= EcFanState::ProtocolVersion5;
}

} // namespace

EcFanState::EcFanState(std::shared_ptr<Data::Tree::Node> node, Data::DataStore *dataStore,
    Env::Dev::IoController *ioController, Env::Dev::TxioManager *txioManager, FanDriveManager *manager,
    const FanManagerOptions &options)
    : FanDriveState(std::move(node), manager)
    , m_fanManager(std::make_unique<FanManager>(this->node(), dataStore, ioController, txioManager, manager, options))
{
    const auto fans = this->node();
    m_fanCount = Data::Tree::dataPointOf<Data::Tree::Int64Param>(
        fans ? fans->getNode(Paths::heatExchangerFans()) : nullptr, ParamClass::FanCount);
    // Connected after the fan manager, which so rebuilds its fans before this state rebinds.
    if (m_fanCount)
        connect(m_fanCount.get(), &Data::Tree::Int64Param::contentChanged, this, &EcFanState::onFanCountChanged);
    updateFans();
    if (const auto factory = options.startupFactory) {
        setStartupModel(factory->createEcFanModel(m_fanManager.get()));
        setStartupValidator(factory->createEcFanValidator(
            fans ? fans->getNode(Paths::heatExchangerFansStartup()) : nullptr, m_fanManager.get()));
    }
}

// The lists are cut before the fan manager goes: clearing the fans' values must not reach the
// fan-drive manager, which holds no state while this one is destroyed.
EcFanState::~EcFanState()
{
    if (m_fanCount)
        disconnect(m_fanCount.get(), nullptr, this, nullptr);
    releaseUnits(m_fans);
    releaseProtocolVersions();
    m_fanCount.reset();
    m_fanManager.reset();
}

void EcFanState::process()
{
    m_fanManager->updateFanValues();
}

int EcFanState::fanCount() const
{
    return boundedUnitCount(countOf(m_fanCount.get()), Paths::fanCount, "FanCount");
}

void EcFanState::releaseProtocolVersions()
{
    for (const auto &connection : m_protocolVersionConnections)
        disconnect(connection);
    m_protocolVersionConnections.clear();
    m_protocolVersions.clear();
}

void EcFanState::updateFans()
{
    releaseProtocolVersions();
    const auto root = node();
    std::vector<std::shared_ptr<Data::Tree::Node>> nodes;
    const int count = fanCount();
    for (int k = 0; root && k < count; ++k)
        nodes.push_back(root->getNode(Paths::envActuatorsEcFan(k)));
    bindUnits(m_fans, nodes);
    for (const auto &fan : nodes) {
        m_protocolVersions.push_back(Data::Tree::dataPointOf<Int64ProcessData>(fan, ParamClass::EcFanProtocolVersion));
        if (const auto &point = m_protocolVersions.back())
            m_protocolVersionConnections.push_back(
                connect(point.get(), &Int64ProcessData::contentChanged, this, &FanDriveState::updateFanFeatures));
    }
}

void EcFanState::onFanCountChanged()
{
    updateFans();
    updateFanActive();
    updateFanAirVolume();
    updateFanFeatures();
}

bool EcFanState::fanInverseAvail() const
{
    return std::all_of(m_protocolVersions.cbegin(), m_protocolVersions.cend(), ecFanStateSupportsFeatures);
}

bool EcFanState::fanBreakFreeAvail() const
{
    return std::any_of(m_protocolVersions.cbegin(), m_protocolVersions.cend(), ecFanStateSupportsFeatures);
}

} // namespace Env::Act::Fan
