#pragma once

#include "data/DataStore.h"

#include <QTemporaryDir>

#include <memory>

namespace TestSupport {

// Copies of the default databases in the folder, with the spool, set and USB folders beside them.
void copyDefaultDatabases(const QTemporaryDir &dir);
// The store's folders in the folder laid out by copyDefaultDatabases, with the build's defaults;
// the EEPROM files "board-eeprom" and "module-eeprom" in the folder.
Data::DataStore::Folders dataStoreFolders(const QString &folder);
// Runs the SQL on a working database (by default the node parameters) of the folder laid out by
// copyDefaultDatabases, before a store is made on it: a schema change. False, with a warning, when
// SQLite refuses it.
bool changeSchema(const QTemporaryDir &dir, const QString &statement, Data::DatabaseId id = Data::NodeParam);
// Copies the defaults of the node parameters, the permanent log and the event log into the data
// folder where they are missing, as the start does.
void copyMissingDatabases(const Data::DataStore::Folders &folders);
// A data store on the folder laid out by copyDefaultDatabases. The folder must outlive the store.
std::unique_ptr<Data::DataStore> makeDataStore(const QTemporaryDir &dir);
// Both in one, after writing the EEPROM files whose contents are not null (see EepromFiles) and
// running the schema change, if any.
std::unique_ptr<Data::DataStore> makeDataStoreCopy(const QTemporaryDir &dir, const QByteArray &boardEeprom = {},
    const QByteArray &moduleEeprom = {}, const QString &schemaChange = {});

} // namespace TestSupport
