/*
 * Checks how Util::DirLimit counts the matching entries of a folder, compares the count with a
 * limit and reports changes. Each test works in a temporary folder and changes files there.
 * Notifications arrive either from the watcher, for which the test must let the event loop run, or
 * by a direct call of onDirectoryChanged, which recounts before it returns.
 */
#include "support/LogCapture.h"
#include "util/DirLimit.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates an empty file, or empties an existing one; the file is closed when the local QFile goes
// out of scope.
bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

class TestDirLimit : public QObject
{
    Q_OBJECT

private slots:
    // Lets the signal spy store the std::size_t argument of countChanged, which is read back below
    // with value<std::size_t>().
    void initTestCase() { qRegisterMetaType<std::size_t>("std::size_t"); }

    // Only matching files count; the watcher reports changes through the event loop.
    void countsMatchingFiles()
    {
        QTemporaryDir dir;
        for (int i = 0; i < 20; ++i)
            QVERIFY(touch(dir.filePath(QStringLiteral("%1.duvorar").arg(i))));
        // Neither of these two may count: the pattern has to match the whole name, and QDir::Files
        // leaves out a folder even if its name matches. The count stays at 20, which is already
        // full because the limit itself is included.
        QVERIFY(touch(dir.filePath(QStringLiteral("copy.duvorar.bak"))));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.duvorar")));

        Util::DirLimit limit(dir.path(), { QStringLiteral("*.duvorar") }, QDir::Files, 20);
        QCOMPARE(limit.limit(), std::size_t(20));
        QCOMPARE(limit.count(), std::size_t(20));
        QVERIFY(limit.full());

        QSignalSpy countSpy(&limit, &Util::DirLimit::countChanged);
        QSignalSpy fullSpy(&limit, &Util::DirLimit::fullChanged);
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("3.duvorar"))));
        // Removing one file takes the count from 20 to 19, so both signals are due: the new count
        // and the end of the full state.
        QVERIFY(countSpy.wait());
        QCOMPARE(countSpy.size(), 1);
        QCOMPARE(countSpy.at(0).at(0).value<std::size_t>(), std::size_t(19));
        QCOMPARE(fullSpy.size(), 1);
        QCOMPARE(fullSpy.at(0).at(0).toBool(), false);

        // Changes that leave the count as it is emit nothing.
        countSpy.clear();
        fullSpy.clear();
        QVERIFY(touch(dir.filePath(QStringLiteral("other.txt"))));
        // Forces a recount at once; the wait below then gives the watcher's own notification for
        // other.txt time to arrive too.
        limit.onDirectoryChanged(dir.path());
        QTest::qWait(100);
        QCOMPARE(countSpy.size(), 0);
        QCOMPARE(fullSpy.size(), 0);
    }

    void notificationsOfOtherPathsAreIgnored()
    {
        QTemporaryDir dir;
        Util::DirLimit limit(dir.path(), { QStringLiteral("*.duvorar") }, QDir::Files, 1);
        QSignalSpy fullSpy(&limit, &Util::DirLimit::fullChanged);
        QVERIFY(touch(dir.filePath(QStringLiteral("a.duvorar"))));
        // The event loop has not run since the file was made, so the count can change only through
        // these direct calls. A path other than the watched one must leave it at 0.
        limit.onDirectoryChanged(dir.path() + QStringLiteral("/other"));
        QCOMPARE(limit.count(), std::size_t(0));
        limit.onDirectoryChanged(dir.path());
        QCOMPARE(limit.count(), std::size_t(1));
        QVERIFY(limit.full());
        QCOMPARE(fullSpy.size(), 1);
    }

    // A folder given relative to the working folder, as the start-up tests lay out a unit.
    void relativeFolderIsWatched()
    {
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("param-set")));
        Util::DirLimit limit(QStringLiteral("./param-set"), { QStringLiteral("*.duvorar") }, QDir::Files, 1);
        QSignalSpy fullSpy(&limit, &Util::DirLimit::fullChanged);
        QVERIFY(touch(dir.filePath(QStringLiteral("param-set/a.duvorar"))));
        // The result is kept and checked later, because a failing QVERIFY returns at once and
        // would leave the process in the temporary folder.
        const bool notified = fullSpy.wait();
        QDir::setCurrent(previous);
        QVERIFY(notified);
        QVERIFY(limit.full());
    }

    void missingFolderIsNotWatched()
    {
        QTemporaryDir dir;
        TestSupport::LogCapture capture;
        const QString missing = dir.filePath(QStringLiteral("missing"));
        Util::DirLimit limit(missing, { QStringLiteral("*.duvorar") }, QDir::Files, 20);
        // A missing folder gives one warning and then behaves like an empty one.
        QCOMPARE(capture.messages(QtWarningMsg, QStringLiteral("tavo.util.DirLimit")).size(), 1);
        QVERIFY(capture.contains(QStringLiteral("Unable to monitor path:")));
        QCOMPARE(limit.count(), std::size_t(0));
        QVERIFY(!limit.full());
    }
};

QTEST_GUILESS_MAIN(TestDirLimit)
#include "tst_dirlimit.moc"
