#pragma once

#include "data/purge/PurgeDataManager.h"
#include "data/tree/link/DataPointLink.h"
#include "data/tree/node/TreeProcessor.h"
#include "data/tree/process/BoolProcessData.h"

#include <QObject>

#include <memory>

namespace Data {
class SqliteConnection;
}
namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class Node;
}

namespace Regl::Purge {

class PurgeDeviationCore;

// The diagnosis side of the purge on AutomaticPurge/Features/Diagnosis: the conductivity warning,
// offered as the fail-safe digital signal ConductivityWarningActive, and the stores that keep the
// basin inlet's and outlet's water consumption in the permanent log across restarts.
class PurgeDiagnosis : public QObject, public Data::Tree::TreeProcessor
{
public:
    PurgeDiagnosis(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
        Data::SqliteConnection *eternalLogConnection);
    // Writes both consumptions back.
    ~PurgeDiagnosis() override;

    Data::Purge::PurgeDataManager &inletPurgeDataManager() { return m_inletStore; }
    Data::Purge::PurgeDataManager &outletPurgeDataManager() { return m_outletStore; }
    PurgeDeviationCore &conductivityWarning() const { return *m_conductivityWarning; }

private:
    void setWarningSignalFailSafe();

    std::unique_ptr<PurgeDeviationCore> m_conductivityWarning;
    Data::Purge::PurgeDataManager m_inletStore;
    Data::Purge::PurgeDataManager m_outletStore;
    Data::Tree::DataPointLink<Data::Tree::BoolProcessData, Data::Tree::BoolProcessData> m_warningSignalLink;
};

} // namespace Regl::Purge
