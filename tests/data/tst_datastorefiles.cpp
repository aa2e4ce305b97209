#include "config/Config.h"
#include "data/DataStore.h"
#include "support/LogCapture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using Data::DataStore;

namespace {

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestDataStoreFiles : public QObject
{
    Q_OBJECT

private slots:
    void lookups()
    {
        QCOMPARE(DataStore::databaseFile(Data::NodeParam), Config::varLibDir() + QStringLiteral("/node-param.sqlite3"));
        QCOMPARE(DataStore::databaseFile(Data::FanData), Config::shareDir() + QStringLiteral("/fan-data.sqlite3"));
        QCOMPARE(DataStore::defaultDatabaseFile(Data::ParamSet),
                 Config::defaultDir() + QStringLiteral("/param-set.sqlite3"));
        QCOMPARE(DataStore::spoolDatabaseFile(Data::NodeParam),
                 Config::spoolDir() + QStringLiteral("/node-param.sqlite3"));
        QVERIFY_EXCEPTION_THROWN(DataStore::spoolDatabaseFile(Data::EternalLog), std::out_of_range);
        QVERIFY_EXCEPTION_THROWN(DataStore::databaseFile(Data::ParamSet), std::out_of_range);
        QVERIFY_EXCEPTION_THROWN(DataStore::defaultDatabaseFile(Data::DeviceData), std::out_of_range);
        QVERIFY_EXCEPTION_THROWN(DataStore::databaseFile(Data::DatabaseId(8)), std::out_of_range);
    }

    void copyMissingFile()
    {
        QTemporaryDir dir;
        const QString from = dir.filePath(QStringLiteral("default.sqlite3"));
        const QString to = dir.filePath(QStringLiteral("working.sqlite3"));
        QVERIFY(writeFile(from, "defaults"));
        QVERIFY(QFile::setPermissions(from, QFile::ReadOwner | QFile::ReadGroup));

        TestSupport::LogCapture capture;
        DataStore::copyMissingFile(from, to);
        QCOMPARE(readAll(to), QByteArray("defaults"));
        QVERIFY(QFile::permissions(to) & QFile::WriteOwner);
        QVERIFY(capture.contains(QStringLiteral("has been successfully copied to")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2); // no temporary file left

        // Present working files are never overwritten, and nothing is logged.
        capture.clear();
        QVERIFY(writeFile(to, "changed"));
        DataStore::copyMissingFile(from, to);
        QCOMPARE(readAll(to), QByteArray("changed"));
        QVERIFY(capture.messages().isEmpty());
    }

    void copyWithoutDefaultWarns()
    {
        QTemporaryDir dir;
        TestSupport::LogCapture capture;
        DataStore::copyMissingFile(dir.filePath(QStringLiteral("missing")), dir.filePath(QStringLiteral("working")));
        QCOMPARE(capture.messages(QtWarningMsg, QStringLiteral("tavo.data")).size(), 1);
        QVERIFY(capture.contains(QStringLiteral("Could not copy")));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void removeFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("node-param.sqlite3"));
        QVERIFY(writeFile(path, "x"));
        TestSupport::LogCapture capture;
        DataStore::removeFile(path);
        QVERIFY(!QFile::exists(path));
        QVERIFY(capture.contains(QStringLiteral("has been successfully removed")));
        capture.clear();
        DataStore::removeFile(path);
        QVERIFY(capture.messages().isEmpty());
    }

    void replaceBySpool_data()
    {
        QTest::addColumn<bool>("withSpool");
        QTest::addColumn<bool>("withWorking");
        QTest::addColumn<QByteArray>("result");
        QTest::newRow("spool replaces working") << true << true << QByteArray("spool");
        QTest::newRow("spool without working") << true << false << QByteArray("spool");
        QTest::newRow("no spool keeps working") << false << true << QByteArray("working");
    }

    void replaceBySpool()
    {
        QFETCH(bool, withSpool);
        QFETCH(bool, withWorking);
        QFETCH(QByteArray, result);
        QTemporaryDir dir;
        const QString spool = dir.filePath(QStringLiteral("spool.sqlite3"));
        const QString working = dir.filePath(QStringLiteral("working.sqlite3"));
        if (withSpool)
            QVERIFY(writeFile(spool, "spool"));
        if (withWorking)
            QVERIFY(writeFile(working, "working"));
        DataStore::replaceFile(spool, working);
        QCOMPARE(readAll(working), result);
        QVERIFY(!QFile::exists(spool));
    }

    void failedReplaceKeepsBothFiles()
    {
        QTemporaryDir dir;
        const QString spool = dir.filePath(QStringLiteral("spool.sqlite3"));
        const QString working = dir.filePath(QStringLiteral("working"));
        QVERIFY(writeFile(spool, "spool"));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("working/inside"))); // a non-empty folder cannot be replaced
        TestSupport::LogCapture capture;
        DataStore::replaceFile(spool, working);
        QVERIFY(capture.contains(QStringLiteral("Could not copy")));
        QCOMPARE(readAll(spool), QByteArray("spool"));
        QVERIFY(QFileInfo(working).isDir());
    }
};

QTEST_GUILESS_MAIN(TestDataStoreFiles)
#include "tst_datastorefiles.moc"
