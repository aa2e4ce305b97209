/*
 * Exercises the file helpers of Util on real entries in temporary folders: choosing a free file
 * name, creating folders, and opening regular files only. Each test builds its entries first,
 * calls the helper and then compares the result with what the row expects. Every QTemporaryDir is
 * local to its slot, so a row never meets the files of the row before it, and the folder goes away
 * when the slot returns.
 */
#include "util/FileUtils.h"

#include "support/WatchedFifo.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestFileUtils : public QObject
{
    Q_OBJECT

private slots:
    void uniqueFilePath_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("suffix");
        // Counts the numbered names that may be tried after the plain one; the plain name is tried
        // in any case.
        QTest::addColumn<unsigned>("attempts");
        QTest::addColumn<QString>("expected");
        const QString base = QStringLiteral("2024-05-06_07-08-09");
        QTest::newRow("free") << QStringList() << QStringLiteral("duvorar") << 1000u
                              << base + QStringLiteral(".duvorar");
        QTest::newRow("taken once") << QStringList { base + QStringLiteral(".duvorar") } << QStringLiteral("duvorar")
                                    << 1000u << base + QStringLiteral("_0.duvorar");
        QTest::newRow("gap") << QStringList { base + QStringLiteral(".duvorar"), base + QStringLiteral("_0.duvorar") }
                             << QStringLiteral("duvorar") << 1000u << base + QStringLiteral("_1.duvorar");
        // Without a suffix the dot goes too: the result ends in "_0", not in "_0.".
        QTest::newRow("no suffix") << QStringList { base } << QString() << 3u << base + QStringLiteral("_0");
        // With 0 attempts the plain name is still returned when it is free; the next row has it
        // taken and expects an empty string.
        QTest::newRow("no attempts, free") << QStringList() << QStringLiteral("x") << 0u << base + QStringLiteral(".x");
        QTest::newRow("no attempts, taken")
            << QStringList { base + QStringLiteral(".x") } << QStringLiteral("x") << 0u << QString();
        // A dangling link occupies its name although an existence check that follows links finds
        // nothing there, so the search has to move on to "_0".
        QTest::newRow("a link leading nowhere")
            << QStringList { QStringLiteral("@") + base + QStringLiteral(".duvorar") } << QStringLiteral("duvorar")
            << 1000u << base + QStringLiteral("_0.duvorar");
        // One attempt allows only "_0". With that and the plain name taken, the result is empty
        // and "_1" is not offered.
        QTest::newRow("all taken") << QStringList { base + QStringLiteral(".x"), base + QStringLiteral("_0.x") }
                                   << QStringLiteral("x") << 1u << QString();
    }

    void uniqueFilePath()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, suffix);
        QFETCH(unsigned, attempts);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // "@name": a link of that name to a file that does not exist.
        for (const QString &name : existing) {
            if (name.startsWith(QLatin1Char('@'))) {
                // QFile::link takes the target first and the link's name second; mid(1) strips the
                // "@" marker.
                QVERIFY(QFile::link(dir.filePath(QStringLiteral("missing")), dir.filePath(name.mid(1))));
                continue;
            }
            // Opening for writing creates the empty file, and the destructor closes it at the end
            // of each pass.
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString result
            = Util::uniqueFilePath(dir.path(), QStringLiteral("2024-05-06_07-08-09"), suffix, attempts);
        // An empty expectation means failure and must stay empty: passing it through filePath()
        // would give a path inside the folder instead.
        QCOMPARE(result, expected.isEmpty() ? QString() : dir.filePath(expected));
    }

    // In a missing folder no name is taken, yet the answer must be empty and not the first
    // candidate.
    void uniqueFilePathNeedsTheFolder()
    {
        QVERIFY(
            Util::uniqueFilePath(QStringLiteral("/nonexistent/folder"), QStringLiteral("a"), QString(), 5).isEmpty());
    }

    void ensureDir()
    {
        QTemporaryDir dir;
        // Neither "a" nor "a/b" exists yet, so the parent has to be created as well.
        const QString nested = dir.filePath(QStringLiteral("a/b"));
        QVERIFY(Util::ensureDir(nested));
        QVERIFY(QFileInfo(nested).isDir());
        // A folder that is already there counts as success, so callers may repeat the call.
        QVERIFY(Util::ensureDir(nested));
        QFile file(dir.filePath(QStringLiteral("plain")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Something exists at this path, but it is a plain file, which must not pass for a folder.
        QVERIFY(!Util::ensureDir(file.fileName()));
    }

    void openForReading_data()
    {
        QTest::addColumn<QString>("stranger"); // what stands at the path: "file", "link", "folder", "FIFO" or nothing
        QTest::addColumn<bool>("opened");
        // Names what was found when it is neither a file nor missing; a missing entry leaves it
        // empty, like a success.
        QTest::addColumn<QString>("nonFile");

        QTest::newRow("a file") << QStringLiteral("file") << true << QString();
        QTest::newRow("a link to a file") << QStringLiteral("link") << true << QString();
        QTest::newRow("nothing") << QString() << false << QString();
        QTest::newRow("a folder") << QStringLiteral("folder") << false << QStringLiteral("a folder");
        QTest::newRow("a FIFO") << QStringLiteral("FIFO") << false << QStringLiteral("a FIFO");
    }

    // Only a regular file is opened: a FIFO's open would wait for a writer.
    void openForReading()
    {
        QFETCH(QString, stranger);
        QFETCH(bool, opened);
        QFETCH(QString, nonFile);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("entry"));
        const QString target = dir.filePath(QStringLiteral("target"));
        if (stranger == QLatin1String("file") || stranger == QLatin1String("link")) {
            // For a link the bytes go to the target, leaving the path itself free for the link
            // made below. The file closes with this block, which flushes the bytes before they are
            // read back.
            QFile file(stranger == QLatin1String("link") ? target : path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("bytes") == 5);
        }
        if (stranger == QLatin1String("link"))
            QVERIFY(QFile::link(target, path));
        if (stranger == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
        // Lives until the end of the slot, because the FIFO must exist during the call and is
        // asked afterwards whether it was opened.
        std::unique_ptr<TestSupport::WatchedFifo> fifo;
        if (stranger == QLatin1String("FIFO")) {
            fifo = std::make_unique<TestSupport::WatchedFifo>(path);
            QVERIFY(fifo->isValid());
        }

        QFile file(path);
        // The starting text differs from every expected value, so the comparison below also proves
        // that the helper writes an empty string on success and for a missing entry.
        QString told = QStringLiteral("unchanged");
        QCOMPARE(Util::openForReading(file, &told), opened);
        QCOMPARE(told, nonFile);
        QCOMPARE(file.isOpen(), opened);
        if (opened)
            QCOMPARE(file.readAll(), QByteArray("bytes"));
        QVERIFY(!fifo || !fifo->wasOpened());
    }
};

QTEST_GUILESS_MAIN(TestFileUtils)
#include "tst_fileutils.moc"
