#include "support/NotifySocket.h"

#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

// Runs the controller as a child process in a temporary folder laid out like the unit, with a
// stand-in for systemd's notify socket, and checks what it tells systemd and does to the files.
namespace {

const QString nodeParam = QStringLiteral("var/lib/tavo/node-param.sqlite3");
const QString spool = QStringLiteral("var/lib/tavo/spool/node-param.sqlite3");

bool addMarker(const QString &file, const QString &marker)
{
    const QString name = QUuid::createUuid().toString();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        ok = db.open() && QSqlQuery(db).exec(QStringLiteral("CREATE TABLE %1 (x INTEGER)").arg(marker));
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

bool hasMarker(const QString &file, const QString &marker)
{
    if (!QFileInfo::exists(file))
        return false;
    const QString name = QUuid::createUuid().toString();
    bool found = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        found = db.open() && db.tables().contains(marker);
    }
    QSqlDatabase::removeDatabase(name);
    return found;
}

struct Unit
{
    QTemporaryDir dir;

    QString path(const QString &relative) const { return dir.filePath(relative); }

    bool layOut()
    {
        const QDir root(dir.path());
        if (!root.mkpath(QStringLiteral("var/lib/tavo/spool")) || !root.mkpath(QStringLiteral("usr/share/tavo/default"))
            || !root.mkpath(QStringLiteral("bin")))
            return false;
        // The clock asks timedatectl for its status: a stand-in answers, the real command never runs.
        QFile timedatectl(path(QStringLiteral("bin/timedatectl")));
        if (!timedatectl.open(QIODevice::WriteOnly)
            || timedatectl.write("#!/bin/sh\necho 'Network time on: no'\n") < 0)
            return false;
        timedatectl.close();
        timedatectl.setPermissions(timedatectl.permissions() | QFile::ExeOwner);
        const QDir defaults(QStringLiteral(TAVO_DEFAULT_DIR));
        for (const QString &file : defaults.entryList({QStringLiteral("*.sqlite3")}, QDir::Files)) {
            if (!QFile::copy(defaults.filePath(file), path(QStringLiteral("usr/share/tavo/default/") + file)))
                return false;
        }
        return true;
    }
};

struct Run
{
    QStringList notifications;
    int exitCode = -1;
    bool exited = false;
};

// Starts the program; stops it after the second READY=1 or when it ends by itself.
Run runController(const Unit &unit, const QString &program, const QString &method, const QByteArray &watchdogPid = {})
{
    TestSupport::NotifySocket socket(unit.path(QStringLiteral("notify")));
    Run run;
    if (!socket.isValid())
        return run;
    QProcess process;
    process.setWorkingDirectory(unit.dir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NOTIFY_SOCKET"), socket.path());
    environment.insert(QStringLiteral("WATCHDOG_USEC"), QStringLiteral("1000000"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("PATH"), unit.path(QStringLiteral("bin")) + QStringLiteral(":/usr/bin:/bin"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString pid = watchdogPid.isEmpty() ? QStringLiteral("$$") : QString::fromLatin1(watchdogPid);
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"),
                                         QStringLiteral("WATCHDOG_PID=%1 exec \"$0\" \"$1\"").arg(pid), program, method});
    if (!process.waitForStarted())
        return run;

    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 30000) {
        run.notifications += socket.receive(50);
        if (run.notifications.count(QStringLiteral("READY=1")) >= 2)
            break;
        if (process.state() == QProcess::NotRunning || process.waitForFinished(50)) {
            run.notifications += socket.receive(200);
            run.exited = true;
            run.exitCode = process.exitCode();
            return run;
        }
    }
    process.kill();
    process.waitForFinished();
    return run;
}

// The notifications with each run of keep-alives folded into one, since their number depends on timing.
QStringList states(const QStringList &notifications)
{
    QStringList result;
    for (const QString &line : notifications) {
        if (line == QLatin1String("WATCHDOG=1") && !result.isEmpty() && result.last() == line)
            continue;
        result += line;
    }
    return result;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void restartCodes_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("withSpool");
        QTest::addColumn<QStringList>("sequence");
        QTest::addColumn<QString>("workingMarker"); // marker the working file has after the restart
        QTest::addColumn<bool>("spoolLeft");

        const QString watchdog = QStringLiteral("WATCHDOG=1");
        const QString ready = QStringLiteral("READY=1");
        const QString reloading = QStringLiteral("RELOADING=1");
        const QStringList restart{watchdog, ready, watchdog, reloading, watchdog, ready};
        QTest::newRow("reload keeps the files") << "reload" << true << restart << "working" << true;
        QTest::newRow("commissioning starts on defaults") << "reloadCommissioning" << true << restart << "" << true;
        QTest::newRow("spool replaces the working file") << "reloadSpool" << true << restart << "spool" << false;
        QTest::newRow("spool request without spool") << "reloadSpool" << false << restart << "working" << false;
    }

    void restartCodes()
    {
        QFETCH(QString, method);
        QFETCH(bool, withSpool);
        QFETCH(QStringList, sequence);
        QFETCH(QString, workingMarker);
        QFETCH(bool, spoolLeft);

        Unit unit;
        QVERIFY(unit.layOut());
        QVERIFY(QFile::copy(unit.path(QStringLiteral("usr/share/tavo/default/node-param.sqlite3")), unit.path(nodeParam)));
        QVERIFY(addMarker(unit.path(nodeParam), QStringLiteral("working")));
        if (withSpool) {
            QVERIFY(QFile::copy(unit.path(QStringLiteral("usr/share/tavo/default/node-param.sqlite3")), unit.path(spool)));
            QVERIFY(addMarker(unit.path(spool), QStringLiteral("spool")));
        }

        const Run run = runController(unit, QStringLiteral(TAVO_STARTUP_EXE), method);
        QCOMPARE(states(run.notifications), sequence);
        QVERIFY(!run.exited);
        for (const QString &marker : {QStringLiteral("working"), QStringLiteral("spool")})
            QCOMPARE(hasMarker(unit.path(nodeParam), marker), marker == workingMarker);
        QCOMPARE(QFileInfo::exists(unit.path(spool)), spoolLeft);
    }

    void firstStartCopiesTheDefaults()
    {
        Unit unit;
        QVERIFY(unit.layOut());
        const Run run = runController(unit, QStringLiteral(TAVO_STARTUP_EXE), QStringLiteral("quit"));
        QVERIFY(run.exited);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(states(run.notifications),
                 (QStringList{QStringLiteral("WATCHDOG=1"), QStringLiteral("READY=1"), QStringLiteral("WATCHDOG=1"),
                              QStringLiteral("STOPPING=1")}));
        QVERIFY(QFileInfo(unit.path(nodeParam)).permissions() & QFile::WriteOwner);
        QVERIFY(!QFileInfo::exists(unit.path(QStringLiteral("var/lib/tavo/factory.sqlite3"))));
        QVERIFY(!QFileInfo::exists(unit.path(QStringLiteral("var/lib/tavo/device-data.json"))));
    }

    void foreignWatchdogPidSendsNoKeepAlive()
    {
        Unit unit;
        QVERIFY(unit.layOut());
        const Run run = runController(unit, QStringLiteral(TAVO_STARTUP_EXE), QStringLiteral("quit"), "1");
        QVERIFY(run.exited);
        QCOMPARE(run.notifications, (QStringList{QStringLiteral("READY=1"), QStringLiteral("STOPPING=1")}));
    }

    void withoutUserInterfaceEndsWithOne()
    {
        Unit unit;
        QVERIFY(unit.layOut());
        const Run run = runController(unit, QStringLiteral(TAVO_NOQML_EXE), QStringLiteral("quit"));
        QVERIFY(run.exited);
        QCOMPARE(run.exitCode, 1);
        QVERIFY(!run.notifications.contains(QStringLiteral("READY=1")));
        QVERIFY(!run.notifications.contains(QStringLiteral("STOPPING=1")));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
