#pragma once

#include <QAbstractItemModel>
#include <QObject>

#include <memory>

namespace Data::Tree {
class Node;
}
namespace Env::Act::Vfd {
class FrequencyDriveManager;
}

namespace Env::Act::Fan {

class FanManager;

// Makes the commissioning model and validator that a fan-drive state owns. The menu implements it
// and the server hands it in, so the devices know the wizard's objects only as an item model and a
// QObject. The start-up node is Server/HeatExchanger/Fans/Startup; the managers are not owned and
// outlive what is made over them.
class FanDriveStartupFactory
{
public:
    virtual ~FanDriveStartupFactory() = default;

    virtual std::unique_ptr<QAbstractItemModel> createEcFanModel(FanManager *fanManager) const = 0;
    virtual std::unique_ptr<QObject> createEcFanValidator(std::shared_ptr<Data::Tree::Node> startupNode,
        FanManager *fanManager) const = 0;
    virtual std::unique_ptr<QObject> createAnalogFanDriveValidator(
        std::shared_ptr<Data::Tree::Node> startupNode) const = 0;
    virtual std::unique_ptr<QAbstractItemModel> createFrequencyDriveModel(
        Vfd::FrequencyDriveManager *driveManager) const = 0;
    virtual std::unique_ptr<QObject> createFrequencyDriveValidator(std::shared_ptr<Data::Tree::Node> startupNode,
        Vfd::FrequencyDriveManager *driveManager) const = 0;
};

} // namespace Env::Act::Fan
