/*
 * Tests the SQLite layer on real files in a temporary folder: opening and refusing files, the
 * journal mode while open and at rest, files that leave their path, transactions and attached
 * databases. A fresh database with a parent and a child table is built before each test row and
 * dropped after it. The tests drive the classes through SQL, then judge them by the rows that
 * remain, the files on disk and the warnings caught by a LogCapture. Where a LogCapture is
 * declared matters, since it separates messages of the setup from those under test. Inner blocks
 * matter as well: they end a connection, transaction or attachment so that the effect of its
 * destructor can be checked.
 */
#include "data/DatabaseAttacher.h"
#include "data/DatabaseTransaction.h"
#include "data/SqlCheck.h"
#include "data/SqliteConnection.h"
#include "support/DamagedDatabase.h"
#include "support/LogCapture.h"
#include "support/TempDatabase.h"
#include "support/WatchedFifo.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTest>

#include <memory>

#include <optional>
#include <stdexcept>

using TestSupport::Damage;
using TestSupport::LogCapture;
using Journal = Data::SqliteConnection::Journal;
// QTest keeps the cells of a data table in QVariants, so a type used in addColumn and QFETCH has
// to be known to the meta-type system.
Q_DECLARE_METATYPE(Journal)
Q_DECLARE_METATYPE(std::optional<Damage>)

namespace {

// Gives -1 when the query fails, so that a table that cannot be reached differs from an empty one,
// which gives 0. The table name goes into the statement unquoted, which lets a caller pass a name
// with a schema, such as source.other.
int countRows(QSqlDatabase db, const QString &table)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// A failed statement, a result without rows and an empty value all come back as an empty string,
// so compare the result with a text that is not empty. The query ends with the call and leaves no
// statement open on the connection.
QString firstValue(const Data::SqliteConnection &connection, const QString &statement)
{
    QSqlQuery query(connection.database());
    return query.exec(statement) && query.next() ? query.value(0).toString() : QString();
}

// The file in the write-ahead log, as an abrupt end leaves it.
bool putInLog(const QString &file)
{
    Data::SqliteConnection connection(file);
    return firstValue(connection, QStringLiteral("PRAGMA journal_mode = WAL")) == QLatin1String("wal");
}

// Counts of warnings in the tests rest on this filter: messages of another level or category do
// not change them.
QList<LogCapture::Message> dataWarnings(const LogCapture &capture)
{
    return capture.messages(QtWarningMsg, QStringLiteral("tavo.data"));
}

} // namespace

// QTest calls the private slots by name: init and cleanup run around each test function, and
// around each row of one that has a _data slot. No row sees what an earlier one stored.
class TestSqlite : public QObject
{
    Q_OBJECT

    TestSupport::TempDatabase *m_temp = nullptr;
    QString m_file;

private slots:
    void init()
    {
        m_temp = new TestSupport::TempDatabase;
        m_file = m_temp->path(QStringLiteral("main.sqlite3"));
        QVERIFY(m_temp->runScript(QStringLiteral("main.sqlite3"),
            QStringLiteral("CREATE TABLE parent (id INTEGER PRIMARY KEY);\n"
                           "CREATE TABLE child (id INTEGER PRIMARY KEY, "
                           "parent_id INTEGER REFERENCES parent(id));\n")));
    }

    // Connections are locals of the test functions, so they are closed by the time the folder
    // goes, also when a failed QVERIFY returns early.
    void cleanup() { delete m_temp; }

