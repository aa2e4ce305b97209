/*
 * Runs DataStore against a whole unit laid out in a temporary folder and checks what saving,
 * loading, importing, exporting, previewing and judging parameter sets leave on disk, in the log
 * and in the event list. Tests build a Unit, call layOut(), optionally plug a stick, and only then
 * construct a DataStore from its folders. Sets come either from saveParamSet() or from a SetFile
 * filled row by row, and results are read back with rowsOf() and newestValues() over connections
 * of their own. A loaded set shows up as the spool file, so its presence or absence tells whether
 * a load took effect. Tests that write to a stick need the private mount namespace and skip
 * without it.
 */
#include "ParamSetFile.h"

#include "data/DataStore.h"
#include "data/enum/DeviceType.h"
#include "data/enum/SystemVariant.h"
#include "data/evt/Event.h"
#include "data/tree/Paths.h"
#include "data/tree/dao/ParamSetInfo.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/param/StringParam.h"
#include "data/tree/param/TimeParam.h"
#include "data/tree/process/DateProcessData.h"
#include "support/DamagedDatabase.h"
#include "support/DataStoreCopy.h"
#include "support/EepromFiles.h"
#include "support/LogCapture.h"
#include "support/PrivateMountNamespace.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <unistd.h>

using Data::DataStore;
using namespace ParamSetTest;
namespace Tree = Data::Tree;
namespace Eeprom = TestSupport::EepromFiles;
using Data::Enum::DeviceType;
using Data::Enum::SystemVariant;
using TestSupport::Damage;

namespace {

// Only a mounted file system counts as the stick: the tests that write to one mount a tmpfs.
const TestSupport::PrivateMountNamespace privateMounts;
// The reason given to QSKIP where privateMounts could not be entered, since no tmpfs can then be
// mounted as the stick.
const char noStick[] = "no private mount namespace for a stick's file system";

// The build's default databases. Tests only read from here and work on the copies that
// Unit::layOut() makes, so a test may delete a skeleton without harming the next one.
const QString generatedDefaults = QStringLiteral(TAVO_DEFAULT_DIR);

// The bytes of one file, used to show that a file did not change. A missing file and an empty one
// both give an empty array, and writes that still wait in a "-wal" file beside it are not seen.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A unit laid out in a temporary folder: defaults copied from the build, working databases
// copied from them, empty spool, parameter-set and USB folders, and the board EEPROM when its
// content is not null.
struct Unit
{
    // Removed with everything in it when the Unit goes. A DataStore built on the folders is
    // declared after its Unit, so it is destroyed first and closes its files before they vanish.
    QTemporaryDir dir;
    // Empty until layOut() has run; a DataStore takes its paths from here.
    DataStore::Folders folders;

    QString path(const QString &relative) const { return dir.filePath(relative); }

    // Must succeed before a DataStore is built on the folders. It stops with false at the first
    // step that fails.
    bool layOut(const QByteArray &boardEeprom = {})
    {
        const QDir root(dir.path());
        for (const char *folder : { "data", "defaults", "spool", "media" }) {
            if (!root.mkpath(QLatin1String(folder)))
                return false;
        }
        // Filled by position, so the order has to follow the members of Folders. The folder
        // "param-set" and the file "usb-device" are only named here, not made: linkStickDevice()
        // creates the latter, and a test that needs the set folder before the first save makes it
        // itself.
        folders = { path(QStringLiteral("data")), path(QStringLiteral("defaults")), path(QStringLiteral("spool")),
            path(QStringLiteral("param-set")), path(QStringLiteral("media")), path(QStringLiteral("usb-device")),
            path(QStringLiteral("board-eeprom")), path(QStringLiteral("module-eeprom")) };
        if (!Eeprom::write(folders.boardEeprom, boardEeprom))
            return false;
        // Each unit gets its own copy, because some tests remove the parameter-set skeleton to
        // make a save fail.
        const QDir defaults(generatedDefaults);
        for (const QString &file : defaults.entryList({ QStringLiteral("*.sqlite3") }, QDir::Files)) {
            if (!QFile::copy(defaults.filePath(file), QDir(folders.defaults).filePath(file)))
                return false;
        }
        // Comes after the defaults are in place, since the working databases are copied from them.
        // The call's own result is not looked at, so the existence of the node database on the
        // next line decides whether the layout worked.
        TestSupport::copyMissingDatabases(folders);
        return QFileInfo::exists(QDir(folders.data).filePath(QStringLiteral("node-param.sqlite3")));
    }

    // The body runs before the members are destroyed, so the tmpfs is unmounted before
    // QTemporaryDir removes the tree that holds its mount point.
    ~Unit()
    {
        if (stickMounted)
            TestSupport::PrivateMountNamespace::unmount(folders.usbMountPoint);
    }

    // The stick's device link, as udev makes it when the stick is plugged in.
    bool linkStickDevice() const
    {
        // Opening for writing creates an empty regular file, and its existence is all that these
        // tests give as the device link.
        QFile device(folders.usbDevice);
        return device.open(QIODevice::WriteOnly);
    }

    // The device link and the stick's file system on its mount point.
    bool plugStick()
    {
        // A second call does not mount another file system over the first. Mounting hides what the
        // media folder held before, so files meant for the stick have to be written after this
        // call. The flag is kept even if the link then fails, so the destructor still unmounts.
        stickMounted = stickMounted || TestSupport::PrivateMountNamespace::mountTmpfs(folders.usbMountPoint);
        return stickMounted && linkStickDevice();
    }

    // True once this object has mounted the tmpfs, which makes the destructor responsible for
    // unmounting it.
    bool stickMounted = false;
};

// Walks the event model row by row and counts the events of one class. Tests use it to tell a
// completed load from a refused one, and a set load from a factory load.
int eventCount(DataStore &store, Data::Evt::EventClass::Id id)
{
    Data::Evt::EventManager *events = store.eventManager();
    int count = 0;
    for (int row = 0; row < events->rowCount(); ++row) {
        // value() gives a null pointer when the role holds no event, which the condition below
        // passes over.
        const auto *event
            = events->data(events->index(row), Data::Evt::EventManager::EventRole).value<Data::Evt::Event *>();
        if (event && event->eventClass()->entryId() == id)
            ++count;
    }
    return count;
}

// Looks up a data point of the running tree by its path and class. The path must name a node that
// exists, because the result of getNode() is used at once; T must be the type of that parameter.
template<typename T>
std::shared_ptr<T> param(DataStore &store, const Tree::PurePath &path, Tree::ParamClass::Id id)
{
    return store.rootNode()->getNode(path)->dataPoint<T>(id);
}

// The newest value of every parameter, by object id and type, as "id|type|value".
QStringList newestValues(const QString &database)
{
    // Each type has its own value table, so one query runs per type, with the type's name put in
    // for every %1. The inner SELECT keeps only the highest revision of an object: a coil count
    // set to 2 and then to 3 gives one row with 3. Sorting the whole list lets two databases be
    // compared without regard to the order of rows.
    QStringList rows;
    for (const char *type : { "bool", "enum", "float64", "string", "int64", "date", "time", "node" }) {
        rows += rowsOf(database,
            QStringLiteral(
                "SELECT v.param_objects_id, '%1', t.param_%1_object_versions_value FROM param_object_versions AS v "
                "JOIN param_%1_object_versions AS t USING (param_object_versions_id) WHERE "
                "v.param_object_versions_revision = (SELECT MAX(param_object_versions_revision) FROM "
                "param_object_versions AS w WHERE w.param_objects_id = v.param_objects_id) ORDER BY 1")
                .arg(QLatin1String(type)));
    }
    rows.sort();
    return rows;
}

// Mode 0600: the owner reads and writes, group and others nothing.
bool isOwnerReadWriteOnly(const QString &path)
{
    // Qt also reports what the current user may do, so a file of mode 0600 read by its owner
    // carries the two User bits besides the two Owner bits. Those are masked out and the rest must
    // match exactly; a missing file has no bits and fails.
    const QFile::Permissions modeBits
        = QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    return modeBits == (QFile::ReadOwner | QFile::WriteOwner);
}

// A failed save or preview returns a QVariant that holds nullptr. Such a variant is valid, so
// isValid() does not tell failure from success; a default-constructed QVariant, in turn, does not
// count as null here.
bool isNullVariant(const QVariant &variant)
{
    return variant.userType() == QMetaType::Nullptr;
}

} // namespace

// Qt Test calls the private slots in the order of their declaration and feeds each slot the rows
// of the slot with the same name and "_data". Every test builds its own Unit and DataStore, so
// none depends on what another left behind.
class TestDataStore : public QObject
{
    Q_OBJECT

private slots:
    // Queued signals look up their argument types by name, so std::size_t is registered under the
    // spelling that a signal would use.
    void initTestCase() { qRegisterMetaType<std::size_t>("std::size_t"); }

