#include "data/DataStore.h"

#include "config/Config.h"
#include "data/tree/Node.h"
#include "data/tree/Paths.h"
#include "util/Logging.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <map>
#include <stdexcept>

namespace Data {

namespace {

using PathTable = std::map<DatabaseId, QString>;

const PathTable &workingFiles()
{
    static const PathTable table{
        {EternalLog, Config::varLibDir() + QStringLiteral("/eternal-log.sqlite3")},
        {EventLog, Config::varLibDir() + QStringLiteral("/event-log.sqlite3")},
        {Factory, Config::varLibDir() + QStringLiteral("/factory.sqlite3")},
        {FanData, Config::shareDir() + QStringLiteral("/fan-data.sqlite3")},
        {NodeParam, Config::varLibDir() + QStringLiteral("/node-param.sqlite3")},
        {SystemUpdate, Config::varLibDir() + QStringLiteral("/system-update.sqlite3")},
        {DeviceData, Config::varLibDir() + QStringLiteral("/device-data.json")},
    };
    return table;
}

const PathTable &defaultFiles()
{
    static const PathTable table{
        {EternalLog, Config::defaultDir() + QStringLiteral("/eternal-log.sqlite3")},
        {EventLog, Config::defaultDir() + QStringLiteral("/event-log.sqlite3")},
        {NodeParam, Config::defaultDir() + QStringLiteral("/node-param.sqlite3")},
        {ParamSet, Config::defaultDir() + QStringLiteral("/param-set.sqlite3")},
        {SystemUpdate, Config::defaultDir() + QStringLiteral("/system-update.sqlite3")},
    };
    return table;
}

const PathTable &spoolFiles()
{
    static const PathTable table{
        {NodeParam, Config::spoolDir() + QStringLiteral("/node-param.sqlite3")},
    };
    return table;
}

// Copies a file so that the target appears complete or not at all.
bool copyAtomically(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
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
    if (!target.commit())
        return false;
    QFile::setPermissions(to, source.permissions());
    return true;
}

} // namespace

DataStore::DataStore(QObject *parent)
    : QObject(parent)
    , m_nodeParamConnection(openWorkingDatabase(NodeParam))
    , m_eternalLogConnection(openWorkingDatabase(EternalLog))
    , m_root(buildTree())
    , m_deviceDataManager(m_root->getNode(Tree::Paths::systemDeviceData()))
{
}

// The tree of the node-parameter database, or of a temporary copy of its default when the
// working file holds none.
std::shared_ptr<Tree::Node> DataStore::buildTree()
{
    if (auto root = Tree::Node::createRoot(*m_nodeParamConnection))
        return root;
    qCWarning(logCategoryData) << "Database holds no data tree:" << databaseFile(NodeParam)
                               << "- this pass runs on a temporary copy of its default";
    m_nodeParamConnection = openDefaultCopy(NodeParam);
    if (auto root = Tree::Node::createRoot(*m_nodeParamConnection))
        return root;
    throw std::runtime_error("Database could not be opened");
}

DataStore::~DataStore() = default;

std::unique_ptr<SqliteConnection> DataStore::openWorkingDatabase(DatabaseId id)
{
    const QString working = databaseFile(id);
    try {
        return std::make_unique<SqliteConnection>(working);
    } catch (const std::runtime_error &) {
        qCWarning(logCategoryData) << "Database could not be opened:" << working
                                   << "- this pass runs on a temporary copy of its default";
    }
    return openDefaultCopy(id);
}

// The default copied into a temporary folder: the pass can run, and its changes are not kept.
std::unique_ptr<SqliteConnection> DataStore::openDefaultCopy(DatabaseId id)
{
    const QString working = databaseFile(id);
    if (!m_fallbackDir)
        m_fallbackDir = std::make_unique<QTemporaryDir>();
    const QString fallback = m_fallbackDir->filePath(QFileInfo(working).fileName());
    if (!m_fallbackDir->isValid() || !copyAtomically(defaultDatabaseFile(id), fallback)
        || !QFile::setPermissions(fallback, QFile::permissions(fallback) | QFileDevice::WriteOwner))
        throw std::runtime_error("Database could not be opened");
    return std::make_unique<SqliteConnection>(fallback);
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

void DataStore::copyMissingDatabase(DatabaseId id)
{
    copyMissingFile(defaultDatabaseFile(id), databaseFile(id));
}

void DataStore::copyMissingDatabases()
{
    for (DatabaseId id : {EternalLog, EventLog, NodeParam, SystemUpdate})
        copyMissingDatabase(id);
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

void DataStore::copyMissingFile(const QString &defaultPath, const QString &workingPath)
{
    if (QFileInfo::exists(workingPath))
        return;
    if (!copyAtomically(defaultPath, workingPath)) {
        qCWarning(logCategoryData) << "Could not copy" << defaultPath << "to" << workingPath;
        return;
    }
    QFile working(workingPath);
    if (working.setPermissions(working.permissions() | QFileDevice::WriteOwner))
        qCInfo(logCategoryData) << "File" << defaultPath << "has been successfully copied to" << workingPath;
    else
        qCWarning(logCategoryData) << "Could not set WriteOwner for" << workingPath;
}

void DataStore::removeFile(const QString &path)
{
    if (!QFileInfo::exists(path))
        return;
    if (QFile::remove(path))
        qCInfo(logCategoryData) << "File" << path << "has been successfully removed";
    else
        qCWarning(logCategoryData) << "File" << path << "could not be removed";
}

void DataStore::replaceFile(const QString &spoolPath, const QString &workingPath)
{
    if (!QFileInfo::exists(spoolPath))
        return;
    // One rename over the working file: a failure or power loss leaves either file intact.
    if (std::rename(QFile::encodeName(spoolPath).constData(), QFile::encodeName(workingPath).constData()) == 0)
        qCInfo(logCategoryData) << "File" << spoolPath << "has been successfully copied to" << workingPath;
    else
        qCWarning(logCategoryData) << "Could not copy" << spoolPath << "to" << workingPath;
}

} // namespace Data
