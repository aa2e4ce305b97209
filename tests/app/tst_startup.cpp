#include "LibmodbusClient.h"
#include "config/Config.h"
#include "support/DamagedDatabase.h"
#include "support/NotifySocket.h"
#include "support/ProgramLog.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <modbus.h>

#include <csignal>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using TestSupport::Damage;
using TestSupport::ProgramLog;

// Runs the controller as a child process in a temporary folder laid out like the unit, with a
// stand-in for systemd's notify socket, and checks what it tells systemd and does to the files.
namespace {

const QString nodeParam = QStringLiteral("var/lib/tavo/node-param.sqlite3");
const QString spool = QStringLiteral("var/lib/tavo/spool/node-param.sqlite3");
const QString eventLog = QStringLiteral("var/lib/tavo/event-log.sqlite3");
const QString eternalLog = QStringLiteral("var/lib/tavo/eternal-log.sqlite3");
constexpr int modbusTcpOnCoil = 258;
constexpr int modbusTcpWatchdogOnCoil = 259;
constexpr int modbusTcpWatchdogWarning = 99;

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

// What happens to the working folder while a controller runs on it.
enum class FolderChange { None, CleanedUp, DatabasesMoved, ReplacedDatabaseMoved };

struct Unit
{
    QTemporaryDir dir;

    QString path(const QString &relative) const { return dir.filePath(relative); }

