#pragma once

#include "data/DatabaseId.h"
#include "data/SqliteConnection.h"
#include "data/enum/ParamSetPurpose.h"
#include "data/enum/StartupPostProcess.h"
#include "data/evt/EventManager.h"
#include "data/system/DeviceDataManager.h"
#include "data/system/SystemInfo.h"
#include "data/system/SystemManager.h"
#include "data/system/UsbStorage.h"
#include "data/tree/node/TreeBuildTransaction.h"
#include "util/ConfinedFolder.h"
#include "util/DirLimit.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QFile;

namespace Data {

class DataFolderLock;

namespace Tree {
class DateProcessData;
class Node;
class ParamSetInfo;
} // namespace Tree

// Owner of the unit's databases for one pass of the restart loop: opens the node-parameter and
// permanent-log databases, builds the data tree, owns the event manager and the system objects,
// and saves, previews, tests and loads parameter sets and factory settings. A load builds a new
// node-parameter database in the spool; the restart that follows puts it in place.
//
// The static part maps the data files to their configured paths and keeps the working files
// between passes: missing ones are copied from their defaults, and the node-parameter database
// can be removed or replaced by its spooled copy.
class DataStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Data::Evt::EventManager *eventManager READ eventManager CONSTANT)
    Q_PROPERTY(Data::System::SystemManager *systemManager READ systemManager CONSTANT)
    Q_PROPERTY(Data::System::UsbStorage *usbStorage READ usbStorage CONSTANT)
    Q_PROPERTY(Util::DirLimit *paramSetDirLimit READ paramSetDirLimit CONSTANT)
    Q_PROPERTY(QUrl paramSetFolder READ paramSetFolder CONSTANT)
    Q_PROPERTY(QUrl usbStorageFolder READ usbStorageFolder CONSTANT)
    Q_PROPERTY(QUrl usbStorageDeviceFolder READ usbStorageDeviceFolder CONSTANT)
    Q_PROPERTY(QString paramSetSuffix READ paramSetSuffix CONSTANT)
    // The newest parameter-set format this program reads; it writes this one.
    Q_PROPERTY(int paramSetFormatVersion READ paramSetFormatVersion CONSTANT)

