#pragma once

#include "data/DatabaseId.h"
#include "data/SqliteConnection.h"
#include "data/evt/EventManager.h"
#include "data/system/DeviceDataManager.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace Data {

namespace Tree {
class Node;
}

// Owner of the unit's databases: opens the node-parameter and permanent-log databases for one pass
// of the restart loop. The static part maps the data files to their paths and keeps the working
// files between passes: missing ones are copied from their defaults, and the node-parameter
// database can be removed or replaced by its spooled copy.
class DataStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Data::Evt::EventManager *eventManager READ eventManager CONSTANT)

public:
    // Opens the working databases and builds the data tree. A database that cannot be opened, or holds
    // no tree, is left untouched for service and the pass runs on a temporary copy of its default;
    // throws std::runtime_error when that fails too.
    explicit DataStore(QObject *parent = nullptr);
    ~DataStore() override;

    std::shared_ptr<Tree::Node> rootNode() const { return m_root; }
    Evt::EventManager *eventManager() { return &m_eventManager; }
    SqliteConnection &eternalLogConnection() { return *m_eternalLogConnection; }

    // Paths of a file; std::out_of_range for an id without an entry in that table.
    static QString databaseFile(DatabaseId id);
    static QString defaultDatabaseFile(DatabaseId id);
    static QString spoolDatabaseFile(DatabaseId id);

    static void copyMissingDatabase(DatabaseId id);
    // Event log, permanent log, node parameters and system updates, in the order the unit needs them.
    static void copyMissingDatabases();
    static void removeDatabase(DatabaseId id);
    static void removeNodeParamDatabase();
    static void replaceDatabaseBySpool(DatabaseId id);
    static void replaceNodeParamDatabaseBySpool();

    // The same operations on explicit paths. Every step leaves either the old or the new file
    // complete: a copy goes to a temporary file beside the target and is renamed into place.
    static void copyMissingFile(const QString &defaultPath, const QString &workingPath);
    static void removeFile(const QString &path);
    static void replaceFile(const QString &spoolPath, const QString &workingPath);

private:
    std::unique_ptr<SqliteConnection> openWorkingDatabase(DatabaseId id);
    std::unique_ptr<SqliteConnection> openDefaultCopy(DatabaseId id);
    std::shared_ptr<Tree::Node> buildTree();

    std::unique_ptr<QTemporaryDir> m_fallbackDir; // made only when a working database fails
    std::unique_ptr<SqliteConnection> m_nodeParamConnection;
    std::unique_ptr<SqliteConnection> m_eternalLogConnection;
    std::shared_ptr<Tree::Node> m_root;
    Evt::EventManager m_eventManager;
    System::DeviceDataManager m_deviceDataManager;
};

} // namespace Data
