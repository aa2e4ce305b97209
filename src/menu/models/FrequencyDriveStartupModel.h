#pragma once

#include "menu/models/FanDriveStartupModel.h"

namespace Env::Act::Vfd {
class FrequencyDriveManager;
}

namespace Menu::Models {

// The commissioning list of the fans behind frequency drives, over the frequency-drive manager's
// drives. Stand-in: it keeps the manager, the list stays empty.
class FrequencyDriveStartupModel : public FanDriveStartupModel
{
    Q_OBJECT

public:
    explicit FrequencyDriveStartupModel(Env::Act::Vfd::FrequencyDriveManager *driveManager);
    ~FrequencyDriveStartupModel() override;

    Env::Act::Vfd::FrequencyDriveManager *driveManager() const { return m_driveManager; }

private:
    Env::Act::Vfd::FrequencyDriveManager *m_driveManager;
};

} // namespace Menu::Models
