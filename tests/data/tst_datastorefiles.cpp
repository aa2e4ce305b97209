#include "config/Config.h"
#include "data/DataStore.h"
#include "data/evt/EventManager.h"
#include "data/health/PredictiveMaintenance.h"
#include "data/hydropad/PadServiceIntervalManager.h"
#include "data/tree/Paths.h"
#include "data/tree/dao/VersionBatch.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/point/RegisterConverters.h"
#include "data/tree/process/DateProcessData.h"
#include "support/DamagedDatabase.h"
#include "support/DataStoreCopy.h"
#include "support/FullFolder.h"
#include "support/LogCapture.h"
#include "support/PrivateMountNamespace.h"
#include "support/SqlRows.h"
#include "support/WatchedFifo.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <map>
#include <stdexcept>

#include <unistd.h>

using Data::DataStore;
using TestSupport::Damage;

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

// The commissioning mark of the store's tree, a persistent parameter.
std::shared_ptr<Data::Tree::BoolParam> startupDone(const DataStore &store)
{
    return store.rootNode()
        ->getNode(Data::Tree::Paths::system())
        ->dataPoint<Data::Tree::BoolParam>(Data::Tree::ParamClass::StartupDone);
}

const QStringList databaseCompanions { QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal") };

QStringList setAsideFiles(const QTemporaryDir &dir)
{
    return QDir(dir.path())
        .entryList({ QStringLiteral("*.damaged-*") }, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
}

// Entered before the test's threads start: the read-only file and the small file system below.
const TestSupport::PrivateMountNamespace privateMounts;

// What keeps the pass from its working node parameters.
enum class Unwritable {
    ReadOnlyFreshCopy, // a copy of the default, never started on, mounted read-only
    FolderTooFullForTheCopy, // cut short, set aside, and no room for the default's copy
};

// What a working database's path holds in place of its own file.
enum class WorkingLink {
    ToItsDefault,
    HardToItsDefault,
    ToAnotherDefault, // another file of the defaults' folder
    ToMissingDefault, // a name in the defaults' folder that no file has yet
    Elsewhere, // a database of the unit's own in another folder
};

// Every file of the folder with its bytes.
QMap<QString, QByteArray> folderContents(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
        contents.insert(name, readAll(dir.filePath(name)));
    return contents;
}

// Undoes the mount of a test, also when the test fails.
struct Unmount
{
    QString path;
    ~Unmount()
    {
        if (!path.isEmpty())
            TestSupport::PrivateMountNamespace::unmount(path);
    }
};

// The store's folders in the folder laid out by copyDefaultDatabases, with a copy of the build's
// defaults of their own in "defaults", which a test may change.
Data::DataStore::Folders foldersWithOwnDefaults(const QTemporaryDir &dir)
{
    Data::DataStore::Folders folders = TestSupport::dataStoreFolders(dir.path());
    folders.defaults = dir.filePath(QStringLiteral("defaults"));
    if (!QDir().mkpath(folders.defaults))
        qFatal("cannot make the defaults' folder");
    const QDir buildDefaults(Config::defaultDir());
    for (const QString &name : buildDefaults.entryList({ QStringLiteral("*.sqlite3") }, QDir::Files)) {
        if (!QFile::copy(buildDefaults.filePath(name), QDir(folders.defaults).filePath(name)))
            qFatal("cannot copy the defaults");
    }
    return folders;
}

const QString nodeParamFile = QStringLiteral("node-param.sqlite3");
const QString eternalLogFile = QStringLiteral("eternal-log.sqlite3");
const QString eventLogFile = QStringLiteral("event-log.sqlite3");
const QString systemUpdateFile = QStringLiteral("system-update.sqlite3");
const QString paramSetFile = QStringLiteral("param-set.sqlite3");

// What a pass tells of each working database's history: the commissioning mark stored in the node
// parameters, the events of the event log, the row written into the permanent log. Empty when it
// reads nothing of the file.
QStringList historyRead(DataStore &store)
{
    QStringList read;
    if (startupDone(store)->content() == std::optional<bool>(true))
        read << nodeParamFile;
    QSqlQuery history(store.eternalLogConnection()->database());
    if (history.exec(QStringLiteral("SELECT entry FROM history")) && history.next()
        && history.value(0).toString() == QLatin1String("kept"))
        read << eternalLogFile;
    if (store.eventManager()->rowCount() == 1)
        read << eventLogFile;
    return read;
}

} // namespace

Q_DECLARE_METATYPE(Unwritable)
Q_DECLARE_METATYPE(Data::DatabaseId)
Q_DECLARE_METATYPE(WorkingLink)
Q_DECLARE_METATYPE(std::optional<Damage>)

class TestDataStoreFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Data::Tree::registerConverters(); }

    // A working database that cannot be used is kept for service under a dated name, and the
    // unit comes up on a new copy of its default that keeps its writes; when it cannot be renamed,
    // the pass runs on a temporary copy and says that its writes will not persist.
    // The journal files go with the damaged file: SQLite would take them for the new file's own.
    void setAsideTakesTheJournals()
    {
        QTemporaryDir dir;
        const QString working = dir.filePath(QStringLiteral("working.sqlite3"));
        const QString defaults = dir.filePath(QStringLiteral("default.sqlite3"));
        QVERIFY(QFile::copy(DataStore::defaultDatabaseFile(Data::EventLog), defaults));
        for (const QString &suffix : { QString(), QStringLiteral("-journal"), QStringLiteral("-wal") })
            QVERIFY(writeFile(working + suffix, "damaged" + suffix.toLatin1()));

        TestSupport::LogCapture log;
        QVERIFY(DataStore::setAsideDamagedFile(working, defaults, Data::EventLog, QStringLiteral("Broken:")));
        QCOMPARE(readAll(working), readAll(defaults));
        const QStringList aside = setAsideFiles(dir);
        QCOMPARE(aside.size(), 3);
        QVERIFY(QRegularExpression(QStringLiteral("^working\\.sqlite3\\.damaged-\\d{8}-\\d{6}$"))
                    .match(aside[0])
                    .hasMatch());
        QCOMPARE(aside.mid(1),
            (QStringList { aside[0] + QStringLiteral("-journal"), aside[0] + QStringLiteral("-wal") }));
        for (const QString &suffix : { QString(), QStringLiteral("-journal"), QStringLiteral("-wal") })
            QCOMPARE(readAll(dir.filePath(aside[0] + suffix)), "damaged" + suffix.toLatin1());
        QVERIFY(!QFileInfo::exists(working + QStringLiteral("-journal")));
        QVERIFY(!QFileInfo::exists(working + QStringLiteral("-wal")));
        QVERIFY(log.contains(
            QStringLiteral("Broken: ") + working + QStringLiteral(" has been set aside as ") + dir.filePath(aside[0])));
    }

    void damagedWorkingDatabase_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<bool>("nameTaken");
        QTest::addColumn<QString>("reason");

        const QString nodeParam = QStringLiteral("node-param.sqlite3");
        const QString eternalLog = QStringLiteral("eternal-log.sqlite3");
        const QString eventLog = QStringLiteral("event-log.sqlite3");
        const QString systemUpdate = QStringLiteral("system-update.sqlite3");
        QTest::newRow("node parameters cut short")
            << nodeParam << Damage::CutShort << false << "Database could not be used:";
        QTest::newRow("node parameters replaced by a folder")
            << nodeParam << Damage::Folder << false << "Database could not be used:";
        QTest::newRow("node parameters empty") << nodeParam << Damage::Empty << false << "Database could not be used:";
        QTest::newRow("node parameters replaced by a FIFO")
            << nodeParam << Damage::Fifo << false << "Database could not be used:";
        QTest::newRow("node parameters replaced by a socket")
            << nodeParam << Damage::Socket << false << "Database could not be used:";
        QTest::newRow("permanent log replaced by a folder")
            << eternalLog << Damage::Folder << false << "Database could not be used:";
        QTest::newRow("permanent log replaced by a FIFO")
            << eternalLog << Damage::Fifo << false << "Database could not be used:";
        QTest::newRow("permanent log linked to a device")
            << eternalLog << Damage::DeviceLink << false << "Database could not be used:";
        QTest::newRow("event log replaced by a FIFO")
            << eventLog << Damage::Fifo << false << "Event log could not be used:";
        QTest::newRow("system updates replaced by a FIFO")
            << systemUpdate << Damage::Fifo << false << "Database could not be used:";
        QTest::newRow("system updates empty")
            << systemUpdate << Damage::Empty << false << "Database could not be used:";
        QTest::newRow("system updates of another kind")
            << systemUpdate << Damage::OtherKind << false << "Database could not be used:";
        QTest::newRow("system updates of another kind sharing a table")
            << systemUpdate << Damage::OtherKindSharingATable << false << "Database could not be used:";
        QTest::newRow("permanent log cut short")
            << eternalLog << Damage::CutShort << false << "Database could not be used:";
        QTest::newRow("permanent log of random bytes")
            << eternalLog << Damage::RandomBytes << false << "Database could not be used:";
        QTest::newRow("permanent log empty") << eternalLog << Damage::Empty << false << "Database could not be used:";
        QTest::newRow("permanent log of another kind")
            << eternalLog << Damage::OtherKind << false << "Database could not be used:";
        QTest::newRow("node parameters of another kind")
            << nodeParam << Damage::OtherKind << false << "Database could not be used:";
        QTest::newRow("node parameters of another kind sharing a table")
            << nodeParam << Damage::OtherKindSharingATable << false << "Database could not be used:";
        QTest::newRow("permanent log of another kind sharing a table")
            << eternalLog << Damage::OtherKindSharingATable << false << "Database could not be used:";
        QTest::newRow("permanent log header over random pages")
            << eternalLog << Damage::HeaderOverRandomPages << false << "Database could not be used:";
        QTest::newRow("node parameters that cannot be set aside")
            << nodeParam << Damage::CutShort << true << "Database could not be used:";
    }

    void damagedWorkingDatabase()
    {
        QFETCH(QString, file);
        QFETCH(Damage, damage);
        QFETCH(bool, nameTaken);
        QFETCH(QString, reason);

        QTemporaryDir dir;
        TestSupport::copyDefaultDatabases(dir);
        const QString path = dir.filePath(file);
        QVERIFY(TestSupport::damageDatabase(path, damage));
        // Read only where it cannot block: the open of a FIFO waits for a writer.
        const bool isFile = QFileInfo(path).isFile();
        const QByteArray before = isFile ? readAll(path) : QByteArray();
        if (nameTaken) {
            const QDateTime now = QDateTime::currentDateTime();
            for (int second = -2; second < 30; ++second)
                QVERIFY(
                    QDir().mkpath(path + now.addSecs(second).toString(QStringLiteral("'.damaged-'yyyyMMdd-HHmmss"))));
        }

        TestSupport::LogCapture log;
        {
            const auto store = TestSupport::makeDataStore(dir);
            QVERIFY(log.contains(reason + QLatin1Char(' ') + path));
            // Found by its check, before a statement of the unit fails on it.
            QVERIFY(!log.contains(QStringLiteral("no such table")));
            // A pass on a temporary copy refuses the write it would lose.
            QCOMPARE(startupDone(*store)->setContent(true) == Data::Tree::DataPointError::None, !nameTaken);
        }
        if (nameTaken) {
            QVERIFY(log.contains(QStringLiteral("its changes will not persist")));
            QCOMPARE(readAll(path), before);
            QCOMPARE(startupDone(*TestSupport::makeDataStore(dir))->content(), std::optional<bool>(false));
            return;
        }
        const QStringList aside = setAsideFiles(dir);
        QCOMPARE(aside.size(), 1);
        QVERIFY(aside[0].startsWith(file + QStringLiteral(".damaged-")));
        QVERIFY(log.contains(QStringLiteral("has been set aside as")));
        QCOMPARE(QFileInfo(dir.filePath(aside[0])).isDir(), damage == Damage::Folder);
        QCOMPARE(QFileInfo(dir.filePath(aside[0])).isFile(), isFile);
        if (isFile)
            QCOMPARE(readAll(dir.filePath(aside[0])), before);
        QVERIFY(QFileInfo(path).isFile());

        // The next start finds a sound working file that kept the write, and sets nothing aside.
        log.clear();
        QCOMPARE(startupDone(*TestSupport::makeDataStore(dir))->content(), std::optional<bool>(true));
        QVERIFY(!log.contains(QStringLiteral("set aside")));
        QCOMPARE(setAsideFiles(dir), aside);
    }

    void companionThatIsNoFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<Damage>("stranger");
        QTest::addColumn<bool>("linked"); // the working database a link to a file in another folder

        QTest::newRow("node parameters' journal a FIFO") << nodeParamFile << "-journal" << Damage::Fifo << false;
        QTest::newRow("event log's journal a FIFO") << eventLogFile << "-journal" << Damage::Fifo << false;
        QTest::newRow("permanent log's journal a FIFO") << eternalLogFile << "-journal" << Damage::Fifo << false;
        QTest::newRow("system updates' journal a FIFO") << systemUpdateFile << "-journal" << Damage::Fifo << false;
        QTest::newRow("node parameters' log a folder") << nodeParamFile << "-wal" << Damage::Folder << false;
        QTest::newRow("permanent log's shared memory a socket") << eternalLogFile << "-shm" << Damage::Socket << false;
        for (const QString &file : { nodeParamFile, eventLogFile, eternalLogFile, systemUpdateFile }) {
            for (const QString &suffix : databaseCompanions) {
                QTest::addRow("%s%s a link to no file", qPrintable(file), qPrintable(suffix))
                    << file << suffix << Damage::DanglingLink << false;
                QTest::addRow("%s%s a link to a file", qPrintable(file), qPrintable(suffix))
                    << file << suffix << Damage::LinkToFile << false;
            }
        }
        // SQLite keeps the files of a database reached through a link beside the file it leads to.
        QTest::newRow("linked node parameters, a FIFO beside their file")
            << nodeParamFile << "-journal" << Damage::Fifo << true;
        QTest::newRow("linked event log, a link beside its file")
            << eventLogFile << "-wal" << Damage::DanglingLink << true;
    }

    // SQLite opens the files beside a database (a journal to roll back, the log and its shared
    // memory): what is no file there is set aside once, with one line, before the database is
    // opened, and the database keeps its data. Opened, a FIFO would wait for a writer; SQLite opens
    // none through a link, dangling or not, so that every write would fail.
    void companionThatIsNoFile()
    {
        QFETCH(QString, file);
        QFETCH(QString, suffix);
        QFETCH(Damage, stranger);
        QFETCH(bool, linked);
        QTemporaryDir dir;
        TestSupport::copyDefaultDatabases(dir);
        const QString path = dir.filePath(file);
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
        const QString itsFile = linked ? QDir(elsewhere).filePath(file) : path;
        if (linked)
            QVERIFY(QDir().mkpath(elsewhere) && QFile::rename(path, itsFile) && QFile::link(itsFile, path));
        const QString companion = itsFile + suffix;
        // A watched FIFO lets an open that waits on it go on, so that a fault shows as a failure.
        std::unique_ptr<TestSupport::WatchedFifo> fifo;
        if (stranger == Damage::Fifo)
            fifo = std::make_unique<TestSupport::WatchedFifo>(companion);
        else
            QVERIFY(writeFile(companion, QByteArray()) && TestSupport::damageDatabase(companion, stranger));
        QVERIFY(!fifo || fifo->isValid());

        TestSupport::LogCapture log;
        {
            const auto store = TestSupport::makeDataStore(dir);
            QCOMPARE(log.count(QStringLiteral("File %1 beside database %2 is ").arg(companion, path)), 1);
            QVERIFY(!log.contains(QStringLiteral("failed its check")));
            QVERIFY(!log.contains(QStringLiteral("temporary copy")));
            QVERIFY(!log.contains(QStringLiteral("QSqlError")));
            QCOMPARE(startupDone(*store)->setContent(true), Data::Tree::DataPointError::None);
        }
        const QStringList aside
            = QDir(QFileInfo(itsFile).path())
                  .entryList({ QStringLiteral("*.damaged-*") }, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        QCOMPARE(aside.size(), 1);
        QVERIFY(aside[0].startsWith(file + suffix + QStringLiteral(".damaged-")));

        log.clear();
        QCOMPARE(startupDone(*TestSupport::makeDataStore(dir))->content(), std::optional<bool>(true));
        QVERIFY(!log.contains(QStringLiteral("set aside")));
    }

    void workingDatabaseLeadingIntoTheDefaults_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<WorkingLink>("link");

        const QString nodeParam = QStringLiteral("node-param.sqlite3");
        QTest::newRow("node parameters linked to their default") << nodeParam << WorkingLink::ToItsDefault;
        QTest::newRow("node parameters hard-linked to their default") << nodeParam << WorkingLink::HardToItsDefault;
        QTest::newRow("node parameters linked to another default") << nodeParam << WorkingLink::ToAnotherDefault;
        QTest::newRow("node parameters linked to no file among the defaults")
            << nodeParam << WorkingLink::ToMissingDefault;
        QTest::newRow("node parameters linked elsewhere") << nodeParam << WorkingLink::Elsewhere;
        QTest::newRow("permanent log linked to its default")
            << QStringLiteral("eternal-log.sqlite3") << WorkingLink::ToItsDefault;
        QTest::newRow("event log linked to its default")
            << QStringLiteral("event-log.sqlite3") << WorkingLink::ToItsDefault;
        QTest::newRow("system updates linked to their default")
            << QStringLiteral("system-update.sqlite3") << WorkingLink::ToItsDefault;
    }

    // A working database must not be the default that every new copy starts from: a link that leads
    // to it or into the defaults' folder is set aside, a copy of the default takes its place, and
    // the defaults are never written. A link that leads elsewhere is followed.
    void workingDatabaseLeadingIntoTheDefaults()
    {
        QFETCH(QString, file);
        QFETCH(WorkingLink, link);

        QTemporaryDir dir;
        TestSupport::copyDefaultDatabases(dir);
        const Data::DataStore::Folders folders = foldersWithOwnDefaults(dir);
        const QString working = dir.filePath(file);
        const QString itsDefault = QDir(folders.defaults).filePath(file);
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.sqlite3"));
        QVERIFY(QFile::rename(working, elsewhere));
        const QMap<WorkingLink, QString> targets { { WorkingLink::ToItsDefault, itsDefault },
            { WorkingLink::ToAnotherDefault, QDir(folders.defaults).filePath(QStringLiteral("param-set.sqlite3")) },
            { WorkingLink::ToMissingDefault, QDir(folders.defaults).filePath(QStringLiteral("missing.sqlite3")) },
            { WorkingLink::Elsewhere, elsewhere } };
        if (link == WorkingLink::HardToItsDefault)
            QCOMPARE(::link(QFile::encodeName(itsDefault).constData(), QFile::encodeName(working).constData()), 0);
        else
            QVERIFY(QFile::link(targets.value(link), working));
        const QMap<QString, QByteArray> defaultsBefore = folderContents(folders.defaults);

        TestSupport::LogCapture log;
        {
            Data::DataStore store(folders);
            QCOMPARE(startupDone(store)->setContent(true), Data::Tree::DataPointError::None);
        }
        QCOMPARE(folderContents(folders.defaults), defaultsBefore);
        const QStringList aside = setAsideFiles(dir);
        if (link == WorkingLink::Elsewhere) {
            QVERIFY(aside.isEmpty());
            QVERIFY(QFileInfo(working).isSymLink());
        } else {
            QCOMPARE(aside.size(), 1);
            QCOMPARE(
                log.count(QStringLiteral("failed its check: it is a link into the defaults, not a file of its own")),
                1);
            QVERIFY(QFileInfo(working).isFile() && !QFileInfo(working).isSymLink());
        }
        log.clear();
        QCOMPARE(startupDone(Data::DataStore(folders))->content(), std::optional<bool>(true));
        QVERIFY(!log.contains(QStringLiteral("failed its check")));
    }

    void workingDatabaseLeavingItsPath_data()
    {
        QTest::addColumn<QString>("move");

        QTest::newRow("removed") << "removed";
        QTest::newRow("moved into another folder") << "moved";
        QTest::newRow("another file in its place") << "replaced";
    }

    // A setting written after the working node parameters have left their path would be
    // acknowledged and then missing at the next start: it is refused, alone or in a master's
    // request, and the value stays what the unit has stored.
    void workingDatabaseLeavingItsPath()
    {
        QFETCH(QString, move);
        QTemporaryDir dir;
        TestSupport::copyDefaultDatabases(dir);
        const QString working = dir.filePath(QStringLiteral("node-param.sqlite3"));
        const QString moved = dir.filePath(QStringLiteral("elsewhere/node-param.sqlite3"));
        QVERIFY(QDir().mkpath(QFileInfo(moved).path()));
        TestSupport::LogCapture log;
        const auto store = TestSupport::makeDataStore(dir);
        const auto done = startupDone(*store);
        QCOMPARE(done->setContent(true), Data::Tree::DataPointError::None);

        if (move == QLatin1String("removed")) {
            for (const QString &suffix : QStringList { QString() } + databaseCompanions)
                QFile::remove(working + suffix);
        } else {
            QVERIFY(QFile::rename(working, moved));
        }
        if (move == QLatin1String("replaced"))
            QVERIFY(QFile::copy(Data::DataStore::defaultDatabaseFile(Data::NodeParam), working));

        QVERIFY(done->setContent(false) != Data::Tree::DataPointError::None);
        {
            Data::Tree::VersionBatch request(store->rootNode()->connection());
            QVERIFY(done->setContent(false) != Data::Tree::DataPointError::None);
            QVERIFY(!request.commit());
        }
        QCOMPARE(done->content(), std::optional<bool>(true));
        QCOMPARE(log.count(QStringLiteral("nothing this pass stores in it from now on is there at the next start")), 1);
    }

    void passOnATemporaryCopy_data()
    {
        QTest::addColumn<Unwritable>("cause");
        QTest::addColumn<QStringList>("lines"); // in this order, one each

        QTest::newRow("fresh copy on a read-only mount")
            << Unwritable::ReadOnlyFreshCopy
            << QStringList { QStringLiteral(
                   "node-param.sqlite3 cannot be written: attempt to write a readonly database "
                   "- this pass runs on a temporary copy of it, and its changes will not "
                   "persist") };
        QTest::newRow("cut short in a folder too full for the default's copy")
            << Unwritable::FolderTooFullForTheCopy
            << QStringList { QStringLiteral("Database could not be used:"),
                   QStringLiteral("node-param.sqlite3 has been set aside as"), QStringLiteral("Could not copy"),
                   QStringLiteral("No copy of its default takes the place of"),
                   QStringLiteral("this pass runs on a temporary copy of its default, and its changes will not "
                                  "persist") };
    }

    // A pass without working node parameters it can write runs on a temporary copy and says so once,
    // after what led to it and never before: it refuses every write that would store a parameter,
    // alone or in a master's request, since the write would be acknowledged and lost. The nodes it
    // builds and its process values are taken as on any pass.
    void passOnATemporaryCopy()
    {
        QFETCH(Unwritable, cause);
        QFETCH(QStringList, lines);
        if (!TestSupport::PrivateMountNamespace::isEntered())
            QSKIP("no private mount namespace can be made here");
        QTemporaryDir dir;
        Unmount unmount;
        const QString nodeParam = dir.filePath(QStringLiteral("node-param.sqlite3"));
        if (cause == Unwritable::FolderTooFullForTheCopy) {
            if (!TestSupport::PrivateMountNamespace::mountTmpfs(dir.path()))
                QSKIP("no tmpfs can be mounted here");
            unmount.path = dir.path();
            TestSupport::copyDefaultDatabases(dir);
            QVERIFY(TestSupport::damageDatabase(nodeParam, Damage::CutShort));
            QVERIFY(TestSupport::fillFolder(dir.path(), 64 * 1024));
        } else {
            TestSupport::copyDefaultDatabases(dir);
            if (!TestSupport::PrivateMountNamespace::mountReadOnly(nodeParam))
                QSKIP("no read-only mount can be made here");
            unmount.path = nodeParam;
        }

        TestSupport::LogCapture log;
        const auto store = TestSupport::makeDataStore(dir);
        const QList<TestSupport::LogCapture::Message> messages = log.messages();
        int previous = -1;
        for (const QString &line : lines) {
            QCOMPARE(log.count(line), 1);
            const auto said = std::find_if(messages.begin(), messages.end(),
                [&line](const TestSupport::LogCapture::Message &message) { return message.text.contains(line); });
            QVERIFY2(said - messages.begin() >= previous, qPrintable(line));
            previous = int(said - messages.begin());
        }
        QCOMPARE(log.count(QStringLiteral("temporary copy")), 1);
        QCOMPARE(log.count(QStringLiteral("takes its place")), 0);
        QCOMPARE(log.count(QStringLiteral("lastError")), 0);

        Data::SqliteConnection &connection = store->rootNode()->connection();
        QVERIFY(!connection.keepsChanges());
        const auto system = store->rootNode()->findNode(Data::Tree::Paths::system());
        QVERIFY(system);
        const auto done = startupDone(*store);
        QCOMPARE(done->setContent(true), Data::Tree::DataPointError::BadCheck);
        {
            Data::Tree::VersionBatch request(connection);
            QCOMPARE(done->setContent(true), Data::Tree::DataPointError::BadCheck);
            QVERIFY(!request.commit());
        }
        QCOMPARE(done->content(), std::optional<bool>(false));
        const auto date = system->dataPoint<Data::Tree::DateProcessData>(Data::Tree::ParamClass::FactorySettingsDate);
        QCOMPARE(date->setContent(QDate(2026, 1, 2)), Data::Tree::DataPointError::None);
        QCOMPARE(date->content(), std::optional<QDate>(QDate(2026, 1, 2)));
    }

    void fullOrReadOnlyFolder_data()
    {
        QTest::addColumn<QString>("damaged"); // the file damaged before the start, if any
        QTest::addColumn<QString>("readOnly"); // the file mounted read-only, if any
        QTest::addColumn<int>("roomLeft"); // bytes left on the filled folder; -1: not filled

        QTest::newRow("permanent log damaged, folder full") << eternalLogFile << QString() << 0;
        QTest::newRow("event log damaged, folder full") << eventLogFile << QString() << 0;
        QTest::newRow("permanent log damaged, 48 KiB left") << eternalLogFile << QString() << 48 * 1024;
        // From no room to room for every file's write-ahead log: on the way, each file in turn
        // gets room to switch its header to the log but not for the log's shared memory.
        for (int kib = 0; kib <= 96; kib += 8)
            QTest::addRow("%d KiB left", kib) << QString() << QString() << kib * 1024;
        for (const QString &file : { nodeParamFile, eternalLogFile, eventLogFile })
            QTest::addRow("%s read-only", qPrintable(file)) << QString() << file << -1;
    }

    // Only a working database that fails its check is set aside. A sound one that SQLite cannot
    // write, journal or even read in place, on a full folder or a read-only file, stays where it
    // is: the pass reads its history (from a temporary copy of it where SQLite cannot read it in
    // place), and the next start with room uses it as it was.
    void fullOrReadOnlyFolder()
    {
        QFETCH(QString, damaged);
        QFETCH(QString, readOnly);
        QFETCH(int, roomLeft);
        if (!TestSupport::PrivateMountNamespace::isEntered())
            QSKIP("no private mount namespace can be made here");
        QTemporaryDir dir;
        Unmount unmountFolder;
        if (!TestSupport::PrivateMountNamespace::mountTmpfs(dir.path()))
            QSKIP("no tmpfs can be mounted here");
        unmountFolder.path = dir.path();
        TestSupport::copyDefaultDatabases(dir);
        {
            const auto earlier = TestSupport::makeDataStore(dir);
            QCOMPARE(startupDone(*earlier)->setContent(true), Data::Tree::DataPointError::None);
            earlier->eventManager()->triggerEvent(Data::Evt::EventClass::StartupDone);
            QSqlQuery history(earlier->eternalLogConnection()->database());
            QVERIFY(history.exec(QStringLiteral("CREATE TABLE history (entry TEXT)")));
            QVERIFY(history.exec(QStringLiteral("INSERT INTO history VALUES ('kept')")));
        }
        const QStringList files { nodeParamFile, eternalLogFile, eventLogFile };
        QStringList sound = files;
        if (!damaged.isEmpty()) {
            QVERIFY(TestSupport::damageDatabase(dir.filePath(damaged), Damage::CutShort));
            sound.removeOne(damaged);
        }
        Unmount unmountFile;
        if (!readOnly.isEmpty()) {
            if (!TestSupport::PrivateMountNamespace::mountReadOnly(dir.filePath(readOnly)))
                QSKIP("no read-only mount can be made here");
            unmountFile.path = dir.filePath(readOnly);
        }
        if (roomLeft >= 0)
            QVERIFY(TestSupport::fillFolder(dir.path(), roomLeft));

        TestSupport::LogCapture log;
        // A start again before room is freed finds what the first left: a file may be left in the
        // log without room for its shared memory, which SQLite then cannot even check.
        for (const char *start : { "first", "second" }) {
            const auto store = TestSupport::makeDataStore(dir);
            QVERIFY2(historyRead(*store) == sound, start);
        }
        const QStringList aside = setAsideFiles(dir);
        QCOMPARE(!aside.isEmpty(), !damaged.isEmpty());
        for (const QString &file : aside)
            QVERIFY2(file.startsWith(damaged + QStringLiteral(".damaged-")), qPrintable(file));
        QCOMPARE(log.count(QStringLiteral("temporary copy of its default")), damaged.isEmpty() ? 0 : 2);

        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("filler"))) || roomLeft < 0);
        if (!readOnly.isEmpty())
            QVERIFY(TestSupport::PrivateMountNamespace::unmount(std::exchange(unmountFile.path, QString())));
        TestSupport::copyMissingDatabases(TestSupport::dataStoreFolders(dir.path()));
        log.clear();
        const auto next = TestSupport::makeDataStore(dir);
        QCOMPARE(historyRead(*next), sound);
        QCOMPARE(next->rootNode()->connection().filePath(), dir.filePath(nodeParamFile));
        QCOMPARE(next->eternalLogConnection()->filePath(), dir.filePath(eternalLogFile));
        for (const char *line : { "set aside", "temporary copy", "cannot be" })
            QVERIFY2(!log.contains(QString::fromLatin1(line)), line);
        QCOMPARE(setAsideFiles(dir), aside);
    }

    void olderPermanentLog_data()
    {
        QTest::addColumn<QStringList>("lacking"); // tables of today's default that the older log lacks
        QTest::addColumn<bool>("readOnly"); // the log mounted read-only
        QTest::addColumn<int>("roomLeft"); // bytes left on the filled folder; -1: not filled

        const QStringList padIntervals { QStringLiteral("hydropad_service_intervals") };
        QTest::newRow("without the pad service intervals") << padIntervals << false << -1;
        // Each refers to the one before it.
        QTest::newRow("without the twin pumps' tables")
            << QStringList { QStringLiteral("pumps"), QStringLiteral("multi_pumps"), QStringLiteral("pump_heads") }
            << false << -1;
        QTest::newRow("without the pad service intervals, read-only") << padIntervals << true << -1;
        QTest::newRow("without the pad service intervals, folder full") << padIntervals << false << 0;
    }

    // An older permanent log that lacks tables its default has gained since is kept with its
    // history, and takes them as the default has them, with the default's rows: their statistics
    // start from zero, and the unit's uses find them. One that SQLite cannot change now stays as it
    // is, and the pass takes them in a temporary copy; the next start that can write creates them.
    void olderPermanentLog()
    {
        QFETCH(QStringList, lacking);
        QFETCH(bool, readOnly);
        QFETCH(int, roomLeft);
        const bool unwritable = readOnly || roomLeft >= 0;
        if (unwritable && !TestSupport::PrivateMountNamespace::isEntered())
            QSKIP("no private mount namespace can be made here");
        QTemporaryDir dir;
        Unmount unmountFolder;
        if (roomLeft >= 0) {
            if (!TestSupport::PrivateMountNamespace::mountTmpfs(dir.path()))
                QSKIP("no tmpfs can be mounted here");
            unmountFolder.path = dir.path();
        }
        TestSupport::copyDefaultDatabases(dir);
        const QString energyKept = QStringLiteral("SELECT controller_energy_consumption FROM controller");
        QVERIFY(TestSupport::changeSchema(dir,
            QStringLiteral("UPDATE controller SET controller_energy_consumption = 4321"), Data::EternalLog));
        for (const QString &table : lacking)
            QVERIFY(TestSupport::changeSchema(dir, QStringLiteral("DROP TABLE ") + table, Data::EternalLog));
        const QString eternalLog = dir.filePath(eternalLogFile);
        const QByteArray older = readAll(eternalLog);
        Unmount unmountFile;
        if (readOnly) {
            if (!TestSupport::PrivateMountNamespace::mountReadOnly(eternalLog))
                QSKIP("no read-only mount can be made here");
            unmountFile.path = eternalLog;
        }
        if (roomLeft >= 0)
            QVERIFY(TestSupport::fillFolder(dir.path(), roomLeft));

        TestSupport::LogCapture log;
        // A start that reads the log's history, finds the tables as the default has them and uses them.
        const auto start = [&] {
            const auto store = TestSupport::makeDataStore(dir);
            const QString used = store->eternalLogConnection()->filePath();
            QCOMPARE(TestSupport::sqlCount(used, energyKept), 4321);
            for (const QString &table : lacking) {
                const QString rows = QStringLiteral("SELECT * FROM ") + table;
                QCOMPARE(TestSupport::sqlRows(used, rows),
                    TestSupport::sqlRows(store->defaultFile(Data::EternalLog), rows));
            }
            // The pad service opens the interval after the default's closed one.
            Data::Hydropad::PadServiceIntervalManager padService(store->eternalLogConnection());
            QVERIFY(padService.uptime().has_value());
            QVERIFY(!log.contains(QStringLiteral("no such table")));
        };
        const QString created = lacking.join(QStringLiteral(", ")) + QStringLiteral(" of its default: created");
        start();
        if (unwritable) {
            QCOMPARE(readAll(eternalLog), older);
            QCOMPARE(
                log.count(QStringLiteral("cannot be used in place: it lacks ") + lacking.join(QStringLiteral(", "))),
                1);
            QVERIFY(!log.contains(created));
            if (readOnly)
                QVERIFY(TestSupport::PrivateMountNamespace::unmount(std::exchange(unmountFile.path, QString())));
            else
                QVERIFY(QFile::remove(dir.filePath(QStringLiteral("filler"))));
            log.clear();
            start();
        }
        QCOMPARE(log.count(created), 1);
        QVERIFY(setAsideFiles(dir).isEmpty());

        // The next start finds every table, the history and the interval that the last start opened.
        log.clear();
        QCOMPARE(TestSupport::makeDataStore(dir)->eternalLogConnection()->filePath(), eternalLog);
        QVERIFY(!log.contains(QStringLiteral("lack")));
        QCOMPARE(TestSupport::sqlCount(eternalLog, energyKept), 4321);
        QCOMPARE(TestSupport::sqlCount(eternalLog, QStringLiteral("SELECT count(*) FROM hydropad_service_intervals")),
            2);
    }

    void olderNodeParameters_data()
    {
        QTest::addColumn<QStringList>("lacking"); // tables of today's default that the older file lacks

        QTest::newRow("without the time classes") << QStringList { QStringLiteral("param_time_classes") };
        QTest::newRow("without the time versions and node versions")
            << QStringList { QStringLiteral("param_time_object_versions"),
                   QStringLiteral("param_node_object_versions") };
    }

    // Older node parameters keep their settings and take the tables their default has gained, as the
    // default has them, once and with one line, before the tree reads or writes them.
    void olderNodeParameters()
    {
        QFETCH(QStringList, lacking);
        QTemporaryDir dir;
        TestSupport::copyDefaultDatabases(dir);
        for (const QString &table : lacking)
            QVERIFY(TestSupport::changeSchema(dir, QStringLiteral("DROP TABLE ") + table));
        const QString working = dir.filePath(nodeParamFile);
        const QString classes = QStringLiteral("SELECT * FROM param_time_classes");

        TestSupport::LogCapture log;
        {
            const auto store = TestSupport::makeDataStore(dir);
            QCOMPARE(log.count(lacking.join(QStringLiteral(", ")) + QStringLiteral(" of its default: created")), 1);
            QVERIFY(!log.contains(QStringLiteral("no such table")));
            QCOMPARE(TestSupport::sqlRows(working, classes),
                TestSupport::sqlRows(store->defaultFile(Data::NodeParam), classes));
            QCOMPARE(startupDone(*store)->setContent(true), Data::Tree::DataPointError::None);
        }
        log.clear();
        QCOMPARE(startupDone(*TestSupport::makeDataStore(dir))->content(), std::optional<bool>(true));
        QVERIFY(!log.contains(QStringLiteral("lack")));
        QVERIFY(setAsideFiles(dir).isEmpty());
    }

    void defaultThatIsNoFile_data()
    {
        QTest::addColumn<Data::DatabaseId>("kind");
        QTest::addColumn<std::optional<Damage>>("stranger"); // what stands in the default's place; none: nothing
        QTest::addColumn<QString>("foreign"); // the other default copied into its place, if any
        QTest::addColumn<std::optional<Damage>>("working"); // the working file's damage; none: it is missing

        const auto row = [](const char *name, Data::DatabaseId kind, std::optional<Damage> stranger,
                             const QString &foreign = {}, std::optional<Damage> working = {}) {
            QTest::newRow(name) << kind << stranger << foreign << working;
        };
        row("node parameters' default a FIFO", Data::NodeParam, Damage::Fifo);
        row("event log's default a FIFO", Data::EventLog, Damage::Fifo);
        row("permanent log's default a FIFO", Data::EternalLog, Damage::Fifo);
        row("permanent log's default a folder", Data::EternalLog, Damage::Folder);
        row("permanent log's default missing", Data::EternalLog, std::nullopt);
        row("system updates' default a FIFO", Data::SystemUpdate, Damage::Fifo);
        row("system updates' default a socket", Data::SystemUpdate, Damage::Socket);
        row("node parameters' default empty", Data::NodeParam, Damage::Empty);
        row("event log's default empty", Data::EventLog, Damage::Empty);
        row("permanent log's default empty", Data::EternalLog, Damage::Empty);
        row("system updates' default empty", Data::SystemUpdate, Damage::Empty);
        row("node parameters' default the parameter-set skeleton", Data::NodeParam, std::nullopt, paramSetFile);
        row("event log's default the permanent log's", Data::EventLog, std::nullopt, eternalLogFile);
        row("permanent log's default the event log's", Data::EternalLog, std::nullopt, eventLogFile);
        row("system updates' default the node parameters'", Data::SystemUpdate, std::nullopt, nodeParamFile);
        row("permanent log cut short, its default empty", Data::EternalLog, Damage::Empty, {}, Damage::CutShort);
        row("node parameters cut short, their default the parameter-set skeleton", Data::NodeParam, std::nullopt,
            paramSetFile, Damage::CutShort);
    }

    // What is no file in a default's place, or fails the check that its working copy would get (an
    // empty file, another kind's default), is a missing default: it is never copied, and what is no
    // file is found by stat before anything opens it. A start without a working file it can use says
    // that the default cannot be copied and never waits on it; a damaged working file is set aside
    // once. The node parameters cannot do without theirs; the other databases' pass goes on without
    // them. The copy is tried again as the store opens the file and at the next start, and said once
    // while the default stays as it is.
    void defaultThatIsNoFile()
    {
        QFETCH(Data::DatabaseId, kind);
        QFETCH(std::optional<Damage>, stranger);
        QFETCH(QString, foreign);
        QFETCH(std::optional<Damage>, working);
        // What the pass says it does without the database; the node parameters' start ends instead.
        const std::map<Data::DatabaseId, QString> passWithout { { Data::NodeParam, QString() },
            { Data::EventLog, QStringLiteral("- events are not recorded") },
            { Data::EternalLog, QStringLiteral("this pass keeps no permanent log") },
            { Data::SystemUpdate, QStringLiteral("not read") } };
        const QString pass = passWithout.at(kind);
        QTemporaryDir dir;
        TestSupport::copyDefaultDatabases(dir);
        const Data::DataStore::Folders folders = foldersWithOwnDefaults(dir);
        const QString file = QFileInfo(DataStore::databaseFile(kind)).fileName();
        const QString itsDefault = QDir(folders.defaults).filePath(file);
        const QString workingFile = dir.filePath(file);
        QVERIFY(QFile::remove(itsDefault));
        QVERIFY(working ? TestSupport::damageDatabase(workingFile, *working) : QFile::remove(workingFile));
        std::unique_ptr<TestSupport::WatchedFifo> fifo;
        if (stranger == Damage::Fifo) {
            fifo = std::make_unique<TestSupport::WatchedFifo>(itsDefault);
            QVERIFY(fifo->isValid());
        } else if (stranger) {
            QVERIFY(writeFile(itsDefault, "default") && TestSupport::damageDatabase(itsDefault, *stranger));
        } else if (!foreign.isEmpty()) {
            QVERIFY(QFile::copy(QDir(folders.defaults).filePath(foreign), itsDefault));
        }

        TestSupport::LogCapture log;
        for (int start = 1; start <= 2; ++start) {
            // As the start does before the store: the store's own try says nothing more.
            Data::DataStore::copyMissingFile(itsDefault, workingFile, kind);
            try {
                Data::DataStore store(folders);
                QVERIFY2(!pass.isEmpty(), "the node parameters came up without their default");
                QCOMPARE(log.count(pass), start);
                store.eventManager()->triggerEvent(Data::Evt::EventClass::StartupDone);
                // The statistics read and write the permanent log, or keep nothing without it.
                Data::Health::PredictiveMaintenance(
                    store.rootNode()->getNode(Data::Tree::Paths::motorManagementFeaturesPredictiveMaintenance()),
                    store.eternalLogConnection())
                    .storeAll();
                QVERIFY(!log.contains(QStringLiteral("QSqlError")));
                QVERIFY(!log.contains(QStringLiteral("no such table")));
                QVERIFY(log.messages(QtWarningMsg, QStringLiteral("tavo.data.health")).isEmpty());
            } catch (const std::runtime_error &) {
                QVERIFY2(pass.isEmpty(), "the pass did not come up");
            }
            QCOMPARE(log.count(QStringLiteral("Could not copy ") + itsDefault), 1);
            QVERIFY(!QFileInfo::exists(workingFile));
            QCOMPARE(setAsideFiles(dir).size(), working ? 1 : 0);
        }
        QVERIFY(!fifo || !fifo->wasOpened());
    }

    void soundFileBesideAForeignDefault_data()
    {
        QTest::addColumn<Data::DatabaseId>("kind");
        QTest::addColumn<QString>("foreign"); // the other default copied into its default's place

        QTest::newRow("node parameters beside the parameter-set skeleton") << Data::NodeParam << paramSetFile;
        QTest::newRow("event log beside the permanent log's default") << Data::EventLog << eternalLogFile;
        QTest::newRow("permanent log beside the event log's default") << Data::EternalLog << eventLogFile;
        QTest::newRow("system updates beside the node parameters' default") << Data::SystemUpdate << nodeParamFile;
    }

    // A sound working database takes the tables it lacks from its own default only: another kind's
    // default in its place gives it none of that kind's tables, and the pass runs on the file.
    void soundFileBesideAForeignDefault()
    {
        QFETCH(Data::DatabaseId, kind);
        QFETCH(QString, foreign);
        QTemporaryDir dir;
        TestSupport::copyDefaultDatabases(dir);
        const Data::DataStore::Folders folders = foldersWithOwnDefaults(dir);
        const QString file = QFileInfo(DataStore::databaseFile(kind)).fileName();
        const QString itsDefault = QDir(folders.defaults).filePath(file);
        QVERIFY(QFile::remove(itsDefault) && QFile::copy(QDir(folders.defaults).filePath(foreign), itsDefault));
        const QString tables = QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        const auto before = TestSupport::sqlRows(dir.filePath(file), tables);

        TestSupport::LogCapture log;
        {
            const Data::DataStore store(folders);
        }
        QCOMPARE(TestSupport::sqlRows(dir.filePath(file), tables), before);
        for (const char *line : { "of its default: created", "temporary copy", "set aside" })
            QVERIFY2(!log.contains(QString::fromLatin1(line)), line);
    }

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
        QVERIFY(QFile::copy(DataStore::defaultDatabaseFile(Data::SystemUpdate), from));
        QVERIFY(QFile::setPermissions(from, QFile::ReadOwner | QFile::ReadGroup));

        TestSupport::LogCapture capture;
        DataStore::copyMissingFile(from, to, Data::SystemUpdate);
        QCOMPARE(readAll(to), readAll(from));
        QVERIFY(QFile::permissions(to) & QFile::WriteOwner);
        QVERIFY(capture.contains(QStringLiteral("has been successfully copied to")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2); // no temporary file left

        // Present working files are never overwritten, and nothing is logged.
        capture.clear();
        QVERIFY(writeFile(to, "changed"));
        DataStore::copyMissingFile(from, to, Data::SystemUpdate);
        QCOMPARE(readAll(to), QByteArray("changed"));
        QVERIFY(capture.messages().isEmpty());
    }

    void copyWithoutDefaultWarns()
    {
        QTemporaryDir dir;
        TestSupport::LogCapture capture;
        DataStore::copyMissingFile(dir.filePath(QStringLiteral("missing")), dir.filePath(QStringLiteral("working")),
            Data::NodeParam);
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

    // Deleting a working database (restart code 101) takes its log and journal files along, so
    // that the new copy of its default never meets them; leftovers of a missing file go too.
    void removeFileTakesTheLog_data()
    {
        QTest::addColumn<bool>("withDatabase");
        QTest::newRow("database with its companions") << true;
        QTest::newRow("companions alone") << false;
    }

    void removeFileTakesTheLog()
    {
        QFETCH(bool, withDatabase);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("node-param.sqlite3"));
        if (withDatabase)
            QVERIFY(writeFile(path, "x"));
        for (const QString &suffix : databaseCompanions)
            QVERIFY(writeFile(path + suffix, "log"));
        TestSupport::LogCapture capture;
        DataStore::removeFile(path);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(capture.contains(QStringLiteral("has been successfully removed")), withDatabase);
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
