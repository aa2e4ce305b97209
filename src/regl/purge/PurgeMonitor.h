#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "util/Disconnector.h"

#include <QObject>

#include <memory>

namespace Data {
class SqliteConnection;
}
namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class Node;
} // namespace Data::Tree

namespace Regl::Purge {

class PurgeCore;

// Decides on Server/AutomaticPurge whether the purge runs: AutomaticPurgeEnabled is the operator's
// AutomaticPurgeOn where the system variant makes the purge available. The purge core exists
// exactly while that flag holds true; each new core starts from scratch.
class PurgeMonitor : public QObject, public Data::Tree::TreeProcessor
{
public:
    PurgeMonitor(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
        Data::SqliteConnection *eternalLogConnection);
    ~PurgeMonitor() override;

    // Null while the purge is not enabled.
    PurgeCore *purgeCore() const { return m_purgeCore.get(); }

    void onAutomaticPurgeAvailChanged();
    void onAutomaticPurgeOnChanged();
    void onAutomaticPurgeEnabledChanged();

    // Saves the basin inlet's, then the outlet's water consumption; nothing without a core.
    void writeBackWaterConsumption();

private:
    void updateRequested();
    void updateEnabled();

    std::shared_ptr<Data::Tree::BoolProcessData> m_available;
    std::shared_ptr<Data::Tree::BoolParam> m_on;
    std::shared_ptr<Data::Tree::BoolProcessData> m_requested;
    std::shared_ptr<Data::Tree::BoolProcessData> m_enabled;
    Util::Disconnector m_availableConnection;
    Util::Disconnector m_onConnection;
    Util::Disconnector m_enabledConnection;
    std::unique_ptr<PurgeCore> m_purgeCore;
    Data::SqliteConnection *m_eternalLogConnection;
    Data::Evt::EventManager *m_eventManager;
};

} // namespace Regl::Purge
