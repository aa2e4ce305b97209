#include "util/FileUtils.h"

#include <QTemporaryDir>
#include <QTest>

class TestFileUtils : public QObject
{
    Q_OBJECT

private slots:
    void uniqueFilePath_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<unsigned>("attempts");
        QTest::addColumn<QString>("expected");
        const QString base = QStringLiteral("2024-05-06_07-08-09");
        QTest::newRow("free") << QStringList() << QStringLiteral("duvorar") << 1000u
                              << base + QStringLiteral(".duvorar");
        QTest::newRow("taken once") << QStringList { base + QStringLiteral(".duvorar") } << QStringLiteral("duvorar")
                                    << 1000u << base + QStringLiteral("_0.duvorar");
        QTest::newRow("gap") << QStringList { base + QStringLiteral(".duvorar"), base + QStringLiteral("_0.duvorar") }
                             << QStringLiteral("duvorar") << 1000u << base + QStringLiteral("_1.duvorar");
        QTest::newRow("no suffix") << QStringList { base } << QString() << 3u << base + QStringLiteral("_0");
        QTest::newRow("no attempts, free") << QStringList() << QStringLiteral("x") << 0u << base + QStringLiteral(".x");
        QTest::newRow("no attempts, taken")
            << QStringList { base + QStringLiteral(".x") } << QStringLiteral("x") << 0u << QString();
        QTest::newRow("a link leading nowhere")
            << QStringList { QStringLiteral("@") + base + QStringLiteral(".duvorar") } << QStringLiteral("duvorar")
            << 1000u << base + QStringLiteral("_0.duvorar");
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
                QVERIFY(QFile::link(dir.filePath(QStringLiteral("missing")), dir.filePath(name.mid(1))));
                continue;
            }
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString result
            = Util::uniqueFilePath(dir.path(), QStringLiteral("2024-05-06_07-08-09"), suffix, attempts);
        QCOMPARE(result, expected.isEmpty() ? QString() : dir.filePath(expected));
    }

    void uniqueFilePathNeedsTheFolder()
    {
        QVERIFY(
            Util::uniqueFilePath(QStringLiteral("/nonexistent/folder"), QStringLiteral("a"), QString(), 5).isEmpty());
    }

    void ensureDir()
    {
        QTemporaryDir dir;
        const QString nested = dir.filePath(QStringLiteral("a/b"));
        QVERIFY(Util::ensureDir(nested));
        QVERIFY(QFileInfo(nested).isDir());
        QVERIFY(Util::ensureDir(nested));
        QFile file(dir.filePath(QStringLiteral("plain")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(!Util::ensureDir(file.fileName()));
    }
};

QTEST_GUILESS_MAIN(TestFileUtils)
#include "tst_fileutils.moc"
