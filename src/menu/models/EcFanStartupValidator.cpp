#include "menu/models/EcFanStartupValidator.h"

#include "env/act/fan/FanManager.h"

namespace Menu::Models {

using Env::Act::Fan::FanManager;

// The node moves into TreeProcessor, while the QObject side is built without a parent.
EcFanStartupValidator::EcFanStartupValidator(std::shared_ptr<Data::Tree::Node> node, FanManager *fanManager)
    : TreeProcessor(std::move(node))
{
    // Additions and removals are heard through the post signals only, so invalidate runs once the
    // manager reports the change as done. It takes no argument, so the index sent with
    // fanStatusChanged is dropped.
    connect(fanManager, &FanManager::postFanAdded, this, &FanDriveStartupValidator::invalidate);
    connect(fanManager, &FanManager::postFanRemoved, this, &FanDriveStartupValidator::invalidate);
    connect(fanManager, &FanManager::postAllFansRemoved, this, &FanDriveStartupValidator::invalidate);
    connect(fanManager, &FanManager::fanStatusChanged, this, &FanDriveStartupValidator::invalidate);
}

EcFanStartupValidator::~EcFanStartupValidator() = default;

} // namespace Menu::Models
