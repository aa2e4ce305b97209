/*
 * Forms the common base of the fan-drive lists, with a fixed row count of 0 and an invalid
 * QVariant for any index and role.
 */
#include "menu/models/FanDriveStartupModel.h"

namespace Menu::Models {

FanDriveStartupModel::FanDriveStartupModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

FanDriveStartupModel::~FanDriveStartupModel() = default;

int FanDriveStartupModel::rowCount(const QModelIndex &) const
{
    return 0;
}

QVariant FanDriveStartupModel::data(const QModelIndex &, int) const
{
    return {};
}

// No slot calls beginInsertRows or endInsertRows, which agrees with the fixed row count.
void FanDriveStartupModel::onFanAppendBegin(int) {}

void FanDriveStartupModel::onFanAppendDone() {}

void FanDriveStartupModel::onFanRemoveBegin(int) {}

void FanDriveStartupModel::onFanRemoveDone() {}

void FanDriveStartupModel::onFanStatusChanged(int) {}

void FanDriveStartupModel::onAllFansRemoveBegin() {}

void FanDriveStartupModel::onAllFansRemoveDone() {}

} // namespace Menu::Models
