#pragma once

namespace Util {

// A mark in the start of the program: logs at debug level ("tavo.start") how long the phase that
// it ends took since the previous mark, so that the log shows where a start spends its time. A
// mark is a call, or a member placed after the members it times.
class StartPhase
{
public:
    // Starts the timing anew: the first phase is measured from here.
    static void begin();
    static void mark(const char *phase);

    explicit StartPhase(const char *phase) { mark(phase); }
};

} // namespace Util
