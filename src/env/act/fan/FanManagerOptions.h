#pragma once

#include "config/Config.h"
#include "env/act/fan/EcFanTypes.h"
#include "env/act/vfd/FrequencyDriveTiming.h"

#include <QString>

namespace Env::Act::Fan {

class FanDriveStartupFactory;

// Where the fan manager finds the fan catalogue and the fans' service password, and the delays of
// its fans. The unit uses the defaults; tests pass their own files and shorter delays.
struct FanManagerOptions
{
    // Empty: the catalogue file of the data store.
    QString catalogueFile;
    QString passwordFile = Config::fanServicePasswordFile();
    EcFanTypes::Timing timing;
    // The delays of the frequency drives' proxies.
    Vfd::FrequencyDriveTiming driveTiming;
    // Makes the drive states' commissioning model and validator; none without it. Not owned.
    const FanDriveStartupFactory *startupFactory = nullptr;
};

} // namespace Env::Act::Fan
