/*
 * Turns the fan parameters in the data tree into running EC fan drivers and writes what the
 * drivers report back into the tree. A new FanCount clears the published values and rebuilds the
 * whole list, then binds data points and hands out the profile; a new FanCombination or EcFanId
 * only redistributes the profile. Two paths share m_fans: the timer runs fan_ctrl, which brings
 * fans to operation, and updateFanValues copies their published values into the bound points.
 * Device type and catalogue must be in place before a fan is built, because addFan uses both.
 */
#include "env/act/fan/FanManager.h"

#include "data/DataStore.h"
#include "data/SqliteConnection.h"
#include "data/enum/DeviceType.h"
#include "data/enum/FanCombination.h"
#include "data/fan/FanDao.h"
#include "data/fan/FanProfile.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "data/tree/process/StringProcessData.h"
#include "env/act/fan/EcFanEventMonitorSet.h"
#include "env/act/fan/FanDriveManager.h"
#include "env/act/fan/FanManagerFanList.h"
#include "env/act/fan/FanServicePassword.h"
#include "env/act/fan/StdEcFan.h"
#include "env/act/fan/UnitCount.h"
#include "env/blocks/BreakFreeCore.h"
#include "env/blocks/BypassFanCore.h"
#include "env/dev/IoController.h"
#include "env/dev/TxioManager.h"
#include "net/modbus/ModbusGateway.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "util/FileFailureMemory.h"
#include "util/Logging.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>

