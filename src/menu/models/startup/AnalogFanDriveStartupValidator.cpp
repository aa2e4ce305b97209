/*
 * Hands the node to the base class and adds no state or connections of its own.
 */
#include "menu/models/startup/AnalogFanDriveStartupValidator.h"

namespace Menu::Models {

AnalogFanDriveStartupValidator::AnalogFanDriveStartupValidator(std::shared_ptr<Data::Tree::Node> node)
    : FanDriveStartupValidator(std::move(node))
{
}

AnalogFanDriveStartupValidator::~AnalogFanDriveStartupValidator() = default;

} // namespace Menu::Models
