/*
 * Checks Util::SkeletonSaveFile, which makes a working copy of a skeleton file in a temporary
 * folder and lets the caller fill it before it goes to its target. copy() puts it there if the
 * name is free, replace() also takes the place of what is there, and destruction removes the
 * temporary folder. The tests cover this life cycle, links at the target, and failures, where
 * nothing may be left behind.
 */
#include "support/LogCapture.h"
#include "support/WatchedFifo.h"
#include "util/SkeletonSaveFile.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Replaces earlier content, because WriteOnly truncates the file. False also covers a write that
// took fewer bytes than given.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file that cannot be opened reads as empty, so a test that must tell a missing file from an
// empty one also asks QFileInfo::exists.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden files are included, so a temporary file with a leading dot left beside the target would
// show up. Folders are not listed.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestSkeletonSaveFile : public QObject
{
    Q_OBJECT

private slots:
    void fillAndCopy()
    {
        QTemporaryDir dir;
        const QString skeleton = dir.filePath(QStringLiteral("skeleton.sqlite3"));
        QVERIFY(writeFile(skeleton, "empty"));
        // A plain file copy takes the permissions over. The read-only skeleton therefore shows
        // that the working copy is made writable for its owner, as checked below.
        QVERIFY(QFile::setPermissions(skeleton, QFile::ReadOwner));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sets")));
        const QString target = dir.filePath(QStringLiteral("sets/a.duvorar"));

        QString temporaryFolder;
        {
            Util::SkeletonSaveFile file(target, skeleton);
            QVERIFY(file.isValid());
            // The working copy has the target's file name but lies in a folder of its own, so the
            // two do not collide.
            QCOMPARE(QFileInfo(file.filePath()).fileName(), QStringLiteral("a.duvorar"));
            QVERIFY(QFileInfo(file.filePath()).permissions() & QFile::WriteOwner);
            temporaryFolder = QFileInfo(file.filePath()).path();
            QVERIFY(writeFile(file.filePath(), "filled"));
            QVERIFY(file.copy());
            QCOMPARE(readAll(target), QByteArray("filled"));
            // An existing set is never replaced by copy(); replace() does it in one step.
            QVERIFY(writeFile(file.filePath(), "second"));
            // The refused copy leaves "filled" in the target, and the working copy is still
            // usable: the replace that follows brings its "second".
            QVERIFY(!file.copy());
            QCOMPARE(readAll(target), QByteArray("filled"));
            QVERIFY(file.replace());
            QCOMPARE(readAll(target), QByteArray("second"));
        }
        // The object's life ends with the block above, and its temporary folder goes with it.
        QVERIFY(!QFileInfo::exists(temporaryFolder));
        QCOMPARE(entries(dir.filePath(QStringLiteral("sets"))), QStringList { QStringLiteral("a.duvorar") });
    }

    void withoutCopyTheTargetStaysUntouched()
    {
        QTemporaryDir dir;
        const QString skeleton = dir.filePath(QStringLiteral("skeleton.sqlite3"));
        QVERIFY(writeFile(skeleton, "empty"));
        const QString target = dir.filePath(QStringLiteral("b.duvorar"));
        QString temporaryFolder;
        {
            Util::SkeletonSaveFile file(target, skeleton);
            QVERIFY(file.isValid());
            temporaryFolder = QFileInfo(file.filePath()).path();
        }
        QVERIFY(!QFileInfo::exists(temporaryFolder));
        // Without copy() or replace() nothing appears under the target's name, not even an empty
        // file.
        QVERIFY(!QFileInfo::exists(target));
    }

    void linkAtTheTarget_data()
    {
        QTest::addColumn<bool>("outsideExists");
        // An existence test follows links, so a link to a missing file looks like a free name.
        // This row makes sure that the link itself is noticed.
        QTest::newRow("a link to a missing file") << false;
        QTest::newRow("a link to a file") << true;
    }

    // A link with the target's name is never written through: copy() leaves it and the file it
    // points to as they are, replace() puts the file in place of the link.
    void linkAtTheTarget()
    {
        QFETCH(bool, outsideExists);
        QTemporaryDir dir;
        const QString skeleton = dir.filePath(QStringLiteral("skeleton.sqlite3"));
        QVERIFY(writeFile(skeleton, "filled"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sets")));
        const QString outside = dir.filePath(QStringLiteral("outside"));
        if (outsideExists)
            QVERIFY(writeFile(outside, "kept"));
        const QString target = dir.filePath(QStringLiteral("sets/a.duvorar"));
        QVERIFY(QFile::link(outside, target));

        Util::SkeletonSaveFile file(target, skeleton);
        QVERIFY(file.isValid());
        TestSupport::LogCapture capture;
        QVERIFY(!file.copy());
        QCOMPARE(capture.count(QStringLiteral("is a symbolic link: nothing is written through it")), 1);
        QCOMPARE(QFileInfo(target).symLinkTarget(), outside);
        // Writing through the dangling link would have created the outside file, so its existence
        // must be the same as before the copy.
        QCOMPARE(QFileInfo::exists(outside), outsideExists);
        QCOMPARE(readAll(outside), outsideExists ? QByteArray("kept") : QByteArray());
        QVERIFY(file.replace());
        // A regular file now has the link's name. The outside file still holds "kept", or is still
        // missing, which shows that the link was replaced and not followed.
        QVERIFY(!QFileInfo(target).isSymLink());
        QCOMPARE(readAll(target), QByteArray("filled"));
        QCOMPARE(readAll(outside), outsideExists ? QByteArray("kept") : QByteArray());
        QCOMPARE(entries(dir.filePath(QStringLiteral("sets"))), QStringList { QStringLiteral("a.duvorar") });
    }

    void failures()
    {
        QTemporaryDir dir;
        TestSupport::LogCapture capture;
        Util::SkeletonSaveFile missing(dir.filePath(QStringLiteral("c.duvorar")), dir.filePath(QStringLiteral("none")));
        QVERIFY(!missing.isValid());
        QVERIFY(!missing.copy());
        // One warning in total, although copy() was called on the invalid object as well.
        QCOMPARE(capture.messages(QtWarningMsg, QStringLiteral("tavo.util.SkeletonSaveFile")).size(), 1);
        QVERIFY(capture.contains(QStringLiteral("Could not copy")));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("c.duvorar"))));

        // A target folder that does not exist: nothing is written, nothing is left.
        const QString skeleton = dir.filePath(QStringLiteral("skeleton.sqlite3"));
        QVERIFY(writeFile(skeleton, "empty"));
        Util::SkeletonSaveFile file(dir.filePath(QStringLiteral("nowhere/d.duvorar")), skeleton);
        // The object is valid although the target folder is missing: the working copy does not
        // depend on it, so the failure shows only at copy() or replace().
        QVERIFY(file.isValid());
        QVERIFY(!file.copy());
        QVERIFY(!file.replace());
        QCOMPARE(entries(dir.path()), QStringList { QStringLiteral("skeleton.sqlite3") });

        // What is no file in the skeleton's place is a missing skeleton, never opened.
        capture.clear();
        const TestSupport::WatchedFifo fifo(dir.filePath(QStringLiteral("fifo")));
        QVERIFY(fifo.isValid());
        QVERIFY(!Util::SkeletonSaveFile(dir.filePath(QStringLiteral("e.duvorar")), dir.filePath(QStringLiteral("fifo")))
                     .isValid());
        // Opening a FIFO for reading normally blocks until a writer appears, so the type has to be
        // checked before anything is opened.
        QVERIFY(!fifo.wasOpened());
        QVERIFY(capture.contains(QStringLiteral("Could not copy")));
    }
};

QTEST_GUILESS_MAIN(TestSkeletonSaveFile)
#include "tst_skeletonsavefile.moc"
