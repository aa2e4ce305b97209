#include "data/DataStore.h"

#include "config/Config.h"
#include "data/DataFolderLock.h"
#include "data/SettingsReplacement.h"
#include "data/enum/FanDriveType.h"
#include "data/system/SerialNumber.h"
#include "data/tree/Paths.h"
#include "data/tree/dao/ParamSetDao.h"
#include "data/tree/dao/ParamSetInfo.h"
#include "data/tree/node/Node.h"
#include "data/tree/point/DataPoint.h"
#include "data/tree/process/DateProcessData.h"
#include "util/ConfinedFolder.h"
#include "util/FileFailureMemory.h"
#include "util/FileUtils.h"
#include "util/Logging.h"
#include "util/SkeletonSaveFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlQuery>
#include <QStorageInfo>

#include <cstdio>
#include <map>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

namespace Data {

namespace {

using PathTable = std::map<DatabaseId, QString>;

const PathTable &workingFiles()
{
    static const PathTable table {
        { EternalLog, Config::varLibDir() + QStringLiteral("/eternal-log.sqlite3") },
        { EventLog, Config::varLibDir() + QStringLiteral("/event-log.sqlite3") },
        { Factory, Config::varLibDir() + QStringLiteral("/factory.sqlite3") },
        { FanData, Config::shareDir() + QStringLiteral("/fan-data.sqlite3") },
        { NodeParam, Config::varLibDir() + QStringLiteral("/node-param.sqlite3") },
        { SystemUpdate, Config::varLibDir() + QStringLiteral("/system-update.sqlite3") },
        { DeviceData, Config::varLibDir() + QStringLiteral("/device-data.json") },
    };
    return table;
}

const PathTable &defaultFiles()
{
    static const PathTable table {
        { EternalLog, Config::defaultDir() + QStringLiteral("/eternal-log.sqlite3") },
        { EventLog, Config::defaultDir() + QStringLiteral("/event-log.sqlite3") },
        { NodeParam, Config::defaultDir() + QStringLiteral("/node-param.sqlite3") },
        { ParamSet, Config::defaultDir() + QStringLiteral("/param-set.sqlite3") },
        { SystemUpdate, Config::defaultDir() + QStringLiteral("/system-update.sqlite3") },
    };
    return table;
}

// The tables that make each kind of working database: every file of the kind holds them, so one
// without them is a file of another kind copied over it, and what is read of it would fail. A
// file of its kind may lack a newer table of its default.
const std::map<DatabaseId, QStringList> &kindTableLists()
{
    static const std::map<DatabaseId, QStringList> table {
        { EternalLog,
            { QStringLiteral("controller"), QStringLiteral("fans"),
                QStringLiteral("fan_modulation_level_distributions"),
                QStringLiteral("fan_modulation_level_distribution_bins"),
                QStringLiteral("modulation_level_distributions"),
                QStringLiteral("modulation_level_distribution_bins") } },
        { EventLog,
            { QStringLiteral("event_levels"), QStringLiteral("event_categories"), QStringLiteral("event_classes"),
                QStringLiteral("event_objects") } },
        { NodeParam,
            { QStringLiteral("node_classes"), QStringLiteral("node_interfaces"),
                QStringLiteral("node_interface_values"), QStringLiteral("enum_types"), QStringLiteral("enum_values"),
                QStringLiteral("param_classes"), QStringLiteral("node_objects"), QStringLiteral("param_objects"),
                QStringLiteral("param_object_versions") } },
        { SystemUpdate,
            { QStringLiteral("system_slots"), QStringLiteral("system_versions"), QStringLiteral("system_updates") } },
    };
    return table;
}

const PathTable &spoolFiles()
{
    static const PathTable table {
        { NodeParam, Config::spoolDir() + QStringLiteral("/node-param.sqlite3") },
    };
    return table;
}

// Copies an open file so that the target appears complete or not at all.
bool copyAtomically(QFile &source, const QString &to)
{
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 16);
        if (chunk.isEmpty() || target.write(chunk) != chunk.size()) {
            target.cancelWriting();
            return false;
        }
    }
    // The copy keeps the default's permissions; the caller adds the owner's write permission.
    // A file opened by its descriptor alone has no name to take them from.
    if (!target.commit())
        return false;
    if (!source.fileName().isEmpty())
        QFile::setPermissions(to, source.permissions());
    return true;
}

bool copyAtomically(const QString &from, const QString &to)
{
    QFile source(from);
    return Util::openForReading(source) && copyAtomically(source, to);
}

void logUsbStorageRefusal(const char *refusal, const Util::ConfinedFolder &folder)
{
    qCWarning(logCategoryData).noquote() << refusal << "- on the USB storage device," << folder.errorString();
}

// What a pass on a temporary copy of a working database means, at the end of the line that says why.
const char *const temporaryPass = "this pass runs on a temporary copy of its default, and its changes will not persist";