    bool layOut()
    {
        const QDir root(dir.path());
        if (!root.mkpath(QStringLiteral("var/lib/tavo/spool")) || !root.mkpath(QStringLiteral("usr/share/tavo/default"))
            || !root.mkpath(QStringLiteral("bin")) || !root.mkpath(QStringLiteral("tmp")))
            return false;
        // The clock asks timedatectl for its status: a stand-in answers, the real command never
        // runs. It keeps the environment it was given.
        QFile timedatectl(path(QStringLiteral("bin/timedatectl")));
        if (!timedatectl.open(QIODevice::WriteOnly)
            || timedatectl.write("#!/bin/sh\nenv > \"$(dirname \"$0\")/../timedatectl.env\"\n"
                                 "echo 'Network time on: no'\n")
                < 0)
            return false;
        timedatectl.close();
        timedatectl.setPermissions(timedatectl.permissions() | QFile::ExeOwner);
        const QDir defaults(QStringLiteral(TAVO_DEFAULT_DIR));
        for (const QString &file : defaults.entryList({ QStringLiteral("*.sqlite3") }, QDir::Files)) {
            if (!QFile::copy(defaults.filePath(file), path(QStringLiteral("usr/share/tavo/default/") + file)))
                return false;
        }
        return true;
    }
};

QProcessEnvironment controllerEnvironment(const Unit &unit, const TestSupport::NotifySocket &socket)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NOTIFY_SOCKET"), socket.path());
    environment.insert(QStringLiteral("WATCHDOG_USEC"), QStringLiteral("1000000"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("PATH"), unit.path(QStringLiteral("bin")) + QStringLiteral(":/usr/bin:/bin"));
    // The temporary copies of a pass go here, where the test can see them.
    environment.insert(QStringLiteral("TMPDIR"), unit.path(QStringLiteral("tmp")));
    ProgramLog::addTo(environment);
    return environment;
}

// Starts the program through a shell that sets WATCHDOG_PID to the program's own process id; a
// command before it (setpriv) may run it as another user.
void startController(QProcess &process, const QString &program, const QString &method,
    const QByteArray &watchdogPid = {}, const QStringList &runner = {})
{
    const QString pid = watchdogPid.isEmpty() ? QStringLiteral("$$") : QString::fromLatin1(watchdogPid);
    process.start(QStringLiteral("/bin/sh"),
        { QStringLiteral("-c"),
            QStringLiteral("WATCHDOG_PID=%1 exec %2 \"$0\" \"$1\"").arg(pid, runner.join(QLatin1Char(' '))), program,
            method });
}

// Root writes into any folder. Run as root, the program then runs as "nobody" on a unit that
// user owns; the command that does so, or nothing.
QStringList unprivilegedRunner(const Unit &unit)
{
    if (::geteuid() != 0)
        return {};
    const passwd *nobody = ::getpwnam("nobody");
    if (!nobody)
        return { QStringLiteral("false") };
    QDirIterator files(unit.dir.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
        QDirIterator::Subdirectories);
    bool owned = ::chown(QFile::encodeName(unit.dir.path()).constData(), nobody->pw_uid, nobody->pw_gid) == 0;
    while (files.hasNext())
        owned = ::chown(QFile::encodeName(files.next()).constData(), nobody->pw_uid, nobody->pw_gid) == 0 && owned;
    if (!owned || !QFile::setPermissions(unit.dir.path(), QFile::permissions(unit.dir.path()) | QFile::ExeOther))
        return { QStringLiteral("false") };
    return { QStringLiteral("setpriv"), QStringLiteral("--reuid=nobody"),
        QStringLiteral("--regid=") + QString::number(nobody->pw_gid), QStringLiteral("--clear-groups") };
}

// False when the runner's user cannot reach the program, e.g. a build folder below a home folder
// closed to other users.
bool runnerReachesProgram(const QStringList &runner)
{
    if (runner.isEmpty())
        return true;
    QStringList arguments = runner.mid(1);
    arguments << QStringLiteral("test") << QStringLiteral("-x") << QStringLiteral(TAVO_STARTUP_EXE);
    return QProcess::execute(runner.first(), arguments) == 0;
}

// The program with the test user interface, serving until the test ends it; its notifications
// and its log are its own, so that two of them can run side by side. Both are taken whenever the
// test runs the event loop: a notify socket that is not read holds the program's next keep-alive,
// as a full queue of datagrams blocks their sender.
class Controller
{
public:
    Controller(const Unit &unit, const QString &name, const QStringList &runner = {})
        : m_socket(unit.path(name + QStringLiteral(".notify")))
    {
        m_process.setWorkingDirectory(unit.dir.path());
        m_process.setProcessEnvironment(controllerEnvironment(unit, m_socket));
        m_process.setStandardOutputFile(QProcess::nullDevice());
        QObject::connect(&m_process, &QProcess::readyReadStandardError,
            [this] { m_log.append(m_process.readAllStandardError()); });
        QObject::connect(&m_receiver, &QTimer::timeout, [this] { notifications += m_socket.receive(); });
        m_receiver.start(receiveIntervalMs);
        // Another user needs the right to send to the socket.
        ::chmod(QFile::encodeName(m_socket.path()).constData(), 0666);
        startController(m_process, QStringLiteral(TAVO_STARTUP_EXE), QStringLiteral("serve"), {}, runner);
        m_process.waitForStarted();
    }

    ~Controller()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // Whether this notification has come; false when the program ended or the time ran out first.
    bool waitFor(const QString &notification, int timeoutMs = ProgramLog::defaultWaitMs)
    {
        static_cast<void>(QTest::qWaitFor(
            [&] { return notifications.contains(notification) || m_process.state() == QProcess::NotRunning; },
            timeoutMs));
        notifications += m_socket.receive();
        return notifications.contains(notification);
    }

    // READY=1, and the line the program logs after it: every line of the start is in the log then.
    bool waitForReady() { return waitFor(QStringLiteral("READY=1")) && m_log.waitForReady(); }

    bool signal(int number) { return ::kill(pid_t(m_process.processId()), number) == 0; }

    // True when the program ended by itself within the time.
    bool waitForExit(int timeoutMs = ProgramLog::defaultWaitMs)
    {
        const bool ended = QTest::qWaitFor([this] { return m_process.state() == QProcess::NotRunning; }, timeoutMs);
        notifications += m_socket.receive();
        return ended && m_process.exitStatus() == QProcess::NormalExit;
    }

