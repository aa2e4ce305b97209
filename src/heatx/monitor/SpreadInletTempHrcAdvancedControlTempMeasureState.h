#pragma once

#include "heatx/monitor/SpreadMeasureState.h"

namespace Data::Tree {
class BoolProcessData;
class EnumParam;
} // namespace Data::Tree

namespace HeatX::Monitor {

// Monitors the spread between a coil's inlet temperature and the temperature of continuous
// heat-recovery control; it means something only while the coil's heat recovery is released and
// runs in continuous control.
class SpreadInletTempHrcAdvancedControlTempMeasureState : public SpreadMeasureState
{
    Q_OBJECT

public:
    SpreadInletTempHrcAdvancedControlTempMeasureState(std::shared_ptr<Data::Tree::Node> node,
        Data::Evt::EventManager *context);
    ~SpreadInletTempHrcAdvancedControlTempMeasureState() override;

protected:
    bool calcCondiDisableActive() const override;
    void connectCondiDisableInputs() override;

private:
    std::shared_ptr<Data::Tree::BoolProcessData> m_hrcReleaseActive;
    std::shared_ptr<Data::Tree::EnumParam> m_hrcControlMode;
};

} // namespace HeatX::Monitor