    // Checks the paths and names that the store derives from its folders. Without a board EEPROM
    // the stick's unit folder ends in "unknown"; with one, the name carries the serial number.
    void folders()
    {
        Unit unit;
        QVERIFY(unit.layOut());
        DataStore store(unit.folders);
        QCOMPARE(store.paramSetFolder(), QUrl::fromLocalFile(unit.folders.paramSets));
        QCOMPARE(store.paramSetSuffix(), QStringLiteral("duvorar"));
        QCOMPARE(store.usbStorageDeviceFolder(),
            QUrl::fromLocalFile(unit.path(QStringLiteral("media/DUVorar_unknown"))));
        QVERIFY(!store.usbStorage()->available());
        QCOMPARE(store.paramSetDirLimit()->limit(), std::size_t(20));
        QVERIFY(!store.hasFactorySettings());

        // A second unit, because the identity comes from the board EEPROM, which layOut() writes
        // before the store is built.
        Unit identified;
        QVERIFY(identified.layOut(Eeprom::board(DeviceType::TavoRail, SystemVariant::Trimb2)));
        DataStore named(identified.folders);
        QCOMPARE(named.usbStorageDeviceFolderName(), QStringLiteral("DUVorar_02-03-21-07-00123"));
    }

    // Names are unique within one second; a second boundary between the saves repeats the case.
    void threeSavesInOneSecond()
    {
        Unit unit;
        QVERIFY(unit.layOut());
        DataStore store(unit.folders);
        const QUrl folder = store.paramSetFolder();
        for (int attempt = 0; attempt < 5; ++attempt) {
            // Each attempt starts without a set folder, so the first save has to make it again and
            // finds no name taken by the attempt before.
            QDir(unit.folders.paramSets).removeRecursively();
            const QDateTime before = QDateTime::currentDateTime();
            QStringList names;
            for (int i = 0; i < 3; ++i) {
                const QVariant url = store.saveParamSet(folder, Data::Enum::ParamSetPurpose::User);
                QVERIFY(url.canConvert<QUrl>() && !isNullVariant(url));
                names += QFileInfo(url.toUrl().toLocalFile()).fileName();
            }
            const QDateTime after = QDateTime::currentDateTime();
            // Equal seconds before and after mean that all three saves fell into that one second.
            // Saves that began at 12.95 s and ended at 13.02 s may carry two different base names,
            // so the attempt is repeated.
            if (before.toSecsSinceEpoch() != after.toSecsSinceEpoch())
                continue;
            const QString base = before.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
            // The first save takes the plain time, and each further one in the same second appends
            // a counter that starts at 0, not at 1.
            QCOMPARE(names,
                (QStringList { base + QStringLiteral(".duvorar"), base + QStringLiteral("_0.duvorar"),
                    base + QStringLiteral("_1.duvorar") }));
            // Hidden files are counted too, so a temporary file left by a save would make this
            // more than three.
            QCOMPARE(QDir(unit.folders.paramSets).entryList(QDir::Files | QDir::Hidden).size(), 3);
            return;
        }
        QFAIL("every attempt crossed a second boundary");
    }

    // The freshly mounted stick has no unit folder, so the save must create it. The same file is
    // then judged by two units, which shows that compatibility depends on the unit that asks.
    void saveIntoMissingDeviceFolder()
    {
        Unit unit;
        QVERIFY(unit.layOut());
        if (!privateMounts.isEntered())
            QSKIP(noStick);
        QVERIFY(unit.plugStick());
        DataStore store(unit.folders);
        const QVariant url = store.saveParamSet(store.usbStorageDeviceFolder(), Data::Enum::ParamSetPurpose::User);
        QVERIFY(!isNullVariant(url));
        const QString file = url.toUrl().toLocalFile();
        QCOMPARE(QFileInfo(file).path(), unit.path(QStringLiteral("media/DUVorar_unknown")));
        // loadParamSetInfo() hands over a plain pointer that the caller owns, or null on failure;
        // the unique_ptr deletes it.
        std::unique_ptr<Tree::ParamSetInfo> info(store.loadParamSetInfo(url.toUrl()));
        QVERIFY(info);
        QCOMPARE(info->formatVersion(), 4);
        QCOMPARE(info->softwareVersion()->asString(), QStringLiteral("1.20.0"));
        // The unit that saved has no board EEPROM, so the set carries neither a device type nor a
        // serial number.
        QVERIFY(!info->serialNumber()->deviceType() && !info->serialNumber()->serial());
        // No MotorManagementOn value counts as on, which a unit without EEPROM does not offer.
        QVERIFY(!store.isParamSetCompatible(url.toUrl()));

        Unit motorManagement;
        // This unit offers motor management, so the missing value, counted as on, is no obstacle
        // and the file that was turned down above passes.
        QVERIFY(motorManagement.layOut(Eeprom::board(DeviceType::TavoEc, SystemVariant::PellXx1)));
        DataStore offering(motorManagement.folders);
        QVERIFY(offering.isParamSetCompatible(url.toUrl()));
    }

    // With nothing mounted on its folder (a stick that went away while the page asked, or whose
    // file system failed to mount or was unmounted after an error), a save or export to it writes
    // nothing on the unit's own storage, whether the stick's device link is there or not.
    void absentStickTakesNothing_data()
    {
        QTest::addColumn<bool>("deviceLinked");
        QTest::newRow("no device link") << false;
        QTest::newRow("device link without a file system") << true;
    }

    void absentStickTakesNothing()
    {
        QFETCH(bool, deviceLinked);
        Unit unit;
        QVERIFY(unit.layOut());
        QVERIFY(!deviceLinked || unit.linkStickDevice());
        DataStore store(unit.folders);
        // The set to export is saved to the unit's own folder before the capture starts, so the
        // log holds only what the two refused calls say.
        const QVariant own = store.saveParamSet(store.paramSetFolder(), Data::Enum::ParamSetPurpose::User);
        QVERIFY(!isNullVariant(own));
        QVERIFY(!store.isUsbStorageMounted());
        TestSupport::LogCapture capture;
        QVERIFY(isNullVariant(store.saveParamSet(store.usbStorageDeviceFolder(), Data::Enum::ParamSetPurpose::User)));
        QVERIFY(!store.exportParamSet(own.toUrl(), QStringLiteral("own.duvorar")));
        // One message from the save and one from the export.
        QCOMPARE(capture.count(QStringLiteral("USB storage device not mounted")), 2);
        // Nothing is mounted, so this folder is on the unit's own storage; even an empty unit
        // folder made in it would fail the test.
        QVERIFY(QDir(unit.folders.usbMountPoint).isEmpty());
        QCOMPARE(QDir(unit.folders.paramSets).entryList(QDir::Files).size(), 1);

        // The skip stands here and not at the top because the refusals above need no mounted file
        // system and are checked on every machine.
        if (!privateMounts.isEntered())
            QSKIP(noStick);
        // The store was built while the stick was absent. It has to notice the new mount by
        // itself, and the export refused above now succeeds with the same arguments.
        QVERIFY(unit.plugStick());
        QVERIFY(store.isUsbStorageMounted());
        QVERIFY(store.exportParamSet(own.toUrl(), QStringLiteral("own.duvorar")));
    }

    void copiesLeaveTheSecretBehind_data()
    {
        // True sends the set through exportParamSet() to the stick, false through importParamSet()
        // into the unit's folder; both must give the same copy.
        QTest::addColumn<bool>("exported");
        QTest::newRow("import") << false;
        QTest::newRow("export") << true;
    }

