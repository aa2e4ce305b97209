#include "data/SqliteConnection.h"
#include "data/SqliteWriteQueue.h"
#include "support/LogCapture.h"
#include "support/TempDatabase.h"

#include <QSqlQuery>
#include <QTest>

#include <memory>

using Data::SqliteConnection;
using Data::SqliteWriteQueue;

namespace {

// A value of 13 is refused by the file.
const QString schema = QStringLiteral(
    "CREATE TABLE t (id INTEGER PRIMARY KEY, v INTEGER NOT NULL);\n"
    "CREATE TRIGGER refused BEFORE INSERT ON t WHEN NEW.v = 13 BEGIN SELECT RAISE(ABORT, 'refused'); END;\n");

SqliteWriteQueue::Write insert(int value)
{
    return [value](SqliteConnection &connection) {
        QSqlQuery query(connection.database());
        return query.exec(QStringLiteral("INSERT INTO t (v) VALUES (%1)").arg(value));
    };
}

} // namespace

class TestSqliteWriteQueue : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::TempDatabase> m_dir;
    std::unique_ptr<SqliteConnection> m_reader;

    // The stored values in the order they were inserted, as "1,2,3".
    QString stored() const
    {
        QSqlQuery query(m_reader->database());
        if (!query.exec(QStringLiteral("SELECT group_concat(v) FROM (SELECT v FROM t ORDER BY id)")) || !query.next())
            return QStringLiteral("unreadable");
        return query.value(0).toString();
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<TestSupport::TempDatabase>();
        QVERIFY(m_dir->runScript(QStringLiteral("test.sqlite3"), schema));
        m_reader
            = std::make_unique<SqliteConnection>(m_dir->path(), QString(), SqliteConnection::Journal::WriteAheadLog);
    }

    void cleanup()
    {
        m_reader.reset();
        m_dir.reset();
    }

    // The caller goes on while another connection holds the file; the writes follow in order once
    // it is free, without anybody waiting for them.
    void callerDoesNotWait()
    {
        SqliteWriteQueue queue(m_dir->path(), std::chrono::milliseconds(50));
        QSqlQuery lock(m_reader->database());
        QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        for (int value = 1; value <= 3; ++value)
            queue.enqueue(insert(value));
        QVERIFY(lock.exec(QStringLiteral("COMMIT")));
        QTRY_COMPARE_WITH_TIMEOUT(stored(), QStringLiteral("1,2,3"), 10000);
    }

    // Writes queued together share one transaction: a refused one takes the others back with it,
    // and the whole batch is logged once and tried again with each later write. The last try
    // happens when the queue closes.
    void failedBatchTriedAgain()
    {
        TestSupport::LogCapture log;
        const QString failure = QStringLiteral("could not be stored; they are tried again with the next write");
        {
            SqliteWriteQueue queue(m_dir->path());
            queue.enqueue(insert(1));
            queue.enqueue(insert(13));
            queue.finish();
            QCOMPARE(stored(), QString());
            QCOMPARE(log.count(failure), 1);

            queue.enqueue(insert(2));
            queue.finish();
            QCOMPARE(stored(), QString());
            QCOMPARE(log.count(failure), 1);

            QSqlQuery drop(m_reader->database());
            QVERIFY(drop.exec(QStringLiteral("DROP TRIGGER refused")));
            queue.enqueue(insert(3));
            queue.finish();
            QCOMPARE(stored(), QStringLiteral("1,13,2,3"));
            QCOMPARE(log.count(QStringLiteral("are stored again")), 1);

            // Once more refused, then closed with nothing new queued.
            QVERIFY(drop.exec(QStringLiteral("CREATE TRIGGER refused BEFORE INSERT ON t WHEN NEW.v = 14 BEGIN "
                                             "SELECT RAISE(ABORT, 'refused'); END")));
            queue.enqueue(insert(14));
            queue.finish();
            QCOMPARE(log.count(failure), 2);
        }
        QCOMPARE(log.count(QStringLiteral("could not be stored; they are lost")), 1);
        QCOMPARE(stored(), QStringLiteral("1,13,2,3"));
    }

    // Closing commits what is queued without waiting for the batch window.
    void closingCommits()
    {
        {
            SqliteWriteQueue queue(m_dir->path(), std::chrono::hours(1));
            queue.enqueue(insert(7));
            queue.enqueue(insert(8));
        }
        QCOMPARE(stored(), QStringLiteral("7,8"));
    }

    // The program's connection owns a queue that finishes before the connection closes.
    void connectionQueue()
    {
        {
            SqliteConnection connection(m_dir->path());
            connection.finishQueuedWrites();
            connection.writeQueue().enqueue(insert(5));
            connection.finishQueuedWrites();
            QCOMPARE(stored(), QStringLiteral("5"));
            connection.writeQueue().enqueue(insert(6));
        }
        QCOMPARE(stored(), QStringLiteral("5,6"));
    }
};

QTEST_GUILESS_MAIN(TestSqliteWriteQueue)
#include "tst_sqlitewritequeue.moc"
