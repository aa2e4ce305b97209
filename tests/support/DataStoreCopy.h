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
// A data store on the folder laid out by copyDefaultDatabases. The folder must outlive the store.
std::unique_ptr<Data::DataStore> makeDataStore(const QTemporaryDir &dir);
// Both in one, after writing the EEPROM files whose contents are not null (see EepromFiles).
std::unique_ptr<Data::DataStore> makeDataStoreCopy(const QTemporaryDir &dir, const QByteArray &boardEeprom = {},
    const QByteArray &moduleEeprom = {});

} // namespace TestSupport
