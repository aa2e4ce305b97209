#pragma once

#include <QtGlobal>

#include <vector>

namespace TestSupport {

// Figures of the benchmarks: the process's own CPU time and wake-ups, and percentiles.
class ProcessLoad
{
public:
    ProcessLoad() = delete;

    // User and system CPU time of the process so far, in ms.
    static double cpuMs();
    // The same of another process of the machine; -1 when it cannot be read.
    static double cpuMs(qint64 processId);
    // Voluntary and involuntary context switches of the whole process: each is a wake-up.
    static long long contextSwitches();
    // The value below which the share (0 to 1) of the values lies; 0 for none.
    static double percentile(std::vector<double> values, double share);
};

} // namespace TestSupport
