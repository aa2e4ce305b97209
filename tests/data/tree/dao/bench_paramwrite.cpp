// The cost of one durable parameter write (a new version row, its value row and the pruning to ten
// versions, in one transaction) in three journal settings, each on its own copy of the default
// node-parameter database with a built tree, in the same run and in turns, so that a passing load
// on the machine falls on all of them alike:
//   - rollback journal (DELETE) with synchronous FULL, the files' own setting and the reference;
//   - write-ahead log with synchronous FULL, the working databases' setting;
//   - write-ahead log with synchronous NORMAL, for reference only: a power cut may lose the last
//     commits.
// Not a test: run it by hand,
//   bench_paramwrite [writes per setting, default 2000] [folder for the files, default a temporary one]
// and it prints a Markdown table with the machine's load before and after. The folder must lie on
// the file system to be measured (a tmpfs syncs nothing).
#include "data/SqliteConnection.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/point/RegisterConverters.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using Data::SqliteConnection;

namespace {

constexpr int sliceSize = 50;

struct Setting
{
    const char *name;
    SqliteConnection::Journal journal;
    const char *synchronous;
    std::unique_ptr<SqliteConnection> connection;
    std::shared_ptr<Data::Tree::Node> root;
    std::shared_ptr<Data::Tree::Float64Param> setPoint;
    std::vector<double> latenciesMs;
};

bool open(Setting &setting, const QString &path, const QString &defaults)
{
    if (!QFile::copy(defaults, path) || !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner))
        return false;
    setting.connection = std::make_unique<SqliteConnection>(path);
    setting.root = Data::Tree::Node::createRoot(*setting.connection);
    if (!setting.root || !setting.connection->setJournal(setting.journal))
        return false;
    QSqlQuery(setting.connection->database()).exec(QStringLiteral("PRAGMA synchronous = ") + setting.synchronous);
    setting.setPoint = setting.root->dataPoint<Data::Tree::Float64Param>(Data::Tree::ParamClass::TempSp);
    return bool(setting.setPoint);
}

bool writeSlice(Setting &setting, int first)
{
    QElapsedTimer timer;
    for (int i = first; i < first + sliceSize; ++i) {
        timer.start();
        if (setting.setPoint->setContent(i % 2 ? 21.0 : 22.0) != Data::Tree::DataPointError::None)
            return false;
        setting.latenciesMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    return true;
}

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(fraction * values.size()))];
}

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("unknown");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("tavo.*.debug=false\ntavo.*.info=false"));
    Data::Tree::registerConverters();
    const int rounds = std::max(1, (argc > 1 ? std::atoi(argv[1]) : 2000) / sliceSize);
    QTemporaryDir dir(
        argc > 2 ? QString::fromLocal8Bit(argv[2]) + QStringLiteral("/bench_paramwrite-XXXXXX") : QString());
    if (!dir.isValid())
        return 1;

    std::vector<Setting> settings;
    settings.push_back({ "DELETE + FULL", SqliteConnection::Journal::SingleFile, "FULL", {}, {}, {}, {} });
    settings.push_back({ "WAL + FULL", SqliteConnection::Journal::WriteAheadLog, "FULL", {}, {}, {}, {} });
    settings.push_back({ "WAL + NORMAL", SqliteConnection::Journal::WriteAheadLog, "NORMAL", {}, {}, {}, {} });
    for (std::size_t i = 0; i < settings.size(); ++i) {
        if (!open(settings[i], dir.filePath(QStringLiteral("node-param-%1.sqlite3").arg(i)),
                QStringLiteral(TAVO_BENCH_NODE_PARAM_DB))) {
            std::fprintf(stderr, "cannot prepare %s\n", settings[i].name);
            return 1;
        }
    }

    const QByteArray loadBefore = loadAverage();
    for (int round = 0; round < rounds; ++round) {
        for (Setting &setting : settings) {
            if (!writeSlice(setting, round * sliceSize)) {
                std::fprintf(stderr, "write failed: %s\n", setting.name);
                return 1;
            }
        }
    }

    std::printf("%d versioned writes per setting in slices of %d; load average before: %s, after: %s\n\n",
        rounds * sliceSize, sliceSize, loadBefore.constData(), loadAverage().constData());
    std::printf("| Journal + synchronous | Writes/s | Median (ms) | 99th percentile (ms) | Speed-up at the median |\n");
    std::printf("|---|---:|---:|---:|---:|\n");
    const double referenceMedian = percentile(settings.front().latenciesMs, 0.5);
    for (const Setting &setting : settings) {
        double totalMs = 0;
        for (double latency : setting.latenciesMs)
            totalMs += latency;
        const double median = percentile(setting.latenciesMs, 0.5);
        std::printf("| %s | %.0f | %.3f | %.3f | %.1f |\n", setting.name, setting.latenciesMs.size() / totalMs * 1000,
            median, percentile(setting.latenciesMs, 0.99), referenceMedian / median);
    }
    return 0;
}
