#pragma once

#include "data/tree/TreeProcessor.h"
#include "menu/models/FanDriveStartupValidator.h"

#include <memory>

namespace Data::Tree {
class Node;
}
namespace Env::Act::Fan {
class FanManager;
}

namespace Menu::Models {

// The commissioning check of the EC fans, bound to Server/HeatExchanger/Fans/Startup and
// invalidated by the fan manager's list and status signals. Stand-in: the connections stand, it
// checks nothing.
class EcFanStartupValidator : public FanDriveStartupValidator, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    EcFanStartupValidator(std::shared_ptr<Data::Tree::Node> node, Env::Act::Fan::FanManager *fanManager);
    ~EcFanStartupValidator() override;
};

} // namespace Menu::Models
