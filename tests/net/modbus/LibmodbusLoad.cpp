/*
 * Times libmodbus requests one after another on a single connection and turns the samples into
 * rates, percentiles and table rows. measure() appends to the caller's Figures without resetting
 * them, so repeated slices accumulate until summarize() or printRow() evaluates them. Requests are
 * sent strictly in turn, so the rate reflects round trips and not parallel load.
 */
#include "LibmodbusLoad.h"

#include <modbus.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace TestSupport {

bool LibmodbusLoad::measure(const char *host, int port, int unitId, int warmUp, int requests, const Request &request,
    Figures *figures)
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
    // Warm-up has its own index count: the timed loop starts again at 0, so a request that derives
    // its address or value from the index repeats the first ones.
    for (int i = 0; ok && i < warmUp; ++i)
        request(context, i);

    using Clock = std::chrono::steady_clock;
    // The clock starts after connecting and warming up, so neither enters the figures.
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
    // The time of the whole loop, including the small cost between requests, is the base of the
    // rate; it is not the sum of the latencies.
    if (ok)
        figures->seconds += std::chrono::duration<double>(Clock::now() - start).count();
    modbus_close(context);
    modbus_free(context);
    return ok;
}

// Takes the figures by value, because sorting would otherwise reorder the caller's samples.
LibmodbusLoad::Summary LibmodbusLoad::summarize(Figures figures)
{
    Summary summary;
    std::vector<double> &latencies = figures.latenciesUs;
    // Guards the division and the indexing below.
    if (latencies.empty() || figures.seconds <= 0)
        return summary;
    std::sort(latencies.begin(), latencies.end());
    summary.requestsPerSecond = double(latencies.size()) / figures.seconds;
    // With 2000 sorted samples the median is the one at index 1000 and the 99th percentile the one
    // at index 1980. Both indexes stay below the size for any non-empty list.
    summary.medianUs = latencies[latencies.size() / 2];
    summary.percentile99Us = latencies[latencies.size() * 99 / 100];
    return summary;
}

void LibmodbusLoad::measureSlice(int port, const Request &request, Figures *figures)
{
    if (!measure("127.0.0.1", port, 1, 200, sliceRequests, request, figures))
        std::exit(1);
}

void LibmodbusLoad::printTableHead()
{
    std::printf("| Workload | Server | Requests/s | Median latency (µs) | 99th percentile (µs) | Ratio |\n");
    std::printf("|---|---|---:|---:|---:|---:|\n");
}

// The returned rate of the reference row is meant to be passed in for the rows compared with it:
// 15000 requests/s against a reference of 10000 print as 1.50.
double LibmodbusLoad::printRow(const char *workload, const char *server, const Figures &figures, double referenceRate)
{
    const Summary summary = summarize(figures);
    const double rate = summary.requestsPerSecond;
    std::printf("| %s | %s | %.0f | %.1f | %.1f | %.2f |\n", workload, server, rate, summary.medianUs,
        summary.percentile99Us, referenceRate > 0 ? rate / referenceRate : 1.0);
    return rate;
}

} // namespace TestSupport