// The canonical path that an entry leads to, also through a link to a file that is not there yet,
// which a copy or SQLite would create; empty when it leads nowhere.
QString resolvedPath(const QFileInfo &entry)
{
    if (entry.exists())
        return entry.canonicalFilePath();
    if (!entry.isSymLink())
        return {};
    const QFileInfo target(entry.symLinkTarget());
    const QString folder = QFileInfo(target.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + target.fileName();
}

bool isSameFile(const QString &path, const QString &otherPath)
{
    struct stat status;
    struct stat otherStatus;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0
        && ::stat(QFile::encodeName(otherPath).constData(), &otherStatus) == 0 && status.st_dev == otherStatus.st_dev
        && status.st_ino == otherStatus.st_ino;
}

// A working file that leads to its default (a symbolic or a hard link) or into the defaults'
// folder: the pass would write the file that every new copy starts from.
bool leadsIntoDefaults(const QString &workingPath, const QString &defaultPath)
{
    const QString defaults = QFileInfo(QFileInfo(defaultPath).absolutePath()).canonicalFilePath();
    const QString resolved = resolvedPath(QFileInfo(workingPath));
    return isSameFile(workingPath, defaultPath)
        || (!defaults.isEmpty() && resolved.startsWith(defaults + QLatin1Char('/')));
}

// A rename that never replaces an existing file.
bool renameAside(const QString &from, const QString &to)
{
    return !QFileInfo::exists(to)
        && std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// The name under which a file that cannot be used is kept for service.
QString damagedName(const QString &path)
{
    return path + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

} // namespace

DataStore::Folders DataStore::Folders::configured()
{
    return { Config::varLibDir(), Config::defaultDir(), Config::spoolDir(), Config::paramSetDir(),
        Config::usbMountPoint(), Config::usbDevice(), Config::boardEepromFile(), Config::moduleEepromFile() };
}

namespace {

// The folder of the unit's own sets exists from the start, so that its limit can watch it.
QString existingFolder(const QString &path)
{
    if (!Util::ensureDir(path))
        qCWarning(logCategoryData) << "Could not create directory:" << path;
    return path;
}

QString inFolder(const QString &folder, const QString &configuredPath)
{
    return QDir(folder).filePath(QFileInfo(configuredPath).fileName());
}

// The unit's own secrets, which a loaded set never replaces; an empty one stays empty.
std::vector<Tree::ParamSetDao::KeptValue> unitSecrets(const Tree::Node &root)
{
    std::vector<Tree::ParamSetDao::KeptValue> kept;
    for (const Tree::Node &node : root.subtree()) {
        for (const Tree::ParamClass::Id id : Tree::DataPoint::secretClasses) {
            const auto dataPoint = node.findDataPoint(id);
            if (!dataPoint || dataPoint->variantContent().userType() == QMetaType::Nullptr)
                continue;
            std::vector<Tree::NodeKey> path;
            for (const Tree::Node *step = &node; !step->isRoot(); step = step->parent().get())
                path.insert(path.begin(), step->nodeKey());
            kept.push_back({ path, id, dataPoint->dataTypeId(), dataPoint->variantContent() });
        }
    }
    return kept;
}

} // namespace

DataStore::DataStore(QObject *parent)
    : DataStore(Folders::configured(), BuildCommit::WhenBuilt, parent)
{
}

DataStore::DataStore(const Folders &folders, BuildCommit buildCommit, QObject *parent)
    : QObject(parent)
    , m_folders(folders)
    , m_nodeParamConnection(openNodeParamDatabase())
    , m_eternalLogConnection(openEternalLog())
    , m_root(buildTree())
    , m_eventManager(workingFile(EventLog), defaultFile(EventLog))
    , m_systemInfo(systemNode(), m_folders.boardEeprom, m_folders.moduleEeprom)
    , m_systemManager(openSystemUpdateDatabase())
    , m_usbStorage(m_folders.usbDevice.toLatin1())
    , m_paramSetDirLimit(existingFolder(m_folders.paramSets), { QStringLiteral("*.") + paramSetSuffix() }, QDir::Files,
          maxParamSets)
    , m_deviceDataManager(m_root->getNode(Tree::Paths::systemDeviceData()), workingFile(DeviceData))
    , m_factorySettingsDate(bindFactorySettingsDate())
{
    if (m_eternalLogConnection)
        useWriteAheadLog(m_eternalLogConnection, EternalLog);
    updateFactorySettingsDate();
    if (buildCommit == BuildCommit::WhenBuilt)
        m_build.commit();
}

// The tree of the node-parameter database. A working file that holds none is set aside and the
// unit comes up on a new copy of the default, as a new unit does.
std::shared_ptr<Tree::Node> DataStore::buildTree()
{
    auto root = Tree::Node::createRoot(*m_nodeParamConnection);
    if (!root) {
        m_nodeParamConnection.reset();
        m_nodeParamConnection = replaceDamagedDatabase(NodeParam, "Database holds no data tree:");
        root = Tree::Node::createRoot(*m_nodeParamConnection);
    }
    // Only now: switching rewrites the file's header, and a damaged file is set aside unchanged.
    if (root && !useWriteAheadLog(m_nodeParamConnection, NodeParam)) {
        root.reset();
        root = Tree::Node::createRoot(*m_nodeParamConnection);
    }
    if (!root)
        throw std::runtime_error("Database could not be opened");
    return root;
}

// A switch that fails half-way (room for the log's header, none for its shared memory) can leave
// SQLite unable to read the file in place: it stays as it is, for the next start with room, and
// the pass goes on with a copy of it. False when the connection was replaced.
bool DataStore::useWriteAheadLog(std::unique_ptr<SqliteConnection> &connection, DatabaseId id)
{
    if (connection->setJournal(SqliteConnection::Journal::WriteAheadLog))
        return true;
    const QString failure = connection->readFailure();
    if (failure.isEmpty())
        return true;
    const bool keepsChanges = connection->keepsChanges();
    connection.reset();
    connection = keepsChanges ? openCopyOfWorkingFile(id, failure) : openDefaultCopy(id);
    return false;
}

DataStore::~DataStore() = default;

// The parameters that masters and the menu write: when SQLite cannot write their working file, the
// pass runs on a temporary copy of it, which refuses those writes.
std::unique_ptr<SqliteConnection> DataStore::openNodeParamDatabase()
{
    auto connection = openCompleteDatabase(NodeParam);
    const QString failure = connection->keepsChanges() ? connection->writeFailure() : QString();
    if (failure.isEmpty())
        return connection;
    qCWarning(logCategoryData).noquote()
        << "Database" << connection->filePath() << "cannot be written:" << failure
        << "- this pass runs on a temporary copy of it, and its changes will not persist";
    return openTemporaryCopy(NodeParam, [&connection](const QString &copy) { return connection->copyInto(copy); });
}

// An older working database takes the tables it lacks from its default, with the default's rows,
// so that their statistics start from zero. One that SQLite cannot change now stays as it is, and
// the pass runs on a temporary copy of it that takes them.
std::unique_ptr<SqliteConnection> DataStore::openCompleteDatabase(DatabaseId id)
{
    auto connection = openWorkingDatabase(id);
    QString failure = takeMissingTables(*connection, defaultFile(id), id);
    if (failure.isEmpty())
        return connection;
    if (connection->keepsChanges()) {
        connection.reset();
        connection = openCopyOfWorkingFile(id, failure);
        failure = takeMissingTables(*connection, defaultFile(id), id);
    }
    if (!failure.isEmpty())
        qCWarning(logCategoryData).noquote()
            << "Database" << workingFile(id) << "is used without the tables it lacks:" << failure;
    return connection;
}

// Without a working file and a default to copy, the pass has no permanent log: the unit runs, and
// its statistics keep nothing (an empty log would fail every statement on a missing table).
std::unique_ptr<SqliteConnection> DataStore::openEternalLog()
{
    try {
        return openCompleteDatabase(EternalLog);
    } catch (const std::runtime_error &) {
        qCWarning(logCategoryData).noquote() << "Database" << workingFile(EternalLog)
                                             << "has no default to start from - this pass keeps no permanent log";
        return nullptr;
    }
}

QString DataStore::takeMissingTables(SqliteConnection &connection, const QString &defaultPath, DatabaseId kind)
{
    QStringList created;
    const QString failure = connection.createMissingTables(defaultPath, kindTables(kind), &created);
    if (!created.isEmpty() && connection.keepsChanges())
        qCInfo(logCategoryData).noquote()
            << "Database" << connection.filePath() << "lacked" << created.join(QStringLiteral(", "))
            << "of its default: created as the default has them";
    return failure;
}

QString DataStore::checkFailure(const SqliteConnection &connection, DatabaseId id)
{
    const QString damage = connection.damage();
    return damage.isEmpty() ? connection.otherKindThan(kindTables(id)) : damage;
}

// Only a file that fails its check is set aside; one that SQLite cannot open or read now (a full
// disk, a read-only medium) stays as it is, and the pass runs on a copy of it.
std::unique_ptr<SqliteConnection> DataStore::openWorkingDatabase(DatabaseId id)
{
    const QString working = workingFile(id);
    if (const QString failure = notFileOfItsOwn(working, defaultFile(id)); !failure.isEmpty())
        return replaceFailedDatabase(id, failure);
    setAsideNonFileCompanions(working);
    // SQLite would make a missing file an empty one, which the copy of its default takes the place of instead.
    if (!QFileInfo::exists(working))
        return replaceDamagedDatabase(id, "Database could not be opened:");
    std::unique_ptr<SqliteConnection> connection;
    try {
        connection = std::make_unique<SqliteConnection>(working);
    } catch (const std::runtime_error &) {
        return openCopyOfWorkingFile(id, QStringLiteral("SQLite cannot open it"));
    }
    if (const QString damage = checkFailure(*connection, id); !damage.isEmpty()) {
        connection.reset();
        return replaceFailedDatabase(id, damage);
    }
    if (const QString failure = connection->readFailure(); !failure.isEmpty()) {
        connection.reset();
        return openCopyOfWorkingFile(id, failure);
    }
    return connection;
}

// The working file as SQLite finds it, copied where the pass can use it, and checked there: a
// copy that fails its check shows the file damaged after all.
std::unique_ptr<SqliteConnection> DataStore::openCopyOfWorkingFile(DatabaseId id, const QString &failure)
{
    const QString working = workingFile(id);
    std::unique_ptr<SqliteConnection> copy;
    try {
        copy = openTemporaryCopy(id, [&working](const QString &path) { return copyDatabaseFile(working, path); });
    } catch (const std::runtime_error &) {
        qCWarning(logCategoryData).noquote()
            << "Database" << working << "cannot be read:" << failure << "-" << temporaryPass;
        return openDefaultCopy(id);
    }
    if (const QString damage = checkFailure(*copy, id); !damage.isEmpty()) {
        copy.reset();
        return replaceFailedDatabase(id, damage);
    }
    qCWarning(logCategoryData).noquote()
        << "Database" << working << "cannot be used in place:" << failure
        << "- this pass runs on a temporary copy of it, and its changes will not persist";
    return copy;
}

std::unique_ptr<SqliteConnection> DataStore::replaceFailedDatabase(DatabaseId id, const QString &failure)
{
    qCWarning(logCategoryData).noquote() << "Database" << workingFile(id) << "failed its check:" << failure;
    return replaceDamagedDatabase(id, "Database could not be used:");
}

// The system-update database is only read, but checked, completed and replaced as the other
// working databases are; the pass reads the file that the check leaves, a temporary copy where it
// must.
std::unique_ptr<SqliteConnection> DataStore::openSystemUpdateDatabase()
{
    try {
        return openCompleteDatabase(SystemUpdate);
    } catch (const std::runtime_error &error) {
        qCWarning(logCategoryData).noquote()
            << "Database" << workingFile(SystemUpdate) << "not read:" << error.what() << "- the slot page stays empty";
        return nullptr;
    }
}

// A new working copy of the default in place of the damaged file; when the file cannot be set
// aside, a temporary copy for this pass.
std::unique_ptr<SqliteConnection> DataStore::replaceDamagedDatabase(DatabaseId id, const char *reason)
{
    const QString working = workingFile(id);
    if (setAsideDamagedFile(working, defaultFile(id), id, QString::fromLatin1(reason))) {
        try {
            return std::make_unique<SqliteConnection>(working);
        } catch (const std::runtime_error &) {
            qCWarning(logCategoryData).noquote() << "Database could not be opened:" << working << "-" << temporaryPass;
        }
    }
    return openDefaultCopy(id);
}

// A default that fails its check is a missing one: no copy of it is made.
std::unique_ptr<SqliteConnection> DataStore::openDefaultCopy(DatabaseId id)
{
    return openTemporaryCopy(id, [this, id](const QString &copy) {
        return defaultFailure(defaultFile(id), id).isEmpty() && copyAtomically(defaultFile(id), copy);
    });
}

// A copy in a temporary folder: the pass can run, and its changes are not kept.
std::unique_ptr<SqliteConnection> DataStore::openTemporaryCopy(DatabaseId id,
    const std::function<bool(const QString &)> &copy)
{
    if (!m_fallbackDir)
        m_fallbackDir = std::make_unique<QTemporaryDir>();
    const QString fallback = m_fallbackDir->filePath(QFileInfo(workingFile(id)).fileName());
    // A log left by an earlier copy of that name would be taken for this one's.
    if (!m_fallbackDir->isValid() || !removeCompanionFiles(fallback) || !copy(fallback)
        || !QFile::setPermissions(fallback, QFile::permissions(fallback) | QFileDevice::WriteOwner))
        throw std::runtime_error("Database could not be opened");
    auto connection = std::make_unique<SqliteConnection>(fallback);
    connection->setKeepsChanges(false);
    return connection;
}

// Empty when the node could not be built (its database rows were refused); the components bound
// to it say so and do without it.
std::shared_ptr<Tree::Node> DataStore::systemNode() const
{
    return m_root->getNode(Tree::Paths::system());
}

std::shared_ptr<Tree::DateProcessData> DataStore::bindFactorySettingsDate() const
{
    return Tree::dataPointOf<Tree::DateProcessData>(systemNode(), Tree::ParamClass::FactorySettingsDate);
}

QString DataStore::workingFile(DatabaseId id) const
{
    return inFolder(m_folders.data, databaseFile(id));
}

QString DataStore::defaultFile(DatabaseId id) const
{
    return inFolder(m_folders.defaults, defaultDatabaseFile(id));
}

QString DataStore::spoolFile(DatabaseId id) const
{
    return inFolder(m_folders.spool, spoolDatabaseFile(id));
}

QUrl DataStore::paramSetFolder() const
{
    return QUrl::fromLocalFile(m_folders.paramSets);
}

QUrl DataStore::usbStorageFolder() const
{
    return QUrl::fromLocalFile(m_folders.usbMountPoint);
}

QUrl DataStore::usbStorageDeviceFolder() const
{
    return QUrl::fromLocalFile(usbStorageFolder().toLocalFile() + QLatin1Char('/') + usbStorageDeviceFolderName());
}

QString DataStore::usbStorageDeviceFolderName() const
{
    const System::SerialNumber *serialNumber = m_systemInfo.serialNumber();
    return QStringLiteral("DUVorar_") + (serialNumber ? serialNumber->toString() : QStringLiteral("unknown"));
}

QString DataStore::paramSetSuffix()
{
    return QStringLiteral("duvorar");
}

int DataStore::paramSetFormatVersion()
{
    return System::SystemInfo::paramSetFormatVersion();
}

void DataStore::logTree() const
{
    m_root->logTree();
}

bool DataStore::isParamSetTooLarge(const QUrl &sourceUrl) const
{
    return sourceUrl.isLocalFile() && !isParamSetWithinBound(sourceUrl.toLocalFile());
}

bool DataStore::isParamSetWithinBound(const QString &path) const
{
    const qint64 size = QFileInfo(path).size();
    if (size <= maxParamSetBytes)
        return true;
    qCWarning(logCategoryData) << "Parameter set" << path << "has" << size << "bytes, more than the" << maxParamSetBytes
                               << "a parameter set may have: it is not used";
    return false;
}

bool DataStore::isOnUsbStorage(const QString &path) const
{
    const QString stick = QDir(m_folders.usbMountPoint).absolutePath();
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    return absolute == stick || absolute.startsWith(stick + QLatin1Char('/'));
}

std::unique_ptr<Util::ConfinedFolder> DataStore::usbStorageFolderOf(const QString &path, const char *refusal,
    Util::ConfinedFolder::Missing missing) const
{
    auto folder = std::make_unique<Util::ConfinedFolder>(m_folders.usbMountPoint, path, missing);
    if (folder->isValid())
        return folder;
    logUsbStorageRefusal(refusal, *folder);
    return nullptr;
}

// A set on the stick is read only when neither it nor a folder on its way there is a link. The
// caller reads it by its path: the file of an info or a check may change in between, but what a
// load or an import takes is the preview's private copy, read through the checked descriptor.
bool DataStore::isUsableParamSet(const QString &path) const
{
    if (!isOnUsbStorage(path))
        return true;
    const QFileInfo file(path);
    const auto folder = usbStorageFolderOf(file.path(), "Parameter set not read");
    if (!folder)
        return false;
    if (folder->hasFile(file.fileName()))
        return true;
    logUsbStorageRefusal("Parameter set not read", *folder);
    return false;
}

Tree::ParamSetInfo *DataStore::loadParamSetInfo(const QUrl &sourceUrl) const
{
    if (!sourceUrl.isLocalFile() || !isUsableParamSet(sourceUrl.toLocalFile())
        || !isParamSetWithinBound(sourceUrl.toLocalFile()))
        return nullptr;
    QString fault;
    auto info = Tree::ParamSetDao().loadInfo(sourceUrl.toLocalFile(), &fault);
    if (!info)
        warnUnreadableParamSet(sourceUrl.toLocalFile(), fault);
    return info.release();
}

QString DataStore::paramSetName(const QString &path) const
{
    return m_previewDir && path == previewFile() ? m_previewSource : path;
}

QString DataStore::previewFile() const
{
    return m_previewDir->filePath(QStringLiteral("preview.") + paramSetSuffix());
}

void DataStore::warnUnreadableParamSet(const QString &path, const QString &fault) const
{
    qCWarning(logCategoryData).noquote()
        << QStringLiteral("Parameter set \"%1\" cannot be read: %2").arg(paramSetName(path), fault);
}

QString DataStore::faultText(const QString &path)
{
    const QString fault = Tree::ParamSetDao().fault(path);
    return fault.isEmpty() ? QString() : QStringLiteral(": ") + fault;
}

bool DataStore::isParamSetCompatible(const QUrl &sourceUrl) const
{
    if (!sourceUrl.isLocalFile() || !isUsableParamSet(sourceUrl.toLocalFile()))
        return false;
    const QString path = sourceUrl.toLocalFile();
    const Tree::ParamSetDao dao;
    // Attaching a missing file would create it; a crafted one must not run its own statements.
    if (const QString fault = dao.fault(path); !fault.isEmpty()) {
        warnUnreadableParamSet(path, fault);
        return false;
    }
    if (dao.isMotorManagementOn(path)
        && (!m_systemInfo.isMotorManagementAvailable()
            || !m_systemInfo.isFanDriveTypeAvailable(dao.fanDriveType(path).value_or(Enum::FanDriveType::EcFan))))
        return false;
    if (dao.isHydroPadOn(path) && !m_systemInfo.isHydroPadAvailable())
        return false;
    if (dao.isAutomaticPurgeOn(path) && !m_systemInfo.isAutomaticPurgeAvailable())
        return false;
    const QString schema = defaultFile(NodeParam);
    // A set from a stick has seen no value check: the import refuses what the schema refuses.
    return dao.hasOnlyKnownEnumValues(path, schema) && dao.hasOnlyValidContent(path, schema);
}

bool DataStore::isParamSetOfThisDevice(Tree::ParamSetInfo *info) const
{
    const System::SerialNumber none(0, 0, 0, 0, 0);
    const System::SerialNumber *unit = m_systemInfo.serialNumber();
    const System::SerialNumber *set = info ? info->serialNumber() : nullptr;
    return (unit ? unit : &none)->toString() == (set ? set : &none)->toString();
}

bool DataStore::loadParamSet(const QUrl &sourceUrl)
{
    if (!sourceUrl.isLocalFile() || !isUsableParamSet(sourceUrl.toLocalFile())
        || !isParamSetWithinBound(sourceUrl.toLocalFile()))
        return false;
    const QString path = sourceUrl.toLocalFile();
    const auto info = Tree::ParamSetDao().loadInfo(path);
    // Its tables may mean something else than this program knows.
    if (info && info->formatVersion() > paramSetFormatVersion()) {
        qCWarning(logCategoryData) << "Parameter set" << path << "has format version" << info->formatVersion()
                                   << "- this program reads up to" << paramSetFormatVersion() << "and does not load it";
        return false;
    }
    if (!replaceSettings("Parameter set load", path, Enum::StartupPostProcess::Fans))
        return false;
    m_eventManager.triggerEvent(Evt::EventClass::ParamSetLoaded);
    return true;
}

QVariant DataStore::previewParamSet(const QUrl &sourceUrl)
{
    if (!sourceUrl.isLocalFile() || !QFileInfo(sourceUrl.toLocalFile()).isFile()
        || !isParamSetWithinBound(sourceUrl.toLocalFile()))
        return QVariant::fromValue(nullptr);
    if (!m_previewDir)
        m_previewDir = std::make_unique<QTemporaryDir>();
    const QString preview = previewFile();
    QFile::remove(preview);
    QFile source;
    if (!m_previewDir->isValid() || !openParamSet(sourceUrl.toLocalFile(), &source)
        || !copyAtomically(source, preview)) {
        qCWarning(logCategoryData) << "Could not copy parameter set" << sourceUrl.toLocalFile() << "for its preview";
        return QVariant::fromValue(nullptr);
    }
    m_previewSource = sourceUrl.toLocalFile();
    return QVariant(QUrl::fromLocalFile(preview));
}

// One on the stick through a descriptor opened without following a link, in a folder reached
// without one, so that the copy holds what was checked.
bool DataStore::openParamSet(const QString &path, QFile *file) const
{
    if (!isOnUsbStorage(path)) {
        file->setFileName(path);
        return Util::openForReading(*file);
    }
    const QFileInfo info(path);
    const auto folder = usbStorageFolderOf(info.path(), "Parameter set not read");
    const int descriptor = folder ? folder->openFile(info.fileName()) : -1;
    if (descriptor < 0) {
        if (folder)
            logUsbStorageRefusal("Parameter set not read", *folder);
        return false;
    }
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || status.st_size > maxParamSetBytes
        || !file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    return true;
}

bool DataStore::importParamSet(const QUrl &sourceUrl, const QString &fileName)
{
    return copyParamSet(sourceUrl, QDir(m_folders.paramSets).filePath(fileName));
}

bool DataStore::exportParamSet(const QUrl &sourceUrl, const QString &fileName)
{
    const QString folder = usbStorageDeviceFolder().toLocalFile();
    if (!isUsbStorageMounted()) {
        qCWarning(logCategoryData) << "USB storage device not mounted: parameter set not exported to" << folder;
        return false;
    }
    const auto target
        = usbStorageFolderOf(folder, "Parameter set not exported", Util::ConfinedFolder::Missing::Created);
    // The name alone: a folder in it would be one more step on the stick.
    return target && copyParamSet(sourceUrl, QDir(target->path()).filePath(QFileInfo(fileName).fileName()));
}

bool DataStore::copyParamSet(const QUrl &sourceUrl, const QString &targetPath) const
{
    if (!sourceUrl.isLocalFile() || !isUsableParamSet(sourceUrl.toLocalFile())
        || !isParamSetWithinBound(sourceUrl.toLocalFile()))
        return false;
    qCInfo(logCategoryData) << "Copying parameter set to" << targetPath;
    const Util::SkeletonSaveFile skeleton(targetPath, defaultFile(ParamSet));
    if (!skeleton.isValid() || !Tree::ParamSetDao().copyParamSet(sourceUrl.toLocalFile(), skeleton.filePath())
        || !skeleton.copy()) {
        qCWarning(logCategoryData).noquote()
            << QStringLiteral("Could not copy parameter set \"%1\" to \"%2\"%3")
                   .arg(paramSetName(sourceUrl.toLocalFile()), targetPath, faultText(sourceUrl.toLocalFile()));
        return false;
    }
    return true;
}

// Only a mount counts: a stick that went away, failed to mount or was unmounted after an error
// leaves its bare mount point on the unit's own storage, whether its device link is there or not.
bool DataStore::isUsbStorageMounted() const
{
    const QString mountPoint = QDir(m_folders.usbMountPoint).canonicalPath();
    return !mountPoint.isEmpty() && QStorageInfo(mountPoint).rootPath() == mountPoint;
}

QVariant DataStore::saveParamSet(const QUrl &targetUrl, Enum::ParamSetPurpose::Id purpose)
{
    if (!targetUrl.isLocalFile())
        return QVariant::fromValue(nullptr);
    const QString target = targetUrl.toLocalFile();
    if (!isOnUsbStorage(target)) {
        const auto filePath = saveParamSetTo(target, purpose, true);
        return filePath ? QVariant(QUrl::fromLocalFile(*filePath)) : QVariant::fromValue(nullptr);
    }
    if (!isUsbStorageMounted()) {
        qCWarning(logCategoryData) << "USB storage device not mounted: parameter set not saved to" << target;
        return QVariant::fromValue(nullptr);
    }
    const auto folder = usbStorageFolderOf(target, "Parameter set not saved", Util::ConfinedFolder::Missing::Created);
    const auto filePath = folder ? saveParamSetTo(folder->path(), purpose, true) : std::nullopt;
    if (!filePath)
        return QVariant::fromValue(nullptr);
    return QVariant(QUrl::fromLocalFile(QDir(target).filePath(QFileInfo(*filePath).fileName())));
}

bool DataStore::hasFactorySettings() const
{
    return QFileInfo::exists(workingFile(Factory));
}

bool DataStore::loadFactorySettings()
{
    if (!replaceSettings("Reset to factory settings", workingFile(Factory), Enum::StartupPostProcess::None))
        return false;
    m_eventManager.triggerEvent(Evt::EventClass::FactoryLoaded);
    return true;
}

bool DataStore::saveFactorySettings()
{
    const QString path = workingFile(Factory);
    // The old settings stay until the new file replaces them in one rename.
    if (QFileInfo::exists(path))
        qCInfo(logCategoryData) << "Overwriting (i.e. removing) existing factory settings: " << path;
    const bool saved = saveParamSetTo(path, Enum::ParamSetPurpose::FactoryPreset, false, true).has_value();
    updateFactorySettingsDate();
    return saved;
}

void DataStore::updateFactorySettingsDate()
{
    if (!m_factorySettingsDate)
        return;
    m_factorySettingsDate->setContent(readFactorySettingsDate());
}

std::optional<QDate> DataStore::readFactorySettingsDate() const
{
    const auto info = Tree::ParamSetDao().loadInfo(workingFile(Factory));
    if (!info)
        return std::nullopt;
    return info->time().date();
}

void DataStore::confirmDeliveryReset()
{
    SettingsReplacement::begin("Reset to delivery settings");
}

// A write taken while the spool is built would be lost with the restart: the masters are refused
// from the start of the build.
bool DataStore::replaceSettings(const char *what, const QString &sourcePath,
    Enum::StartupPostProcess::Id startupPostProcess)
{
    SettingsReplacement::begin(what);
    if (loadIntoSpool(sourcePath, startupPostProcess))
        return true;
    SettingsReplacement::cancel();
    return false;
}

bool DataStore::loadIntoSpool(const QString &sourcePath, Enum::StartupPostProcess::Id startupPostProcess)
{
    const QString spoolPath = spoolFile(NodeParam);
    if (QFileInfo::exists(spoolPath)) {
        qCWarning(logCategoryData) << "Removing spooled file from previous load: " << spoolPath;
        if (!QFile::remove(spoolPath)) {
            qCWarning(logCategoryData) << "Could not remove spooled file from previous load: " << spoolPath;
            return false;
        }
    }
    const Util::SkeletonSaveFile skeleton(spoolPath, defaultFile(NodeParam));
    if (!skeleton.isValid()) {
        qCWarning(logCategoryData) << "Could not copy database skeleton to" << skeleton.filePath();
        return false;
    }
    if (!Tree::ParamSetDao().importParamSet(sourcePath, skeleton.filePath(), startupPostProcess,
            unitSecrets(*m_root))) {
        qCWarning(logCategoryData).noquote() << QStringLiteral("Could not load parameter set \"%1\"%2")
                                                    .arg(paramSetName(sourcePath), faultText(sourcePath));
        return false;
    }
    if (!skeleton.copy()) {
        qCWarning(logCategoryData) << "Could not copy database to" << spoolPath;
        return false;
    }
    return true;
}

std::unique_ptr<Tree::ParamSetInfo> DataStore::createParamSetInfo(const QDateTime &time,
    Enum::ParamSetPurpose::Id purpose) const
{
    return std::make_unique<Tree::ParamSetInfo>(paramSetFormatVersion(), time, purpose, m_systemInfo.softwareVersion(),
        m_systemInfo.serialNumber(), m_systemInfo.systemVariant());
}

std::optional<QString> DataStore::saveParamSetTo(const QString &path, Enum::ParamSetPurpose::Id purpose, bool isFolder,
    bool replace)
{
    const QDateTime now = QDateTime::currentDateTime();
    const auto info = createParamSetInfo(now, purpose);
    const QString folder = isFolder ? path : QFileInfo(path).path();
    if (!Util::ensureDirInExistingParent(folder)) {
        qCWarning(logCategoryData) << "Could not create directory for writing parameter set:" << path;
        return std::nullopt;
    }
    const QString filePath = isFolder
        ? Util::uniqueFilePath(folder, info->time().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")), paramSetSuffix(),
            maxNameAttempts)
        : path;
    if (filePath.isEmpty()) {
        qCWarning(logCategoryData) << "Could not calculate path for writing parameter set";
        return std::nullopt;
    }
    return writeParamSet(filePath, *info, replace);
}

std::optional<QString> DataStore::writeParamSet(const QString &filePath, const Tree::ParamSetInfo &info, bool replace)
{
    qCInfo(logCategoryData) << "Saving parameter set to" << filePath;
    const Util::SkeletonSaveFile skeleton(filePath, defaultFile(ParamSet));
    if (!skeleton.isValid()) {
        qCWarning(logCategoryData) << "Could not copy parameter set skeleton to" << skeleton.filePath();
        return std::nullopt;
    }
    if (!Tree::ParamSetDao().exportParamSet(m_nodeParamConnection->database(), skeleton.filePath(), info)) {
        qCWarning(logCategoryData) << "Could not save parameter set";
        return std::nullopt;
    }
    if (!(replace ? skeleton.replace() : skeleton.copy())) {
        qCWarning(logCategoryData) << "Could not copy parameter set to" << filePath;
        return std::nullopt;
    }
    return filePath;
}

QString DataStore::databaseFile(DatabaseId id)
{
    return workingFiles().at(id);
}

QString DataStore::defaultDatabaseFile(DatabaseId id)
{
    return defaultFiles().at(id);
}

QString DataStore::spoolDatabaseFile(DatabaseId id)
{
    return spoolFiles().at(id);
}

QStringList DataStore::kindTables(DatabaseId id)
{
    return kindTableLists().at(id);
}

void DataStore::copyMissingDatabase(DatabaseId id)
{
    copyMissingFile(defaultDatabaseFile(id), databaseFile(id), id);
}

namespace {

const DatabaseId workingDatabases[] = { EternalLog, EventLog, NodeParam, SystemUpdate };

} // namespace

void DataStore::copyMissingDatabases()
{
    for (DatabaseId id : workingDatabases)
        copyMissingDatabase(id);
}

QStringList DataStore::workingDatabaseFiles()
{
    QStringList files;
    for (DatabaseId id : workingDatabases)
        files << databaseFile(id);
    return files;
}

void DataStore::removeDatabase(DatabaseId id)
{
    removeFile(databaseFile(id));
}

void DataStore::removeNodeParamDatabase()
{
    removeDatabase(NodeParam);
}

void DataStore::replaceDatabaseBySpool(DatabaseId id)
{
    replaceFile(spoolDatabaseFile(id), databaseFile(id));
}

void DataStore::replaceNodeParamDatabaseBySpool()
{
    replaceDatabaseBySpool(NodeParam);
}

void DataStore::copyMissingFile(const QString &defaultPath, const QString &workingPath, DatabaseId kind)
{
    // A link into the defaults is no file of its own, also while it leads to no file: its check
    // sets it aside, and a copy through it would be written among the defaults.
    if (QFileInfo::exists(workingPath) || leadsIntoDefaults(workingPath, defaultPath))
        return;
    // Tried again when a damaged or missing working file is replaced: said once while the default
    // stays as it is.
    const QString failureKey = QStringLiteral("copy of ") + defaultPath;
    const auto sayFailure = [&](const QString &detail) {
        if (Util::FileFailureMemory::noteFailure(failureKey, Util::FileFailureMemory::stateOf(defaultPath)))
            qCWarning(logCategoryData).noquote() << "Could not copy" << defaultPath << "to" << workingPath + detail;
    };
    // A copy that fails its check would be set aside at once, and the next start would copy it again.
    if (const QString failure = defaultFailure(defaultPath, kind); !failure.isEmpty()) {
        sayFailure(QStringLiteral(" - the default ") + failure);
        return;
    }
    // A log left by a file deleted by hand would be taken for the new copy's own.
    if (!removeCompanionFiles(workingPath) || !copyAtomically(defaultPath, workingPath)) {
        sayFailure(QString());
        return;
    }
    Util::FileFailureMemory::forget(failureKey);
    QFile working(workingPath);
    if (working.setPermissions(working.permissions() | QFileDevice::WriteOwner))
        qCInfo(logCategoryData) << "File" << defaultPath << "has been successfully copied to" << workingPath;
    else
        qCWarning(logCategoryData) << "Could not set WriteOwner for" << workingPath;
}

bool DataStore::copyDatabaseFile(const QString &from, const QString &to)
{
    if (!removeCompanionFiles(to) || !copyAtomically(from, to))
        return false;
    // A log or journal that SQLite has not taken into the file yet belongs to what it reads.
    for (const char *suffix : { "-wal", "-journal" }) {
        const QString companion = from + QLatin1String(suffix);
        if (QFileInfo::exists(companion) && !copyAtomically(companion, to + QLatin1String(suffix)))
            return false;
    }
    return true;
}

QString DataStore::defaultFailure(const QString &defaultPath, DatabaseId kind)
{
    // Told without opening it: the open of a FIFO would wait for a writer.
    if (const QString nonFile = Util::nonFileAt(defaultPath); !nonFile.isEmpty())
        return QStringLiteral("is ") + nonFile;
    if (!QFileInfo::exists(defaultPath))
        return QStringLiteral("is missing");
    try {
        const SqliteConnection defaults(defaultPath, QStringLiteral("QSQLITE_OPEN_READONLY"));
        const QString failure = checkFailure(defaults, kind);
        return failure.isEmpty() ? QString() : QStringLiteral("failed its check: ") + failure;
    } catch (const std::runtime_error &) {
        return QStringLiteral("cannot be opened");
    }
}

QString DataStore::notFileOfItsOwn(const QString &workingPath, const QString &defaultPath)
{
    const QString nonFile = Util::nonFileAt(workingPath);
    const QString stranger = nonFile.isEmpty() && leadsIntoDefaults(workingPath, defaultPath)
        ? QStringLiteral("a link into the defaults")
        : nonFile;
    return stranger.isEmpty() ? QString() : QStringLiteral("it is %1, not a file of its own").arg(stranger);
}

void DataStore::setAsideNonFileCompanions(const QString &databasePath)
{
    for (const QString &companion : SqliteConnection::companionPaths(databasePath)) {
        const QString nonFile = Util::nonFileOrLinkAt(companion);
        if (nonFile.isEmpty())
            continue;
        const QString stranger
            = QStringLiteral("File %1 beside database %2 is %3").arg(companion, databasePath, nonFile);
        const QString aside = damagedName(companion);
        if (renameAside(companion, aside))
            qCWarning(logCategoryData).noquote() << stranger << "- it has been set aside as" << aside;
        else
            qCWarning(logCategoryData).noquote() << stranger << "and could not be set aside";
    }
}

bool DataStore::setAsideDamagedFile(const QString &workingPath, const QString &defaultPath, DatabaseId kind,
    const QString &reason)
{
    // A link that leads to no file is set aside too: it could lead among the defaults.
    if (const QFileInfo entry(workingPath); !entry.exists() && !entry.isSymLink()) {
        qCWarning(logCategoryData).noquote() << reason << workingPath << "is missing";
        return placeDefaultCopy(defaultPath, workingPath, kind);
    }
    const QString damaged = damagedName(workingPath);
    if (!renameAside(workingPath, damaged)) {
        qCWarning(logCategoryData).noquote()
            << reason << workingPath << "could not be set aside as" << damaged << "-" << temporaryPass;
        return false;
    }
    // SQLite would take a journal left beside the new file for the new file's own.
    for (const char *suffix : SqliteConnection::companionSuffixes) {
        const QString companion = workingPath + QLatin1String(suffix);
        if (QFileInfo::exists(companion) && !renameAside(companion, damaged + QLatin1String(suffix))
            && !QFile::remove(companion))
            qCWarning(logCategoryData) << "Could not set aside or remove" << companion;
    }
    qCWarning(logCategoryData).noquote() << reason << workingPath << "has been set aside as" << damaged;
    return placeDefaultCopy(defaultPath, workingPath, kind);
}

// Says whether the copy took the working file's place only once it is known.
bool DataStore::placeDefaultCopy(const QString &defaultPath, const QString &workingPath, DatabaseId kind)
{
    copyMissingFile(defaultPath, workingPath, kind);
    if (!QFileInfo(workingPath).isFile()) {
        // Without a default it can use (its copy's line says why) there is nothing for a temporary copy either.
        if (defaultFailure(defaultPath, kind).isEmpty())
            qCWarning(logCategoryData).noquote()
                << "No copy of its default takes the place of" << workingPath << "-" << temporaryPass;
        return false;
    }
    return !s_databaseLock || s_databaseLock->followReplacement(workingPath);
}

bool DataStore::removeCompanionFiles(const QString &databasePath)
{
    for (const char *suffix : SqliteConnection::companionSuffixes) {
        const QString companion = databasePath + QLatin1String(suffix);
        if (QFileInfo::exists(companion) && !QFile::remove(companion)) {
            qCWarning(logCategoryData) << "File" << companion << "could not be removed";
            return false;
        }
    }
    return true;
}

void DataStore::foldWriteAheadLog(const QString &databasePath)
{
    // A missing file would be created.
    if (!QFileInfo::exists(databasePath) || !QFileInfo::exists(databasePath + QStringLiteral("-wal")))
        return;
    try {
        // The last connection to close moves the log into the file and removes it.
        SqliteConnection connection(databasePath);
        QSqlQuery(connection.database()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    } catch (const std::runtime_error &) {
        // A file that cannot be opened is replaced all the same; its log goes with it.
    }
}

void DataStore::removeFile(const QString &path)
{
    if (QFileInfo::exists(path)) {
        if (!QFile::remove(path)) {
            qCWarning(logCategoryData) << "File" << path << "could not be removed";
            return;
        }
        qCInfo(logCategoryData) << "File" << path << "has been successfully removed";
    }
    removeCompanionFiles(path);
}

void DataStore::replaceFile(const QString &spoolPath, const QString &workingPath)
{
    if (!QFileInfo::exists(spoolPath))
        return;
    foldWriteAheadLog(workingPath);
    if (!removeCompanionFiles(workingPath)) {
        qCWarning(logCategoryData) << "Could not remove existing file" << workingPath;
        return;
    }
    // One rename over the working file: a failure or power loss leaves either file intact.
    if (std::rename(QFile::encodeName(spoolPath).constData(), QFile::encodeName(workingPath).constData()) == 0)
        qCInfo(logCategoryData) << "File" << spoolPath << "has been successfully copied to" << workingPath;
    else
        qCWarning(logCategoryData) << "Could not copy" << spoolPath << "to" << workingPath;
}

} // namespace Data
