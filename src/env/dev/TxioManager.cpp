#include "env/dev/TxioManager.h"

#include "data/DataStore.h"
#include "data/tree/Node.h"
#include "data/tree/Paths.h"

namespace Env::Dev {

TxioManager::TxioManager(Data::DataStore *dataStore, Net::Canbus::CanBusManager * /*canBusManager*/)
    : TreeProcessor(dataStore->rootNode()->getNode(Data::Tree::Paths::envDevices()))
{
}

void TxioManager::process()
{
}

} // namespace Env::Dev
