/*
 * Turns the fan count of the data tree into a list of drives and steps them cyclically. The
 * constructor binds the data points, then sets up the fan powers and the drives from one count; a
 * later change of the count repeats both. In each cycle the proxies are first led towards
 * operation, then the drives are stepped, and last the alarm and warning states are gathered. Fan
 * powers run beside the cycle: their change signals lead straight to a new total. The I/O module
 * manager is held as a plain pointer and must outlive this object.
 */
#include "env/act/vfd/FrequencyDriveManager.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/act/fan/UnitCount.h"
#include "env/act/pump/ValueWrites.h"
#include "env/act/vfd/FrequencyDrive.h"
#include "env/dev/Txio.h"
#include "env/dev/TxioManager.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "util/Logging.h"

#include <algorithm>

namespace Env::Act::Vfd {

namespace Paths = Data::Tree::Paths;
using Data::Tree::BoolProcessData;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::dataPointOf;

FrequencyDriveManager::FrequencyDriveManager(std::shared_ptr<Data::Tree::Node> node,
    Data::Evt::EventManager *eventManager, Env::Dev::TxioManager *txioManager, const FrequencyDriveTiming &timing)
    : TreeProcessor(std::move(node))
    , m_txioManager(txioManager)
    , m_timing(timing)
{
    // A missing start node gives null nodes here rather than a failure. The points looked up from
    // them are therefore tested, or handed on as plain pointers, wherever they are used.
    const auto start = this->node();
    const auto fans = start ? start->getNode(Paths::heatExchangerFans()) : nullptr;
    const auto diagnosis = start ? start->getNode(Paths::motorManagementFeaturesDiagnosis()) : nullptr;
    m_fanCount = dataPointOf<Data::Tree::Int64Param>(fans, ParamClass::FanCount);
    m_fanPower = dataPointOf<Float64ProcessData>(fans, ParamClass::FanPower);
    m_oneFanVitalAlarmActive = dataPointOf<BoolProcessData>(diagnosis, ParamClass::OneFanVitalAlarmActive);
    m_allFansVitalAlarmActive = dataPointOf<BoolProcessData>(diagnosis, ParamClass::AllFansVitalAlarmActive);
    m_oneFanWarningActive = dataPointOf<BoolProcessData>(diagnosis, ParamClass::OneFanWarningActive);
    m_oneFanAlarmActive = dataPointOf<BoolProcessData>(diagnosis, ParamClass::OneFanAlarmActive);
    m_allFansAlarmActive = dataPointOf<BoolProcessData>(diagnosis, ParamClass::AllFansAlarmActive);
    m_eventManager = eventManager;
    if (m_fanCount)
        connect(m_fanCount.get(), &Data::Tree::Int64Param::contentChanged, this,
            &FrequencyDriveManager::onFanCountChanged);
    // Read once and used for both lists, so that they are built for the same number of fans and an
    // out-of-range count is logged once.
    const int count = fanCount();
    rebuildFanPowerList(count);
    updateFansPower();
    // Closed before the drives are built, because claimPort() sets the mode of each port it hands
    // out.
    if (m_txioManager)
        m_txioManager->closeAllPorts();
    rebuildDrives(count);
}

// No removal signals: the lists' observers go with the state that owns this manager. The total
// power and the summaries it published go with it too.
FrequencyDriveManager::~FrequencyDriveManager()
{
    if (m_txioManager)
        m_txioManager->releaseModules();
    // Disconnected before the total is cleared: a fan power changing afterwards would otherwise
    // write a fresh sum into FanPower.
    releaseFanPowerList();
    Pump::clearValues({ m_fanPower.get(), m_oneFanVitalAlarmActive.get(), m_allFansVitalAlarmActive.get(),
        m_oneFanWarningActive.get(), m_oneFanAlarmActive.get(), m_allFansAlarmActive.get() });
    m_fanCount.reset();
    m_fanPower.reset();
    m_drives.clear();
}

int FrequencyDriveManager::fanCount() const
{
    // A count in another unit is treated like a missing one and gives no drives, rather than being
    // taken as a number of fans.
    if (!m_fanCount || m_fanCount->unitTypeId() != Data::Tree::UnitType::Count)
        return 0;
    return Fan::boundedUnitCount(m_fanCount->content(), Paths::fanCount, "FanCount");
}

void FrequencyDriveManager::onFanCountChanged()
{
    const int count = fanCount();
    if (m_txioManager)
        m_txioManager->closeAllPorts();
    rebuildDrives(count);
    rebuildFanPowerList(count);
    updateFansPower();
}

void FrequencyDriveManager::onFansPowerChanged()
{
    updateFansPower();
}

void FrequencyDriveManager::rebuildDrives(int count)
{
    // The two signals bracket the removal, so an observer is told before the first drive goes and
    // again when the list is empty.
    emit preAllVfdsRemoved();
    // Resetting slot by slot destroys the drives in index order, which clear() alone does not
    // promise. Until clear() runs, the list keeps its length but holds null entries.
    for (auto &drive : m_drives)
        drive.reset();
    m_drives.clear();
    emit postAllVfdsRemoved();
    const auto start = node();
    const auto actuators = start ? start->getNode(Paths::envActuators()) : nullptr;
    for (int index = 0; actuators && index < count; ++index)
        addDrive(index, actuators);
}

void FrequencyDriveManager::addDrive(int index, const std::shared_ptr<Data::Tree::Node> &actuators)
{
    const auto fan = actuators->getChild(Data::Tree::NodeKey(Data::Tree::NodeClass::EcFan, index));
    auto port = claimPort(index);
    if (!fan || !port) {
        // The fan manager's category: the drives stand in for its EC fans.
        qCWarning(logCategoryEnvActFanFanManager)
            << "No gateway port for drive" << index + 1 << "- no drive is added for it";
        return;
    }
    // Emitted only once fan and port are known, so that each preVfdAdded is followed by its
    // postVfdAdded and a skipped drive announces nothing.
    emit preVfdAdded(index);
    m_drives.push_back(
        std::make_unique<FrequencyDrive>(fan, m_eventManager, std::move(port), serverAddress, index, m_timing));
    const auto &proxy = m_drives.back()->proxy();
    // Both proxy signals end in the same status signal. The index is captured by value, since the
    // parameter is gone when the lambda runs; Qt drops the connections when the proxy is
    // destroyed.
    connect(&proxy, &FrequencyDriveProxy::driveStateChanged, this, [this, index] { emit vfdStatusChanged(index); });
    connect(&proxy, &FrequencyDriveProxy::availableChanged, this, [this, index] { emit vfdStatusChanged(index); });
    emit postVfdAdded();
}

std::shared_ptr<Net::Modbus::ModbusGatewayPort> FrequencyDriveManager::claimPort(int index)
{
    if (!m_txioManager)
        return nullptr;
    // Interfaces count from 1 and drives from 0, so drive 0 asks for interface 1. The port itself
    // is picked by the drive index: drive 2 needs a module with at least three gateway ports.
    const unsigned moduleIndex = m_txioManager->moduleIndexForInterface(index + 1);
    const auto &txios = m_txioManager->txios();
    const auto txio = moduleIndex < txios.size() ? txios[moduleIndex] : nullptr;
    if (!txio || std::size_t(index) >= txio->gatewayPorts().size())
        return nullptr;
    auto port = txio->gatewayPorts()[std::size_t(index)];
    if (!port)
        return nullptr;
    // Module and port are touched only after all lookups have succeeded; a failed claim leaves
    // both as they were.
    txio->setUsed(true);
    port->setPortMode(1);
    return port;
}

void FrequencyDriveManager::releaseFanPowerList()
{
    // The wildcards cut every connection from the point to this object. The points are shared and
    // can outlive the list, so a rebuild without this would connect them twice and sum twice for
    // one change.
    for (const auto &power : m_fanPowers) {
        if (power)
            disconnect(power.get(), nullptr, this, nullptr);
    }
    m_fanPowers.clear();
}

void FrequencyDriveManager::rebuildFanPowerList(int count)
{
    releaseFanPowerList();
    const auto start = node();
    for (int index = 0; start && index < count; ++index) {
        auto power = dataPointOf<Float64ProcessData>(start, Paths::envActuatorsEcFan(index), ParamClass::EcFanPower);
        if (power)
            connect(power.get(), &Float64ProcessData::contentChanged, this, &FrequencyDriveManager::onFansPowerChanged);
        // A missing point is stored as null, which keeps the position in the list equal to the fan
        // index.
        m_fanPowers.push_back(std::move(power));
    }
}

void FrequencyDriveManager::updateFansPower()
{
    // Summed anew instead of adjusted by the difference, so no error can build up. Points that are
    // missing or not in watts are left out and an empty one counts 0: 120 W, empty and 80 W give
    // 200 W, and no fans give 0.
    double sum = 0;
    for (const auto &power : m_fanPowers) {
        if (power && power->unitTypeId() == Data::Tree::UnitType::Watt)
            sum += power->content().value_or(0.0);
    }
    Pump::writeInUnit(m_fanPower.get(), sum, Data::Tree::UnitType::Watt);
}

void FrequencyDriveManager::process()
{
    // The order matters: requests made to a proxy here precede its drive's step in the same cycle,
    // and the summaries reflect the state after that step.
    superviseConnections();
    for (const auto &drive : m_drives)
        drive->process();
    publishSummaries();
}

// A drive seen connected after it was disconnected is told once to go on to operation; the proxy
// itself continues through initialisation.
void FrequencyDriveManager::superviseConnections()
{
    for (const auto &drive : m_drives) {
        auto &proxy = drive->proxy();
        // Taken once, before the proxy is called, and stored at the end. A state change caused by
        // those calls is thus seen as a change in the next cycle. Disconnected in one cycle and
        // Connected in the next raises the level to Operate; a third cycle still Connected does
        // not repeat it.
        const auto state = proxy.driveState();
        switch (proxy.processState()) {
        case FrequencyDriveProxy::Stopped:
            proxy.start();
            break;
        case FrequencyDriveProxy::Running:
            if (state == FrequencyDriveProxy::Disconnected)
                proxy.enableConnect();
            else if (state == FrequencyDriveProxy::Connected
                && drive->lastDriveState() == FrequencyDriveProxy::Disconnected)
                proxy.setEnableLevel(FrequencyDriveProxy::Operate);
            break;
        // Nothing to do until the proxy reports Stopped; the next cycle then starts it again.
        case FrequencyDriveProxy::Stopping:
            break;
        }
        if (state != drive->lastDriveState())
            drive->setLastDriveState(state);
    }
}

void FrequencyDriveManager::publishSummaries()
{
    const auto alarm = [](const auto &drive) { return drive->alarmActive(); };
    const auto warning = [](const auto &drive) { return drive->warningActive(); };
    const bool oneAlarm = std::any_of(m_drives.cbegin(), m_drives.cend(), alarm);
    // Without a drive no fan is in alarm, let alone all of them.
    const bool allAlarm = !m_drives.empty() && std::all_of(m_drives.cbegin(), m_drives.cend(), alarm);
    const bool oneWarning = std::any_of(m_drives.cbegin(), m_drives.cend(), warning);
    // The vital alarm points carry the same values as the plain alarm points. With one of three
    // drives in alarm, both "one fan" points become true and both "all fans" points false.
    for (const auto &[point, value] : { std::pair(m_oneFanVitalAlarmActive.get(), oneAlarm),
             std::pair(m_allFansVitalAlarmActive.get(), allAlarm), std::pair(m_oneFanWarningActive.get(), oneWarning),
             std::pair(m_oneFanAlarmActive.get(), oneAlarm), std::pair(m_allFansAlarmActive.get(), allAlarm) }) {
        if (point)
            point->setContent(value);
    }
}

} // namespace Env::Act::Vfd
