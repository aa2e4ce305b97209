#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {
class SwitchCore;
}

namespace Regl::Purge {

// Publishes on AutomaticPurge/Features/PurgeExtDrain whether the basin is to be drained on
// request: by the field bus (PurgeBusExtDrain) or by the digital input of SwitchPurgeExtDrain,
// either one sufficing. PurgeExtDrainActive always holds a value and keeps it when the core goes.
class PurgeExtDrainCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit PurgeExtDrainCore(std::shared_ptr<Data::Tree::Node> node);
    ~PurgeExtDrainCore() override;

    bool isExtDrainRequested() const;

public slots:
    void onPurgeBusExtDrainChanged();
    void onSwitchPurgeExtDrainChanged();

private:
    void updatePurgeExtDrainActive();

    std::shared_ptr<Data::Tree::BoolParam> m_busExtDrain;
    std::shared_ptr<Data::Tree::BoolProcessData> m_extDrainActive;
    std::unique_ptr<SwitchCore> m_switch;
};

} // namespace Regl::Purge
