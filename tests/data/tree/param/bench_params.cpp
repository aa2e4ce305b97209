// Start-up and write costs of stored parameters, on files on disk. Run by hand:
//   cmake --build build --target bench_params && build/tests/data/bench_params
#include "data/SqliteConnection.h"
#include "data/tree/node/Node.h"
#include "data/tree/node/TreeBuildTransaction.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/point/RegisterConverters.h"
#include "support/PlantTree.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace Data::Tree;

// The slots run in declaration order, and m_dir is a new directory in each run. loadExistingTree,
// acceptedWrites and unchangedWrites open the file that firstStartWithScope leaves there, so they
// need that slot to have run before them.
class BenchParams : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns the path of a writable copy, or an empty string when the copy fails, which create
    // turns into a test failure.
    QString freshCopy(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        // QFile::copy refuses to overwrite, so a file of the same name has to go first.
        QFile::remove(path);
        if (!QFile::copy(QStringLiteral(TAVO_BENCH_NODE_PARAM_DB), path))
            return {};
        // The copy takes over the source's permissions; a read-only source would otherwise give a
        // database that cannot be written.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    void create(const QString &name, bool withScope)
    {
        const QString path = freshCopy(name);
        QVERIFY(!path.isEmpty());
        Data::SqliteConnection connection(path);
        auto root = Node::createRoot(connection);
        QVERIFY(root);
        // One run only, because a second pass would find the nodes in place and measure no
        // creation. The optional scope ends inside the measured block, so its commit is part of
        // the time.
        QBENCHMARK_ONCE
        {
            std::optional<TreeBuildTransaction> build;
            if (withScope)
                build.emplace(connection);
            TestSupport::PlantTree::build(*root);
        }
        QCOMPARE(root->subtreeSize(), TestSupport::PlantTree::nodeCount);
        qInfo() << "file size after creation:" << QFileInfo(path).size() << "bytes";
    }

private slots:
    void initTestCase()
    {
        registerConverters();
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.*.debug=false\ntavo.*.info=false"));
        QVERIFY(m_dir.isValid());
    }

    void firstStartWithoutScope() { create(QStringLiteral("without-scope.sqlite3"), false); }
    void firstStartWithScope() { create(QStringLiteral("with-scope.sqlite3"), true); }

    // The start of a unit whose tree exists: schema, nodes, parameters with their versions, and
    // the use-count announcement.
    void loadExistingTree()
    {
        Data::SqliteConnection connection(m_dir.filePath(QStringLiteral("with-scope.sqlite3")));
        std::shared_ptr<Node> root;
        // The old tree is released before the next is built, so each pass loads from the file and
        // no two trees share the connection.
        QBENCHMARK
        {
            root.reset();
            root = Node::createRoot(connection);
        }
        QVERIFY(root);
        QCOMPARE(root->subtreeSize(), TestSupport::PlantTree::nodeCount);
        // For comparison: every node recounting its own use over the whole tree.
        QElapsedTimer timer;
        timer.start();
        for (Node &node : root->subtree())
            node.notifyUseCountChanged();
        qInfo() << "use counts recounted node by node:" << timer.elapsed() << "ms";
    }

    void acceptedWrites()
    {
        Data::SqliteConnection connection(m_dir.filePath(QStringLiteral("with-scope.sqlite3")));
        const auto root = Node::createRoot(connection);
        const auto param = root->dataPoint<Float64Param>(ParamClass::TempSp);
        QVERIFY(param);
        // The values alternate, 22.0 for even i and 21.0 for odd i, so each write differs from the
        // one before and has to be stored. A refused write breaks out and leaves i below 1000.
        int i = 0;
        QBENCHMARK_ONCE
        {
            for (i = 0; i < 1000; ++i) {
                if (param->setContent(i % 2 ? 21.0 : 22.0) != DataPointError::None)
                    break;
            }
        }
        QCOMPARE(i, 1000);
    }

    void unchangedWrites()
    {
        Data::SqliteConnection connection(m_dir.filePath(QStringLiteral("with-scope.sqlite3")));
        const auto root = Node::createRoot(connection);
        const auto param = root->dataPoint<Float64Param>(ParamClass::TempSp);
        QVERIFY(param);
        // Writing back the content just read measures the path on which nothing changes.
        const auto content = param->content();
        QBENCHMARK
        {
            for (int i = 0; i < 1000; ++i)
                param->setContent(content);
        }
    }
};

QTEST_GUILESS_MAIN(BenchParams)
#include "bench_params.moc"
