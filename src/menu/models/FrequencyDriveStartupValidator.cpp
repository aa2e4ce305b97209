/*
 * Moves the shared node into TreeProcessor and stores the drive manager as a plain pointer that it
 * does not delete.
 */
#include "menu/models/FrequencyDriveStartupValidator.h"

namespace Menu::Models {

FrequencyDriveStartupValidator::FrequencyDriveStartupValidator(
    std::shared_ptr<Data::Tree::Node> node, Env::Act::Vfd::FrequencyDriveManager *driveManager)
    : TreeProcessor(std::move(node))
    , m_driveManager(driveManager)
{
}

FrequencyDriveStartupValidator::~FrequencyDriveStartupValidator() = default;

} // namespace Menu::Models
