/*
 * Compares two ways of running SQL on one connection: the connection's own prepared statements and
 * Qt's QSqlQuery. The main test writes each value once by either way, compares the two rows as Qt
 * reads them, and then lets the own statement read the row that Qt wrote. The other tests run a
 * statement again with new values and after a refusal, and look at what is said when a run or a
 * preparation fails. Each test row starts on a fresh temporary database, so the fixed ids 1 and 2
 * are free.
 */
#include "data/SqliteConnection.h"
#include "data/SqliteStatement.h"
#include "support/LogCapture.h"
#include "support/TempDatabase.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QTest>

#include <limits>
#include <memory>

using TestSupport::LogCapture;

// A statement run straight on SQLite stores and reads a value as Qt's driver does, so that rows
// written by one are read alike by the other.
class TestSqliteStatement : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::TempDatabase> m_temp;
    // Declared after m_temp, so that destruction in reverse order also drops the connection before
    // the database under it.
    std::unique_ptr<Data::SqliteConnection> m_connection;

    // What Qt's driver reads of the row with that id: the column's SQLite type and its value.
    QPair<QString, QVariant> qtRow(int id) const
    {
        QSqlQuery query(m_connection->database());
        // typeof() shows what the value alone can hide, such as an integer 1 against a real 1.0.
        query.prepare(QStringLiteral("SELECT typeof(value), value FROM stored WHERE id = ?"));
        query.addBindValue(id);
        // A failed read gives an empty type and an invalid value, whereas a stored NULL gives the
        // type "null".
        if (!query.exec() || !query.next())
            return {};
        return { query.value(0).toString(), query.value(1) };
    }

private slots:
    void init()
    {
        m_temp = std::make_unique<TestSupport::TempDatabase>();
        // The column value has no declared type, so SQLite converts nothing on insert and keeps
        // the type that was bound.
        QVERIFY(m_temp->runScript(QStringLiteral("main.sqlite3"),
            QStringLiteral("CREATE TABLE stored (id INTEGER PRIMARY KEY, value);\n")));
        m_connection = std::make_unique<Data::SqliteConnection>(m_temp->path(QStringLiteral("main.sqlite3")));
    }

    void cleanup()
    {
        m_connection.reset();
        m_temp.reset();
    }

    void storesAndReadsAsQt_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("bool") << QVariant(true);
        QTest::newRow("int") << QVariant(-7);
        // 4294967295 does not fit a signed 32-bit integer; bound as one it would be stored as -1.
        QTest::newRow("unsigned") << QVariant(std::numeric_limits<uint>::max());
        QTest::newRow("int64") << QVariant(std::numeric_limits<qlonglong>::min());
        QTest::newRow("double") << QVariant(-12.5e-300);
        QTest::newRow("text beyond the basic plane") << QVariant(QStringLiteral("Kühler 冷却 \U0001F300"));
        QTest::newRow("empty text") << QVariant(QString::fromLatin1(""));
        QTest::newRow("null") << QVariant();
        // The explicit length keeps the leading zero byte, where the array would otherwise end.
        QTest::newRow("blob") << QVariant(QByteArray("\0\1\2", 3));
        // SQLite has no storage class for dates and times, so both ways must choose the same
        // representation.
        QTest::newRow("date") << QVariant(QDate(2024, 2, 29));
        QTest::newRow("time") << QVariant(QTime(7, 30, 15, 250));
        QTest::newRow("date and time") << QVariant(QDateTime(QDate(2026, 12, 19), QTime(14, 5), Qt::UTC));
    }

    void storesAndReadsAsQt()
    {
        QFETCH(QVariant, value);
        Data::SqliteStatement *insert
            = m_connection->statement(QStringLiteral("INSERT INTO stored (id, value) VALUES (?, ?)"));
        QVERIFY(insert);
        QVERIFY(insert->exec({ 1, value }));
        QSqlQuery byQt(m_connection->database());
        byQt.prepare(QStringLiteral("INSERT INTO stored (id, value) VALUES (?, ?)"));
        byQt.addBindValue(2);
        byQt.addBindValue(value);
        QVERIFY(byQt.exec());
        QCOMPARE(qtRow(1), qtRow(2));

        Data::SqliteStatement *read = m_connection->statement(QStringLiteral("SELECT value FROM stored WHERE id = ?"));
        QVERIFY(read && read->exec({ 2 }) && read->next());
        // Taken before the next step, because the statement leaves the row there.
        const QVariant readValue = read->value(0);
        QVERIFY(!read->next());
        read->finish();
        // Nulls are compared by isNull() alone, since two null variants may still differ in type.
        QCOMPARE(readValue.isNull(), qtRow(2).second.isNull());
        if (!readValue.isNull())
            QCOMPARE(readValue, qtRow(2).second);
    }

    // Every row of a read, in order; the same statement runs again with other values.
    void readsEveryRowAndRunsAgain()
    {
        Data::SqliteStatement *insert
            = m_connection->statement(QStringLiteral("INSERT INTO stored (id, value) VALUES (?, ?)"));
        for (int id = 1; id <= 3; ++id)
            QVERIFY(insert->exec({ id, id * 10 }));
        Data::SqliteStatement *read
            = m_connection->statement(QStringLiteral("SELECT value FROM stored WHERE id >= ? ORDER BY id"));
        // The same text gives the same statement object, so callers share it and must not delete
        // it.
        QCOMPARE(m_connection->statement(QStringLiteral("SELECT value FROM stored WHERE id >= ? ORDER BY id")), read);
        // From 1 the rows are 10, 20, 30; from 3 only 30, so no binding of the first run is left.
        for (int from : { 1, 3 }) {
            QVERIFY(read->exec({ from }));
            QList<qlonglong> values;
            while (read->next())
                values << read->value(0).toLongLong();
            QCOMPARE(values, from == 1 ? QList<qlonglong>({ 10, 20, 30 }) : QList<qlonglong>({ 30 }));
        }
    }

    // A refused statement says why and keeps nothing of its run: it runs again afterwards. A text
    // that does not prepare gives no statement and one warning.
    void failures()
    {
        Data::SqliteStatement *insert
            = m_connection->statement(QStringLiteral("INSERT INTO stored (id, value) VALUES (?, ?)"));
        QVERIFY(insert->exec({ 1, 1 }));
        QVERIFY(!insert->exec({ 1, 2 }));
        QVERIFY2(insert->error().contains(QStringLiteral("UNIQUE constraint failed")), qPrintable(insert->error()));
        QVERIFY(insert->exec({ 2, 2 }));

        LogCapture log;
        QVERIFY(!m_connection->statement(QStringLiteral("INSERT INTO missing VALUES (?)")));
        const auto warnings = log.messages(QtWarningMsg, QStringLiteral("tavo.data"));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().text.contains(QStringLiteral("no such table: missing")),
            qPrintable(warnings.first().text));
        // The warning must carry the statement's text besides SQLite's reason.
        QVERIFY(warnings.first().text.contains(QStringLiteral("INSERT INTO missing")));
    }
};

QTEST_GUILESS_MAIN(TestSqliteStatement)
#include "tst_sqlitestatement.moc"
