// What the menu tree costs at every start: the storage's construction on a fresh copy of the
// default database (the first start, which creates and stores every node and parameter the tree
// names) and on the database that construction left (every later start), with the heap
// allocations made, the heap the storage keeps while it lives, and the process's peak memory.
// Run by hand: cmake --build build --target bench_menutree && build/tests/bench_menutree
#include "data/SqliteConnection.h"
#include "data/tree/node/Node.h"
#include "menu/models/tree/MenuStorage.h"
#include "support/AllocationCounter.h"
#include "support/UnitTree.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>

#include <memory>

using Menu::Models::MenuStorage;

namespace {

QByteArray peakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed();
    return {};
}

// Builds the storage on the root and prints its time, allocations and the heap it keeps.
void measure(const char *label, const std::shared_ptr<Data::Tree::Node> &root)
{
    const size_t heapBefore = mallinfo2().uordblks;
    const TestSupport::AllocationCounter allocations;
    QElapsedTimer timer;
    timer.start();
    auto menu = std::make_unique<MenuStorage>(root, nullptr);
    const qint64 elapsed = timer.elapsed();
    const long made = allocations.count();
    const size_t heapHeld = mallinfo2().uordblks - heapBefore;
    QCOMPARE(menu->elementCount(), 7372);
    qInfo("%s: %lld ms, %ld allocations, %.1f MiB kept while the storage lives, VmHWM %s", label, elapsed, made,
        heapHeld / 1048576.0, peakMemory().constData());
}

} // namespace

class BenchMenuTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("tavo.*.debug=false\ntavo.*.info=false")); }

    void construction()
    {
        for (int run = 0; run < 3; ++run) {
            TestSupport::UnitTree tree;
            QVERIFY(tree.isValid());
            measure("fresh default database", tree.root());
            // A later start: a root of its own, loaded from a copy of what the first one stored.
            QTemporaryDir folder;
            const QString copy = folder.filePath(QStringLiteral("node-param.sqlite3"));
            tree.queryValue(QStringLiteral("VACUUM INTO '%1'").arg(copy));
            Data::SqliteConnection connection(copy);
            measure("populated database", Data::Tree::Node::createRoot(connection));
        }
    }
};

QTEST_GUILESS_MAIN(BenchMenuTree)
#include "bench_menutree.moc"
