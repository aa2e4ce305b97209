#pragma once

#include "menu/models/startup/FanDriveStartupModel.h"

namespace Env::Act::Vfd {
class FrequencyDrive;
}

namespace Menu::Models {

// Where a frequency drive stands in the fan scan: its status text and the validator's lists it
// belongs to, from five facts of the drive alone.
class FrequencyDriveClassification
{
public:
    struct Facts
    {
        int driveState = 0; // FrequencyDriveProxy::DriveState
        bool connectionError = false; // its gateway port reports the device unavailable
        bool localMode = false; // it answered but is refused for use
        bool reachable = false; // the configured maximum speed fits and it is not refused
    };
    // The validator's lists, as bits.
    enum List {
        InOperationalState = 1,
        InConnectedState = 2,
        WithCompatibleFanSpec = 4,
        WithIncompatibleFanSpec = 8,
        NotInOperationalState = 16,
    };

    static Facts factsOf(const Env::Act::Vfd::FrequencyDrive &drive);
    static FanDriveStartupModel::FanStatus status(const Facts &facts);
    static int lists(const Facts &facts);
};

} // namespace Menu::Models
