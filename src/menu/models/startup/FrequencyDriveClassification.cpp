/*
 * Sorts a drive into a status and a set of list bits. The facts are read from the drive once, and
 * both results are computed from that snapshot alone. The two switches split the states alike, so
 * a change to one usually needs the other, or the scan page and the validator disagree.
 */
#include "menu/models/startup/FrequencyDriveClassification.h"

#include "env/act/vfd/FrequencyDrive.h"
#include "env/act/vfd/FrequencyDriveProxy.h"

namespace Menu::Models {

using Proxy = Env::Act::Vfd::FrequencyDriveProxy;

FrequencyDriveClassification::Facts FrequencyDriveClassification::factsOf(const Env::Act::Vfd::FrequencyDrive &drive)
{
    const Proxy &proxy = drive.proxy();
    return { int(proxy.driveState()), proxy.deviceConnectionError(), proxy.localMode(), drive.fanSpeedMaxReachable() };
}

FanDriveStartupModel::FanStatus FrequencyDriveClassification::status(const Facts &facts)
{
    switch (facts.driveState) {
    case Proxy::Connected:
    case Proxy::Operational:
        return FanDriveStartupModel::Connected;
    case Proxy::Disconnected:
        // The connection error is tested before local mode and wins when both are set.
        if (facts.connectionError)
            return FanDriveStartupModel::Missing;
        // A drive refused for use has answered all the same.
        return facts.localMode ? FanDriveStartupModel::Connected : FanDriveStartupModel::Query;
    default:
        return FanDriveStartupModel::Unknown;
    }
}

int FrequencyDriveClassification::lists(const Facts &facts)
{
    switch (facts.driveState) {
    case Proxy::Connected:
    case Proxy::Operational:
        // Gives 1 | 4 = 5 for a reachable drive and 1 | 8 = 9 otherwise, never both spec bits.
        return InOperationalState | (facts.reachable ? WithCompatibleFanSpec : WithIncompatibleFanSpec);
    case Proxy::Disconnected:
        if (facts.connectionError)
            return NotInOperationalState;
        return facts.localMode ? InOperationalState | WithIncompatibleFanSpec : InConnectedState;
    default:
        return 0;
    }
}

} // namespace Menu::Models
