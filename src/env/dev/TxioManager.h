#pragma once

#include "data/tree/TreeProcessor.h"

#include <QObject>

namespace Data {
class DataStore;
}
namespace Net::Canbus {
class CanBusManager;
}

namespace Env::Dev {

// The I/O extension modules on the CAN bus. Stand-in until the modules are built: no module is
// supervised.
class TxioManager : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    TxioManager(Data::DataStore *dataStore, Net::Canbus::CanBusManager *canBusManager);

    void process() override;
};

} // namespace Env::Dev
