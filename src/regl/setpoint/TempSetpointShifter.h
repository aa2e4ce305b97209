#pragma once

#include "data/tree/link/LinkedFloat64Content.h"
#include "env/blocks/SwitchCore.h"
#include "regl/setpoint/SetpointShifter.h"

#include <memory>
#include <optional>

namespace Data::Tree {
class BoolProcessData;
class Float64Param;
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {

// The effective temperature setpoint CurTempSp of one coil from its setpoint without offset
// NoOffsetTempSp, computed in degrees Celsius and kelvin whatever units the data points show.
// Reference mode: a reference temperature, capped at TempSpOffsetMax, plus TempSpOffsetDelta,
// capped at TempLimitSpOffsetMax while the limit signal is active, never below the setpoint
// without offset. Offset mode: a measured temperature difference added without limit.
// LimitSpOffsetMaxActive reports whether the limit holds the setpoint down.
class TempSetpointShifter : public SetpointShifter
{
    Q_OBJECT

public:
    // node: Features/SpOffset/ForCoil of the coil.
    explicit TempSetpointShifter(std::shared_ptr<Data::Tree::Node> node);
    // Leaves CurTempSp empty; the status data points keep their values.
    ~TempSetpointShifter() override;

public slots:
    void onSpOffsetOnChanged() override;
    void onSpOffsetModeChanged() override;
    void onTempSpOffsetMaxChanged();
    void onTempSpOffsetDeltaChanged();
    void onNoOffsetTempSpChanged();
    void onTempSpOffsetContentChanged();
    void onTempSpOffsetRefContentChanged();
    void onTempLimitSpOffsetMaxChanged();
    void onLimitSpOffsetMaxSignalActiveChanged();

private:
    std::optional<double> shiftedSp() const;
    std::optional<double> referenceShiftedSp() const;
    bool isLimitSpOffsetMaxActive(bool isSpOffsetActive) const;
    void update();

    std::shared_ptr<Data::Tree::Float64Param> m_tempSpOffsetMax;
    std::shared_ptr<Data::Tree::Float64Param> m_tempSpOffsetDelta;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_noOffsetTempSp;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_curTempSp;
    Data::Tree::LinkedFloat64Content m_offset;
    Data::Tree::LinkedFloat64Content m_reference;
    std::shared_ptr<Data::Tree::BoolProcessData> m_limitSpOffsetMaxActive;
    std::shared_ptr<Data::Tree::Float64Param> m_tempLimitSpOffsetMax;
    SwitchCore m_limitSwitch;
};

} // namespace Regl
