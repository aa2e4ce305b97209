#pragma once

#include "heatx/monitor/EmcyIntervalState.h"

namespace Data::Tree {
class Float64ProcessData;
}

namespace HeatX::Monitor {

// The free-cooling valve's emergency interval, guarded by the coil's outlet temperature; without
// an ambient temperature free cooling cannot judge its valve, so the value counts as invalid.
class FreeCoolingValveEmcyIntervalState : public EmcyIntervalState
{
    Q_OBJECT

public:
    explicit FreeCoolingValveEmcyIntervalState(const std::shared_ptr<Data::Tree::Node> &node);

    bool isValueInvalid() const override { return !isValueValid(); }
    bool isValueValid() const override;

private:
    std::shared_ptr<Data::Tree::Float64ProcessData> m_ambientTemp;
};

} // namespace HeatX::Monitor
