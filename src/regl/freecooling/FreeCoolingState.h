#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Regl {

class FreeCoolingCore;

// What free cooling of one coil does in the unit's operating mode: regulate its valve itself, or
// follow a master's valve. The core replaces its state on every change of the operating mode and
// steps it first in each of its 500 ms updates.
class FreeCoolingState : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The sampling interval of the valve loop: the period of the core's update.
    static constexpr qint64 UpdateInterval = 500;

    // The slave modes (4, 5) follow the master on the MasterFreeCoolingValveCv child; every other
    // mode regulates on the FreeCoolingValve child. node: the core's free-cooling node.
    static std::unique_ptr<FreeCoolingState> create(int operatingMode, const std::shared_ptr<Data::Tree::Node> &node,
        FreeCoolingCore *core);

    FreeCoolingState(std::shared_ptr<Data::Tree::Node> node, FreeCoolingCore *core);
    ~FreeCoolingState() override;

protected:
    FreeCoolingCore *core() const { return m_core; }

private:
    FreeCoolingCore *m_core;
};

} // namespace Regl
