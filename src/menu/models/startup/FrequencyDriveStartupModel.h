#pragma once

#include "menu/models/startup/FanDriveStartupModel.h"

namespace Env::Act::Vfd {
class FrequencyDriveManager;
}

namespace Menu::Models {

// The fan-scan rows of the fans behind frequency drives, read from each drive's proxy at every call.
class FrequencyDriveStartupModel : public FanDriveStartupModel
{
    Q_OBJECT

public:
    // The manager is not owned and must outlive the model.
    explicit FrequencyDriveStartupModel(Env::Act::Vfd::FrequencyDriveManager *driveManager);
    ~FrequencyDriveStartupModel() override;

    int fanCount() const override;
    QVariant fanData(int role, int row) const override;

private:
    Env::Act::Vfd::FrequencyDriveManager *m_driveManager;
};

} // namespace Menu::Models
