/*
 * Stores the drive manager as a plain pointer, without owning it or connecting to its signals.
 */
#include "menu/models/FrequencyDriveStartupModel.h"

namespace Menu::Models {

FrequencyDriveStartupModel::FrequencyDriveStartupModel(Env::Act::Vfd::FrequencyDriveManager *driveManager)
    : m_driveManager(driveManager)
{
}

FrequencyDriveStartupModel::~FrequencyDriveStartupModel() = default;

} // namespace Menu::Models
