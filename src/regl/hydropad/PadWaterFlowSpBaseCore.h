#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class Float64Param;
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Regl::Hydropad {

// The base water-flow setpoint of the wetted pads: as much water as the air drawn through them
// can evaporate, raised to a configured minimum while the full-load bypass is active. Also
// decides that bypass flag. Stateless apart from the flag, which lives in its data point; the
// wetted-pad core calls it on every tick.
class PadWaterFlowSpBaseCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // HydroPad/Regulation/PadWaterFlowSp. Both outputs are empty until the first update.
    explicit PadWaterFlowSpBaseCore(std::shared_ptr<Data::Tree::Node> node);
    // The outputs keep their last content.
    ~PadWaterFlowSpBaseCore() override;

    // The bypass flag first: the base setpoint uses the flag just written.
    void update();
    void invalidateOutputs();
    void updateFullLoadBypassActive();
    void updateWaterFlowSpBase();

private:
    std::optional<bool> newFullLoadBypassActive() const;
    std::optional<double> evaporationEstimate() const;

    std::shared_ptr<Data::Tree::Float64ProcessData> m_ambientTemp;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_ambientHumidity;
    std::shared_ptr<Data::Tree::Float64Param> m_airVolumeFlowMax;
    std::shared_ptr<Data::Tree::Float64Param> m_elevation;
    std::shared_ptr<Data::Tree::Float64Param> m_waterFlowSpMin;
    std::shared_ptr<Data::Tree::BoolProcessData> m_fullLoadReleaseActive;
    std::shared_ptr<Data::Tree::Float64Param> m_fullLoadCondiFanCvMin;
    std::shared_ptr<Data::Tree::BoolParam> m_fullLoadBypassOn;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_padFanCv;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_waterFlowSpBase;
    std::shared_ptr<Data::Tree::BoolProcessData> m_fullLoadBypassActive;
};

} // namespace Regl::Hydropad