    // A set of an older version that carries an unlock password, readable by everyone: imported
    // or exported, the copy holds every other row, no password, and is the owner's alone.
    void copiesLeaveTheSecretBehind()
    {
        QFETCH(bool, exported);
        Unit unit;
        QVERIFY(unit.layOut());
        if (!privateMounts.isEntered())
            QSKIP(noStick);
        QVERIFY(unit.plugStick());
        // Created after plugStick(), since the mount would hide a file written to the media folder
        // earlier.
        SetFile set(QDir(unit.folders.defaults).filePath(QStringLiteral("param-set.sqlite3")),
            unit.path(QStringLiteral("media/old.duvorar")));
        QVERIFY(set.isValid());
        // Adds a row to param_objects and the value 4711 to param_int64_objects, on node 8. Only
        // the second row may be missing from the copy.
        QVERIFY(set.add(int(Tree::ParamClass::PasswordProtectionPassword), 8, QStringLiteral("int64"),
            QStringLiteral("4711")));
        // An ordinary value beside the password, to show that the copy leaves out the password's
        // value and not other values as well.
        QVERIFY(set.add(int(Tree::ParamClass::MotorManagementOn), 3, QStringLiteral("bool"), QStringLiteral("0")));
        // The source is opened to group and others on purpose: a plain QFile::copy() would pass
        // these bits on, whereas the result must have the owner's alone.
        QVERIFY(
            QFile::setPermissions(set.path(), QFile::permissions(set.path()) | QFile::ReadOther | QFile::ReadGroup));
        DataStore store(unit.folders);
        const QUrl url = QUrl::fromLocalFile(set.path());
        // An import lands in the unit's set folder, an export in the unit's own folder on the
        // stick, not beside the source in the stick's root.
        const QString copy = exported
            ? QDir(store.usbStorageDeviceFolder().toLocalFile()).filePath(QStringLiteral("old.duvorar"))
            : QDir(unit.folders.paramSets).filePath(QStringLiteral("old.duvorar"));
        QVERIFY(exported ? store.exportParamSet(url, QStringLiteral("old.duvorar"))
                         : store.importParamSet(url, QStringLiteral("old.duvorar")));
        QCOMPARE(QFile::permissions(copy) & ~(QFile::ReadUser | QFile::WriteUser),
            QFile::ReadOwner | QFile::WriteOwner);
        // Both parameter objects remain, the password's among them. Only its value is gone, which
        // the empty int64 table in the next check shows.
        QCOMPARE(rowsOf(copy, QStringLiteral("SELECT count(*) FROM param_objects")),
            QStringList { QStringLiteral("2") });
        QCOMPARE(rowsOf(copy, QStringLiteral("SELECT count(*) FROM param_int64_objects")),
            QStringList { QStringLiteral("0") });
        QCOMPARE(rowsOf(copy, QStringLiteral("SELECT param_bool_objects_value FROM param_bool_objects")),
            QStringList { QStringLiteral("0") });
        // Compared with the source instead of a fixed number, so the check holds when the skeleton
        // gains metadata rows.
        QCOMPARE(rowsOf(copy, QStringLiteral("SELECT count(*) FROM metadata")),
            rowsOf(set.path(), QStringLiteral("SELECT count(*) FROM metadata")));
    }

