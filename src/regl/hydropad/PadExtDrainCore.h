#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "env/blocks/SwitchCore.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
} // namespace Data::Tree

namespace Regl::Hydropad {

// Publishes on HydroPad/Features/PadExtDrain whether the pads are to be drained on request: by the
// field bus (PadBusExtDrain) or by the digital input of StartPadExtDrain, either one sufficing. The
// core never clears the bus request; whoever set it does.
class PadExtDrainCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit PadExtDrainCore(std::shared_ptr<Data::Tree::Node> node);
    // Empties PadExtDrainActive first: without the pad control nothing is draining.
    ~PadExtDrainCore() override;

    bool isPadExtDrainRequested() const;

private slots:
    void onPadBusExtDrainChanged();
    void onStartPadExtDrainChanged();

private:
    void updatePadExtDrainActive();

    std::shared_ptr<Data::Tree::BoolParam> m_busExtDrain;
    std::shared_ptr<Data::Tree::BoolProcessData> m_extDrainActive;
    SwitchCore m_startSwitch;
};

} // namespace Regl::Hydropad
