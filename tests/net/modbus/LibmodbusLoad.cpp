#include "LibmodbusLoad.h"

#include <modbus.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>

namespace TestSupport {

bool LibmodbusLoad::measure(const char *host, int port, int unitId, int warmUp, int requests,
    const Request &request, Figures *figures)
{
    modbus_t *context = modbus_new_tcp(host, port);
    if (!context)
        return false;
    modbus_set_slave(context, unitId);
    // A write that stores a version waits for its SQLite commit, which a loaded machine may hold up
    // beyond libmodbus' default half second.
    modbus_set_response_timeout(context, 5, 0);
    bool ok = modbus_connect(context) != -1;
    if (!ok)
        std::fprintf(stderr, "connection to %s:%d failed: %s\n", host, port, modbus_strerror(errno));
    for (int i = 0; ok && i < warmUp; ++i)
        request(context, i);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    for (int i = 0; ok && i < requests; ++i) {
        const auto before = Clock::now();
        if (request(context, i) == -1) {
            std::fprintf(stderr, "request failed on %s:%d: %s\n", host, port, modbus_strerror(errno));
            ok = false;
            break;
        }
        figures->latenciesUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
    }
    if (ok)
        figures->seconds += std::chrono::duration<double>(Clock::now() - start).count();
    modbus_close(context);
    modbus_free(context);
    return ok;
}

LibmodbusLoad::Summary LibmodbusLoad::summarize(Figures figures)
{
    Summary summary;
    std::vector<double> &latencies = figures.latenciesUs;
    if (latencies.empty() || figures.seconds <= 0)
        return summary;
    std::sort(latencies.begin(), latencies.end());
    summary.requestsPerSecond = double(latencies.size()) / figures.seconds;
    summary.medianUs = latencies[latencies.size() / 2];
    summary.percentile99Us = latencies[latencies.size() * 99 / 100];
    return summary;
}

} // namespace TestSupport
