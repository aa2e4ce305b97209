#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "regl/blocks/Quantity.h"
#include "regl/flow/ValveCore.h"

#include <memory>
#include <optional>

namespace Data::Tree {
class EnumParam;
class Float64Param;
class Node;
} // namespace Data::Tree

namespace Regl {

class FlowControl;
class HrcControlStrategy;
class HrcOperationCore;
class HrcSystemCore;

// The heat-recovery valve of one coil (the node's sub-index): in automatic operation it takes the
// raw position of the control strategy that the unit's HrcControlMode selects, limited so that a
// closed valve stays closed, an opening is at least the minimum position (exactly that during the
// HRC system's start-up time) and no position exceeds the maximum position.
class HrcValveCore : public ValveCore, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // node: the coil's FlowControl/Regulation/ForHrcValve node.
    HrcValveCore(FlowControl *flowControl, HrcOperationCore *owner, HrcSystemCore *system,
        std::shared_ptr<Data::Tree::Node> node);
    ~HrcValveCore() override;

    // Writes the strategy's raw position, limited.
    void applyAutoPos();
    std::optional<double> limitValvePos(std::optional<double> position) const;
    // False without a strategy.
    bool isProcessValueValid() const;
    HrcControlStrategy *controlStrategy() const { return m_controlStrategy.get(); }

signals:
    // The current strategy's raw position, forwarded.
    void rawControlValvePosChanged(std::optional<Regl::Dimensionless> rawControlValvePos);

public slots:
    // Replaces the strategy by the one the current mode selects.
    void onControlModeChanged();

private:
    FlowControl *m_flowControl;
    HrcOperationCore *m_owner;
    HrcSystemCore *m_system;
    std::shared_ptr<Data::Tree::Float64Param> m_minPos;
    std::shared_ptr<Data::Tree::Float64Param> m_maxPos;
    std::shared_ptr<Data::Tree::Float64Param> m_tempMin;
    std::shared_ptr<Data::Tree::Float64Param> m_tempMax;
    std::shared_ptr<Data::Tree::EnumParam> m_controlMode;
    std::unique_ptr<HrcControlStrategy> m_controlStrategy;
};

} // namespace Regl