namespace Env::Act::Fan {

namespace Paths = Data::Tree::Paths;
using Data::Tree::BoolProcessData;
using Data::Tree::Float64ProcessData;
using Data::Tree::Int64ProcessData;
using Data::Tree::Node;
using Data::Tree::NodeClass;
using Data::Tree::NodeKey;
using Data::Tree::ParamClass;
using Data::Tree::dataPointOf;

namespace {

// The on-board I/O controller's gateway serves fan interfaces 1 to 8 of an EC device.
constexpr int onBoardPortCount = 8;
constexpr int fanControlIntervalMs = 100;

// The position is the alarm number: updateAlarmDataPoints writes testAlarm(i) to alarms[i], and
// bindFan binds alarms[i] to entry i. Index 5, for example, is EcFanAlarmBlocked. A reordered
// entry would show one alarm under the node of another, and the length must stay equal to that of
// FanCtrl::alarms.
constexpr std::array<ParamClass::Id, 13> fanManagerAlarmClasses { ParamClass::EcFanAlarmPhase,
    ParamClass::EcFanAlarmPowerOverheated, ParamClass::EcFanAlarmCommunication, ParamClass::EcFanAlarmMotorOverheated,
    ParamClass::EcFanAlarmHall, ParamClass::EcFanAlarmBlocked, ParamClass::EcFanAlarmElectronicsOverheated,
    ParamClass::EcFanAlarmDcVoltageHigh, ParamClass::EcFanAlarmDcVoltageLow, ParamClass::EcFanAlarmSupplyVoltageLow,
    ParamClass::EcFanAlarmSupplyVoltageHigh, ParamClass::EcFanAlarmBrake, ParamClass::EcFanAlarmUnknown };

// Ordered by warning number in the same way, here for testFanError(i) and FanCtrl::warnings; index
// 8 is EcFanWarningSpeedLow.
constexpr std::array<ParamClass::Id, 15> fanManagerWarningClasses { ParamClass::EcFanWarningCurrentLimit,
    ParamClass::EcFanWarningLineImpedanceHigh, ParamClass::EcFanWarningPowerLimit,
    ParamClass::EcFanWarningPowerTempHigh, ParamClass::EcFanWarningMotorTempHigh,
    ParamClass::EcFanWarningElectronicsTempHigh, ParamClass::EcFanWarningDcVoltageLow, ParamClass::EcFanWarningBrake,
    ParamClass::EcFanWarningSpeedLow, ParamClass::EcFanWarningCableBreak, ParamClass::EcFanWarningHeatingActive,
    ParamClass::EcFanWarningDcVoltageHigh, ParamClass::EcFanWarningSupplyVoltageHigh,
    ParamClass::EcFanWarningSheddingActive, ParamClass::EcFanWarningUnknown };

// Binds one typed point and also lists it in ctrl.points, so that resetFanValues can clear it
// without knowing its type. A point the tree does not have leaves the slot null and is not listed,
// so points never holds a null entry.
template<typename T>
void bindFanPoint(FanManager::FanCtrl &ctrl, std::shared_ptr<T> &slot, const std::shared_ptr<Node> &node,
    ParamClass::Id id)
{
    slot = dataPointOf<T>(node, id);
    if (slot)
        ctrl.points.push_back(slot);
}

// Writes only to a bound point; the point announces only a real change.
template<typename T, typename Value>
void writeFanPoint(const std::shared_ptr<T> &point, const Value &value)
{
    if (point)
        point->setContent(value);
}

// The fan's 32-bit counters and words are signed 32-bit values in the tree.
qint64 fanManagerSigned(quint32 value)
{
    // The narrowing to qint32 has to come before the widening: 0xFFFFFFFF becomes -1, whereas a
    // direct conversion to qint64 would give 4294967295.
    return qint64(qint32(value));
}

// Keeps a value of 0 that was really read apart from one that was not read yet; only the flag
// tells them apart.
std::optional<qint64> fanManagerIdentity(bool identified, quint16 value)
{
    return identified ? std::optional<qint64>(value) : std::nullopt;
}

// A temperature the fan has told, while it is in operation.
std::optional<double> fanManagerTemperature(const StdEcFan &fan, std::optional<float> told)
{
    return fan.operational() && told ? std::optional<double>(*told) : std::nullopt;
}

} // namespace

FanManager::FanCtrl::FanCtrl(std::unique_ptr<StdEcFan> ownFan, int interface)
    : fan(std::move(ownFan))
    , fanInterface(interface)
{
}

// Defined here because the header only forward-declares StdEcFan, and destroying the unique_ptr
// needs the complete type.
FanManager::FanCtrl::~FanCtrl() = default;

FanManager::FanManager(std::shared_ptr<Node> node, Data::DataStore *dataStore, Env::Dev::IoController *ioController,
    Env::Dev::TxioManager *txioManager, FanDriveManager *fanDriveManager, const FanManagerOptions &options)
    : TreeProcessor(std::move(node))
    , m_dataStore(dataStore)
    , m_ioController(ioController)
    , m_txioManager(txioManager)
    , m_fanDriveManager(fanDriveManager)
    , m_catalogueFile(
          options.catalogueFile.isEmpty() ? Data::DataStore::databaseFile(Data::FanData) : options.catalogueFile)
    , m_password(readFanServicePassword(options.passwordFile))
    , m_timing(options.timing)
{
    const auto root = m_dataStore ? m_dataStore->rootNode() : nullptr;
    const auto diagnosis = root ? root->getNode(Paths::motorManagementFeaturesDiagnosis()) : nullptr;
    m_oneFanVitalAlarmActive = dataPointOf<BoolProcessData>(diagnosis, ParamClass::OneFanVitalAlarmActive);
    m_allFansVitalAlarmActive = dataPointOf<BoolProcessData>(diagnosis, ParamClass::AllFansVitalAlarmActive);
    // Comes before the fan count is applied: addFan passes m_fanDao to each new fan, and setFanId
    // looks its profile up through it.
    openCatalogue(m_catalogueFile);
    // Both cores below receive a plain pointer to this list, so it is made before them and must
    // outlive them.
    m_fanList = std::make_unique<FanManagerFanList>(this);
    m_breakFreeCore = std::make_unique<Regl::BreakFreeCore>(
        root ? root->getNode(Paths::motorManagementFeaturesBreakFree()) : nullptr, m_fanList.get());
    m_bypassFanCore = std::make_unique<Regl::BypassFanCore>(
        root ? root->getNode(Paths::motorManagementFeaturesBypass()) : nullptr, m_fanList.get());
    // Has to be bound before applyFanCount runs. While it is null, neither device type matches and
    // addFan refuses the fan.
    m_deviceType = dataPointOf<Data::Tree::EnumProcessData>(root, Paths::system(), ParamClass::TavoDeviceType);

    const auto fans = this->node();
    m_fanCount = dataPointOf<Data::Tree::Int64Param>(fans, ParamClass::FanCount);
    if (m_fanCount) {
        // The stored count is applied directly and the signal connected afterwards, so the first
        // build does not go through the value reset of onFanCountChanged. The fans get no profile
        // at this point, since m_fanProfile is still null; setFanId below hands it out.
        applyFanCount(m_fanCount->content());
        connect(m_fanCount.get(), &Data::Tree::Int64Param::contentChanged, this, &FanManager::onFanCountChanged);
    }
    m_fanCombinationParam = dataPointOf<Data::Tree::EnumParam>(fans, ParamClass::FanCombination);
    if (m_fanCombinationParam) {
        setFanCombination(m_fanCombinationParam->content());
        connect(m_fanCombinationParam.get(), &Data::Tree::EnumParam::contentChanged, this,
            &FanManager::setFanCombination);
    }
    m_fanId = dataPointOf<Data::Tree::Int64Param>(fans, ParamClass::EcFanId);
    if (m_fanId) {
        // Read after the combination, so the profile is distributed under the combination that is
        // really set.
        setFanId(m_fanId->content());
        connect(m_fanId.get(), &Data::Tree::Int64Param::contentChanged, this, &FanManager::setFanId);
    }
    m_oneFanWarningActive = dataPointOf<BoolProcessData>(diagnosis, ParamClass::OneFanWarningActive);
    m_oneFanAlarmActive = dataPointOf<BoolProcessData>(diagnosis, ParamClass::OneFanAlarmActive);
    m_allFansAlarmActive = dataPointOf<BoolProcessData>(diagnosis, ParamClass::AllFansAlarmActive);
    // The fans are already bound if FanCount had a value. This call also binds FanPower when it
    // had none.
    bindFanDataPoints();
    connect(&m_timer, &QTimer::timeout, this, &FanManager::fan_ctrl);
    // Started last, so that fan_ctrl finds the fans, their points and their profile complete at
    // its first run.
    m_timer.start(fanControlIntervalMs);
}

// Emits nothing and leaves the on-board ports as they are; the I/O modules are released.
FanManager::~FanManager()
{
    m_timer.stop();
    // Must run while m_fans still holds its entries, because the lists of points to clear belong
    // to them.
    resetFanValues();
    if (m_txioManager)
        m_txioManager->releaseModules();
    m_deviceType.reset();
    // The cores go before the fan list they were given a pointer to.
    m_bypassFanCore.reset();
    m_breakFreeCore.reset();
    m_fanList.reset();
    m_fanProfile.reset();
    // The DAO was built on the connection and is therefore released before it.
    m_fanDao.reset();
    m_catalogueConnection.reset();
    for (auto &ctrl : m_fans)
        ctrl.reset();
}

// The catalogue is a read-only file installed with the program. Missing or damaged, it must not
// stop the fans: they run without profile and FanSpec. The fan manager is built anew at every
// change of the drive type, so a file that failed is tried (and said) again only once it changed.
void FanManager::openCatalogue(const QString &file)
{
    // The state is taken before the attempt. If the file is replaced while it is being opened, the
    // older state is noted, and the next build tries the new file.
    const QString state = Util::FileFailureMemory::stateOf(file);
    if (Util::FileFailureMemory::isNoted(file, state)) {
        qCDebug(logCategoryEnvActFanFanManager).noquote() << "Fan catalogue" << file << "still cannot be used";
        return;
    }
    const QString failure = useCatalogue(file);
    if (failure.isEmpty()) {
        // Success drops a failure noted earlier, so a later failure is warned about again.
        Util::FileFailureMemory::forget(file);
        return;
    }
    Util::FileFailureMemory::noteFailure(file, state);
    qCWarning(logCategoryEnvActFanFanManager).noquote()
        << "Fan catalogue" << file << "cannot be used:" << failure << "- the fans run without fan profile and FanSpec";
}

// Empty when the catalogue is open; otherwise why not. A connection that fails is closed again.
QString FanManager::useCatalogue(const QString &file)
{
    // Not even tried: opening a missing file read-only fails, after a line of the data store.
    if (!QFileInfo::exists(file))
        return QStringLiteral("Database could not be opened: there is no such file");
    try {
        // The connection stays in a local until the check has passed, so an early return or an
        // exception closes it and leaves the members null.
        auto connection = std::make_unique<Data::SqliteConnection>(file, QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery check(connection->database());
        // A successful exec is not enough: quick_check also runs on a damaged file and then
        // returns rows that describe the damage. Only a first row of "ok" means the file is
        // intact.
        if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next()
            || check.value(0).toString() != QLatin1String("ok"))
            return QStringLiteral("Database is damaged");
        // Ends the read statement before the connection is handed to the member for further use.
        check.finish();
        m_catalogueConnection = std::move(connection);
        m_fanDao = std::make_unique<Data::Fan::FanDao>(m_catalogueConnection.get());
        return {};
    } catch (const std::exception &error) {
        // The exception ends here as the reason for the failure, so it cannot leave the
        // constructor of the fan manager.
        return QString::fromUtf8(error.what());
    }
}

bool FanManager::isEcDeviceType() const
{
    // False as well when the tree has no device type point; isRailDeviceType behaves alike, so
    // without the point no fan can be added.
    return m_deviceType && m_deviceType->content() == Data::Enum::DeviceType::TavoEc;
}

bool FanManager::isRailDeviceType() const
{
    return m_deviceType && m_deviceType->content() == Data::Enum::DeviceType::TavoRail;
}

void FanManager::onFanCountChanged(const std::optional<long long> &newContent, const std::optional<long long> &)
{
    // Clearing comes first because the rebuild destroys the lists of bound points. When the count
    // goes from 6 to 4, the nodes of fans 5 and 6 are not written again and would otherwise keep
    // their last values. With an empty new count only this clearing takes place.
    resetFanValues();
    applyFanCount(newContent);
}

// Without a value the fans stay; the next value update fills their points again.
void FanManager::applyFanCount(const std::optional<long long> &count)
{
    if (!count)
        return;
    rebuildFans(boundedUnitCount(count, Paths::fanCount, "FanCount"));
    // Freshly built fans have neither points nor a profile, so both steps must follow every
    // rebuild.
    bindFanDataPoints();
    distributeFanProfile();
}

// Replaces the whole list, even when the count is unchanged. The old fans are destroyed before the
// first new one is made, so a port is given up before its successor claims it.
void FanManager::rebuildFans(int count)
{
    // Sent while the list is still complete; postAllFansRemoved follows once it is empty, and
    // appendFan then announces each new fan separately. In between, entries turn null one after
    // another.
    emit preAllFansRemoved();
    // The I/O modules' ports are released; an on-board port goes with its last user, as another
    // driver (the twin pump) may share it.
    if (m_txioManager)
        m_txioManager->closeAllPorts();
    // The events that stand for a fan that the rebuild keeps go on with its successor; those of a
    // fan it removes end with its monitors at the end of the rebuild.
    std::map<int, std::unique_ptr<EcFanEventMonitorSet>> standingEvents;
    for (auto &ctrl : m_fans) {
        // Keyed by interface rather than by list position, since a refused interface shifts the
        // positions behind it. The monitors must be taken out before ctrl.reset() destroys the
        // fan.
        if (ctrl && ctrl->fan)
            standingEvents[ctrl->fanInterface] = ctrl->fan->releaseEventMonitors();
        ctrl.reset();
    }
    m_fans.clear();
    emit postAllFansRemoved();
    for (int fanInterface = 1; fanInterface <= count; ++fanInterface) {
        addFan(fanInterface);
        const auto standing = standingEvents.find(fanInterface);
        // addFan may have refused the interface, and then the last entry is still an earlier fan.
        // If interface 3 is refused, back() is fan 2, and the comparison keeps it from inheriting
        // the events of fan 3.
        if (standing != standingEvents.end() && !m_fans.empty() && m_fans.back()->fanInterface == fanInterface)
            m_fans.back()->fan->inheritEventMonitors(std::move(standing->second));
    }
}

// Adds one fan, or leaves m_fans unchanged when a condition fails. A refused interface leaves no
// gap: if 2 is refused, interface 3 sits at index 1. Nodes and ports are therefore found through
// fanInterface, not through the list index. After a direct call, the points and the profile still
// have to be set with bindFanDataPoints and distributeFanProfile.
void FanManager::addFan(int fanInterface)
{
    const auto used = std::find_if(m_fans.cbegin(), m_fans.cend(),
        [fanInterface](const auto &ctrl) { return ctrl && ctrl->fanInterface == fanInterface; });
    if (used != m_fans.cend()) {
        qCWarning(logCategoryEnvActFanFanManager) << "Interface already used:" << fanInterface;
        return;
    }
    // Checked before the node and port lookups, which both use fanInterface - 1 as an index;
    // interface 0 would ask for index -1.
    if (fanInterface < 1 || fanInterface > Paths::fanCount) {
        qCWarning(logCategoryEnvActFanFanManager)
            << "Fan interface" << fanInterface << "refused: 1 to" << Paths::fanCount << "are provided for";
        return;
    }
    const auto root = m_dataStore ? m_dataStore->rootNode() : nullptr;
    const auto fanNode = root ? root->getNode(Paths::envActuatorsEcFan(fanInterface - 1)) : nullptr;
    // A missing data store also ends here, because root is then null. The call of
    // m_dataStore->eventManager() further down relies on this.
    if (!fanNode)
        return;
    // gatewayPort sends whatever is not an EC device to the I/O modules, so an unknown type has to
    // be stopped before it.
    if (!isEcDeviceType() && !isRailDeviceType()) {
        qCWarning(logCategoryEnvActFanFanManager) << "It is not possible to add a fan. Unknown device type.";
        return;
    }
    // The last lookup on purpose: it may mark an I/O module as used and change a port's mode,
    // which must not happen for a fan that is then refused.
    auto port = gatewayPort(fanInterface);
    if (!port) {
        qCWarning(logCategoryEnvActFanFanManager)
            << "No gateway port for fan interface" << fanInterface << "- no fan is added for it";
        return;
    }
    // The fans all have the same Modbus address, as each is reached through a port of its own.
    appendFan(std::make_unique<StdEcFan>(fanNode, m_fanDao.get(), std::move(port), fanModbusAddress, fanInterface,
                  m_dataStore->eventManager(), m_password, m_timing),
        fanInterface);
}

// Interfaces 1 to 8 of an EC device use the on-board gateway as it is; every other interface
// claims its port of the I/O module that serves it and marks the module used.
std::shared_ptr<Net::Modbus::ModbusGatewayPort> FanManager::gatewayPort(int fanInterface)
{
    // The index runs on across the gateways and does not start anew for a module: interface 9
    // looks at entry 8 of its module's port list. If that list is shorter, there is no port.
    const int portIndex = fanInterface - 1;
    if (isEcDeviceType() && fanInterface <= onBoardPortCount) {
        auto *gateway = m_ioController ? m_ioController->gateway() : nullptr;
        // Null when there is no I/O controller or gateway; addFan logs it and goes without the
        // fan.
        return gateway ? gateway->port(portIndex) : nullptr;
    }
    if (!m_txioManager)
        return nullptr;
    const unsigned moduleIndex = m_txioManager->moduleIndexForInterface(fanInterface);
    const auto &txios = m_txioManager->txios();
    // A module index beyond the list gives null here and is caught by the next check together with
    // a missing port.
    const auto &txio = moduleIndex < txios.size() ? txios[moduleIndex] : nullptr;
    if (!txio || std::size_t(portIndex) >= txio->gatewayPorts().size() || !txio->gatewayPorts()[portIndex])
        return nullptr;
    auto port = txio->gatewayPorts()[portIndex];
    // The module is changed only after every check has passed, so a failed lookup leaves it as it
    // was.
    txio->setUsed(true);
    port->setPortMode(1);
    if (isEcDeviceType()) {
        qCDebug(logCategoryEnvActFanFanManager)
            << "TXIO Index:" << moduleIndex << "Port Index:" << portIndex << "Fan Interface:" << fanInterface;
    }
    return port;
}

// Puts the fan at the end without checking interface or duplicates; addFan has done that.
void FanManager::appendFan(std::unique_ptr<StdEcFan> fan, int fanInterface)
{
    auto ctrl = std::make_unique<FanCtrl>(std::move(fan), fanInterface);
    // The size before the insertion is the index the new fan will get: with three fans present,
    // the signal carries 3.
    emit preFanAdded(int(m_fans.size()));
    m_fans.push_back(std::move(ctrl));
    emit postFanAdded();
}

// Takes each fan at most one step further per timer tick: a stopped process is started, a running
// one without connection is told to connect, and a newly connected fan is configured and put into
// operation. Bringing up a fan thus takes several ticks, and one slow fan does not hold up the
// others.
void FanManager::fan_ctrl()
{
    for (std::size_t i = 0; i < m_fans.size(); ++i) {
        FanCtrl *ctrl = m_fans[i].get();
        if (!ctrl) {
            qCWarning(logCategoryEnvActFanFanManager) << "fan_ctrl: skipping invalid fan controller";
            continue;
        }
        if (!ctrl->fan) {
            qCDebug(logCategoryEnvActFanFanManager) << "fan_ctrl: process invalid fan handle";
            continue;
        }
        StdEcFan &fan = *ctrl->fan;
        // Both states are copied before publishValues renews the published values. The decisions
        // below rest on what was published before this tick, and a change is acted on at the next
        // one.
        const int fanState = fan.published().connectionState;
        const int processState = fan.processState();
        fan.publishValues();
        if (processState == EcFanTypes::Stopped) {
            fan.startProcess();
        } else if (processState == EcFanTypes::Running && fanState == EcFanTypes::Disconnected) {
            // Repeated at every tick for as long as the fan stays disconnected.
            fan.requestConnect();
        } else if (processState == EcFanTypes::Running && fanState == EcFanTypes::Connected
            && ctrl->lastFanState == EcFanTypes::Disconnected) {
            // Just connected: a fan with an alarm has its errors reset with the configuration.
            fan.prepareConfiguration();
            if (fan.hasAlarm())
                fan.setResetValue(1);
            // Requested last, after the configuration and a possible error reset. The branch runs
            // for one tick per connection, because lastFanState becomes Connected right below.
            fan.requestOperate(true);
        }
        // The last states are stored only after the branches above, which compare against the
        // previous tick. If both states change in one tick, the signal is sent twice for the same
        // fan.
        if (fanState != ctrl->lastFanState) {
            ctrl->lastFanState = fanState;
            emit fanStatusChanged(int(i));
        }
        if (processState != ctrl->lastProcessState) {
            ctrl->lastProcessState = processState;
            emit fanStatusChanged(int(i));
        }
    }
}

// Gives all fans the same shared profile, or none under any combination other than SingleFanId.
// Passing null matters: it takes an earlier profile away from the fans.
void FanManager::distributeFanProfile()
{
    const auto profile = m_fanCombination == Data::Enum::FanCombination::SingleFanId ? m_fanProfile : nullptr;
    for (std::size_t i = 0; i < m_fans.size(); ++i) {
        const auto &ctrl = m_fans[i];
        if (!ctrl) {
            qCWarning(logCategoryEnvActFanFanManager)
                << "Distribute fan profile: skipping invalid fan controller for fan @" << i;
        } else if (!ctrl->fan) {
            qCDebug(logCategoryEnvActFanFanManager)
                << "Distribute fan profile: skipping invalid fan handle for fan @" << i;
        } else {
            ctrl->fan->setFanProfile(profile);
            emit fanStatusChanged(int(i));
        }
    }
}

void FanManager::setFanCombination(const std::optional<int> &newContent, const std::optional<int> &)
{
    // An empty parameter counts as SingleFanId. m_fanProfile is left alone, so switching to
    // another combination and back needs no new lookup.
    m_fanCombination = newContent.value_or(Data::Enum::FanCombination::SingleFanId);
    distributeFanProfile();
}

// Without a value the profile found last stays.
void FanManager::setFanId(const std::optional<long long> &newContent, const std::optional<long long> &)
{
    if (!newContent)
        return;
    // No catalogue entry has an id beyond int; such an id finds none.
    const bool inRange = *newContent >= 0 && *newContent <= std::numeric_limits<int>::max();
    // A plain conversion could wrap around to a valid id: 4294967297 would become 1 and find a
    // foreign profile. Passing -1 makes the lookup fail instead.
    loadFanProfile(inRange ? int(*newContent) : -1);
    distributeFanProfile();
}

// Replaces the current profile even when nothing is found, so an unknown id ends with no profile,
// while an empty parameter keeps the old one. The fans see the result only after
// distributeFanProfile.
void FanManager::loadFanProfile(int fanId)
{
    m_fanProfile = m_fanDao ? std::shared_ptr<Data::Fan::FanProfile>(m_fanDao->findFanProfile(fanId)) : nullptr;
    // Said once for a fan id and a state of the catalogue, however often the fans are built.
    const QString key = QStringLiteral("FanProfile in ") + m_catalogueFile;
    if (m_fanProfile) {
        Util::FileFailureMemory::forget(key);
        qCInfo(logCategoryEnvActFanFanManager).nospace() << "Found FanProfile for fanId: " << fanId;
        return;
    }
    // The id is part of the state, so going from id 12 to 13 counts as a new failure even with an
    // unchanged file. The key differs from the bare file name used by openCatalogue, which keeps
    // the two kinds of failure apart.
    const QString state
        = Util::FileFailureMemory::stateOf(m_catalogueFile) + QStringLiteral(" fanId ") + QString::number(fanId);
    if (Util::FileFailureMemory::noteFailure(key, state))
        qCWarning(logCategoryEnvActFanFanManager).nospace() << "No FanProfile available for fanId: " << fanId;
    else
        qCDebug(logCategoryEnvActFanFanManager).nospace() << "No FanProfile available for fanId: " << fanId;
}

// --- Value publication -------------------------------------------------------------------------

void FanManager::bindFanDataPoints()
{
    const auto root = m_dataStore ? m_dataStore->rootNode() : nullptr;
    m_fanPower = dataPointOf<Float64ProcessData>(root, Paths::heatExchangerFans(), ParamClass::FanPower);
    for (const auto &ctrl : m_fans) {
        if (ctrl)
            bindFan(*ctrl, root);
    }
}

void FanManager::bindFan(FanCtrl &ctrl, const std::shared_ptr<Node> &root)
{
    // Binding happens more than once for the same fan, for example twice during construction;
    // without clearing, the list would collect duplicates.
    ctrl.points.clear();
    // Walks down from the server node one key at a time. Once a level is missing, fan stays null
    // for the rest of the way. Interface 3 ends at the EcFan node with index 2.
    auto fan = root ? root->getChild(NodeKey(NodeClass::Server, 0)) : nullptr;
    for (const NodeKey &key : { NodeKey(NodeClass::Env, 0), NodeKey(NodeClass::Actuators, 0),
             NodeKey(NodeClass::EcFan, ctrl.fanInterface - 1) })
        fan = fan ? fan->getChild(key) : nullptr;
    const auto alarms = fan ? fan->getChild(NodeKey(NodeClass::Alarms, 0)) : nullptr;
    const auto warnings = fan ? fan->getChild(NodeKey(NodeClass::Warnings, 0)) : nullptr;

    // A new point has to be bound here through bindFanPoint; a slot filled any other way would be
    // missed by resetFanValues.
    bindFanPoint(ctrl, ctrl.power, fan, ParamClass::EcFanPower);
    bindFanPoint(ctrl, ctrl.errorState, fan, ParamClass::EcFanErrorState);
    bindFanPoint(ctrl, ctrl.motorType, fan, ParamClass::EcFanMotorType);
    bindFanPoint(ctrl, ctrl.version, fan, ParamClass::EcFanVersion);
    bindFanPoint(ctrl, ctrl.operatingTime, fan, ParamClass::EcFanOperatingTime);
    bindFanPoint(ctrl, ctrl.motorTemp, fan, ParamClass::EcFanMotorTemp);
    bindFanPoint(ctrl, ctrl.moduleTemp, fan, ParamClass::EcFanModuleTemp);
    bindFanPoint(ctrl, ctrl.electronicTemp, fan, ParamClass::EcFanElectronicTemp);
    bindFanPoint(ctrl, ctrl.airVolume, fan, ParamClass::FanAirVolume);
    bindFanPoint(ctrl, ctrl.alarmActive, fan, ParamClass::EcFanAlarmActive);
    for (std::size_t i = 0; i < ctrl.alarms.size(); ++i)
        bindFanPoint(ctrl, ctrl.alarms[i], alarms, fanManagerAlarmClasses[i]);
    bindFanPoint(ctrl, ctrl.errorCableBreak, fan, ParamClass::EcFanErrorCableBreak);
    bindFanPoint(ctrl, ctrl.fanActive, fan, ParamClass::FanActive);
    bindFanPoint(ctrl, ctrl.warningActive, fan, ParamClass::EcFanWarningActive);
    for (std::size_t i = 0; i < ctrl.warnings.size(); ++i)
        bindFanPoint(ctrl, ctrl.warnings[i], warnings, fanManagerWarningClasses[i]);
    bindFanPoint(ctrl, ctrl.serialNumber, fan, ParamClass::EcFanSerialNumber);
    bindFanPoint(ctrl, ctrl.protocolVersion, fan, ParamClass::EcFanProtocolVersion);
    bindFanPoint(ctrl, ctrl.vendorId, fan, ParamClass::EcFanVendorId);

    // These points lie under a separate node per fan, but join the same list and are cleared
    // together with the others.
    const auto maintenance = root
        ? root->getNode(Paths::motorManagementFeaturesPredictiveMaintenanceForFan(ctrl.fanInterface - 1))
        : nullptr;
    bindFanPoint(ctrl, ctrl.vibrationTimeStamp, maintenance, ParamClass::EcFanVibrationSensorTimeStamp);
    bindFanPoint(ctrl, ctrl.vibrationSpeed, maintenance, ParamClass::EcFanVibrationSensorSpeed);
    // The order X, Y, Z, sum must match the arrays in the fan's vibration values, because
    // updateVibration copies by index. The same holds for the RMS velocities and for the limits,
    // with the minimum at 0 and the maximum at 1.
    const std::array<ParamClass::Id, 4> harmonic { ParamClass::EcFanVibrationSensorHarmonicVelocityX,
        ParamClass::EcFanVibrationSensorHarmonicVelocityY, ParamClass::EcFanVibrationSensorHarmonicVelocityZ,
        ParamClass::EcFanVibrationSensorHarmonicVelocitySum };
    const std::array<ParamClass::Id, 4> rms { ParamClass::EcFanVibrationSensorRmsVelocityX,
        ParamClass::EcFanVibrationSensorRmsVelocityY, ParamClass::EcFanVibrationSensorRmsVelocityZ,
        ParamClass::EcFanVibrationSensorRmsVelocitySum };
    for (std::size_t i = 0; i < harmonic.size(); ++i)
        bindFanPoint(ctrl, ctrl.harmonicVelocity[i], maintenance, harmonic[i]);
    for (std::size_t i = 0; i < rms.size(); ++i)
        bindFanPoint(ctrl, ctrl.rmsVelocity[i], maintenance, rms[i]);
    bindFanPoint(ctrl, ctrl.vibrationStatus, maintenance, ParamClass::EcFanVibrationStatus);
    bindFanPoint(ctrl, ctrl.vibrationLimits[0], maintenance, ParamClass::EcFanVibrationVelocityMin);
    bindFanPoint(ctrl, ctrl.vibrationLimits[1], maintenance, ParamClass::EcFanVibrationVelocityMax);
    bindFanPoint(ctrl, ctrl.alarmsWord, maintenance, ParamClass::EcFanAlarms);
    bindFanPoint(ctrl, ctrl.warningsWord, maintenance, ParamClass::EcFanWarnings);
    bindFanPoint(ctrl, ctrl.remainingLifetime, maintenance, ParamClass::EcFanRemainingLifetime);
}

// Sets the diagnosis flags, FanPower and the bound points of all fans to "no value". The fans
// themselves keep running, and the next updateFanValues fills the points again.
void FanManager::resetFanValues()
{
    for (const auto &point : { m_oneFanWarningActive, m_oneFanAlarmActive, m_allFansAlarmActive,
             m_oneFanVitalAlarmActive, m_allFansVitalAlarmActive }) {
        writeFanPoint(point, std::nullopt);
    }
    writeFanPoint(m_fanPower, std::nullopt);
    for (const auto &ctrl : m_fans) {
        if (!ctrl)
            continue;
        // Needs no null check, as bindFanPoint lists only points that exist.
        for (const auto &point : ctrl->points)
            point->setVariantContent(QVariant());
    }
}

// Updates each fan first and derives the diagnosis flags and the total from the results, so the
// flags fit the values just published.
void FanManager::updateFanValues()
{
    double totalPower = 0.0;
    bool anyWarning = false;
    int faulty = 0;
    for (const auto &ctrl : m_fans) {
        if (ctrl && ctrl->fan && updateFan(*ctrl, totalPower, anyWarning))
            ++faulty;
    }
    // Without a fan no fan is in alarm, let alone all of them.
    const int count = int(m_fans.size());
    // With one faulty fan out of four, the "one fan" flag is set and the "all fans" flag is not;
    // it needs all four.
    writeFanPoint(m_oneFanWarningActive, anyWarning);
    writeFanPoint(m_oneFanAlarmActive, faulty > 0);
    writeFanPoint(m_allFansAlarmActive, count > 0 && faulty >= count);
    // Counted separately because it follows a narrower question than faulty does, and only after
    // the loop, when every fan has published its current values.
    const int vital = vitalAlarmCount();
    writeFanPoint(m_oneFanVitalAlarmActive, vital > 0);
    writeFanPoint(m_allFansVitalAlarmActive, count > 0 && vital >= count);
    if (m_fanPower) {
        // The sum is in watts and is not converted; a point with any other unit gets "no value"
        // rather than a wrong number.
        m_fanPower->setContent(
            m_fanPower->unitTypeId() == Data::Tree::UnitType::Watt ? std::optional<double>(totalPower) : std::nullopt);
    }
}

bool FanManager::updateFan(FanCtrl &ctrl, double &totalPower, bool &anyWarning)
{
    StdEcFan &fan = *ctrl.fan;
    // Comes first, since everything below reads the values published here.
    fan.publishValues();
    const bool alarm = fan.hasAlarm();
    // Once a warning is known, later fans are no longer asked at this place; each fan's own
    // warning is therefore queried again further down.
    anyWarning = anyWarning || fan.hasWarning();
    fan.updateEvents();
    const EcFan::FanError error = fan.fanError();
    writeFanPoint(ctrl.errorState, int(error));
    const EcFan::Values &values = fan.published();
    if (!fan.operational()) {
        // Still connecting, never answered, lost or failed its start-up: the fan has told no
        // speed or power.
        writeFanPoint(ctrl.airVolume, 0.0);
        writeFanPoint(ctrl.power, std::optional<double>());
        fan.forgetSpeed();
    } else if (error == EcFan::FanError::NoError && !alarm) {
        // The speed is a fraction and the air volume a percentage: 0.45 is published as 45.
        writeFanPoint(ctrl.airVolume, double(values.speed * 100.0F));
        writeFanPoint(ctrl.power, double(fan.power()));
        // Only a fan in operation without error or alarm adds to FanPower.
        totalPower += double(fan.power());
    } else {
        // A fan that is in operation but faulty shows a power of 0, unlike one out of operation,
        // whose power has no value.
        writeFanPoint(ctrl.airVolume, 0.0);
        writeFanPoint(ctrl.power, 0.0);
        fan.clearSpeed();
    }
    // What the connect sequence has not read reads "no value", not zeros: 0 is a motor type.
    writeFanPoint(ctrl.motorType, fanManagerIdentity(values.motorTypeRead, values.vtNumber.number()));
    writeFanPoint(ctrl.version, fanManagerIdentity(values.motorTypeRead, values.vtNumber.version()));
    // What the fan has not told reads "no value", and so do its temperatures while it is out of
    // operation; its hours stay as it last told them.
    writeFanPoint(ctrl.operatingTime,
        values.operHours ? std::optional(fanManagerSigned(*values.operHours)) : std::nullopt);
    writeFanPoint(ctrl.motorTemp, fanManagerTemperature(fan, values.motorTemp));
    writeFanPoint(ctrl.moduleTemp, fanManagerTemperature(fan, values.moduleTemp));
    writeFanPoint(ctrl.electronicTemp, fanManagerTemperature(fan, values.electronicsTemp));
    // A fan that reports no serial number has none to show: "no value", not zeros.
    writeFanPoint(ctrl.serialNumber,
        values.serialNumber.isEmpty() ? std::nullopt : std::optional<QString>(values.serialNumber));
    writeFanPoint(ctrl.protocolVersion, fanManagerIdentity(values.identificationRead, values.identification));
    // Must follow the writing of airVolume above, because computeFanActive reads that point back.
    publishFanActive(ctrl);
    // The latch adds one more pass after the alarm has gone. For alarm, alarm, none, the points
    // are written as true, true and false, and then left alone. Without it the last true would
    // stay.
    if (alarm || ctrl.alarmLatch) {
        writeFanPoint(ctrl.alarmActive, alarm);
        ctrl.alarmLatch = alarm;
        updateAlarmDataPoints(ctrl);
    }
    const bool warning = fan.hasWarning();
    if (warning || ctrl.warningLatch) {
        writeFanPoint(ctrl.warningActive, warning);
        ctrl.warningLatch = warning;
        updateWarningDataPoints(ctrl);
    }
    writeFanPoint(ctrl.errorCableBreak, error == EcFan::FanError::ConnectionError);
    // Without the sensor the points are left unwritten instead of being filled with zeros; the
    // remaining lifetime below is treated the same way.
    if (fan.isFeatureSupported(StdEcFan::VibrationSensor))
        updateVibration(ctrl);
    writeFanPoint(ctrl.alarmsWord, fanManagerSigned(fan.rawStatusWord()));
    writeFanPoint(ctrl.warningsWord, fanManagerSigned(values.rawWarning));
    writeFanPoint(ctrl.vendorId, fanManagerSigned(values.vendorId));
    if (fan.isFeatureSupported(StdEcFan::RemainingLifetime))
        writeFanPoint(ctrl.remainingLifetime, fanManagerSigned(values.remainingLifetime));
    forwardPvDistribution(ctrl);
    // A fan error alone, such as a lost connection, makes the fan faulty even without an alarm; a
    // warning does not.
    return alarm || error != EcFan::FanError::NoError;
}

// Active means that the fan is both asked to turn and turning. With a set speed of 0.5 and an air
// volume of 45 it is active; with a set speed of 0 it is not, even if it still coasts at 5. A
// missing point, another unit or an empty value also gives false. The caller must make sure that
// ctrl.fan is set.
bool FanManager::computeFanActive(const FanCtrl &ctrl) const
{
    if (!ctrl.airVolume || ctrl.airVolume->unitTypeId() != Data::Tree::UnitType::Percent)
        return false;
    const auto value = ctrl.airVolume->content();
    return value && ctrl.fan->published().speedSetp > 0.0F && *value > activeFanAirVolume;
}

void FanManager::publishFanActive(FanCtrl &ctrl)
{
    writeFanPoint(ctrl.fanActive, computeFanActive(ctrl));
}

void FanManager::updateAlarmDataPoints(FanCtrl &ctrl)
{
    // Writes the inactive alarms too, so one that has ended goes back to false while others still
    // stand.
    for (std::size_t i = 0; i < ctrl.alarms.size(); ++i)
        writeFanPoint(ctrl.alarms[i], ctrl.fan->testAlarm(int(i)));
}

void FanManager::updateWarningDataPoints(FanCtrl &ctrl)
{
    // testFanError takes the warning number here, which is the position in
    // fanManagerWarningClasses.
    for (std::size_t i = 0; i < ctrl.warnings.size(); ++i)
        writeFanPoint(ctrl.warnings[i], ctrl.fan->testFanError(int(i)));
}

void FanManager::updateVibration(FanCtrl &ctrl)
{
    const EcFan::Vibration &vibration = ctrl.fan->published().vibration;
    writeFanPoint(ctrl.vibrationTimeStamp, qint64(vibration.timeStamp));
    writeFanPoint(ctrl.vibrationSpeed, double(vibration.speed));
    // The loops run over the bound points, so the fan's arrays must hold at least as many values:
    // four harmonic, four RMS and two limits.
    for (std::size_t i = 0; i < ctrl.harmonicVelocity.size(); ++i)
        writeFanPoint(ctrl.harmonicVelocity[i], double(vibration.harmonicVelocity[i]));
    for (std::size_t i = 0; i < ctrl.rmsVelocity.size(); ++i)
        writeFanPoint(ctrl.rmsVelocity[i], double(vibration.rmsVelocity[i]));
    writeFanPoint(ctrl.vibrationStatus, fanManagerSigned(vibration.status));
    for (std::size_t i = 0; i < ctrl.vibrationLimits.size(); ++i)
        writeFanPoint(ctrl.vibrationLimits[i], double(vibration.limits[i]));
}

// A distribution of only zero counters is not news: the check repeats until one counts.
void FanManager::forwardPvDistribution(FanCtrl &ctrl)
{
    StdEcFan &fan = *ctrl.fan;
    if (!fan.distributionReady())
        return;
    const QVector<quint16> &distribution = fan.published().distribution;
    // Also true for an empty distribution. The ready flag stays set, so the next update looks
    // again.
    if (std::none_of(distribution.cbegin(), distribution.cend(), [](quint16 counter) { return counter != 0; }))
        return;
    if (m_fanDriveManager)
        emit m_fanDriveManager->fanPvDistributionChanged(ctrl);
    // Cleared only after the signal, and even without a fan-drive manager; that distribution is
    // then dropped and not offered again.
    fan.setDistributionReady(false);
}

int FanManager::vitalAlarmCount() const
{
    // A fan with both a failure alarm and a fan error counts once, so the result never exceeds the
    // number of fans it is compared with.
    return int(std::count_if(m_fans.cbegin(), m_fans.cend(), [](const auto &ctrl) {
        return ctrl && ctrl->fan && (ctrl->fan->hasFailureAlarm() || ctrl->fan->hasFanError());
    }));
}

} // namespace Env::Act::Fan
