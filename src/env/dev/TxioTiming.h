#pragma once

#include <chrono>

namespace Env::Dev {

// The delays of the module and of the universal I/O; tests shorten them.
struct TxioTiming
{
    // A module that has not booted counts as failed this long after start-up or a change of
    // the fan configuration.
    std::chrono::milliseconds failureDelay { 20000 };
    // Heartbeat supervision starts this long after commissioning is done.
    std::chrono::milliseconds heartbeatDelay { 20000 };
    // SDO time-out of the boot the master is asked for after a lost heartbeat.
    std::chrono::milliseconds bootTimeout { 3000 };
    // Retry of an aborted meta-information upload, after the reset of the module.
    std::chrono::milliseconds metaRetryDelay { 3000 };
    // Period in which the ports are put into service while the meta-information read is
    // unfinished.
    std::chrono::milliseconds metaTimeout { 5000 };
    // Wait for an answer of the extension module before its request is repeated.
    std::chrono::milliseconds responseWait { 5000 };
    // Output changes of the universal I/O are collected this long per pin group.
    std::chrono::milliseconds outputBatch { 1000 };
};

} // namespace Env::Dev
