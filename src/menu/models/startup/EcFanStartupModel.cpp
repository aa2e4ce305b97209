/*
 * Builds the rows of the fan scan straight from the fan manager's list, without a copy. The
 * manager's signals before and after a fan is added or removed go to the base model's begin and
 * done handlers, so both of a pair have to stay connected. Row count and row data are read from
 * the manager at each call.
 */
#include "menu/models/startup/EcFanStartupModel.h"

#include "env/act/fan/FanManager.h"
#include "env/act/fan/StdEcFan.h"

namespace Menu::Models {

namespace {

// The connection states the fan manager records: 0 disconnected, 1 connected, 2 operational.
constexpr int ecFanOperational = 2;

// The wording shifts by one step: a fan recorded as connected (1) is still shown as Query, and
// just an operational one (2) as Connected. A state outside 0 to 2 gives Unknown.
FanDriveStartupModel::FanStatus ecFanStatus(int fanState)
{
    switch (fanState) {
    case 0:
        return FanDriveStartupModel::Missing;
    case 1:
        return FanDriveStartupModel::Query;
    case ecFanOperational:
        return FanDriveStartupModel::Connected;
    default:
        return FanDriveStartupModel::Unknown;
    }
}

} // namespace

EcFanStartupModel::EcFanStartupModel(Env::Act::Fan::FanManager *fanManager)
    : m_fanManager(fanManager)
{
    using Env::Act::Fan::FanManager;
    beginResetModel();
    connect(fanManager, &FanManager::preFanAdded, this, &EcFanStartupModel::onFanAppendBegin);
    connect(fanManager, &FanManager::postFanAdded, this, &EcFanStartupModel::onFanAppendDone);
    connect(fanManager, &FanManager::preFanRemoved, this, &EcFanStartupModel::onFanRemoveBegin);
    connect(fanManager, &FanManager::postFanRemoved, this, &EcFanStartupModel::onFanRemoveDone);
    connect(fanManager, &FanManager::fanStatusChanged, this, &EcFanStartupModel::onFanStatusChanged);
    connect(fanManager, &FanManager::preAllFansRemoved, this, &EcFanStartupModel::onAllFansRemoveBegin);
    connect(fanManager, &FanManager::postAllFansRemoved, this, &EcFanStartupModel::onAllFansRemoveDone);
    endResetModel();
}

EcFanStartupModel::~EcFanStartupModel() = default;

int EcFanStartupModel::fanCount() const
{
    return int(m_fanManager->fanCount());
}

QVariant EcFanStartupModel::fanData(int role, int row) const
{
    // The row is the position in the manager's list and must be below fanCount().
    const auto &entry = *m_fanManager->fans().at(std::size_t(row));
    // The connection state, not the run state of the fan's sequence: it says whether the fan answers.
    const bool operational = entry.lastFanState == ecFanOperational;
    switch (role) {
    case FanNumberRole:
        return row + 1;
    case FanStatusRole:
        return fanStatusText(ecFanStatus(entry.lastFanState));
    case FanVtNumberRole:
        // Number and speed stay empty until the fan is operational; row number and status are
        // shown in any state.
        return operational ? entry.fan->vtNumber() : QString();
    case FanSpeedRpmRole:
        return operational ? fanSpeedText(double(entry.fan->maxRpm()), double(entry.fan->maxRpmLimit())) : QString();
    default:
        return QString();
    }
}

} // namespace Menu::Models
