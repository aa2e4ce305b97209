#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class BoolProcessData;
class EnumParam;
class Float64Param;
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Regl::Hydropad {

// The water-flow setpoint that the wetting valves follow: the base setpoint scaled by the
// load factor and the post factor, or the fixed surge setpoint while surge wetting runs with
// controlled water flow. The wetted-pad core calls it on every tick.
class PadWaterFlowSpCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // HydroPad/Regulation/PadWaterFlowSp. The setpoint is empty until the first update.
    explicit PadWaterFlowSpCore(std::shared_ptr<Data::Tree::Node> node);
    // The setpoint keeps its last content.
    ~PadWaterFlowSpCore() override;

    void update();
    void invalidateOutput();

private:
    bool isControlledSurge() const;
    std::optional<double> scaledSetpoint() const;

    std::shared_ptr<Data::Tree::Float64Param> m_postFactor;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_waterFlowSpBase;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_modeFactor;
    std::shared_ptr<Data::Tree::BoolProcessData> m_surgeActive;
    std::shared_ptr<Data::Tree::EnumParam> m_surgeWaterFlowMode;
    std::shared_ptr<Data::Tree::Float64Param> m_surgeWaterFlowSp;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_curWaterFlowSp;
};

} // namespace Regl::Hydropad
