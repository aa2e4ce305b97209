/*
 * Declares the menu's implementation of the factory interface from the fan-drive code, so that
 * code can obtain models and validators without depending on the menu's classes. The factory holds
 * no state, and its methods are const.
 */
#pragma once

#include "env/act/fan/FanDriveStartupFactory.h"

namespace Menu::Models {

// The commissioning models and validators of the menu, made for the fan-drive states.
class StartupModelFactory : public Env::Act::Fan::FanDriveStartupFactory
{
public:
    std::unique_ptr<QAbstractItemModel> createEcFanModel(Env::Act::Fan::FanManager *fanManager) const override;
    std::unique_ptr<QObject> createEcFanValidator(std::shared_ptr<Data::Tree::Node> startupNode,
        Env::Act::Fan::FanManager *fanManager) const override;
    // Takes no manager, unlike the other two validators: the start-up node is its one input.
    std::unique_ptr<QObject> createAnalogFanDriveValidator(
        std::shared_ptr<Data::Tree::Node> startupNode) const override;
    std::unique_ptr<QAbstractItemModel> createFrequencyDriveModel(
        Env::Act::Vfd::FrequencyDriveManager *driveManager) const override;
    std::unique_ptr<QObject> createFrequencyDriveValidator(std::shared_ptr<Data::Tree::Node> startupNode,
        Env::Act::Vfd::FrequencyDriveManager *driveManager) const override;
};

} // namespace Menu::Models
