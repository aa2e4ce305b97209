#pragma once

#include "data/DatabaseId.h"

#include <QString>

namespace Data {

// Owner of the unit's databases. The static part maps the data files to their paths and keeps
// the working files between the passes of the restart loop: missing ones are copied from their
// defaults, and the node-parameter database can be removed or replaced by its spooled copy.
class DataStore
{
public:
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
};

} // namespace Data
