#pragma once

namespace Data {
class DataStore;
}
namespace Env::Act::Fan {
class FanDriveStartupFactory;
}
namespace Env::Dev {
class IoController;
class TxioManager;
} // namespace Env::Dev
namespace Menu::Locale {
class LocaleManager;
}
namespace Net::Canbus {
class CanBusManager;
}

namespace Regl {

// The server's shared members that the feature manager hands on to the blocks it builds; the
// server owns them and outlives the manager.
struct FeatureServices
{
    Data::DataStore *dataStore = nullptr;
    Env::Dev::IoController *ioController = nullptr;
    Net::Canbus::CanBusManager *canBusManager = nullptr;
    Env::Dev::TxioManager *txioManager = nullptr;
    Menu::Locale::LocaleManager *localeManager = nullptr;
    // Makes the fan drives' commissioning models and validators; without it they have none.
    const Env::Act::Fan::FanDriveStartupFactory *fanDriveStartupFactory = nullptr;
};

} // namespace Regl
