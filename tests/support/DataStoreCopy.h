#pragma once

#include "data/DataStore.h"

#include <QTemporaryDir>

#include <memory>

namespace TestSupport {

// A data store on copies of the default databases in a temporary folder, with its spool, set and
// USB folders there too. The folder must outlive the store.
std::unique_ptr<Data::DataStore> makeDataStoreCopy(const QTemporaryDir &dir);

} // namespace TestSupport
