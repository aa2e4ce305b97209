#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

namespace Env::Act::Fan {

// The nested types of an EC fan driver, apart from the driver so that tables and tests can name
// them without the driver's header.
class EcFanTypes
{
public:
    enum process_state {
        Stopped = 0,
        Running = 1,
        Stopping = 2,
    };

    enum fan_state {
        Disconnected = 0,
        Connected = 1,
        Operational = 2,
    };

    enum fan_enable {
        EnableOff = 0,
        EnableConnect = 1,
        EnableOperate = 2,
    };

    // What one call of a sequence step reports.
    enum StepResult {
        Busy = 0,
        Done = 1,
        Failed = 2,
    };

    enum RegionKind {
        InputRegion = 0,
        HoldingRegion = 1,
    };

    // One row of a register-region table. A secret region's values never reach a log.
    struct RegionConfig
    {
        QString name;
        int kind;
        quint16 start;
        int count;
        int refreshMs;
        bool secret;
    };

    // The three words of the fan's service password.
    using Password = std::array<quint16, 3>;

    // The delays of the state machine; tests shorten them.
    struct Timing
    {
        // Next run while a step is busy or nothing is to do.
        int busyMs = 5;
        // Next run after a failed initialisation or operate pass, and before a re-initialisation.
        int retryMs = 2000;
        // Next connect attempt after a failed one.
        int reconnectMs = 10000;
    };
};

} // namespace Env::Act::Fan