    // SQLite leaves foreign keys unenforced unless a connection turns them on. Parent 99 does not
    // exist, so the insert fails only if the connection did so.
    void connectionTurnsForeignKeysOn()
    {
        LogCapture capture;
        Data::SqliteConnection connection(m_file);
        QCOMPARE(connection.filePath(), m_file);
        QSqlQuery query(connection.database());
        bool ok = query.exec(QStringLiteral("INSERT INTO child (id, parent_id) VALUES (1, 99)"));
        QVERIFY(!ok);
        Data::checkQuery(query, ok);

        const auto warnings = dataWarnings(capture);
        QCOMPARE(warnings.size(), 1);
        const QString text = warnings.first().text;
        QVERIFY2(text.startsWith(QStringLiteral("lastError: QSqlError(")), qPrintable(text));
        // indexOf gives -1 for a missing part, so the chain of comparisons below proves presence
        // as well as order: with native at 60 and no lastQuery, last is -1 and last > native
        // fails.
        const int native = text.indexOf(QStringLiteral(", nativeErrorCode: \""));
        const int last = text.indexOf(QStringLiteral(", lastQuery: \"INSERT INTO child"));
        const int executed = text.indexOf(QStringLiteral(", executedQuery: \""));
        QVERIFY2(native > 0 && last > native && executed > last, qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("FOREIGN KEY constraint failed")));
    }

    // Two connections to one file are two connections: closing one leaves the other working.
    void twoConnectionsToOneFile()
    {
        // Held by pointer so that it can be closed in the middle of the test, while the second
        // connection stays open.
        auto first = std::make_unique<Data::SqliteConnection>(m_file);
        Data::SqliteConnection second(m_file);
        // Qt registers connections by name, and adding one under a name in use replaces the
        // earlier one. Distinct names keep the two apart.
        QVERIFY(first->connectionName() != second.connectionName());
        QVERIFY(QSqlQuery(first->database()).exec(QStringLiteral("INSERT INTO parent (id) VALUES (1)")));
        first.reset();
        QSqlQuery query(second.database());
        QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM parent")) && query.next());
        QCOMPARE(query.value(0).toInt(), 1);
    }

    void checkQueryWithSuccessIsSilent()
    {
        Data::SqliteConnection connection(m_file);
        QSqlQuery query(connection.database());
        // The failed statement leaves an error in the query on purpose. The check must go by the
        // flag it is given and not by lastError(), or it would report this old error after a
        // success.
        QVERIFY(!query.exec(QStringLiteral("SELECT * FROM missing")));
        LogCapture capture;
        Data::checkQuery(query, true);
        Data::checkDatabase(connection.database(), true);
        QVERIFY(capture.messages().isEmpty());
    }

    void unopenableFileThrows_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>(
            "companion"); // the suffix of SQLite's file beside it that is replaced; none: the file
        QTest::addColumn<std::optional<Damage>>("replacedBy"); // what takes the file's place, if anything
        QTest::addColumn<QString>("warning");

        QTest::newRow("in a missing folder")
            << "no/such/folder/x.sqlite3" << QString() << std::optional<Damage>() << QString();
        // Opened, a FIFO would wait for a writer for ever.
        QTest::newRow("a FIFO") << "main.sqlite3" << QString() << std::optional(Damage::Fifo)
                                << "main.sqlite3 is a FIFO - it is not opened";
        QTest::newRow("a folder") << "main.sqlite3" << QString() << std::optional(Damage::Folder)
                                  << "main.sqlite3 is a folder - it is not opened";
        // SQLite opens the journal to look for a transaction to roll back.
        QTest::newRow("a FIFO as its journal")
            << "main.sqlite3"
            << "-journal" << std::optional(Damage::Fifo) << "main.sqlite3-journal beside it is a FIFO";
        QTest::newRow("a device as its log")
            << "main.sqlite3"
            << "-wal" << std::optional(Damage::DeviceLink) << "main.sqlite3-wal beside it is a link to a device";
        // SQLite opens none of them through a link: every write would fail.
        QTest::newRow("a link to no file as its journal") << "main.sqlite3"
                                                          << "-journal" << std::optional(Damage::DanglingLink)
                                                          << "main.sqlite3-journal beside it is a link to no file";
        QTest::newRow("a link to a file as its log")
            << "main.sqlite3"
            << "-wal" << std::optional(Damage::LinkToFile) << "main.sqlite3-wal beside it is a link to a file";
        QTest::newRow("a socket as its shared memory")
            << "main.sqlite3"
            << "-shm" << std::optional(Damage::Socket) << "main.sqlite3-shm beside it is a socket";
    }

    void unopenableFileThrows()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, companion);
        QFETCH(std::optional<Damage>, replacedBy);
        QFETCH(QString, warning);
        const QString path = m_temp->path(fileName);
        const QString replaced = path + companion;
        // The database itself exists from init, but its companion does not. An empty one is made
        // here for damageDatabase to replace, and the block closes it first. For the FIFO journal
        // the path replaced is main.sqlite3 followed by -journal, while the path opened stays
        // main.sqlite3.
        if (!companion.isEmpty()) {
            QFile file(replaced);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (replacedBy)
            QVERIFY(TestSupport::damageDatabase(replaced, *replacedBy));
        LogCapture capture;
        try {
            Data::SqliteConnection connection(path);
            QFAIL("no exception");
        } catch (const std::runtime_error &e) {
            // The exception carries the same general text in all rows; what was wrong with which
            // file is told in the log alone.
            QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("Database could not be opened"));
        }
        // The row with the missing folder names no warning, so there the exception is all that is
        // checked.
        if (!warning.isEmpty())
            QVERIFY(capture.contains(warning));
    }

    void missingTablesWithoutADefault_data()
    {
        QTest::addColumn<std::optional<Damage>>("stranger"); // what stands in the default's place; none: nothing

        QTest::newRow("missing") << std::optional<Damage>();
        QTest::newRow("a FIFO") << std::optional(Damage::Fifo);
        QTest::newRow("a folder") << std::optional(Damage::Folder);
    }

    // What is no file in the default's place is a missing default, told by stat alone: nothing is
    // created, nothing is said, and nothing waits on it.
    void missingTablesWithoutADefault()
    {
        QFETCH(std::optional<Damage>, stranger);
        const QString defaults = m_temp->path(QStringLiteral("default.sqlite3"));
        std::unique_ptr<TestSupport::WatchedFifo> fifo;
        // An empty optional equals no value, so the "missing" row takes neither branch and leaves
        // the path free. The FIFO is made by WatchedFifo, which can tell afterwards whether it was
        // opened. For the folder a real database is written first, with a table that would show up
        // in the list of created ones if it were read.
        if (stranger == Damage::Fifo)
            fifo = std::make_unique<TestSupport::WatchedFifo>(defaults);
        else if (stranger)
            QVERIFY(m_temp->runScript(QStringLiteral("default.sqlite3"), QStringLiteral("CREATE TABLE extra (id);"))
                && TestSupport::damageDatabase(defaults, *stranger));
        // Opened before the capture starts, so that only messages of createMissingTables are
        // counted.
        Data::SqliteConnection connection(m_file);
        LogCapture capture;
        QStringList created;
        QCOMPARE(connection.createMissingTables(defaults, {}, &created), QString());
        QCOMPARE(created, QStringList());
        QCOMPARE(dataWarnings(capture).size(), 0);
        QVERIFY(!fifo || !fifo->wasOpened());
    }

    void fileLeavingItsPath_data()
    {
        // Removing and moving away share one message, because from the path both look the same:
        // nothing is there.
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("said");

        QTest::newRow("removed") << "removed"
                                 << "is no longer at its path: it has been removed or moved away";
        QTest::newRow("moved into another folder and back")
            << "moved"
            << "is no longer at its path: it has been removed or moved away";
        QTest::newRow("another file in its place")
            << "replaced"
            << "is no longer the file at its path: another file has taken its place";
    }

    // Once the open file is not the one at its path, what the next start finds there will not have
    // what is stored in it: its connections say so once, at the next commit of either of them or
    // when asked whether they keep changes, and keep none until the file is back.
    void fileLeavingItsPath()
    {
        QFETCH(QString, move);
        QFETCH(QString, said);
        // Two connections on the same file, because what is known about the file's place has to
        // hold for both. The first one also sets the write-ahead log.
        Data::SqliteConnection connection(m_file, QString(), Journal::WriteAheadLog);
        Data::SqliteConnection queueConnection(m_file);
        // Each insert commits by itself, as no transaction is open. The ids run from 1 to 4
        // without a repeat, so a failure can't come from the primary key.
        const auto insert = [](const Data::SqliteConnection &on, int id) {
            return QSqlQuery(on.database()).exec(QStringLiteral("INSERT INTO parent (id) VALUES (%1)").arg(id));
        };
        QVERIFY(insert(connection, 1));
        QVERIFY(connection.keepsChanges());

        const QString moved = m_temp->path(QStringLiteral("elsewhere/main.sqlite3"));
        QVERIFY(QDir().mkpath(QFileInfo(moved).path()));
        // The connections keep the file they have open, whatever happens to its name. That is why
        // the inserts further down still succeed although their rows are out of reach of the path.
        if (move == QLatin1String("removed"))
            QVERIFY(QFile::remove(m_file));
        else
            QVERIFY(QFile::rename(m_file, moved));
        // The copy takes its content from the original and is another file all the same, so equal
        // content must not count as the file being back.
        if (move == QLatin1String("replaced"))
            QVERIFY(QFile::copy(moved, m_file));

        LogCapture capture;
        QVERIFY(insert(queueConnection, 2));
        QVERIFY(insert(connection, 3));
        QVERIFY(!connection.keepsChanges());
        QVERIFY(!queueConnection.keepsChanges());
        // Two commits and two questions, spread over both connections, give four occasions to
        // speak and a single message. The connections therefore have to share what has been said,
        // not remember it one by one.
        QCOMPARE(capture.count(said), 1);
        QCOMPARE(capture.count(QStringLiteral("nothing this pass stores in it from now on is there at the next start")),
            1);

        // Only the moved file can return: the removed one is gone, and in the third row the path
        // is taken by the copy.
        if (move != QLatin1String("moved"))
            return;
        // QFile::rename does not overwrite, so this works only because the path is empty in this
        // row.
        QVERIFY(QFile::rename(moved, m_file));
        QVERIFY(insert(connection, 4));
        QVERIFY(connection.keepsChanges());
        QVERIFY(queueConnection.keepsChanges());
        QCOMPARE(capture.count(QStringLiteral("is the file at its path again")), 1);
    }

    void readOnlyConnectionRefusesWrites()
    {
        Data::SqliteConnection connection(m_file, QStringLiteral("QSQLITE_OPEN_READONLY"));
        LogCapture capture;
        QSqlQuery query(connection.database());
        Data::checkQuery(query, query.exec(QStringLiteral("INSERT INTO parent (id) VALUES (1)")));
        QCOMPARE(dataWarnings(capture).size(), 1);
        // Zero and not -1: the table can still be read through this connection, and the refused
        // row is not in it.
        QCOMPARE(countRows(connection.database(), QStringLiteral("parent")), 0);
    }

    void closedElsewhereStillUnregisters()
    {
        LogCapture capture;
        {
            Data::SqliteConnection connection(m_file);
            // Copies of a QSqlDatabase share one connection, so this closes it beneath the object
            // that owns it. Its destructor then finds it closed, and the capture stands outside
            // the block to catch what is said there.
            connection.database().close();
        }
        QVERIFY(capture.contains(QStringLiteral("has already been closed")));
        QVERIFY(!QSqlDatabase::contains(m_file));
        Data::SqliteConnection again(m_file);
        QVERIFY(again.database().isOpen());
    }

    // SQLite keeps the journal mode in the file. A working database commits through a log with
    // full syncs while it is open and rests as one file; a file left in the log by an abrupt end
    // keeps it when opened as stored; a file moved as one file goes back to the rollback journal.
    void journalChoice_data()
    {
        QTest::addColumn<bool>("leftInLog");
        QTest::addColumn<Journal>("journal");
        QTest::addColumn<QString>("modeWhileOpen");
        QTest::addColumn<QString>("modeAtRest");
        QTest::newRow("as stored") << false << Journal::AsStored << "delete"
                                   << "delete";
        QTest::newRow("write-ahead log while open") << false << Journal::WriteAheadLog << "wal"
                                                    << "delete";
        QTest::newRow("log of an abrupt end as stored") << true << Journal::AsStored << "wal"
                                                        << "wal";
        QTest::newRow("single file from a log") << true << Journal::SingleFile << "delete"
                                                << "delete";
    }

    void journalChoice()
    {
        QFETCH(bool, leftInLog);
        QFETCH(Journal, journal);
        QFETCH(QString, modeWhileOpen);
        QFETCH(QString, modeAtRest);
        // Has to be done before the capture and the connection under test: the file must already
        // be in the log's mode when that connection opens it.
        if (leftInLog)
            QVERIFY(putInLog(m_file));
        LogCapture capture;
        {
            Data::SqliteConnection connection(m_file, QString(), journal);
            QCOMPARE(firstValue(connection, QStringLiteral("PRAGMA journal_mode")), modeWhileOpen);
            if (journal == Journal::WriteAheadLog)
                QCOMPARE(firstValue(connection, QStringLiteral("PRAGMA synchronous")), QStringLiteral("2")); // FULL
            QVERIFY(QSqlQuery(connection.database()).exec(QStringLiteral("INSERT INTO parent (id) VALUES (1)")));
            // Has to be asked while the connection is open, since closing the last one removes the
            // log. QFileInfo gives size 0 for a file that does not exist, so one comparison serves
            // both cases: in wal mode the insert lies in the log, in delete mode there is no log.
            QCOMPARE(QFileInfo(m_file + QStringLiteral("-wal")).size() > 0, modeWhileOpen == QLatin1String("wal"));
        }
        QVERIFY(dataWarnings(capture).isEmpty());
        // The pattern also matches the names ending in -wal, -shm and -journal, so a list with one
        // entry proves that none of them stayed behind.
        QCOMPARE(QDir(m_temp->path(QString())).entryList({ QStringLiteral("main.sqlite3*") }, QDir::Files),
            QStringList { QStringLiteral("main.sqlite3") });
        Data::SqliteConnection again(m_file);
        QCOMPARE(firstValue(again, QStringLiteral("PRAGMA journal_mode")), modeAtRest);
        QCOMPARE(countRows(again.database(), QStringLiteral("parent")), 1);
    }

    // The event log has a second connection that writes on a thread of its own: whichever of the
    // two closes last takes the file back to its rollback journal.
    void logLeftWhateverTheOrderOfClosing_data()
    {
        QTest::addColumn<bool>("loggingConnectionClosesFirst");
        QTest::newRow("the connection that set the log closes first") << true;
        QTest::newRow("the other connection closes first") << false;
    }

    void logLeftWhateverTheOrderOfClosing()
    {
        QFETCH(bool, loggingConnectionClosesFirst);
        LogCapture capture;
        {
            auto logging = std::make_unique<Data::SqliteConnection>(m_file, QString(), Journal::WriteAheadLog);
            auto other = std::make_unique<Data::SqliteConnection>(m_file);
            // The sync setting belongs to a connection and is not stored in the file, unlike the
            // log mode. It is therefore asked of the second connection, which did not choose the
            // log itself.
            QCOMPARE(firstValue(*other, QStringLiteral("PRAGMA synchronous")), QStringLiteral("2")); // FULL
            QVERIFY(QSqlQuery(other->database()).exec(QStringLiteral("INSERT INTO parent (id) VALUES (1)")));
            // With true, the logging connection goes here and the other one is last. With false,
            // the other goes first and the logging one is closed by the end of the block.
            if (loggingConnectionClosesFirst)
                logging.reset();
            other.reset();
        }
        QVERIFY(dataWarnings(capture).isEmpty());
        QCOMPARE(QDir(m_temp->path(QString())).entryList({ QStringLiteral("main.sqlite3*") }, QDir::Files),
            QStringList { QStringLiteral("main.sqlite3") });
        Data::SqliteConnection again(m_file);
        QCOMPARE(firstValue(again, QStringLiteral("PRAGMA journal_mode")), QStringLiteral("delete"));
        QCOMPARE(countRows(again.database(), QStringLiteral("parent")), 1);
    }

    // A log whose shared memory cannot be made (here a folder in its place) would leave the file
    // readable only: it keeps (or gets back) its rollback journal, with one warning, and takes
    // writes with foreign keys on.
    void writeAheadLogWithoutSharedMemory_data()
    {
        QTest::addColumn<bool>("alreadyLogged");
        QTest::newRow("rollback journal") << false;
        QTest::newRow("file already in the log's mode") << true;
    }

    void writeAheadLogWithoutSharedMemory()
    {
        QFETCH(bool, alreadyLogged);
        // Comes before the folder is made, because entering the log mode needs the shared memory
        // file. Closing that connection removes the file again, which frees its name for mkdir.
        if (alreadyLogged)
            QVERIFY(putInLog(m_file));
        QVERIFY(QDir().mkdir(m_file + QStringLiteral("-shm")));
        LogCapture capture;
        Data::SqliteConnection connection(m_file, QString(), Journal::WriteAheadLog);
        const auto warnings = dataWarnings(capture);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().text.contains(QStringLiteral("Journal mode wal could not be set on")),
            qPrintable(warnings.first().text));
        QCOMPARE(firstValue(connection, QStringLiteral("PRAGMA journal_mode")), QStringLiteral("delete"));
        QSqlQuery query(connection.database());
        QVERIFY(query.exec(QStringLiteral("INSERT INTO parent (id) VALUES (1)")));
        // Parent 99 does not exist, so this failure shows that foreign keys are still enforced
        // after the fall back to the rollback journal.
        QVERIFY(!query.exec(QStringLiteral("INSERT INTO child (id, parent_id) VALUES (1, 99)")));
        // The folder is still in the way, so a later request fails too, and the caller learns it
        // from the return value. The warnings were gathered above, so the count of one covers the
        // opening alone.
        QVERIFY(!connection.setJournal(Journal::WriteAheadLog));
    }

    void transactionRollsBackUnlessCommitted_data()
    {
        QTest::addColumn<bool>("commit");
        QTest::addColumn<int>("rows");
        QTest::newRow("committed") << true << 1;
        QTest::newRow("dropped") << false << 0;
    }

    void transactionRollsBackUnlessCommitted()
    {
        QFETCH(bool, commit);
        QFETCH(int, rows);
        Data::SqliteConnection connection(m_file);
        QSqlDatabase db = connection.database();
        LogCapture capture;
        {
            // Declared before the query, so it is destroyed after it: the query is gone when the
            // transaction rolls back.
            Data::DatabaseTransaction transaction(db);
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("INSERT INTO parent (id) VALUES (1)")));
            if (commit) {
                QVERIFY(transaction.commit());
                QCOMPARE(transaction.state(), Data::DatabaseTransaction::State::Committed);
            }
        }
        // A second rollback after the commit would have failed and warned.
        QVERIFY(capture.messages().isEmpty());
        QCOMPARE(countRows(db, QStringLiteral("parent")), rows);
    }

    // A commit that fails on a deferred constraint leaves SQLite's transaction open: the end of
    // the scope rolls it back, so the connection's next transaction can begin.
    void failedCommitIsRolledBack()
    {
        // Adds the table to the file that init made, before the connection under test opens it.
        QVERIFY(m_temp->runScript(QStringLiteral("main.sqlite3"),
            QStringLiteral("CREATE TABLE deferred (parent_id INTEGER REFERENCES parent(id) "
                           "DEFERRABLE INITIALLY DEFERRED);\n")));
        Data::SqliteConnection connection(m_file);
        QSqlDatabase db = connection.database();
        LogCapture capture;
        {
            Data::DatabaseTransaction transaction(db);
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("INSERT INTO parent (id) VALUES (1)")));
            // The insert itself succeeds, although parent 99 does not exist: a deferred constraint
            // is checked only at the commit, which is what makes commit() fail here.
            QVERIFY(query.exec(QStringLiteral("INSERT INTO deferred (parent_id) VALUES (99)")));
            QVERIFY(!transaction.commit());
            QCOMPARE(transaction.state(), Data::DatabaseTransaction::State::CommitFailed);
        }
        // The one warning is that of the failed commit. The rollback at the end of the block
        // succeeds and adds none.
        QCOMPARE(dataWarnings(capture).size(), 1);
        // The valid row of parent is lost along with the bad one, as both belong to the same
        // transaction.
        QCOMPARE(countRows(db, QStringLiteral("parent")), 0);
        Data::DatabaseTransaction next(db);
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("INSERT INTO parent (id) VALUES (2)")));
        QVERIFY(next.commit());
        QCOMPARE(countRows(db, QStringLiteral("parent")), 1);
    }

    // A transaction begun inside an open one is a part of it: kept only by the outer commit, and
    // its rollback undoes its own changes alone.
    void nestedTransactionIsPartOfTheOuter()
    {
        Data::SqliteConnection connection(m_file);
        QSqlDatabase db = connection.database();
        LogCapture capture;
        {
            Data::DatabaseTransaction outer(db);
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("INSERT INTO parent (id) VALUES (1)")));
            {
                Data::DatabaseTransaction kept(db);
                QVERIFY(query.exec(QStringLiteral("INSERT INTO parent (id) VALUES (2)")));
                QVERIFY(kept.commit());
            }
            {
                // Never committed, so the end of its block takes back row 3 only. Rows 1 and 2
                // stay for the outer commit, which gives the count of 2 below.
                Data::DatabaseTransaction undone(db);
                QVERIFY(query.exec(QStringLiteral("INSERT INTO parent (id) VALUES (3)")));
            }
            QVERIFY(outer.commit());
        }
        QCOMPARE(countRows(db, QStringLiteral("parent")), 2);
        {
            // The reverse case: the inner commit succeeds, but the outer transaction is dropped.
            // Locals end in reverse order, so nested goes before outer, and the rollback of outer
            // takes row 4 with it; the count stays at 2.
            Data::DatabaseTransaction outer(db);
            Data::DatabaseTransaction nested(db);
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("INSERT INTO parent (id) VALUES (4)")));
            QVERIFY(nested.commit());
        }
        QCOMPARE(countRows(db, QStringLiteral("parent")), 2);
        QCOMPARE(dataWarnings(capture).size(), 0);
    }

    void attachBindsThePath()
    {
        // The apostrophe would end a quoted SQL string early if the path were pasted into the
        // statement; the space is one more character that has to survive.
        const QString fileName = QStringLiteral("it's here.sqlite3");
        QVERIFY(m_temp->runScript(fileName,
            QStringLiteral("CREATE TABLE other (x INTEGER);\n"
                           "INSERT INTO other VALUES (7);\n")));
        Data::SqliteConnection connection(m_file);
        QSqlDatabase db = connection.database();
        LogCapture capture;
        {
            Data::DatabaseAttacher attacher(db, m_temp->path(fileName), QStringLiteral("source"));
            QVERIFY(attacher.isAttached());
            QCOMPARE(countRows(db, QStringLiteral("source.other")), 1);
        }
        // The schema name is gone once the attacher has been destroyed, so the query fails and
        // gives -1. countRows reports nothing itself, which keeps the capture empty for the next
        // check.
        QCOMPARE(countRows(db, QStringLiteral("source.other")), -1);
        QVERIFY(capture.messages().isEmpty());
    }

    void failedAttachDetachesNothing()
    {
        Data::SqliteConnection connection(m_file);
        QSqlDatabase db = connection.database();
        LogCapture capture;
        {
            // The folder has to be missing, not just the file: SQLite creates a file that does not
            // exist when it attaches one, but no folders.
            Data::DatabaseAttacher attacher(db, m_temp->path(QStringLiteral("no/dir/x.sqlite3")),
                QStringLiteral("target"));
            QVERIFY(!attacher.isAttached());
            QCOMPARE(dataWarnings(capture).size(), 1);
        }
        // Still the single warning from the attach. Had the destructor tried to detach a schema
        // that was never attached, the statement would have failed and a second could follow.
        QCOMPARE(dataWarnings(capture).size(), 1);
    }
};

// Gives the tests a QCoreApplication without any GUI. The .moc file is included after it because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSqlite)
#include "tst_sqlite.moc"
