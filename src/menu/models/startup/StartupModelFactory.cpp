/*
 * Builds the concrete start-up models and validators and hands them out as plain Qt base types.
 * Callers thus need neither the concrete headers nor their constructors. Each call makes a new
 * object that the caller owns through the returned pointer, while the manager is passed on as a
 * raw pointer and stays owned elsewhere.
 */
#include "menu/models/startup/StartupModelFactory.h"

#include "menu/models/startup/AnalogFanDriveStartupValidator.h"
#include "menu/models/startup/EcFanStartupModel.h"
#include "menu/models/startup/EcFanStartupValidator.h"
#include "menu/models/startup/FrequencyDriveStartupModel.h"
#include "menu/models/startup/FrequencyDriveStartupValidator.h"

namespace Menu::Models {

std::unique_ptr<QAbstractItemModel> StartupModelFactory::createEcFanModel(Env::Act::Fan::FanManager *fanManager) const
{
    return std::make_unique<EcFanStartupModel>(fanManager);
}

std::unique_ptr<QObject> StartupModelFactory::createEcFanValidator(std::shared_ptr<Data::Tree::Node> startupNode,
    Env::Act::Fan::FanManager *fanManager) const
{
    // The node pointer was taken by value, so moving it hands this reference on without another
    // count change.
    return std::make_unique<EcFanStartupValidator>(std::move(startupNode), fanManager);
}

std::unique_ptr<QObject> StartupModelFactory::createAnalogFanDriveValidator(
    std::shared_ptr<Data::Tree::Node> startupNode) const
{
    return std::make_unique<AnalogFanDriveStartupValidator>(std::move(startupNode));
}

std::unique_ptr<QAbstractItemModel> StartupModelFactory::createFrequencyDriveModel(
    Env::Act::Vfd::FrequencyDriveManager *driveManager) const
{
    // The model keeps the manager pointer and reads through it on each call, so the manager must
    // outlive the returned object.
    return std::make_unique<FrequencyDriveStartupModel>(driveManager);
}

std::unique_ptr<QObject> StartupModelFactory::createFrequencyDriveValidator(
    std::shared_ptr<Data::Tree::Node> startupNode, Env::Act::Vfd::FrequencyDriveManager *driveManager) const
{
    return std::make_unique<FrequencyDriveStartupValidator>(std::move(startupNode), driveManager);
}

} // namespace Menu::Models
