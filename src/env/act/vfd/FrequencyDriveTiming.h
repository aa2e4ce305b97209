#pragma once

namespace Env::Act::Vfd {

// The delays of a drive proxy's process step and the divisor of its regions' refresh periods;
// tests shorten them.
struct FrequencyDriveTiming
{
    // Next step while a sequence runs.
    int cycleMs = 50;
    // Next request of a step that polls the drive again.
    int pollAgainMs = 500;
    // Next attempt of a failed request.
    int retryMs = 1000;
    // Pause before re-initialising an operating drive.
    int reinitMs = 2000;
    // Pause after a failed connect or initialisation.
    int faultMs = 5000;
    // Pause after a region was given up.
    int errorMs = 10000;
    int refreshDivisor = 1;
};

} // namespace Env::Act::Vfd
