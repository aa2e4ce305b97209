#pragma once

#include "data/tree/link/LinkedFloat64Content.h"
#include "regl/setpoint/SetpointShifter.h"

#include <memory>
#include <optional>

namespace Data::Tree {
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {

// The effective pressure setpoint CurPressSp of one coil from its setpoint without offset
// NoOffsetPressSp, computed in bar whatever units the data points show. Only the Offset mode
// shifts: a measured pressure difference added without limit; Reference leaves the setpoint as
// it is.
class PressSetpointShifter : public SetpointShifter
{
    Q_OBJECT

public:
    // node: Features/SpOffset/ForCoil of the coil.
    explicit PressSetpointShifter(std::shared_ptr<Data::Tree::Node> node);
    // Leaves CurPressSp empty; SpOffsetActive keeps its value.
    ~PressSetpointShifter() override;

public slots:
    void onSpOffsetOnChanged() override;
    void onSpOffsetModeChanged() override;
    void onNoOffsetPressSpChanged();
    void onPressSpOffsetContentChanged();

private:
    std::optional<double> shiftedSp() const;
    void update();

    std::shared_ptr<Data::Tree::Float64ProcessData> m_noOffsetPressSp;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_curPressSp;
    Data::Tree::LinkedFloat64Content m_offset;
};

} // namespace Regl
