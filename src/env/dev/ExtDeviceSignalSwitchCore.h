#pragma once

#include "data/tree/link/DataPointLink.h"
#include "data/tree/node/TreeProcessor.h"
#include "data/tree/process/BoolProcessData.h"
#include "env/blocks/SwitchCore.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class Node;
}

namespace Env::Dev {

// The signal of the external device monitor: a switch input on the child node
// SwitchExtDeviceSignal that follows the assigned digital input, inverted once by construction
// (an open contact is an active signal) and once more by the operator's SignalInvert. Its
// SignalActive is copied into ExtDeviceMonitorSignalActive of the monitor node, which is empty
// again once the switch is gone.
class ExtDeviceSignalSwitchCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The monitor node; the switch finds or creates its child node itself.
    explicit ExtDeviceSignalSwitchCore(std::shared_ptr<Data::Tree::Node> node);
    ~ExtDeviceSignalSwitchCore() override;

    // The switch's child of a monitor node (it holds the input assignment), or empty.
    static std::shared_ptr<Data::Tree::Node> switchNodeOf(const std::shared_ptr<Data::Tree::Node> &node);

private:
    using SignalLink = Data::Tree::DataPointLink<const Data::Tree::BoolProcessData, Data::Tree::BoolProcessData>;

    Regl::SwitchCore m_switch;
    SignalLink m_link;
};

} // namespace Env::Dev
