/*
 * Reads CPU time and context switches from getrusage() and /proc, and picks percentiles from
 * samples. The counters are running totals, so the cost of a piece of work is the difference of
 * two readings.
 */
#include "support/ProcessLoad.h"

#include <QByteArray>
#include <QFile>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace TestSupport {

double ProcessLoad::cpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

double ProcessLoad::cpuMs(qint64 processId)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(processId));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // After the command's name in parentheses: state (field 3) ... utime (14), stime (15).
    const QByteArray line = stat.readAll();
    // The name may itself hold spaces and parentheses, hence the last ')'. Index 0 is then field
    // 3, which puts utime at 11 and stime at 12.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const double ticks = double(fields.at(11).toLongLong() + fields.at(12).toLongLong());
    // At 100 ticks per second, 250 ticks are 2500 ms.
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

long long ProcessLoad::contextSwitches()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    long long total = 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.contains("ctxt_switches"))
            total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return total;
}

double ProcessLoad::percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    // The index is rounded down and held to the last value: of 10 values, a share of 0.95 takes
    // index 9, and 1.0 would give 10 but also takes 9.
    return values.empty() ? 0 : values.at(std::min(values.size() - 1, std::size_t(share * double(values.size()))));
}

} // namespace TestSupport