public:
    // Where the store keeps and finds its files.
    struct Folders
    {
        QString data; // working databases, factory settings, device data
        QString defaults; // installed default databases and the parameter-set skeleton
        QString spool; // the node-parameter database built by a load
        QString paramSets; // the unit's own parameter sets
        QString usbMountPoint; // the USB stick's file system
        QString usbDevice; // the USB stick's device link
        QString boardEeprom; // device serial number and system variant
        QString moduleEeprom; // the system-on-module's serial number

        // The build's configured folders.
        static Folders configured();
    };

    static constexpr int maxParamSets = 20;
    // The largest parameter-set file taken from anywhere. A set of the largest plant is a few
    // hundred kB; a crafted file many times that size (a text or a value of 100 MB) is refused by
    // its size before it is copied or opened, since copying and checking it would hold up the
    // thread that serves the Modbus masters for seconds, while a set within the bound takes a few
    // milliseconds.
    static constexpr qint64 maxParamSetBytes = 4 * 1024 * 1024;
    static constexpr unsigned maxNameAttempts = 1000;

    // Opens the working databases and builds the data tree. A database that fails its check (no
    // database, damaged pages, no tables, another kind) or holds no tree is set aside for service
    // and replaced by a copy of its default; when it cannot be set aside or the copy cannot be
    // made, the pass runs on a temporary copy of the default whose changes are lost. A sound
    // database is never set aside: one that SQLite cannot open or read in place (a full disk, a
    // read-only medium) stays as it is and gives a pass on a temporary copy of it, as a
    // node-parameter database that SQLite cannot write does, and the next start with room uses it
    // as it was; a working database is used in place while SQLite reads it and can create the
    // tables of its default that it lacks. A pass on a temporary copy of the node parameters
    // refuses every write that would store a parameter (Data::Tree::VersionWrite). Throws
    // std::runtime_error when the default cannot be used either.
    //
    // The nodes and first versions of that build are written in one commit: when it is done, or,
    // for an owner that builds on the tree at once (the start of a pass), together with the
    // owner's, when the owner calls commitBuild(). A commit that fails (no room) leaves the tree
    // in memory: its rows are stored again before the next write, which is refused until they
    // are (Data::Tree::TreeRows).
    enum class BuildCommit { WhenBuilt, WithTheOwner };
    explicit DataStore(QObject *parent = nullptr);
    explicit DataStore(const Folders &folders, BuildCommit buildCommit = BuildCommit::WhenBuilt,
        QObject *parent = nullptr);
    ~DataStore() override;

    // Ends the build kept open for the owner. False when its commit failed (logged, rolled back)
    // or the build has ended before.
    bool commitBuild() { return m_build.commit(); }

    std::shared_ptr<Tree::Node> rootNode() const { return m_root; }
    Evt::EventManager *eventManager() { return &m_eventManager; }
    System::SystemInfo *systemInfo() { return &m_systemInfo; }
    System::SystemManager *systemManager() { return &m_systemManager; }
    System::UsbStorage *usbStorage() { return &m_usbStorage; }
    Util::DirLimit *paramSetDirLimit() { return &m_paramSetDirLimit; }
    // None in a pass without a permanent log (no working file, and no default to copy).
    SqliteConnection *eternalLogConnection() { return m_eternalLogConnection.get(); }

    QUrl paramSetFolder() const;
    QUrl usbStorageFolder() const;
    QUrl usbStorageDeviceFolder() const;
    QString usbStorageDeviceFolderName() const;
    static QString paramSetSuffix();
    static int paramSetFormatVersion();

    // The working, default and spool paths of a file in this store's folders; std::out_of_range
    // for an id without an entry in that table.
    QString workingFile(DatabaseId id) const;
    QString defaultFile(DatabaseId id) const;
    QString spoolFile(DatabaseId id) const;

    Q_INVOKABLE void logTree() const;
    // The file is larger than maxParamSetBytes: every use of it below is refused, with a warning.
    Q_INVOKABLE bool isParamSetTooLarge(const QUrl &sourceUrl) const;
    // Null when the file is no parameter set; the caller (in QML the script engine) owns it.
    Q_INVOKABLE Data::Tree::ParamSetInfo *loadParamSetInfo(const QUrl &sourceUrl) const;
    Q_INVOKABLE bool isParamSetCompatible(const QUrl &sourceUrl) const;
    // False when the set was saved on a unit with another serial number (and so perhaps another
    // device type); a set and a unit without one count as the same device.
    Q_INVOKABLE bool isParamSetOfThisDevice(Data::Tree::ParamSetInfo *info) const;
    // A private copy of the set, which the preview shows and the confirmation acts on, so that a
    // file changed in between changes nothing: its URL, or null. Each preview replaces the last.
    Q_INVOKABLE QVariant previewParamSet(const QUrl &sourceUrl);
    // Builds the spool from the set, tested again in full, and raises ParamSetLoaded; the caller
    // then restarts. A set of a newer format than this program reads is refused.
    Q_INVOKABLE bool loadParamSet(const QUrl &sourceUrl);
    // Write the set under that file name into the unit's folder or the stick's device folder as
    // a save does: in one step, readable by the owner only, without the values of secrets.
    Q_INVOKABLE bool importParamSet(const QUrl &sourceUrl, const QString &fileName);
    Q_INVOKABLE bool exportParamSet(const QUrl &sourceUrl, const QString &fileName);
    // A file system is mounted on the stick's mount point; a save or export to the stick writes
    // nothing otherwise.
    Q_INVOKABLE bool isUsbStorageMounted() const;
    // A new set in the folder targetUrl (created when missing): the file's URL, or null.
    Q_INVOKABLE QVariant saveParamSet(const QUrl &targetUrl, Data::Enum::ParamSetPurpose::Id purpose);
    Q_INVOKABLE bool hasFactorySettings() const;
    Q_INVOKABLE bool loadFactorySettings();
    Q_INVOKABLE bool saveFactorySettings();
    // The operator has confirmed a reset to delivery settings: the restart that follows starts
    // from the default database, so Modbus writes are refused from now on (SettingsReplacement).
    // A load of a set or of the factory settings refuses them itself, and takes them again when
    // it fails.
    Q_INVOKABLE void confirmDeliveryReset();

    // Paths of a file in the configured folders; std::out_of_range for an id without an entry in
    // that table.
    static QString databaseFile(DatabaseId id);
    static QString defaultDatabaseFile(DatabaseId id);
    static QString spoolDatabaseFile(DatabaseId id);
    // The tables that every working database of that kind holds (SqliteConnection::otherKindThan);
    // std::out_of_range for an id without an entry.
    static QStringList kindTables(DatabaseId id);

    static void copyMissingDatabase(DatabaseId id);
    // Event log, permanent log, node parameters and system updates, in the order the unit needs them.
    static void copyMissingDatabases();
    // The paths of those databases: the files a pass writes.
    static QStringList workingDatabaseFiles();
    static void removeDatabase(DatabaseId id);
    static void removeNodeParamDatabase();
    static void replaceDatabaseBySpool(DatabaseId id);
    static void replaceNodeParamDatabaseBySpool();

    // The process's lock on its databases, which follows a damaged database's replacement; none
    // (tests) leaves the replacement unlocked. The lock must outlive every store.
    static void setDatabaseLock(DataFolderLock *lock) { s_databaseLock = lock; }

    // The same operations on explicit paths, for a working database of that kind. Every step leaves
    // either the old or the new file complete: a copy goes to a temporary file beside the target and
    // is renamed into place. A default that fails its check (defaultFailure) is a missing one: it is
    // never copied, and one line says why, once while it stays as it is.
    static void copyMissingFile(const QString &defaultPath, const QString &workingPath, DatabaseId kind);
    // Renames a damaged working file (and its SQLite journal files) beside itself to
    // "<name>.damaged-yyyyMMdd-HHmmss", never over an existing file, and copies the default in its
    // place; a missing file just gets the copy, and the lock moves to the copy. The log names the
    // file, the reason (the text that starts each message) and the new name, then the copy's
    // outcome; a rename or copy that fails ends with the line that the pass runs on a temporary
    // copy. True when the working path holds the new copy and no other controller holds it.
    static bool setAsideDamagedFile(const QString &workingPath, const QString &defaultPath, DatabaseId kind,
        const QString &reason);
    // What a working database's check finds in the open file: its damage (SqliteConnection::damage),
    // or that it is a database of another kind than that one; empty when it passes.
    static QString checkFailure(const SqliteConnection &connection, DatabaseId kind);
    // Empty when the default at that path passes the check that its working copy would get;
    // otherwise why not, after "the default": "is a FIFO" (told by stat, never opened), "is
    // missing", "cannot be opened" or "failed its check: " and checkFailure's text. Opened read-only.
    static QString defaultFailure(const QString &defaultPath, DatabaseId kind);
    // Empty when a file of its own, or nothing, stands at a working database's path, told without
    // opening it; otherwise the failure of its check, which sets it aside like a damaged file: "it
    // is a FIFO, not a file of its own" (a folder, a socket, a device), or a link into the defaults
    // for a path that leads to its default (a symbolic or a hard link) or into the defaults'
    // folder, which the pass would write. Other links are followed.
    static QString notFileOfItsOwn(const QString &workingPath, const QString &defaultPath);
    // Sets aside, with one line each, what stands beside a working database where SQLite keeps its
    // journal, log or shared memory and is no regular file (SQLite would open it: a FIFO's open
    // waits for a writer) or is a link, dangling or not (SQLite opens none through a link, so that
    // every write would fail), as "<its name>.damaged-yyyyMMdd-HHmmss"; the database keeps its
    // data. One that cannot be renamed stays, and SqliteConnection refuses to open the database.
    static void setAsideNonFileCompanions(const QString &databasePath);
    // Creates the tables of the default of its kind at that path that the working database lacks
    // (SqliteConnection::createMissingTables), with one line that names them unless the connection
    // keeps no changes. Empty when it holds every one of them now; otherwise why it does not.
    static QString takeMissingTables(SqliteConnection &connection, const QString &defaultPath, DatabaseId kind);
    // Copies a database file as SQLite reads it, its write-ahead log or rollback journal with it,
    // over a file of the target's name and its own SQLite files; false when a part was not copied.
    static bool copyDatabaseFile(const QString &from, const QString &to);
    // Removes a database file, then the SQLite files beside it; no connection to it may be open.
    static void removeFile(const QString &path);
    // Moves the spool over the working file in one rename, once the working file has taken in its
    // write-ahead log and no SQLite file of it is left beside it: a log of the old file must
    // never meet the new one, and an end between the steps leaves the old file complete.
    static void replaceFile(const QString &spoolPath, const QString &workingPath);
    // Removes the write-ahead log, rollback journal and shared-memory files beside a database
    // file, in this order. False, with a warning, when one of them stays.
    static bool removeCompanionFiles(const QString &databasePath);

