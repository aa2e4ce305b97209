#pragma once

#include "menu/models/startup/FanDriveStartupModel.h"

namespace Env::Act::Fan {
class FanManager;
}

namespace Menu::Models {

// The fan-scan rows of the EC fans, from the state the fan manager last recorded for each fan.
class EcFanStartupModel : public FanDriveStartupModel
{
    Q_OBJECT

public:
    // The manager is not owned and must outlive the model.
    explicit EcFanStartupModel(Env::Act::Fan::FanManager *fanManager);
    ~EcFanStartupModel() override;

    int fanCount() const override;
    QVariant fanData(int role, int row) const override;

private:
    Env::Act::Fan::FanManager *m_fanManager;
};

} // namespace Menu::Models
