/*
 * Checks the file helpers of Util::QmlPath, which take and return URLs: relative names, copying
 * into a folder, removal and listing. The tests work in temporary folders and look at the result,
 * the state of the disk and the captured log, since a refused operation reports itself by
 * returning false and, for local files, by a warning. The last test covers the provider that hands
 * the shared object to QML engines.
 */
#include "support/LogCapture.h"
#include "util/QmlPath.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

QUrl local(const QString &path)
{
    return QUrl::fromLocalFile(path);
}

// Creates an empty file. False means that it could not be opened, for example because its folder
// is missing.
bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

class TestQmlPath : public QObject
{
    Q_OBJECT

private slots:
    void names()
    {
        const Util::QmlPath path;
        QCOMPARE(path.relativeFilePath(local(QStringLiteral("/media/tavo_usb_storage")),
                     local(QStringLiteral("/media/tavo_usb_storage/d/x.duvorar"))),
            QStringLiteral("d/x.duvorar"));
        // A base that is not a local file has no path to be relative to, so the result is empty
        // although the second URL is local.
        QCOMPARE(path.relativeFilePath(QUrl(QStringLiteral("http://host/a")), local(QStringLiteral("/a/b"))),
            QString());
        // Folders of a unit laid out below the working folder.
        QCOMPARE(path.relativeFilePath(local(QStringLiteral("./var/param-set")),
                     local(QDir::current().filePath(QStringLiteral("var/param-set/x.duvorar")))),
            QStringLiteral("x.duvorar"));
        // Both paths are relative here and only one starts with "./"; the spelling must not
        // matter, nor whether one side is absolute, as above.
        QCOMPARE(path.relativeFilePath(local(QStringLiteral("./var/param-set")),
                     local(QStringLiteral("var/param-set/x.duvorar"))),
            QStringLiteral("x.duvorar"));
        // The name is decoded: %20 in the URL comes back as a space.
        QCOMPARE(path.fileName(QUrl(QStringLiteral("file:///media/my%20set.duvorar"))),
            QStringLiteral("my set.duvorar"));
    }

