/*
 * Presents the drives of a frequency drive manager as rows of the fan-scan page. The constructor
 * ties the manager's list and status signals to the base class slots, which tell the views about
 * each change. Row count and cell values are then read straight from the manager, with the status
 * worked out by the shared classification.
 */
#include "menu/models/startup/FrequencyDriveStartupModel.h"

#include "env/act/vfd/FrequencyDrive.h"
#include "env/act/vfd/FrequencyDriveManager.h"
#include "env/act/vfd/FrequencyDriveProxy.h"
#include "menu/models/startup/FrequencyDriveClassification.h"

namespace Menu::Models {

using Env::Act::Vfd::FrequencyDriveManager;

// Drives are never removed one by one: the manager rebuilds its whole list.
FrequencyDriveStartupModel::FrequencyDriveStartupModel(FrequencyDriveManager *driveManager)
    : m_driveManager(driveManager)
{
    beginResetModel();
    // The begin and done signals must stay paired, with the list changing in between, because Qt's
    // insert and reset notifications have to bracket the change.
    connect(driveManager, &FrequencyDriveManager::preVfdAdded, this, &FrequencyDriveStartupModel::onFanAppendBegin);
    connect(driveManager, &FrequencyDriveManager::postVfdAdded, this, &FrequencyDriveStartupModel::onFanAppendDone);
    connect(driveManager, &FrequencyDriveManager::preAllVfdsRemoved, this,
        &FrequencyDriveStartupModel::onAllFansRemoveBegin);
    connect(driveManager, &FrequencyDriveManager::postAllVfdsRemoved, this,
        &FrequencyDriveStartupModel::onAllFansRemoveDone);
    connect(driveManager, &FrequencyDriveManager::vfdStatusChanged, this,
        &FrequencyDriveStartupModel::onFanStatusChanged);
    endResetModel();
}

FrequencyDriveStartupModel::~FrequencyDriveStartupModel() = default;

int FrequencyDriveStartupModel::fanCount() const
{
    return int(m_driveManager->drives().size());
}

QVariant FrequencyDriveStartupModel::fanData(int role, int row) const
{
    // The row is used unchecked here; the base class data() has already compared it with
    // fanCount().
    const auto &drive = *m_driveManager->drives().at(std::size_t(row));
    const auto &proxy = drive.proxy();
    switch (role) {
    case FanNumberRole:
        return row + 1;
    case FanStatusRole:
        return fanStatusText(FrequencyDriveClassification::status(FrequencyDriveClassification::factsOf(drive)));
    case FanVtNumberRole:
        return proxy.deviceConnectionError() ? QString() : proxy.deviceName();
    case FanSpeedRpmRole:
        // A disconnected drive shows no speeds at all, while a connected one whose second speed is
        // 0 shows just the first.
        return proxy.driveState() == Env::Act::Vfd::FrequencyDriveProxy::Disconnected
            ? QString()
            : fanSpeedText(proxy.maxSpeedRpm(), proxy.fanSpeedAtHighSpeed());
    default:
        return QString();
    }
}

} // namespace Menu::Models
