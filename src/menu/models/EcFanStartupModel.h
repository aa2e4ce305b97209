#pragma once

#include "menu/models/FanDriveStartupModel.h"

namespace Env::Act::Fan {
class FanManager;
}

namespace Menu::Models {

// The commissioning list of the EC fans, following the fan manager's list signals. Stand-in: the
// connections stand, the list stays empty.
class EcFanStartupModel : public FanDriveStartupModel
{
    Q_OBJECT

public:
    explicit EcFanStartupModel(Env::Act::Fan::FanManager *fanManager);
    ~EcFanStartupModel() override;
};

} // namespace Menu::Models
