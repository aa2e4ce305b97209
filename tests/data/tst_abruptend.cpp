#include "data/DataStore.h"
#include "data/SqliteConnection.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/point/RegisterConverters.h"
#include "support/DataStoreCopy.h"
#include "support/EepromFiles.h"
#include "support/LogCapture.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <optional>

// The working databases keep a write-ahead log. A child process that stores versions is killed
// outright, as a power cut would end the program, and the files it leaves are opened again.
namespace {

const QString nodeParam = QStringLiteral("node-param.sqlite3");
const QStringList workingDatabases { nodeParam, QStringLiteral("event-log.sqlite3"),
    QStringLiteral("eternal-log.sqlite3") };
const QStringList companions { QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal") };

// The child: tavo_versionwriter on the folder, reporting each committed write.
class VersionWriter
{
public:
    VersionWriter(const QTemporaryDir &dir, int writes, bool spool = false)
    {
        QStringList arguments { dir.path(), QString::number(writes) };
        if (spool)
            arguments += QStringLiteral("spool");
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(TAVO_VERSION_WRITER_EXE), arguments);
    }

    ~VersionWriter() { killOutright(); }

    // Reads the reports until the child has committed the number of writes or said "done";
    // false when it ended or fell silent first.
    bool waitFor(int writes)
    {
        while (lastCommitted < writes && !m_done) {
            if (!m_process.canReadLine() && !m_process.waitForReadyRead(30000))
                return false;
            readReports();
        }
        return true;
    }

    bool waitForDone() { return waitFor(std::numeric_limits<int>::max()) && m_done; }

    // SIGKILL: no destructor, no checkpoint, no closing of the files.
    void killOutright()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished();
        // What it reported before the kill, read or not.
        readReports();
    }

    int lastCommitted = 0;

private:
    void readReports()
    {
        while (m_process.canReadLine()) {
            const QByteArray line = m_process.readLine().trimmed();
            if (line == "done")
                m_done = true;
            else
                lastCommitted = line.toInt();
        }
    }

    QProcess m_process;
    bool m_done = false;
};

// The first column of the first row, read on a connection of its own.
QString firstValue(const QString &file, const QString &statement)
{
    Data::SqliteConnection connection(file);
    QSqlQuery query(connection.database());
    return query.exec(statement) && query.next() ? query.value(0).toString() : QString();
}

QString integrity(const QString &file)
{
    return firstValue(file, QStringLiteral("PRAGMA integrity_check"));
}

// Versions that have no value in any of the typed value tables.
QString versionsWithoutValue(const QString &file)
{
    QStringList missing;
    for (const char *type : { "bool", "enum", "float64", "string", "int64", "date", "time", "node" }) {
        missing += QStringLiteral("NOT EXISTS (SELECT 1 FROM param_%1_object_versions AS t WHERE "
                                  "t.param_object_versions_id = v.param_object_versions_id)")
                       .arg(QLatin1String(type));
    }
    return firstValue(file,
        QStringLiteral("SELECT count(*) FROM param_object_versions AS v WHERE ")
            + missing.join(QStringLiteral(" AND ")));
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<double> setPoint(const Data::DataStore &store)
{
    return store.rootNode()->dataPoint<Data::Tree::Float64Param>(Data::Tree::ParamClass::TempSp)->content();
}

} // namespace

class TestAbruptEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Data::Tree::registerConverters(); }

    // Killed in the middle of 5000 versioned writes: every database is sound, the last write
    // reported as committed is there (or the one after it, committed but not yet reported), and
    // every version has its value.
    void killedWhileWriting()
    {
        QTemporaryDir dir;
        TestSupport::copyDefaultDatabases(dir);
        VersionWriter writer(dir, 5000);
        QVERIFY(writer.waitFor(1000 + QRandomGenerator::global()->bounded(1000)));
        writer.killOutright();
        QVERIFY2(writer.lastCommitted < 5000, "the child finished before the kill");
        QVERIFY(QFileInfo(dir.filePath(nodeParam + QStringLiteral("-wal"))).size() > 0);

        for (const QString &file : workingDatabases)
            QCOMPARE(integrity(dir.filePath(file)), QStringLiteral("ok"));
        QCOMPARE(versionsWithoutValue(dir.filePath(nodeParam)), QStringLiteral("0"));
        TestSupport::LogCapture capture;
        const auto store = TestSupport::makeDataStore(dir);
        const double last = setPoint(*store).value_or(-1);
        QVERIFY2(qFuzzyCompare(last, writer.lastCommitted / 100.0)
                || qFuzzyCompare(last, (writer.lastCommitted + 1) / 100.0),
            qPrintable(QStringLiteral("%1 after %2 reported writes").arg(last).arg(writer.lastCommitted)));
        QVERIFY(!capture.contains(QStringLiteral("set aside")));
    }

    // SQLite ignores a log whose checksums fail: the database opens with what its file holds,
    // the set point's default from before the writes, and nothing is reported as damaged.
    void damagedLog_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<double>("expected");
        QTest::newRow("intact log") << QString() << 0.2;
        QTest::newRow("truncated in its first frame") << QStringLiteral("truncated") << 25.0;
        QTest::newRow("garbage") << QStringLiteral("garbage") << 25.0;
    }

    void damagedLog()
    {
        QFETCH(QString, damage);
        QFETCH(double, expected);
        QTemporaryDir dir;
        TestSupport::copyDefaultDatabases(dir);
        VersionWriter writer(dir, 20);
        QVERIFY(writer.waitForDone());
        writer.killOutright();
        QFile log(dir.filePath(nodeParam + QStringLiteral("-wal")));
        QVERIFY(log.size() > 100);
        if (damage == QLatin1String("truncated")) {
            QVERIFY(log.resize(100));
        } else if (!damage.isEmpty()) {
            QByteArray garbage(int(log.size()), Qt::Uninitialized);
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(garbage.data()), garbage.size() / 4);
            QVERIFY(log.open(QIODevice::WriteOnly) && log.write(garbage) == garbage.size());
            log.close();
        }

        // The module EEPROM is there, as on the unit, so that a warning can only come from the log.
        QVERIFY(TestSupport::EepromFiles::write(TestSupport::dataStoreFolders(dir.path()).moduleEeprom,
            TestSupport::EepromFiles::module("PCM", "0815", "A1")));
        TestSupport::LogCapture capture;
        {
            const auto store = TestSupport::makeDataStore(dir);
            QCOMPARE(setPoint(*store), std::optional<double>(expected));
        }
        QCOMPARE(capture.messages(QtWarningMsg).size(), 0);
        QCOMPARE(QDir(dir.path()).entryList({ QStringLiteral("*.damaged-*") }), QStringList());
        QCOMPARE(integrity(dir.filePath(nodeParam)), QStringLiteral("ok"));
    }

    // Restart codes after an abrupt end: the old working file's log must not be played into the
    // file that takes its place (102: the spool's, 101: a new copy of the default), which arrives
    // unchanged and stays so when it is opened.
    void replacementMeetsNoStaleLog_data()
    {
        QTest::addColumn<int>("restartCode");
        QTest::addColumn<bool>("spoolByChild");
        QTest::newRow("102, spool beside a killed writer") << 102 << false;
        QTest::newRow("102, killed between spool and restart") << 102 << true;
        QTest::newRow("101, killed writer") << 101 << false;
    }

    void replacementMeetsNoStaleLog()
    {
        QFETCH(int, restartCode);
        QFETCH(bool, spoolByChild);
        QTemporaryDir dir;
        TestSupport::copyDefaultDatabases(dir);
        const QString defaults = Data::DataStore::defaultDatabaseFile(Data::NodeParam);
        const QString spool = dir.filePath(QStringLiteral("spool/") + nodeParam);
        if (restartCode == 102 && !spoolByChild)
            QVERIFY(QFile::copy(defaults, spool));
        VersionWriter writer(dir, 200, spoolByChild);
        QVERIFY(writer.waitForDone());
        writer.killOutright();
        const QString working = dir.filePath(nodeParam);
        QVERIFY(QFileInfo(working + QStringLiteral("-wal")).size() > 0);
        const QByteArray replacement = readAll(restartCode == 102 ? spool : defaults);
        QVERIFY(!replacement.isEmpty());

        if (restartCode == 102) {
            Data::DataStore::replaceFile(spool, working);
            QVERIFY(!QFileInfo::exists(spool));
        } else {
            Data::DataStore::removeFile(working);
            Data::DataStore::copyMissingFile(defaults, working, Data::NodeParam);
        }
        QCOMPARE(readAll(working), replacement);
        for (const QString &suffix : companions)
            QVERIFY2(!QFileInfo::exists(working + suffix), qPrintable(suffix));
        QCOMPARE(integrity(working), QStringLiteral("ok"));
        QCOMPARE(readAll(working), replacement);
    }
};

QTEST_GUILESS_MAIN(TestAbruptEnd)
#include "tst_abruptend.moc"