    // A stick whose unit folder is a link to a folder of the unit: neither a save nor an export
    // writes there.
    void linkedDeviceFolderTakesNothing()
    {
        Unit unit;
        QVERIFY(unit.layOut());
        if (!privateMounts.isEntered())
            QSKIP(noStick);
        QVERIFY(unit.plugStick());
        const QString outside = unit.path(QStringLiteral("outside"));
        QVERIFY(QDir().mkpath(outside));
        DataStore store(unit.folders);
        // The store has not written to the stick yet, so the name of the unit folder is still free
        // for the link.
        QVERIFY(QFile::link(outside, store.usbStorageDeviceFolder().toLocalFile()));
        const QVariant own = store.saveParamSet(store.paramSetFolder(), Data::Enum::ParamSetPurpose::User);
        QVERIFY(!isNullVariant(own));

        // Started after the save to the unit's own folder, so the two messages counted below
        // belong to the two refused calls.
        TestSupport::LogCapture capture;
        QVERIFY(isNullVariant(store.saveParamSet(store.usbStorageDeviceFolder(), Data::Enum::ParamSetPurpose::User)));
        QVERIFY(!store.exportParamSet(own.toUrl(), QStringLiteral("own.duvorar")));
        QCOMPARE(capture.count(QStringLiteral("DUVorar_unknown is a symbolic link")), 2);
        // Hidden entries count as well, so a temporary file written through the link would be
        // noticed.
        QVERIFY(QDir(outside).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

        // A real folder in its place takes both.
        QVERIFY(QFile::remove(store.usbStorageDeviceFolder().toLocalFile()));
        // QFile::remove() took away the link and not the folder behind it, so the save finds no
        // entry of that name and makes a real folder.
        QVERIFY(!isNullVariant(store.saveParamSet(store.usbStorageDeviceFolder(), Data::Enum::ParamSetPurpose::User)));
        QVERIFY(store.exportParamSet(own.toUrl(), QStringLiteral("own.duvorar")));
        QCOMPARE(QDir(store.usbStorageDeviceFolder().toLocalFile()).entryList(QDir::Files).size(), 2);
    }

    // Links in the stick's unit folder named like the sets of the next two minutes, and like an
    // export, pointing off the stick: the save takes a name that no link has, the export is
    // refused, and nothing is written where the links point.
    void linksWithTheSetsNamesAreNotWrittenThrough()
    {
        Unit unit;
        QVERIFY(unit.layOut());
        if (!privateMounts.isEntered())
            QSKIP(noStick);
        QVERIFY(unit.plugStick());
        const QDir outside(unit.path(QStringLiteral("outside")));
        QVERIFY(QDir().mkpath(outside.path()));
        DataStore store(unit.folders);
        const QDir stickFolder(store.usbStorageDeviceFolder().toLocalFile());
        QVERIFY(QDir().mkpath(stickFolder.path()));
        const QDateTime now = QDateTime::currentDateTime();
        // One link per second from one before now to 119 after it, 121 in all, so the save meets a
        // taken name even if the steps before it take a while. The targets do not exist, and
        // QFileInfo::exists() answers false for such a link, so a check of that kind alone would
        // call the name free.
        for (int second = -1; second < 120; ++second) {
            // The quotes inside the format keep the suffix literal; without them the letters of
            // ".duvorar" that are date fields, such as d, would be replaced.
            const QString name = now.addSecs(second).toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss'.duvorar'"));
            QVERIFY(QFile::link(outside.filePath(name), stickFolder.filePath(name)));
        }
        // The export gets its name from the caller, so one link with that name is enough.
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("own.duvorar")),
            stickFolder.filePath(QStringLiteral("own.duvorar"))));
        const QVariant own = store.saveParamSet(store.paramSetFolder(), Data::Enum::ParamSetPurpose::User);
        QVERIFY(!isNullVariant(own));

        // With the plain name of its second taken by a link, the save has to go on to a name with
        // a counter, as it does for a name taken by a file.
        const QVariant saved = store.saveParamSet(store.usbStorageDeviceFolder(), Data::Enum::ParamSetPurpose::User);
        QVERIFY(!isNullVariant(saved));
        const QFileInfo savedFile(saved.toUrl().toLocalFile());
        QCOMPARE(savedFile.path(), stickFolder.path());
        QVERIFY(!savedFile.isSymLink());
        QVERIFY(savedFile.isFile());
        // Unlike a save, an export does not look for another name: it fails when the requested one
        // is a link.
        QVERIFY(!store.exportParamSet(own.toUrl(), QStringLiteral("own.duvorar")));
        QVERIFY(outside.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        // Leaving out links, the folder holds exactly the saved set, so the refused export has
        // left nothing behind, hidden or not.
        QCOMPARE(stickFolder.entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden),
            QStringList { savedFile.fileName() });
    }

    void linkedSetIsNotRead_data()
    {
        // The strings select the kind of link in the test body, where they are compared literally;
        // a new row needs a branch there.
        QTest::addColumn<QString>("linked");
        QTest::newRow("the set a link to a set of the unit") << "set";
        QTest::newRow("its folder a link to the unit's folder") << "folder";
        QTest::newRow("the set a link to a set on the stick") << "set on the stick";
        QTest::newRow("the set a hard link to a set on the stick") << "hard link on the stick";
    }

    // A set reached through a link on the stick, to a set of the unit's own or to another set on
    // the stick, or a set with another name on the stick: no preview, no info, no check, no load
    // and no import read it.
    void linkedSetIsNotRead()
    {
        QFETCH(QString, linked);
        const bool folderLinked = linked == QLatin1String("folder");
        Unit unit;
        QVERIFY(unit.layOut());
        if (!privateMounts.isEntered())
            QSKIP(noStick);
        QVERIFY(unit.plugStick());
        DataStore store(unit.folders);
        const QVariant own = store.saveParamSet(store.paramSetFolder(), Data::Enum::ParamSetPurpose::User);
        QVERIFY(!isNullVariant(own));
        // Not const, because the two rows with a target on the stick point it at the copy made
        // below.
        QFileInfo ownFile(own.toUrl().toLocalFile());
        const QString link = folderLinked ? QStringLiteral("sets") : QStringLiteral("linked.duvorar");
        const QDir stick(unit.folders.usbMountPoint);
        const bool hardLink = linked == QLatin1String("hard link on the stick");
        if (hardLink || linked == QLatin1String("set on the stick")) {
            // A hard link cannot cross file systems, and the stick is a tmpfs of its own, so the
            // target must first be on the stick. The row with a symbolic link to a set on the
            // stick uses the same copy.
            QVERIFY(QFile::copy(ownFile.filePath(), stick.filePath(ownFile.fileName())));
            ownFile.setFile(stick.filePath(ownFile.fileName()));
        }
        // QFile::link() makes symbolic links on Unix, so the hard link is made with the POSIX
        // call, which takes encoded byte paths and returns 0 on success.
        if (hardLink)
            QCOMPARE(::link(QFile::encodeName(ownFile.filePath()).constData(),
                         QFile::encodeName(stick.filePath(link)).constData()),
                0);
        else
            QVERIFY(QFile::link(folderLinked ? ownFile.path() : ownFile.filePath(), stick.filePath(link)));
        // In the folder case the set itself is a regular file and the link is one step above it,
        // as in "sets/<name>.duvorar"; in the other cases the last part of the path is the link.
        const QUrl url
            = QUrl::fromLocalFile(stick.filePath(folderLinked ? link + QLatin1Char('/') + ownFile.fileName() : link));
        // The path does lead to a regular file, so the refusals below come from the link and not
        // from a missing file.
        QVERIFY(QFileInfo(url.toLocalFile()).isFile());

        TestSupport::LogCapture capture;
        QVERIFY(isNullVariant(store.previewParamSet(url)));
        QVERIFY(!std::unique_ptr<Tree::ParamSetInfo>(store.loadParamSetInfo(url)));
        QVERIFY(!store.isParamSetCompatible(url));
        QVERIFY(!store.loadParamSet(url));
        QVERIFY(!store.importParamSet(url, QStringLiteral("imported.duvorar")));
        // Each of the five calls logs one message naming the entry that is the link: "sets" for
        // the linked folder, "linked.duvorar" otherwise.
        QCOMPARE(capture.count(
                     link + (hardLink ? QStringLiteral(" is a hard link") : QStringLiteral(" is a symbolic link"))),
            5);
        // A load would have written its result here, and an import would have added a second file
        // to the set folder, which still holds only the unit's own set.
        QVERIFY(!QFileInfo::exists(store.spoolFile(Data::NodeParam)));
        QCOMPARE(QDir(unit.folders.paramSets).entryList(QDir::Files).size(), 1);
    }

    void damagedSetIsNamedInOneLine_data()
    {
        // The second column is the part of the warning that tells what is wrong; the name of the
        // file is checked separately.
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QString>("fault");
        QTest::newRow("cut short") << Damage::CutShort << "it is damaged";
        QTest::newRow("overwritten") << Damage::RandomBytes
                                     << "it is damaged or no database (SQLite: file is not a database)";
        QTest::newRow("empty") << Damage::Empty << "it is empty";
        QTest::newRow("sound header, random pages") << Damage::HeaderOverRandomPages << "it is damaged";
    }

    // A set on the stick that is cut short, overwritten or empty: the list's information, the
    // preview's, the check, the load and the import each say so in one line that names the file on
    // the stick and what is wrong with it; SQLite's own error is a debug line. Nothing is loaded.
    void damagedSetIsNamedInOneLine()
    {
        QFETCH(Damage, damage);
        QFETCH(QString, fault);
        Unit unit;
        QVERIFY(unit.layOut());
        if (!privateMounts.isEntered())
            QSKIP(noStick);
        QVERIFY(unit.plugStick());
        DataStore store(unit.folders);
        // Saved by the store itself, so the set is sound and has a regular name until the next
        // step damages it.
        const QVariant saved = store.saveParamSet(store.usbStorageDeviceFolder(), Data::Enum::ParamSetPurpose::User);
        QVERIFY(!isNullVariant(saved));
        const QString path = saved.toUrl().toLocalFile();
        QVERIFY(TestSupport::damageDatabase(path, damage));
        // Making the preview only copies the file, so it succeeds even for a damaged or empty one.
        // The fault is reported when the copy is read.
        const QVariant preview = store.previewParamSet(saved.toUrl());
        QVERIFY(!isNullVariant(preview));

        // Each step returns true when the store refuses the set. All but the first work on the
        // preview's copy, as the user interface does after showing it.
        const std::vector<std::pair<const char *, std::function<bool()>>> steps {
            { "list", [&] { return !std::unique_ptr<Tree::ParamSetInfo>(store.loadParamSetInfo(saved.toUrl())); } },
            { "preview",
                [&] { return !std::unique_ptr<Tree::ParamSetInfo>(store.loadParamSetInfo(preview.toUrl())); } },
            { "check", [&] { return !store.isParamSetCompatible(preview.toUrl()); } },
            { "load", [&] { return !store.loadParamSet(preview.toUrl()); } },
            { "import", [&] { return !store.importParamSet(preview.toUrl(), QStringLiteral("imported.duvorar")); } },
        };
        for (const auto &[name, step] : steps) {
            // A fresh capture for each step, so that "one line" is counted per call and not over
            // the whole test.
            TestSupport::LogCapture capture;
            QVERIFY2(step(), name);
            const auto warnings = capture.messages(QtWarningMsg);
            QVERIFY2(warnings.size() == 1, name);
            const QString line = warnings.first().text;
            // The line must name the path on the stick even where the call was given the URL of
            // the private copy, because the copy's path would mean nothing to the reader.
            QVERIFY2(line.contains(QStringLiteral("\"%1\"").arg(path)) && line.contains(fault), qPrintable(line));
        }
        QVERIFY(!QFileInfo::exists(store.spoolFile(Data::NodeParam)));
        QCOMPARE(eventCount(store, Data::Evt::EventClass::ParamSetLoaded), 0);
    }

    // The preview reads a private copy and the confirmation acts on it: a set replaced on the
    // stick after its preview changes nothing of what is loaded.
    void previewIsAPrivateCopy()
    {
        Unit unit;
        QVERIFY(unit.layOut());
        DataStore store(unit.folders);
        const QVariant saved = store.saveParamSet(store.paramSetFolder(), Data::Enum::ParamSetPurpose::User);
        QVERIFY(!isNullVariant(saved));
        const QString original = saved.toUrl().toLocalFile();
        const QVariant preview = store.previewParamSet(saved.toUrl());
        QVERIFY(!isNullVariant(preview));
        QVERIFY(preview.toUrl().toLocalFile() != original);
        QVERIFY(QFile::remove(original));
        // The new file has the same path but is no database, so reading the stick again instead of
        // the copy would make both calls below fail.
        QFile swapped(original);
        QVERIFY(swapped.open(QIODevice::WriteOnly));
        QVERIFY(swapped.write("another set") > 0);
        swapped.close();
        std::unique_ptr<Tree::ParamSetInfo> info(store.loadParamSetInfo(preview.toUrl()));
        QVERIFY(info);
        QVERIFY(store.loadParamSet(preview.toUrl()));

        // The next preview replaces the copy and reads the file as it is now.
        QVERIFY(
            isNullVariant(store.previewParamSet(QUrl::fromLocalFile(unit.path(QStringLiteral("missing.duvorar"))))));
        // The same URL as the first preview, but the file behind it now holds the text "another
        // set", so the new copy gives no information.
        const QVariant again = store.previewParamSet(saved.toUrl());
        QVERIFY(!isNullVariant(again));
        QVERIFY(!std::unique_ptr<Tree::ParamSetInfo>(store.loadParamSetInfo(again.toUrl())));
    }

    void craftedSetIsRefused_data()
    {
        // A row may hold several statements separated by line breaks; the test runs them one after
        // the other.
        QTest::addColumn<QString>("statement");
        QTest::newRow("endless view in place of a table")
            << QStringLiteral("DROP TABLE param_bool_objects\nCREATE VIEW param_bool_objects AS WITH RECURSIVE r(i) AS "
                              "(SELECT 1 UNION ALL SELECT i + 1 FROM r) SELECT i AS param_objects_id, 1 AS "
                              "param_bool_objects_value FROM r");
        QTest::newRow("trigger") << QStringLiteral(
            "CREATE TRIGGER t AFTER INSERT ON metadata BEGIN DELETE FROM node_objects; END");
        QTest::newRow("table of its own") << QStringLiteral("CREATE TABLE extra (x)");
    }

    // A set that would run statements of its own is refused at once, before any reader touches
    // its tables.
    void craftedSetIsRefused()
    {
        QFETCH(QString, statement);
        Unit unit;
        QVERIFY(unit.layOut());
        // Only reading and importing are tested here, and neither needs a mounted stick, so the
        // test runs without the mount namespace.
        SetFile set(QDir(unit.folders.defaults).filePath(QStringLiteral("param-set.sqlite3")),
            unit.path(QStringLiteral("media/crafted.duvorar")));
        QVERIFY(set.isValid());
        // An ordinary value, so that apart from the crafted statement the set is like one that
        // would load.
        QVERIFY(set.add(int(Tree::ParamClass::MotorManagementOn), 3, QStringLiteral("bool"), QStringLiteral("0")));
        // Qt's SQLite driver runs one statement per exec(), so the DROP TABLE and the CREATE VIEW
        // have to go in separately.
        for (const QString &part : statement.split(QLatin1Char('\n')))
            QVERIFY(set.exec(part));
        DataStore store(unit.folders);
        const QUrl url = QUrl::fromLocalFile(set.path());
        QElapsedTimer timer;
        timer.start();
        TestSupport::LogCapture capture;
        QVERIFY(!std::unique_ptr<Tree::ParamSetInfo>(store.loadParamSetInfo(url)));
        QVERIFY(!store.isParamSetCompatible(url));
        QVERIFY(!store.loadParamSet(url));
        QVERIFY(!store.importParamSet(url, QStringLiteral("crafted.duvorar")));
        // The recursive view never runs out of rows, so a reader that scanned it would not return.
        // One second for all four calls shows that the schema is judged first.
        QVERIFY(timer.elapsed() < 1000);
        QVERIFY(capture.contains(QStringLiteral("that no parameter set has")));
        QVERIFY(!QFileInfo::exists(store.spoolFile(Data::NodeParam)));
    }

    void failedSaveReturnsNull()
    {
        Unit unit;
        QVERIFY(unit.layOut());
        if (!privateMounts.isEntered())
            QSKIP(noStick);
        // The stick is mounted so that the save gets past the mount check and fails at making the
        // folder, which is the case wanted here.
        QVERIFY(unit.plugStick());
        DataStore store(unit.folders);
        // A folder below a regular file cannot be made.
        QFile blocker(unit.path(QStringLiteral("media/blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        TestSupport::LogCapture capture;
        const QVariant blocked = store.saveParamSet(QUrl::fromLocalFile(blocker.fileName() + QStringLiteral("/sets")),
            Data::Enum::ParamSetPurpose::User);
        // Valid and null together: the result is a variant holding nullptr, which QML sees as
        // null, and not an empty variant, which it would see as undefined.
        QVERIFY(blocked.isValid());
        QVERIFY(isNullVariant(blocked));
        QVERIFY(capture.contains(QStringLiteral("Parameter set not saved - on the USB storage device,")));

        // Without the skeleton nothing is written, and nothing is left behind.
        QVERIFY(QFile::remove(QDir(unit.folders.defaults).filePath(QStringLiteral("param-set.sqlite3"))));
        QVERIFY(isNullVariant(store.saveParamSet(store.paramSetFolder(), Data::Enum::ParamSetPurpose::User)));
        // The listing includes hidden files, so a half-written temporary file would show here.
        QCOMPARE(QDir(unit.folders.paramSets).entryList(QDir::Files | QDir::Hidden).size(), 0);
    }

    // A set above the bound is refused by its size, before anything copies or opens it: a saved set
    // grown by one byte past the bound (sparse, so the test writes nothing of it) is neither
    // previewed, read, loaded nor imported; at the bound it is used.
    void setAboveTheBoundIsRefused_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("refused");
        // The bound itself is still allowed; only a size greater than maxParamSetBytes is refused.
        QTest::newRow("at the bound") << DataStore::maxParamSetBytes << false;
        QTest::newRow("one byte above") << DataStore::maxParamSetBytes + 1 << true;
    }

    void setAboveTheBoundIsRefused()
    {
        QFETCH(qint64, size);
        QFETCH(bool, refused);
        Unit unit;
        QVERIFY(unit.layOut());
        DataStore store(unit.folders);
        const QUrl saved = store.saveParamSet(store.paramSetFolder(), Data::Enum::ParamSetPurpose::User).toUrl();
        const QString path = unit.path(QStringLiteral("media/big.duvorar"));
        QVERIFY(QFile::copy(saved.toLocalFile(), path));
        // Growing a file this way appends zeros. At the bound the set is still previewed, read and
        // imported with that tail, so the size alone decides the outcome.
        QVERIFY(QFile::resize(path, size));
        const QUrl big = QUrl::fromLocalFile(path);
        TestSupport::LogCapture capture;
        QCOMPARE(store.isParamSetTooLarge(big), refused);
        QCOMPARE(isNullVariant(store.previewParamSet(big)), refused);
        QCOMPARE(std::unique_ptr<Tree::ParamSetInfo>(store.loadParamSetInfo(big)) == nullptr, refused);
        QCOMPARE(store.importParamSet(big, QStringLiteral("big.duvorar")), !refused);
        // One message from each of the four calls above when refused, and none at the bound.
        QCOMPARE(capture.count(QStringLiteral("more than the")), refused ? 4 : 0);
        // Loaded only in the refused row: at the bound the load would leave a spool file, and the
        // check below, shared by both rows, expects none.
        if (refused)
            QVERIFY(!store.loadParamSet(big));
        QVERIFY(!QFileInfo::exists(store.spoolFile(Data::NodeParam)));
    }

    void nonLocalUrlsFailSilently()
    {
        Unit unit;
        QVERIFY(unit.layOut());
        DataStore store(unit.folders);
        // toLocalFile() gives an empty string for a URL with another scheme than "file", so there
        // is no path to open.
        const QUrl remote(QStringLiteral("http://example.invalid/x.duvorar"));
        TestSupport::LogCapture capture;
        QVERIFY(!store.loadParamSetInfo(remote));
        QVERIFY(!store.isParamSetCompatible(remote));
        QVERIFY(!store.loadParamSet(remote));
        QVERIFY(isNullVariant(store.saveParamSet(remote, Data::Enum::ParamSetPurpose::User)));
        // Not a line of any level, so such a URL is turned down before anything tries to open a
        // file.
        QVERIFY(capture.messages().isEmpty());
        QVERIFY(!QFileInfo::exists(store.spoolFile(Data::NodeParam)));
    }

    // The folder limit is the user interface's: a save still writes past it.
    void limitIsNotEnforcedBySave()
    {
        Unit unit;
        QVERIFY(unit.layOut());
        QVERIFY(QDir().mkpath(unit.folders.paramSets));
        // Empty files will do, because the limit counts files and does not read them. They are
        // there before the store is built, which therefore reports the folder as full at once.
        for (int i = 0; i < 20; ++i) {
            QFile file(QDir(unit.folders.paramSets).filePath(QStringLiteral("%1.duvorar").arg(i)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        DataStore store(unit.folders);
        QVERIFY(store.paramSetDirLimit()->full());
        QVERIFY(!isNullVariant(store.saveParamSet(store.paramSetFolder(), Data::Enum::ParamSetPurpose::User)));
        QCOMPARE(QDir(unit.folders.paramSets).entryList({ QStringLiteral("*.duvorar") }, QDir::Files).size(), 21);
        // The count follows the folder with a delay, so the macro keeps the event loop running
        // until 21 arrives or its time is up.
        QTRY_COMPARE(store.paramSetDirLimit()->count(), std::size_t(21));
    }

    // Saved values come back unchanged as revision 1; the start-up step follows as revision 2.
    void saveThenLoad_data()
    {
        QTest::addColumn<int>("motorManagementOn"); // -1: no value
        QTest::addColumn<bool>("factory");
        QTest::addColumn<int>("postProcess");
        // The load writes Fans when the set has motor management on or has no value for it, and
        // None when it is off. Factory settings give None even with motor management on.
        QTest::newRow("motor management off") << 0 << false << int(Data::Enum::StartupPostProcess::None);
        QTest::newRow("motor management on") << 1 << false << int(Data::Enum::StartupPostProcess::Fans);
        QTest::newRow("no motor management value") << -1 << false << int(Data::Enum::StartupPostProcess::Fans);
        QTest::newRow("factory settings") << 1 << true << int(Data::Enum::StartupPostProcess::None);
    }

    void saveThenLoad()
    {
        QFETCH(int, motorManagementOn);
        QFETCH(bool, factory);
        QFETCH(int, postProcess);
        Unit unit;
        QVERIFY(unit.layOut());
        DataStore store(unit.folders);
        const auto system = Tree::Paths::system();
        const auto fans = Tree::Paths::heatExchangerFans();
        // With -1 the parameter is left untouched, so the saved set has no row for it.
        if (motorManagementOn >= 0) {
            auto on
                = param<Tree::BoolParam>(store, Tree::Paths::motorManagement(), Tree::ParamClass::MotorManagementOn);
            QCOMPARE(on->setContent(motorManagementOn == 1), Tree::DataPointError::None);
        }
        // Gives the start-up step a value of its own in the saved set, so the load has to add its
        // revision on top of an existing one.
        QCOMPARE(param<Tree::EnumParam>(store, system, Tree::ParamClass::StartupPostProcess)->setContent(2),
            Tree::DataPointError::None);
        QCOMPARE(param<Tree::EnumParam>(store, fans, Tree::ParamClass::FanDriveType)->setContent(3),
            Tree::DataPointError::None);
        QCOMPARE(param<Tree::Float64Param>(store, system, Tree::ParamClass::AnalogInputCurrentMin)->setContent(5.25),
            Tree::DataPointError::None);
        QCOMPARE(param<Tree::StringParam>(store, system, Tree::ParamClass::Ip4Address)
                     ->setContent(QStringLiteral("192.168.1.2")),
            Tree::DataPointError::None);
        const auto coils
            = param<Tree::Int64Param>(store, Tree::Paths::heatExchangerCoils(), Tree::ParamClass::CoilCount);
        QCOMPARE(coils->setContent(2), Tree::DataPointError::None);
        QCOMPARE(coils->setContent(3), Tree::DataPointError::None); // only the newest revision is saved
        // A number that is easy to find: the log is searched for it below. The set leaves it out,
        // yet the comparison of loaded and saved values covers it, because the load takes it from
        // the unit.
        QCOMPARE(param<Tree::Int64Param>(store, system, Tree::ParamClass::PasswordProtectionPassword)->setContent(4711),
            Tree::DataPointError::None);
        QCOMPARE(
            param<Tree::TimeParam>(store, system, Tree::ParamClass::NightSetbackStartTime)->setContent(QTime(21, 30)),
            Tree::DataPointError::None);
        // The parameter stores the database id of a node, so the id is taken from the tree and not
        // written as a constant.
        const auto input = store.rootNode()->getNode(Tree::Paths::envDevicesIocAnalogInput(1));
        QCOMPARE(param<Tree::NodeParam>(store, system, Tree::ParamClass::AnalogSignalSrc)->setContent(input->entryId()),
            Tree::DataPointError::None);

        TestSupport::LogCapture capture;
        const QString working = store.workingFile(Data::NodeParam);
        // Read after the last setContent(), so any later difference would come from saving or
        // loading.
        const QByteArray workingBefore = contentOf(working);
        const QString spool = store.spoolFile(Data::NodeParam);
        if (factory) {
            QVERIFY(store.saveFactorySettings());
            QVERIFY(store.hasFactorySettings());
            QVERIFY(store.loadFactorySettings());
            // A factory load adds its own class of event and must not count as the load of a set.
            QCOMPARE(eventCount(store, Data::Evt::EventClass::FactoryLoaded), 1);
            QCOMPARE(eventCount(store, Data::Evt::EventClass::ParamSetLoaded), 0);
        } else {
            const QVariant url = store.saveParamSet(store.paramSetFolder(), Data::Enum::ParamSetPurpose::Backup);
            QVERIFY(!isNullVariant(url));
            // This unit has no EEPROM and so offers no motor management: only a set that has it
            // off is compatible. The load in the next line succeeds in either case, so asking
            // about compatibility first is up to the caller.
            QVERIFY(store.isParamSetCompatible(url.toUrl()) == (motorManagementOn == 0));
            QVERIFY(store.loadParamSet(url.toUrl()));
            QCOMPARE(eventCount(store, Data::Evt::EventClass::ParamSetLoaded), 1);
        }
        // The load prepares the spool file and leaves the working database as it is, byte for
        // byte.
        QCOMPARE(contentOf(working), workingBefore);
        QVERIFY(QFileInfo::exists(spool));
        for (const auto &message : capture.messages())
            QVERIFY2(!message.text.contains(QLatin1String("4711")), qPrintable(message.text));

        // Every value but the start-up step is the saved one.
        const QString stepId
            = rowsOf(spool, QStringLiteral("SELECT param_objects_id FROM param_objects WHERE param_classes_id = 535"))
                  .value(0);
        // value(0) gives an empty string when the query finds no row; this catches it before the
        // id goes into the filters and queries below.
        QVERIFY(!stepId.isEmpty());
        // Drops the rows of the start-up step. The separator is part of the prefix, so id 5 does
        // not also remove the rows of id 53.
        const auto withoutStep = [&](QStringList values) {
            values.erase(std::remove_if(values.begin(), values.end(),
                             [&](const QString &row) { return row.startsWith(stepId + QLatin1Char('|')); }),
                values.end());
            return values;
        };
        const QStringList loaded = newestValues(spool);
        // The step has exactly one newest value, and it is the one the load has chosen, not the 2
        // that was saved.
        QCOMPARE(loaded.filter(QRegularExpression(QStringLiteral("^%1\\|").arg(stepId))),
            QStringList { QStringLiteral("%1|enum|%2").arg(stepId).arg(postProcess) });
        const QStringList saved = withoutStep(newestValues(working));
        QCOMPARE(withoutStep(loaded), saved);
        // Keeps the comparison above from passing on two lists that are empty or nearly so.
        QVERIFY(saved.size() >= 8);
        // The working file holds two revisions of the coil count, 2 and 3, but the spool has only
        // one revision, numbered 1, for each parameter apart from the step.
        QCOMPARE(rowsOf(spool,
                     QStringLiteral("SELECT DISTINCT param_object_versions_revision FROM param_object_versions "
                                    "WHERE param_objects_id <> %1")
                         .arg(stepId)),
            QStringList { QStringLiteral("1") });
        // Both revisions are there in every row of the test, also where the new value is None.
        QCOMPARE(rowsOf(spool,
                     QStringLiteral("SELECT param_object_versions_revision FROM param_object_versions "
                                    "WHERE param_objects_id = %1 ORDER BY 1")
                         .arg(stepId)),
            (QStringList { QStringLiteral("1"), QStringLiteral("2") }));
    }

    void unlockPasswordStaysOnTheUnit_data()
    {
        QTest::addColumn<QString>("unitPassword"); // an SQL literal, "NULL" for none
        QTest::addColumn<QString>("setPassword"); // the value an older set carries, empty for none
        QTest::newRow("unit's password, set without one") << "4711"
                                                          << "";
        QTest::newRow("unit's password, older set with another") << "4711"
                                                                 << "1234";
        QTest::newRow("no password, older set with one") << "NULL"
                                                         << "1234";
        QTest::newRow("unit's password, older set with a refused one") << "4711"
                                                                       << "'not a number'";
    }

    // The unlock password never leaves the unit in a set, whoever reads the file; a load keeps
    // the unit's own, whatever the set holds.
    void unlockPasswordStaysOnTheUnit()
    {
        QFETCH(QString, unitPassword);
        QFETCH(QString, setPassword);
        Unit unit;
        QVERIFY(unit.layOut());
        DataStore store(unit.folders);
        const auto password
            = param<Tree::Int64Param>(store, Tree::Paths::system(), Tree::ParamClass::PasswordProtectionPassword);
        // Set in every row, also in the one where the unit later has none, so that the save is
        // always made with a password present to leave out.
        QCOMPARE(password->setContent(4711), Tree::DataPointError::None);

        const QVariant url = store.saveParamSet(store.paramSetFolder(), Data::Enum::ParamSetPurpose::Backup);
        QVERIFY(!isNullVariant(url));
        const QString set = url.toUrl().toLocalFile();
        QVERIFY(isOwnerReadWriteOnly(set));
        const QString passwordValues = QStringLiteral("SELECT v.param_int64_objects_value FROM param_int64_objects AS "
                                                      "v JOIN param_objects USING (param_objects_id) "
                                                      "WHERE param_classes_id = %1")
                                           .arg(int(Tree::ParamClass::PasswordProtectionPassword));
        QCOMPARE(rowsOf(set, passwordValues), QStringList());
        // Searches the raw bytes for the digits as text, which would also find them in parts of
        // the file that no query returns, such as free pages.
        QVERIFY(!contentOf(set).contains("4711"));
        if (!setPassword.isEmpty()) {
            // Turns the set into one like an older version wrote. The password's object row is
            // still in the set, so only a value row has to be added, with the literal from the
            // test data.
            QVERIFY(execOn(set,
                { QStringLiteral("INSERT INTO param_int64_objects SELECT param_objects_id, %1 FROM "
                                 "param_objects WHERE param_classes_id = %2")
                        .arg(setPassword)
                        .arg(int(Tree::ParamClass::PasswordProtectionPassword)) }));
        }

        // Reset only after the save, to give the case of a unit without a password that loads a
        // set carrying one.
        if (unitPassword == QLatin1String("NULL"))
            QCOMPARE(password->resetContent(), Tree::DataPointError::None);
        QVERIFY(store.loadParamSet(url.toUrl()));
        const QString spool = store.spoolFile(Data::NodeParam);
        QVERIFY(isOwnerReadWriteOnly(spool));
        // Reads all revisions, not just the newest, so a value from the set hidden below the
        // unit's own would show as a second entry.
        const QStringList kept = rowsOf(spool,
            QStringLiteral("SELECT t.param_int64_object_versions_value FROM param_object_versions AS v JOIN "
                           "param_int64_object_versions "
                           "AS t USING (param_object_versions_id) JOIN param_objects USING (param_objects_id) WHERE "
                           "param_classes_id = %1")
                .arg(int(Tree::ParamClass::PasswordProtectionPassword)));
        // Without a password on the unit the spool has no value row at all, not a row holding
        // NULL.
        QCOMPARE(kept, unitPassword == QLatin1String("NULL") ? QStringList() : QStringList { unitPassword });
    }

    // The working databases keep a write-ahead log; a file that leaves the unit or is moved as
    // one file is complete by itself, down to the last write made before it was saved.
    void singleFilesFromAWriteAheadLog_data()
    {
        QTest::addColumn<bool>("factory");
        QTest::newRow("parameter set") << false;
        QTest::newRow("factory settings") << true;
    }

    void singleFilesFromAWriteAheadLog()
    {
        QFETCH(bool, factory);
        Unit unit;
        QVERIFY(unit.layOut());
        DataStore store(unit.folders);
        for (const auto id : { Data::NodeParam, Data::EternalLog, Data::EventLog })
            QCOMPARE(rowsOf(store.workingFile(id), QStringLiteral("PRAGMA journal_mode")),
                QStringList { QStringLiteral("wal") });

        // Two writes, so that the value 3 checked at the end is the later one and is still in the
        // log when the set is saved.
        const auto coils
            = param<Tree::Int64Param>(store, Tree::Paths::heatExchangerCoils(), Tree::ParamClass::CoilCount);
        QCOMPARE(coils->setContent(2), Tree::DataPointError::None);
        QCOMPARE(coils->setContent(3), Tree::DataPointError::None);
        const QString working = store.workingFile(Data::NodeParam);
        QVERIFY(QFileInfo(working + QStringLiteral("-wal")).size() > 0); // the writes wait in the log

        QString saved;
        if (factory) {
            QVERIFY(store.saveFactorySettings());
            saved = store.workingFile(Data::Factory);
            QVERIFY(store.loadFactorySettings());
        } else {
            const QVariant url = store.saveParamSet(store.paramSetFolder(), Data::Enum::ParamSetPurpose::Backup);
            QVERIFY(!isNullVariant(url));
            saved = url.toUrl().toLocalFile();
            QVERIFY(store.loadParamSet(url.toUrl()));
        }
        // Moved alone into another folder, as onto a stick.
        QTemporaryDir elsewhere;
        // QFile::copy() takes this one file only. Content that was still in a log beside it would
        // be missing from the copy.
        const QString moved = elsewhere.filePath(QFileInfo(saved).fileName());
        QVERIFY(QFile::copy(saved, moved));
        const QString spool = store.spoolFile(Data::NodeParam);
        // A companion file next to either result would mean that the main file is not complete or
        // was not closed properly.
        for (const QString &file : { saved, spool }) {
            for (const char *companion : { "-wal", "-shm", "-journal" })
                QVERIFY2(!QFileInfo::exists(file + QLatin1String(companion)), companion);
        }
        // Write-ahead logging is recorded in the database file itself, so a new connection reports
        // "delete" only when the file was taken out of that mode.
        for (const QString &file : { moved, spool })
            QCOMPARE(rowsOf(file, QStringLiteral("PRAGMA journal_mode")), QStringList { QStringLiteral("delete") });

        QStringList inSet;
        // A set has one value table per type and no revisions. Its rows are brought into the
        // "id|type|value" form of newestValues(), so both lists can be compared directly. No
        // password is set in this test, since a set would not contain it.
        for (const char *type : { "bool", "enum", "float64", "string", "int64", "date", "time", "node" }) {
            inSet += rowsOf(moved,
                QStringLiteral("SELECT param_objects_id, '%1', param_%1_objects_value FROM param_%1_objects")
                    .arg(QLatin1String(type)));
        }
        inSet.sort();
        QCOMPARE(inSet, newestValues(working));
        // The last write before the save, not the 2 before it.
        QCOMPARE(rowsOf(moved,
                     QStringLiteral("SELECT param_int64_objects_value FROM param_int64_objects JOIN param_objects "
                                    "USING (param_objects_id) WHERE param_classes_id = %1")
                         .arg(int(Tree::ParamClass::CoilCount))),
            QStringList { QStringLiteral("3") });
    }

    void failedLoadLeavesNoSpool()
    {
        Unit unit;
        QVERIFY(unit.layOut());
        DataStore store(unit.folders);
        const QVariant url = store.saveParamSet(store.paramSetFolder(), Data::Enum::ParamSetPurpose::User);
        // The first load succeeds and leaves both a spool file and one event, against which the
        // failed load is measured.
        QVERIFY(store.loadParamSet(url.toUrl()));
        const QString spool = store.spoolFile(Data::NodeParam);
        QVERIFY(QFileInfo::exists(spool));

        // A second load removes the earlier spool first; a file that is no set then leaves none.
        const QString text = unit.path(QStringLiteral("text.duvorar"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no database\n");
        file.close();
        const QByteArray workingBefore = contentOf(store.workingFile(Data::NodeParam));
        TestSupport::LogCapture capture;
        QVERIFY(!store.loadParamSet(QUrl::fromLocalFile(text)));
        QVERIFY(capture.contains(QStringLiteral("Removing spooled file from previous load: ")));
        QVERIFY(capture.contains(QStringLiteral("Could not load parameter set")));
        // The earlier spool is gone as well: after a failed load neither the new set nor the
        // previous one is waiting.
        QVERIFY(!QFileInfo::exists(spool));
        QCOMPARE(QDir(unit.folders.spool).entryList(QDir::Files | QDir::Hidden).size(), 0);
        // Still the one event of the first load.
        QCOMPARE(eventCount(store, Data::Evt::EventClass::ParamSetLoaded), 1);
        QCOMPARE(contentOf(store.workingFile(Data::NodeParam)), workingBefore);
        QVERIFY(!store.loadParamSetInfo(QUrl::fromLocalFile(text)));
    }

    // The factory file is replaced in one step: a failed save keeps the old file and its date.
    void factorySettings()
    {
        Unit unit;
        QVERIFY(unit.layOut());
        DataStore store(unit.folders);
        const auto date = store.rootNode()
                              ->getNode(Tree::Paths::system())
                              ->dataPoint<Tree::DateProcessData>(Tree::ParamClass::FactorySettingsDate);
        QVERIFY(date);
        // The data point exists from the start but has no content until factory settings have been
        // saved.
        QVERIFY(!date->content());
        QVERIFY(!store.loadFactorySettings());
        QCOMPARE(eventCount(store, Data::Evt::EventClass::FactoryLoaded), 0);
        QVERIFY(!store.hasFactorySettings());
        // SQLite creates a missing file when it opens it for writing, so asking about a file that
        // is not there must not bring one into being; the next line checks that.
        QVERIFY(!store.isParamSetCompatible(QUrl::fromLocalFile(store.workingFile(Data::Factory))));
        QVERIFY(!store.hasFactorySettings());

        QVERIFY(store.saveFactorySettings());
        QCOMPARE(date->content(), std::optional<QDate>(QDate::currentDate()));
        const QString factory = store.workingFile(Data::Factory);
        const QByteArray saved = contentOf(factory);

        // Without the skeleton the next save cannot build its file, which has to be noticed before
        // the old factory file is touched.
        QVERIFY(QFile::remove(QDir(unit.folders.defaults).filePath(QStringLiteral("param-set.sqlite3"))));
        QVERIFY(!store.saveFactorySettings());
        QCOMPARE(contentOf(factory), saved);
        QVERIFY(store.hasFactorySettings());
        QCOMPARE(date->content(), std::optional<QDate>(QDate::currentDate()));
        // Looks for hidden files with "factory" in their names, the form a temporary file beside
        // the target would have.
        QCOMPARE(QDir(unit.folders.data).entryList({ QStringLiteral(".*factory*") }, QDir::Files | QDir::Hidden).size(),
            0);
    }

    // The tests in their order; sets from a stick also meet every value check of the schema.
    void compatibility_data()
    {
        QTest::addColumn<QStringList>("rows"); // type:class:node:literal, or "sql:<statement>"
        QTest::addColumn<QByteArray>("board"); // the board EEPROM, null for none
        QTest::addColumn<bool>("compatible");
        QTest::addColumn<bool>("loadable");
        QTest::addColumn<QString>("warning");

        // What the unit offers: motor management (m), pad (p), fan drives by number.
        const QByteArray ecXx1 = Eeprom::board(DeviceType::TavoEc, SystemVariant::PellXx1); // m, 1
        const QByteArray none; // 1
        const QByteArray ecVosk = Eeprom::board(DeviceType::TavoEc, SystemVariant::Vosk1); // nothing
        const QByteArray railLegacy = Eeprom::board(DeviceType::TavoRail, SystemVariant::DrunLegacy); // m, 1, 2
        const QByteArray railAc = Eeprom::board(DeviceType::TavoRail, SystemVariant::PellAc1); // m, 2, 3
        const QByteArray railVosk = Eeprom::board(DeviceType::TavoRail, SystemVariant::Vosk1); // p
        // Read as type bool, class 651, node 3 and literal 1. SetFile::add() turns it into a row
        // in param_objects and one in param_bool_objects.
        const QString mmOn = QStringLiteral("bool:651:3:1");
        const QString mmOff = QStringLiteral("bool:651:3:0");
        // The two flags are independent. A set that asks for something the unit does not offer is
        // incompatible but still loads; a set with a value or tree that the schema refuses is
        // neither compatible nor loadable, and logs the warning in the last column.
        QTest::newRow("motor management on and available") << QStringList { mmOn } << ecXx1 << true << true << "";
        QTest::newRow("motor management on, not available") << QStringList { mmOn } << none << false << true << "";
        QTest::newRow("motor management off, not available") << QStringList { mmOff } << ecVosk << true << true << "";
        QTest::newRow("no value counts as on") << QStringList {} << none << false << true << "";
        QTest::newRow("no value, available") << QStringList {} << ecXx1 << true << true << "";
        // The set asks for drive 3, while this unit offers 1 and 2. The next row puts the same set
        // on a unit that offers 2 and 3.
        QTest::newRow("fan drive not allowed")
            << QStringList { mmOn, QStringLiteral("enum:574:7:3") } << railLegacy << false << true << "";
        QTest::newRow("fan drive allowed")
            << QStringList { mmOn, QStringLiteral("enum:574:7:3") } << railAc << true << true << "";
        // A missing drive is judged as drive 1, which this unit, with 2 and 3, does not offer.
        QTest::newRow("no fan drive is tested as EC fan") << QStringList { mmOn } << railAc << false << true << "";
        // Motor management is off in this row and the following ones, so it cannot be the reason
        // for an incompatible result.
        QTest::newRow("pad on, not available")
            << QStringList { mmOff, QStringLiteral("bool:654:4:1") } << ecVosk << false << true << "";
        QTest::newRow("pad on and available")
            << QStringList { mmOff, QStringLiteral("bool:654:4:1") } << railVosk << true << true << "";
        // The unit offers the pad, as the row before shows, but that does not bring the purge with
        // it.
        QTest::newRow("purge on, not available")
            << QStringList { mmOff, QStringLiteral("bool:789:5:1") } << railVosk << false << true << "";
        // Drive 9 is no value of the enum at all, so the load refuses it, unlike drive 3 above,
        // which is merely not offered.
        QTest::newRow("unknown enum value")
            << QStringList { mmOff, QStringLiteral("enum:574:7:9") } << ecVosk << false << false << "refused: BadValue";
        // A set's secret is never loaded, so its value is not judged either.
        QTest::newRow("secret above its limit is ignored")
            << QStringList { mmOff, QStringLiteral("int64:749:8:12345") } << ecVosk << true << true << "";
        QTest::newRow("count below its limit") << QStringList { mmOff, QStringLiteral("int64:161:6:-1") } << ecVosk
                                               << false << false << "refused: BadValueLow";
        QTest::newRow("text against its pattern") << QStringList { mmOff, QStringLiteral("string:239:8:'10.0.0.x'") }
                                                  << ecVosk << false << false << "refused: BadValue";
        // The literal exceeds the range of a double, and SQLite stores it as infinity.
        QTest::newRow("number that is not finite") << QStringList { mmOff, QStringLiteral("float64:101:8:9e999") }
                                                   << ecVosk << false << false << "refused: BadValue";
        QTest::newRow("time that is no time") << QStringList { mmOff, QStringLiteral("time:206:8:'late'") } << ecVosk
                                              << false << false << "refused: BadValue";
        // A SetFile has nodes 1 to 8, so 99 refers to nothing.
        QTest::newRow("reference to a missing node") << QStringList { mmOff, QStringLiteral("node:115:8:99") } << ecVosk
                                                     << false << false << "refused: BadValue";
        // Node 6 exists in the set, but its class is not one that this parameter may refer to.
        QTest::newRow("reference to a node of another class")
            << QStringList { mmOff, QStringLiteral("node:115:8:6") } << ecVosk << false << false << "refused: BadValue";
        // Rows are applied in order: the statement first adds node 20 below node 8, and the
        // reference then finds it.
        QTest::newRow("reference to a node of the interface") << QStringList { mmOff,
            QStringLiteral("sql:INSERT INTO node_objects VALUES (20, 22, 0, 8)"), QStringLiteral("node:115:8:20") }
                                                              << ecVosk << true << true << "";
        // These are value rows that hold NULL, for parameters whose wrong values are refused or
        // ignored in the rows above.
        QTest::newRow("empty values pass") << QStringList { mmOff, QStringLiteral("int64:749:8:NULL"),
            QStringLiteral("string:239:8:NULL"), QStringLiteral("node:115:8:NULL") }
                                           << ecVosk << true << true << "";
        // The root keeps its id but gets another index, and so no longer matches the root of the
        // unit's tree.
        QTest::newRow("root replaced") << QStringList { mmOff,
            QStringLiteral("sql:UPDATE node_objects SET node_objects_subidx = 1 WHERE node_objects_id = 1") }
                                       << ecVosk << false << false << "Parameter set replaces the root node";
        // Node 30 has no parent, like node 1, which makes it a root beside the first.
        QTest::newRow("second root") << QStringList { mmOff,
            QStringLiteral("sql:INSERT INTO node_objects VALUES (30, 1, 1, NULL)") }
                                     << ecVosk << false << false << "Parameter set holds a second root node";
    }

    void compatibility()
    {
        QFETCH(QStringList, rows);
        QFETCH(QByteArray, board);
        QFETCH(bool, compatible);
        QFETCH(bool, loadable);
        QFETCH(QString, warning);
        Unit unit;
        QVERIFY(unit.layOut(board));
        SetFile set(QDir(unit.folders.defaults).filePath(QStringLiteral("param-set.sqlite3")),
            unit.path(QStringLiteral("media/set.duvorar")));
        QVERIFY(set.isValid());
        for (const QString &row : rows) {
            // Handled before the split, with the four characters of the prefix cut off and the
            // rest run as one statement.
            if (row.startsWith(QLatin1String("sql:"))) {
                QVERIFY(set.exec(row.mid(4)));
                continue;
            }
            // Gives exactly the four parts used below as long as the literal has no colon in it; a
            // time such as '21:30' would be cut after the hour.
            const QStringList parts = row.split(QLatin1Char(':'));
            QVERIFY(set.add(parts[1].toInt(), parts[2].toInt(), parts[0], parts[3]));
        }
        DataStore store(unit.folders);

        const QUrl url = QUrl::fromLocalFile(set.path());
        // The information is available for every row, also for sets that the load refuses. It is
        // read before the capture starts, so the warnings checked below come from the check and
        // the load.
        std::unique_ptr<Tree::ParamSetInfo> preview(store.loadParamSetInfo(url));
        QVERIFY(preview);
        TestSupport::LogCapture capture;
        QCOMPARE(store.isParamSetCompatible(url), compatible);
        QCOMPARE(store.loadParamSet(url), loadable);
        // A refused set leaves no spool file, and an incompatible one that loads does leave one.
        QCOMPARE(QFileInfo::exists(store.spoolFile(Data::NodeParam)), loadable);
        if (!warning.isEmpty())
            QVERIFY2(capture.contains(warning), qPrintable(warning));
        // The secret from the row with the value 12345 must not reach the log, even though the set
        // that holds it is read.
        for (const auto &message : capture.messages())
            QVERIFY2(!message.text.contains(QLatin1String("12345")), qPrintable(message.text));
    }
};

// Runs with a QCoreApplication, which provides the event loop for the waiting macro without
// needing a display.
QTEST_GUILESS_MAIN(TestDataStore)
#include "tst_datastore.moc"
