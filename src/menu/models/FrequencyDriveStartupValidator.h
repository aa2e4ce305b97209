#pragma once

#include "data/tree/TreeProcessor.h"
#include "menu/models/FanDriveStartupValidator.h"

#include <memory>

namespace Data::Tree {
class Node;
}
namespace Env::Act::Vfd {
class FrequencyDriveManager;
}

namespace Menu::Models {

// The commissioning check of the fans behind frequency drives, bound to
// Server/HeatExchanger/Fans/Startup. Stand-in: it keeps its node and the manager, it checks nothing.
class FrequencyDriveStartupValidator : public FanDriveStartupValidator, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    FrequencyDriveStartupValidator(
        std::shared_ptr<Data::Tree::Node> node, Env::Act::Vfd::FrequencyDriveManager *driveManager);
    ~FrequencyDriveStartupValidator() override;

    Env::Act::Vfd::FrequencyDriveManager *driveManager() const { return m_driveManager; }

private:
    Env::Act::Vfd::FrequencyDriveManager *m_driveManager;
};

} // namespace Menu::Models
