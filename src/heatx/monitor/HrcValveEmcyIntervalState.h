#pragma once

#include "heatx/monitor/EmcyIntervalState.h"

#include <QObject>

namespace Data::Tree {
class EnumParam;
class Float64ProcessData;
} // namespace Data::Tree

namespace HeatX::Monitor {

// The heat-recovery valve's emergency interval, guarded by the coil's inlet temperature. In
// continuous control the valve also needs the advanced control temperature, so without it the
// value counts as invalid.
class HrcValveEmcyIntervalState : public EmcyIntervalState
{
    Q_OBJECT

public:
    explicit HrcValveEmcyIntervalState(const std::shared_ptr<Data::Tree::Node> &node);

    bool isValueInvalid() const override { return !isValueValid(); }
    bool isValueValid() const override;

public slots:
    // The control mode's own demand alone: false without a mode or for an unknown one.
    bool calcCondiTempValueAdvancedHrcControlValid() const;

private:
    std::shared_ptr<Data::Tree::EnumParam> m_hrcControlMode;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_hrcAdvancedControlTemp;
};

} // namespace HeatX::Monitor
