#pragma once

#include <functional>
#include <vector>

struct _modbus;

namespace TestSupport {

// Requests per second and the latency of single requests of one libmodbus client, for the TCP
// benchmarks. Each call of measure() is one slice on a connection of its own; the figures of
// several slices add up, so that servers measured in turns share a passing load of the machine.
class LibmodbusLoad
{
public:
    // One request on an open connection; index counts the requests of the slice. Returns what
    // libmodbus returns: -1 when the request failed (an expected exception answer is mapped to a
    // success by the request itself).
    using Request = std::function<int(_modbus *context, int index)>;

    struct Figures
    {
        std::vector<double> latenciesUs;
        double seconds = 0;
    };

    struct Summary
    {
        double requestsPerSecond = 0;
        double medianUs = 0;
        double percentile99Us = 0;
    };

    // Connects to host:port, sends warmUp requests that are not counted, then requests timed ones,
    // and closes. False, with the reason on stderr, when the connection or a request fails.
    static bool measure(const char *host, int port, int unitId, int warmUp, int requests, const Request &request,
        Figures *figures);

    // One slice of the in-process benchmarks: unit id 1 on 127.0.0.1, 200 requests of warm-up, then
    // sliceRequests timed ones. A failed slice ends the benchmark: its figures would mean nothing.
    static constexpr int sliceRequests = 2000;
    static void measureSlice(int port, const Request &request, Figures *figures);

    // Empty figures give a summary of zeros.
    static Summary summarize(Figures figures);

    // The benchmarks' Markdown table: its head, and one row per server and workload. The ratio is
    // to referenceRate; a row without it is the reference (1.00). Returns the row's rate.
    static void printTableHead();
    static double printRow(const char *workload, const char *server, const Figures &figures, double referenceRate = 0);
};

} // namespace TestSupport
