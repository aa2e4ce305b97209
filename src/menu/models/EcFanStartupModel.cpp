/*
 * Wires a fan manager to the commissioning list by connecting each manager signal to a slot
 * inherited from FanDriveStartupModel. Signals named pre go to the Begin slots and those named
 * post to the Done slots, so a list change reaches the model as a pair around it. The slots have
 * empty bodies, so a signal changes no rows.
 */
#include "menu/models/EcFanStartupModel.h"

#include "env/act/fan/FanManager.h"

namespace Menu::Models {

using Env::Act::Fan::FanManager;

EcFanStartupModel::EcFanStartupModel(FanManager *fanManager)
{
    connect(fanManager, &FanManager::preFanAdded, this, &FanDriveStartupModel::onFanAppendBegin);
    connect(fanManager, &FanManager::postFanAdded, this, &FanDriveStartupModel::onFanAppendDone);
    connect(fanManager, &FanManager::preFanRemoved, this, &FanDriveStartupModel::onFanRemoveBegin);
    connect(fanManager, &FanManager::postFanRemoved, this, &FanDriveStartupModel::onFanRemoveDone);
    connect(fanManager, &FanManager::fanStatusChanged, this, &FanDriveStartupModel::onFanStatusChanged);
    connect(fanManager, &FanManager::preAllFansRemoved, this, &FanDriveStartupModel::onAllFansRemoveBegin);
    connect(fanManager, &FanManager::postAllFansRemoved, this, &FanDriveStartupModel::onAllFansRemoveDone);
}

EcFanStartupModel::~EcFanStartupModel() = default;

} // namespace Menu::Models