    void copyAndRemove()
    {
        QTemporaryDir dir;
        const Util::QmlPath path;
        const QString source = dir.filePath(QStringLiteral("x.duvorar"));
        QVERIFY(touch(source));
        TestSupport::LogCapture capture;
        // The target folder is made only inside a parent that exists: a stick whose folder has
        // gone gets no folder on the unit's own storage.
        QVERIFY(!path.copyFileToDir(local(source), local(dir.filePath(QStringLiteral("d/e")))));
        QVERIFY(capture.contains(QStringLiteral("Could not create directory:")));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("d"))));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("d")));
        capture.clear();
        // With the parent "d" in place, the missing last folder "e" is made and the file keeps its
        // name in it. Success logs nothing.
        QVERIFY(path.copyFileToDir(local(source), local(dir.filePath(QStringLiteral("d/e")))));
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("d/e/x.duvorar"))));
        QVERIFY(capture.messages().isEmpty());

        // The same copy again is refused, because the file is already there and is not
        // overwritten.
        QVERIFY(!path.copyFileToDir(local(source), local(dir.filePath(QStringLiteral("d/e")))));
        QVERIFY(capture.contains(QStringLiteral("Could not copy")));

        capture.clear();
        // A folder is no regular file and is never removed through this call; the file inside it
        // can still be removed afterwards.
        QVERIFY(!path.removeFile(local(dir.filePath(QStringLiteral("d")))));
        QVERIFY(capture.contains(QStringLiteral("Attempting to remove a non-regular file:")));
        QVERIFY(path.removeFile(local(dir.filePath(QStringLiteral("d/e/x.duvorar")))));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("d/e/x.duvorar"))));
    }

    // Sets of the folder and of its sub-folders, by path; other files and folders are left out, and
    // so are links: to a set beside them, to a folder of sets, to nothing, and and a set with two names.
    void listsMatchingFiles()
    {
        QTemporaryDir dir;
        // "sub.duvorar" is a folder whose name matches the pattern, so the listing has to look at
        // the type as well as the name.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("DUVorar_7/sub.duvorar")));
        for (const char *name : { "b.duvorar", "a.duvorar", "notes.txt", "DUVorar_7/c.duvorar", "d.duvorar" })
            QVERIFY(touch(dir.filePath(QLatin1String(name))));
        // One absolute link and, below, one relative link to a set. Their names start with 0, so
        // they would come first in their folder if the listing let them through.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("a.duvorar")), dir.filePath(QStringLiteral("0.duvorar"))));
        QVERIFY(QFile::link(QStringLiteral("b.duvorar"), dir.filePath(QStringLiteral("DUVorar_7/0.duvorar"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("DUVorar_7")), dir.filePath(QStringLiteral("DUVorar_0"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), dir.filePath(QStringLiteral("1.duvorar"))));
        // A hard link is not a symbolic link and looks like an ordinary file; the second name
        // shows only in the file's link count. Both names, "d.duvorar" and "2.duvorar", are
        // missing from the expected list.
        QCOMPARE(::link(QFile::encodeName(dir.filePath(QStringLiteral("d.duvorar"))).constData(),
                     QFile::encodeName(dir.filePath(QStringLiteral("2.duvorar"))).constData()),
            0);
        const Util::QmlPath path;
        // The order is by character code of the whole path: "D" (68) comes before "a" (97), so the
        // set in the sub-folder precedes those beside it.
        QCOMPARE(path.fileUrls(local(dir.path()), QStringLiteral("*.duvorar")),
            QList<QUrl>({ local(dir.filePath(QStringLiteral("DUVorar_7/c.duvorar"))),
                local(dir.filePath(QStringLiteral("a.duvorar"))), local(dir.filePath(QStringLiteral("b.duvorar"))) }));
        // A missing folder and a URL that is not local give an empty list, so callers need no
        // separate check before they list.
        QVERIFY(path.fileUrls(local(dir.filePath(QStringLiteral("missing"))), QStringLiteral("*.duvorar")).isEmpty());
        QVERIFY(path.fileUrls(QUrl(QStringLiteral("http://host/a")), QStringLiteral("*")).isEmpty());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("subject"); // relative to the test folder; "remote" for a non-local URL
        // An empty text means that the refusal is silent, with no message at all. That holds for
        // remote URLs, while local refusals log exactly one warning.
        QTest::addColumn<QString>("warning");
        QTest::newRow("copy of a missing file") << "copy"
                                                << "missing"
                                                << "Cannot copy non-existent file:";
        QTest::newRow("copy of a folder") << "copy"
                                          << "folder"
                                          << "Attempting to copy a non-regular file:";
        QTest::newRow("copy of a remote file") << "copy"
                                               << "remote"
                                               << "";
        QTest::newRow("removal of a missing file") << "remove"
                                                   << "missing"
                                                   << "Cannot remove non-existent file:";
        QTest::newRow("removal of a remote file") << "remove"
                                                  << "remote"
                                                  << "";
    }

    void refusals()
    {
        QFETCH(QString, operation);
        QFETCH(QString, subject);
        QFETCH(QString, warning);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        // The other subjects are names in the test folder, of which just "folder" exists;
        // "missing" is never made.
        const QUrl url = subject == QLatin1String("remote") ? QUrl(QStringLiteral("http://host/x.duvorar"))
                                                            : local(dir.filePath(subject));
        const Util::QmlPath path;
        TestSupport::LogCapture capture;
        const bool result = operation == QLatin1String("copy")
            ? path.copyFileToDir(url, local(dir.filePath(QStringLiteral("target"))))
            : path.removeFile(url);
        QVERIFY(!result);
        if (warning.isEmpty()) {
            QVERIFY(capture.messages().isEmpty());
        } else {
            QCOMPARE(capture.messages(QtWarningMsg, QStringLiteral("tavo.util.QmlPath")).size(), 1);
            QVERIFY(capture.contains(warning));
        }
        // The parent of "target" exists, so the folder could have been made. That it was not shows
        // that the source is checked before the target folder is created.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("target"))));
    }

    // One object for every engine, never owned by one.
    void singleton()
    {
        QObject *first = nullptr;
        {
            QQmlEngine engine;
            first = Util::qmlPathSingletonProvider(&engine, &engine);
            QVERIFY(first);
            // An engine may delete an object it owns when it is destroyed. C++ ownership prevents
            // that, which matters because the object is shared between engines.
            QCOMPARE(QQmlEngine::objectOwnership(first), QQmlEngine::CppOwnership);
        }
        QQmlEngine engine;
        // The first engine is gone by now. The same pointer comes back, and the cast below uses
        // the object, which must have outlived that engine.
        QCOMPARE(Util::qmlPathSingletonProvider(&engine, &engine), first);
        QVERIFY(qobject_cast<Util::QmlPath *>(first));
    }
};

QTEST_MAIN(TestQmlPath)
#include "tst_qmlpath.moc"