    int exitCode() const { return m_process.exitCode(); }
    // The log so far, without the stamps.
    const QString &log() const { return m_log.text(); }
    ProgramLog &programLog() { return m_log; }

    QStringList notifications;

private:
    static constexpr int receiveIntervalMs = 50;

    TestSupport::NotifySocket m_socket;
    QTimer m_receiver;
    ProgramLog m_log;
    QProcess m_process;
};

// The unit's Modbus TCP endpoint before commissioning: unit id 1 on the configured port.
TestSupport::LibmodbusClient::Reply writeCoil(int address, bool value)
{
    TestSupport::LibmodbusClient client(QStringLiteral("127.0.0.1"), Config::modbusTcpPort(), 1);
    if (!client.connect())
        return {};
    return client.writeCoil(address, value);
}

TestSupport::LibmodbusClient::Reply readCoil(int address)
{
    TestSupport::LibmodbusClient client(QStringLiteral("127.0.0.1"), Config::modbusTcpPort(), 1);
    if (!client.connect())
        return {};
    return client.readCoils(address, 1);
}

// The log lines about the watchdog, the endpoint and events, for a failure message.
QByteArray relevant(const QString &log)
{
    QStringList lines;
    for (const QString &line : log.split(QLatin1Char('\n')))
        if (line.contains(QLatin1String("atchdog")) || line.contains(QLatin1String("TCP"))
            || line.contains(QLatin1String("vent")))
            lines += line;
    return lines.join(QLatin1Char('\n')).right(4000).toUtf8();
}

// The endpoint opens its port after "READY=1", from the Modbus thread. False also when the
// controller found the port held by another program: the answers would not be its own.
bool servesItsPort(Controller &controller)
{
    return QTest::qWaitFor([] { return readCoil(modbusTcpOnCoil).ok; }, ProgramLog::defaultWaitMs)
        && controller.programLog().between({}, QStringLiteral("TCP Server connection failed")).isEmpty();
}

// Runs statements on one of the unit's databases while no controller has it open.
bool execute(const QString &file, const QStringList &statements)
{
    const QString name = QUuid::createUuid().toString();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        ok = db.open();
        for (const QString &statement : statements)
            ok = ok && QSqlQuery(db).exec(statement);
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// The events of the event log as "class start stop" rows in local time with milliseconds; an
// open event's stop is empty.
QStringList events(const QString &databasePath)
{
    const QString name = QUuid::createUuid().toString();
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(databasePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(db);
        if (db.open()
            && query.exec(QStringLiteral(
                "SELECT event_classes_id, strftime('%Y-%m-%dT%H:%M:%f', event_objects_start, 'localtime'), "
                "COALESCE(strftime('%Y-%m-%dT%H:%M:%f', event_objects_stop, 'localtime'), '') "
                "FROM event_objects ORDER BY event_objects_id"))) {
            while (query.next())
                rows += QStringList { query.value(0).toString(), query.value(1).toString(), query.value(2).toString() }
                            .join(QLatin1Char(' '));
        }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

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
    process.setProcessEnvironment(controllerEnvironment(unit, socket));
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    startController(process, program, method, watchdogPid);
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

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A working node-parameter database cut short within its first pages.
bool layOutCutShortNodeParameters(const Unit &unit)
{
    return QFile::copy(unit.path(QStringLiteral("usr/share/tavo/default/node-param.sqlite3")), unit.path(nodeParam))
        && QFile::setPermissions(unit.path(nodeParam), QFile::ReadOwner | QFile::WriteOwner)
        && QFile::resize(unit.path(nodeParam), 2000);
}

QStringList entries(const QString &folder, const QString &pattern = QStringLiteral("*"))
{
    return QDir(folder).entryList({ pattern }, QDir::AllEntries | QDir::NoDotAndDotDot);
}

// A first start builds the tree; then the endpoint and its watchdog are switched on, with a
// timeout of one second, so that the next start raises the watchdog's warning soon and keeps it
// running (no master sends anything).
bool prepareWatchdogWarning(const Unit &unit)
{
    Controller first(unit, QStringLiteral("prepare"));
    if (!first.waitForReady() || !first.signal(SIGTERM) || !first.waitForExit())
        return false;
    const QString newVersion = QStringLiteral(
        "INSERT INTO param_object_versions (param_objects_id, param_object_versions_revision, "
        "param_object_versions_timestamp) SELECT param_objects_id, 1000, julianday('now') FROM param_objects "
        "WHERE param_classes_id = %1 AND node_objects_id = (SELECT node_objects_id FROM param_objects "
        "WHERE param_classes_id = 237)");
    const QString value = QStringLiteral(
        "INSERT INTO param_%1_object_versions SELECT param_object_versions_id, %2 FROM param_object_versions "
        "INNER JOIN param_objects USING (param_objects_id) WHERE param_object_versions_revision = 1000 "
        "AND param_classes_id = %3");
    const int modbusTcpOn = 237;
    const int watchdogTimeout = 346;
    const int watchdogOn = 406;
    return execute(unit.path(nodeParam),
        { newVersion.arg(modbusTcpOn), value.arg(QStringLiteral("bool")).arg(1).arg(modbusTcpOn),
            newVersion.arg(watchdogOn), value.arg(QStringLiteral("bool")).arg(1).arg(watchdogOn),
            newVersion.arg(watchdogTimeout), value.arg(QStringLiteral("int64")).arg(1).arg(watchdogTimeout) });
}

// The running watchdog warning's row, or an empty text.
QString runningWatchdogWarning(const Unit &unit)
{
    for (const QString &row : events(unit.path(eventLog))) {
        if (row.startsWith(QString::number(modbusTcpWatchdogWarning) + QLatin1Char(' '))
            && row.endsWith(QLatin1Char(' ')))
            return row;
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(FolderChange)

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
        const QStringList restart { watchdog, ready, watchdog, reloading, watchdog, ready };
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
        QVERIFY(
            QFile::copy(unit.path(QStringLiteral("usr/share/tavo/default/node-param.sqlite3")), unit.path(nodeParam)));
        QVERIFY(addMarker(unit.path(nodeParam), QStringLiteral("working")));
        if (withSpool) {
            QVERIFY(
                QFile::copy(unit.path(QStringLiteral("usr/share/tavo/default/node-param.sqlite3")), unit.path(spool)));
            QVERIFY(addMarker(unit.path(spool), QStringLiteral("spool")));
        }

        const Run run = runController(unit, QStringLiteral(TAVO_STARTUP_EXE), method);
        QCOMPARE(states(run.notifications), sequence);
        QVERIFY(!run.exited);
        for (const QString &marker : { QStringLiteral("working"), QStringLiteral("spool") })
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
            (QStringList { QStringLiteral("WATCHDOG=1"), QStringLiteral("READY=1"), QStringLiteral("WATCHDOG=1"),
                QStringLiteral("STOPPING=1") }));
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
        QCOMPARE(run.notifications, (QStringList { QStringLiteral("READY=1"), QStringLiteral("STOPPING=1") }));
    }

    void terminationSignal_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    // A termination signal ends the controller as a quit does: the running event gets the time of
    // the signal as its stop, systemd hears "STOPPING=1", the temporary copy of a working database
    // goes, and the code is 0.
    void terminationSignal()
    {
        QFETCH(int, signalNumber);
        Unit unit;
        QVERIFY(unit.layOut());
        QVERIFY(prepareWatchdogWarning(unit));
        // A folder in place of the permanent log, with its new name taken: this pass runs on a
        // temporary copy.
        QVERIFY(QFile::remove(unit.path(eternalLog)) && QDir().mkpath(unit.path(eternalLog)));
        const QDateTime now = QDateTime::currentDateTime();
        for (int second = -2; second < 60; ++second)
            QVERIFY(QDir().mkpath(
                unit.path(eternalLog) + now.addSecs(second).toString(QStringLiteral("'.damaged-'yyyyMMdd-HHmmss"))));

        Controller controller(unit, QStringLiteral("controller"));
        QVERIFY(controller.waitForReady());
        QTRY_VERIFY2_WITH_TIMEOUT(!runningWatchdogWarning(unit).isEmpty(), relevant(controller.log()).constData(),
            ProgramLog::defaultWaitMs);
        // Temporary folders are named after the program.
        const QString fallbackFolders = QFileInfo(QStringLiteral(TAVO_STARTUP_EXE)).fileName() + QStringLiteral("-*");
        QCOMPARE(entries(unit.path(QStringLiteral("tmp")), fallbackFolders).size(), 1);
        const QDateTime signalled = QDateTime::currentDateTime();
        QVERIFY(controller.signal(signalNumber));
        QVERIFY(controller.waitForExit());
        QCOMPARE(controller.exitCode(), 0);
        QCOMPARE(controller.notifications.last(), QStringLiteral("STOPPING=1"));
        QVERIFY(
            controller.log().contains(QStringLiteral("Signal %1 received: the controller stops").arg(signalNumber)));

        const QStringList warnings = events(unit.path(eventLog)).filter(QRegularExpression(QStringLiteral("^99 ")));
        QCOMPARE(warnings.size(), 1);
        const QDateTime stop = QDateTime::fromString(warnings[0].section(QLatin1Char(' '), 2), Qt::ISODateWithMs);
        QVERIFY2(qAbs(stop.msecsTo(signalled)) < 1000, qPrintable(warnings[0]));
        QVERIFY(entries(unit.path(QStringLiteral("tmp")), fallbackFolders).isEmpty());

        // The clock's command ran without the notify and watchdog settings of the controller.
        QFile environment(unit.path(QStringLiteral("timedatectl.env")));
        QVERIFY(environment.open(QIODevice::ReadOnly));
        const QByteArray variables = environment.readAll();
        QVERIFY(variables.contains("PATH="));
        for (const char *name : { "NOTIFY_SOCKET=", "WATCHDOG_USEC=", "WATCHDOG_PID=" })
            QVERIFY2(!variables.contains(name), name);
    }

    // A second signal ends the process at once, without the orderly end.
    void secondSignalEndsAtOnce()
    {
        Unit unit;
        QVERIFY(unit.layOut());
        Controller controller(unit, QStringLiteral("controller"));
        QVERIFY(controller.waitForReady());
        // Two different signals, since a signal still pending is not sent twice.
        QVERIFY(controller.signal(SIGTERM));
        QVERIFY(controller.signal(SIGINT));
        QVERIFY(!controller.waitForExit());
        QVERIFY(!controller.notifications.contains(QStringLiteral("STOPPING=1")));
    }

    void secondControllerOnTheSameFolder_data()
    {
        QTest::addColumn<FolderChange>("change");
        QTest::newRow("folder as left") << FolderChange::None;
        QTest::newRow("all but the databases removed") << FolderChange::CleanedUp;
        QTest::newRow("folder renamed, its databases moved into a new one") << FolderChange::DatabasesMoved;
        QTest::newRow("node parameters damaged before the start, their copy moved alone into a new folder")
            << FolderChange::ReplacedDatabaseMoved;
    }

    // A second controller on the same folder ends before it touches a working database, also when a
    // cleanup has removed every file of the folder but the databases while the first runs, or when
    // the folder was renamed away and its databases moved into a new folder of the old name: the
    // first keeps its running event and its port. A database the first replaced at its start is
    // the one it holds, not the damaged file it set aside.
    void secondControllerOnTheSameFolder()
    {
        QFETCH(FolderChange, change);
        Unit unit;
        QVERIFY(unit.layOut());
        // The first sets the cut-short file aside and starts on a new copy, with no watchdog warning.
        const bool replacedAtStart = change == FolderChange::ReplacedDatabaseMoved;
        QVERIFY(replacedAtStart ? layOutCutShortNodeParameters(unit) : prepareWatchdogWarning(unit));
        Controller first(unit, QStringLiteral("first"));
        QVERIFY(first.waitForReady());
        if (!replacedAtStart)
            QTRY_VERIFY_WITH_TIMEOUT(!runningWatchdogWarning(unit).isEmpty(), ProgramLog::defaultWaitMs);
        const QString running = runningWatchdogWarning(unit);
        const QString folderPath = unit.path(QStringLiteral("var/lib/tavo"));
        const QDir folder(folderPath);
        if (change == FolderChange::CleanedUp) {
            for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
                if (!name.contains(QStringLiteral(".sqlite3")))
                    QVERIFY(QFile::remove(folder.filePath(name)));
            }
        } else if (change != FolderChange::None) {
            const QString renamed = folderPath + QStringLiteral(".old");
            QVERIFY(QDir().rename(folderPath, renamed));
            QVERIFY(QDir().mkpath(folderPath + QStringLiteral("/spool")));
            const QString moved = change == FolderChange::DatabasesMoved ? QStringLiteral("*.sqlite3*")
                                                                         : QStringLiteral("node-param.sqlite3*");
            for (const QString &name : QDir(renamed).entryList({ moved }, QDir::Files))
                QVERIFY(QFile::rename(QDir(renamed).filePath(name), folder.filePath(name)));
        }

        Controller second(unit, QStringLiteral("second"));
        QVERIFY(second.waitForExit());
        QVERIFY(second.exitCode() != 0);
        QVERIFY(second.log().contains(QStringLiteral("another controller is running on ")
            + QDir(unit.path(QStringLiteral("var/lib/tavo"))).absolutePath()));
        QVERIFY(!second.notifications.contains(QStringLiteral("READY=1")));
        // Of the databases it lacks, it has read only the defaults, each checked before its copy.
        QVERIFY(!second.log().contains(QStringLiteral("Open SQLite database \"./var/lib/tavo/")));

        QCOMPARE(runningWatchdogWarning(unit), running);
        QVERIFY2(servesItsPort(first), relevant(first.log()).constData());
        QVERIFY(first.signal(SIGTERM));
        QVERIFY(first.waitForExit());
        QCOMPARE(first.exitCode(), 0);
    }

    // A working node-parameter database cut short is kept under a dated name and the unit comes
    // up as a new one whose writes persist. A controller killed outright does not block the next
    // start.
    void damagedNodeParametersAreSetAside()
    {
        Unit unit;
        QVERIFY(unit.layOut());
        QVERIFY(layOutCutShortNodeParameters(unit));
        const QByteArray before = contentOf(unit.path(nodeParam));
        const QString folder = unit.path(QStringLiteral("var/lib/tavo"));

        Controller first(unit, QStringLiteral("first"));
        QVERIFY(first.waitForReady());
        const QStringList aside = entries(folder, QStringLiteral("node-param.sqlite3.damaged-*"));
        QCOMPARE(aside.size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^node-param\\.sqlite3\\.damaged-\\d{8}-\\d{6}$"))
                    .match(aside[0])
                    .hasMatch());
        QCOMPARE(contentOf(QDir(folder).filePath(aside[0])), before);
        QVERIFY(first.log().contains(QStringLiteral("has been set aside as")));
        QVERIFY2(servesItsPort(first), relevant(first.log()).constData());
        QVERIFY(writeCoil(modbusTcpWatchdogOnCoil, true).ok);
        QVERIFY(first.signal(SIGKILL));
        QVERIFY(!first.waitForExit());

        Controller second(unit, QStringLiteral("second"));
        QVERIFY(second.waitForReady());
        QVERIFY2(servesItsPort(second), relevant(second.log()).constData());
        const auto coil = readCoil(modbusTcpWatchdogOnCoil);
        QVERIFY(coil.ok);
        QCOMPARE(coil.values, QVector<quint16> { 1 });
        QCOMPARE(entries(folder, QStringLiteral("node-param.sqlite3.damaged-*")), aside);
        QVERIFY(second.signal(SIGTERM));
        QVERIFY(second.waitForExit());
    }

    void damagedPermanentLogIsSetAside_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::newRow("cut short") << Damage::CutShort;
        QTest::newRow("random bytes") << Damage::RandomBytes;
        QTest::newRow("empty") << Damage::Empty;
        QTest::newRow("header over random pages") << Damage::HeaderOverRandomPages;
    }

    // A permanent log that SQLite opens but cannot use is kept under a dated name, and the unit
    // comes up on a new copy: from then on the uptime is read and stored again.
    void damagedPermanentLogIsSetAside()
    {
        QFETCH(Damage, damage);
        Unit unit;
        QVERIFY(unit.layOut());
        QVERIFY(QFile::copy(unit.path(QStringLiteral("usr/share/tavo/default/eternal-log.sqlite3")),
            unit.path(eternalLog)));
        QVERIFY(TestSupport::damageDatabase(unit.path(eternalLog), damage));
        const QByteArray before = contentOf(unit.path(eternalLog));
        const QString folder = unit.path(QStringLiteral("var/lib/tavo"));

        Controller first(unit, QStringLiteral("first"));
        QVERIFY(first.waitForReady());
        const QStringList aside = entries(folder, QStringLiteral("eternal-log.sqlite3.damaged-*"));
        QCOMPARE(aside.size(), 1);
        QCOMPARE(contentOf(QDir(folder).filePath(aside[0])), before);
        const QString firstLog = first.log();
        QVERIFY2(QRegularExpression(
                     QStringLiteral("Database could not be used: \\S*eternal-log\\.sqlite3 has been set aside as"))
                     .match(firstLog)
                     .hasMatch(),
            qPrintable(firstLog.right(4000)));
        for (const char *line : { "The uptime could not be read", "Journal mode wal could not be set", "lastError" })
            QVERIFY2(!firstLog.contains(QLatin1String(line)), line);
        QVERIFY(first.signal(SIGTERM));
        QVERIFY(first.waitForExit());

        Controller second(unit, QStringLiteral("second"));
        QVERIFY(second.waitForReady());
        QVERIFY(!second.log().contains(QStringLiteral("The uptime could not be read")));
        QVERIFY(!second.log().contains(QStringLiteral("set aside")));
        QCOMPARE(entries(folder, QStringLiteral("eternal-log.sqlite3.damaged-*")), aside);
        QVERIFY(second.signal(SIGTERM));
        QVERIFY(second.waitForExit());
    }

    // A working folder that cannot be written (a file system remounted read-only, a wrong owner):
    // the controller still starts, on the files it finds, which rest as single files that SQLite
    // reads without writing beside them, or without them on temporary copies of the defaults; the
    // node parameters always on a temporary copy, whose writes it refuses. The log says why, and
    // the folder is left as it was.
    void readOnlyWorkingFolder_data()
    {
        QTest::addColumn<bool>("earlierStart");
        QTest::addColumn<QStringList>("reasons");
        QTest::newRow("files of an earlier start")
            << true
            << QStringList { QStringLiteral("Database ./%1 cannot be written: its folder cannot be written - this "
                                            "pass runs on a temporary copy of it")
                                 .arg(nodeParam),
                   QStringLiteral("Journal mode wal could not be set on ./%1 - the database keeps its journal mode: "
                                  "its folder cannot be written")
                       .arg(eternalLog) };
        QTest::newRow("first start") << false
                                     << QStringList { QStringLiteral("Could not copy"),
                                            QStringLiteral("node-param.sqlite3 is missing"),
                                            QStringLiteral("No copy of its default takes the place of ./")
                                                + nodeParam };
    }

    void readOnlyWorkingFolder()
    {
        QFETCH(bool, earlierStart);
        QFETCH(QStringList, reasons);
        Unit unit;
        QVERIFY(unit.layOut());
        const QStringList runner = unprivilegedRunner(unit);
        if (!runnerReachesProgram(runner))
            QSKIP("the unprivileged user cannot reach the program in this build folder");
        if (earlierStart) {
            Controller first(unit, QStringLiteral("first"), runner);
            QVERIFY2(first.waitForReady(), qPrintable(first.log().right(2000)));
            QVERIFY(first.signal(SIGTERM));
            QVERIFY(first.waitForExit());
        }
        const QString folder = unit.path(QStringLiteral("var/lib/tavo"));
        const QStringList before = entries(folder);
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));

