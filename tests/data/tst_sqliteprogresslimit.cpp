#include "data/SqliteConnection.h"
#include "data/SqliteProgressLimit.h"
#include "support/LogCapture.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using Data::SqliteConnection;
using Data::SqliteProgressLimit;

namespace {

// Never ends by itself.
const QString endlessQuery
    = QStringLiteral("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r) SELECT count(*) FROM r");

} // namespace

class TestSqliteProgressLimit : public QObject
{
    Q_OBJECT

private slots:
    // An endless statement fails once the budget is spent, with one line; a small one runs to its
    // end, and each limit counts from its own start.
    void endsWhatRunsTooLong()
    {
        QTemporaryDir dir;
        SqliteConnection connection(dir.filePath(QStringLiteral("db.sqlite3")));
        QSqlQuery small(connection.database());
        {
            // About a fifth of a second of work.
            const SqliteProgressLimit limit(connection.database(), 10000);
            QVERIFY(small.exec(QStringLiteral("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r "
                                              "WHERE i < 10000) SELECT count(*) FROM r")));
            QVERIFY(small.next());
            QCOMPARE(small.value(0).toInt(), 10000);
            QVERIFY(!limit.isExceeded());

            // Without the limit the statement would never return; how soon it does is the machine's.
            TestSupport::LogCapture log;
            QSqlQuery endless(connection.database());
            QVERIFY(!endless.exec(endlessQuery));
            QVERIFY(limit.isExceeded());
            QCOMPARE(log.count(QStringLiteral("SQLite statement interrupted")), 1);
        }
        const SqliteProgressLimit tiny(connection.database(), 1);
        QVERIFY(!small.exec());
    }
};

QTEST_GUILESS_MAIN(TestSqliteProgressLimit)
#include "tst_sqliteprogresslimit.moc"