private:
    static bool placeDefaultCopy(const QString &defaultPath, const QString &workingPath, DatabaseId kind);
    // Lets SQLite move a write-ahead log left by an abrupt end into its file.
    static void foldWriteAheadLog(const QString &databasePath);

    std::unique_ptr<SqliteConnection> openNodeParamDatabase();
    // The working database with the tables of its default that it lacks, or a temporary copy of it
    // that has them when SQLite cannot create them in it now.
    std::unique_ptr<SqliteConnection> openCompleteDatabase(DatabaseId id);
    std::unique_ptr<SqliteConnection> openEternalLog();
    std::unique_ptr<SqliteConnection> openWorkingDatabase(DatabaseId id);
    // A pass on a copy of a sound working file that SQLite cannot use in place, for that failure.
    std::unique_ptr<SqliteConnection> openCopyOfWorkingFile(DatabaseId id, const QString &failure);
    bool useWriteAheadLog(std::unique_ptr<SqliteConnection> &connection, DatabaseId id);
    std::unique_ptr<SqliteConnection> replaceDamagedDatabase(DatabaseId id, const char *reason);
    // Says that the working file failed its check, and replaces it as a damaged one.
    std::unique_ptr<SqliteConnection> replaceFailedDatabase(DatabaseId id, const QString &failure);
    // Empty, with a line, when neither the working file nor its default can be used.
    std::unique_ptr<SqliteConnection> openSystemUpdateDatabase();
    std::unique_ptr<SqliteConnection> openDefaultCopy(DatabaseId id);
    // copy writes the file at the path it is given.
    std::unique_ptr<SqliteConnection> openTemporaryCopy(DatabaseId id,
        const std::function<bool(const QString &)> &copy);
    std::shared_ptr<Tree::Node> buildTree();
    std::shared_ptr<Tree::Node> systemNode() const;
    std::shared_ptr<Tree::DateProcessData> bindFactorySettingsDate() const;

    // False, with a warning, for a file larger than maxParamSetBytes.
    bool isParamSetWithinBound(const QString &path) const;
    // Every path on the stick is reached from its mount point without a symbolic link
    // (Util::ConfinedFolder); a refused one is logged with the refusal and its reason.
    bool isOnUsbStorage(const QString &path) const;
    std::unique_ptr<Util::ConfinedFolder> usbStorageFolderOf(const QString &path, const char *refusal,
        Util::ConfinedFolder::Missing missing = Util::ConfinedFolder::Missing::Refused) const;
    bool isUsableParamSet(const QString &path) const;
    // The set a file stands for: the original of the preview's private copy, else the file itself.
    QString paramSetName(const QString &path) const;
    QString previewFile() const;
    // One line naming the set and what is wrong with it.
    void warnUnreadableParamSet(const QString &path, const QString &fault) const;
    // ": " and what is wrong with the file, or empty when it is a sound set.
    static QString faultText(const QString &path);
    // Opens the set for reading; on the stick, neither it nor a folder on its way may be a link.
    bool openParamSet(const QString &path, QFile *file) const;
    void updateFactorySettingsDate();
    std::optional<QDate> readFactorySettingsDate() const;
    bool replaceSettings(const char *what, const QString &sourcePath, Enum::StartupPostProcess::Id startupPostProcess);
    bool loadIntoSpool(const QString &sourcePath, Enum::StartupPostProcess::Id startupPostProcess);
    std::unique_ptr<Tree::ParamSetInfo> createParamSetInfo(const QDateTime &time,
        Enum::ParamSetPurpose::Id purpose) const;
    // A folder gets a new file named after the time; a file path is written as it is, and
    // replaced in one step when replace is set.
    std::optional<QString> saveParamSetTo(const QString &path, Enum::ParamSetPurpose::Id purpose, bool isFolder,
        bool replace = false);
    std::optional<QString> writeParamSet(const QString &filePath, const Tree::ParamSetInfo &info, bool replace);
    bool copyParamSet(const QUrl &sourceUrl, const QString &targetPath) const;

    Folders m_folders;
    std::unique_ptr<QTemporaryDir> m_fallbackDir; // made only when a working database fails
    static inline DataFolderLock *s_databaseLock = nullptr;
    std::unique_ptr<QTemporaryDir> m_previewDir; // made at the first preview
    QString m_previewSource; // the set the preview copied
    std::unique_ptr<SqliteConnection> m_nodeParamConnection;
    std::unique_ptr<SqliteConnection> m_eternalLogConnection;
    std::shared_ptr<Tree::Node> m_root;
    Tree::TreeBuildTransaction m_build { *m_nodeParamConnection };
    Evt::EventManager m_eventManager;
    System::SystemInfo m_systemInfo;
    System::SystemManager m_systemManager;
    System::UsbStorage m_usbStorage;
    Util::DirLimit m_paramSetDirLimit;
    System::DeviceDataManager m_deviceDataManager;
    std::shared_ptr<Tree::DateProcessData> m_factorySettingsDate;
};

} // namespace Data