        Controller controller(unit, QStringLiteral("controller"), runner);
        QVERIFY2(controller.waitForReady(), qPrintable(controller.log().right(2000)));
        QVERIFY2(servesItsPort(controller), relevant(controller.log()).constData());
        const auto written = writeCoil(modbusTcpWatchdogOnCoil, true);
        QVERIFY(!written.ok);
        QCOMPARE(written.error, int(EMBXSFAIL));
        QVERIFY(controller.signal(SIGTERM));
        QVERIFY(controller.waitForExit());
        QCOMPARE(controller.exitCode(), 0);
        for (const QString &reason : reasons)
            QVERIFY2(controller.log().contains(reason), qPrintable(reason));
        QCOMPARE(entries(folder), before);
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // Nodes that cannot be stored (SQLite refuses every new row of them) are not built: the parts
    // bound to them run without them, the controller starts and ends in order, and the log says
    // so once.
    void nodesThatCannotBeBuilt()
    {
        Unit unit;
        QVERIFY(unit.layOut());
        QVERIFY(
            QFile::copy(unit.path(QStringLiteral("usr/share/tavo/default/node-param.sqlite3")), unit.path(nodeParam)));
        QVERIFY(QFile::setPermissions(unit.path(nodeParam), QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(execute(unit.path(nodeParam),
            { QStringLiteral("CREATE TRIGGER refused_node BEFORE INSERT ON node_objects "
                             "BEGIN SELECT RAISE(ABORT, 'no new node'); END") }));

        Controller controller(unit, QStringLiteral("controller"));
        QVERIFY2(controller.waitForReady(), qPrintable(controller.log().right(2000)));
        QCOMPARE(controller.log().count(QStringLiteral("cannot be built: no new node")), 1);
        QVERIFY(!controller.log().contains(QStringLiteral("lastError")));
        QVERIFY(controller.signal(SIGTERM));
        QVERIFY(controller.waitForExit());
        QCOMPARE(controller.exitCode(), 0);
        QCOMPARE(controller.notifications.last(), QStringLiteral("STOPPING=1"));
    }

    // A port held by another program when the controller starts is served once it is free,
    // without a restart.
    void modbusPortFreedLater()
    {
        QTcpServer occupant;
        QVERIFY(occupant.listen(QHostAddress::LocalHost, quint16(Config::modbusTcpPort())));
        Unit unit;
        QVERIFY(unit.layOut());
        Controller controller(unit, QStringLiteral("controller"));
        QVERIFY(controller.waitForReady());
        occupant.close();
        const QString listening = QStringLiteral("TCP Server listening on port");
        QVERIFY(!controller.programLog().waitFor(listening).isNull());
        QVERIFY(readCoil(modbusTcpOnCoil).ok);
        QCOMPARE(controller.programLog().between({}, QStringLiteral("TCP Server connection failed")).size(), 1);
        QCOMPARE(controller.programLog().between({}, listening).size(), 1);
        QVERIFY(controller.signal(SIGTERM));
        QVERIFY(controller.waitForExit());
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
