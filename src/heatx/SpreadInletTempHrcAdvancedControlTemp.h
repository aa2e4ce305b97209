#pragma once

#include "heatx/DeltaTemp.h"
#include "heatx/SpreadValue.h"

#include <optional>

namespace HeatX {

// Inlet minus heat-recovery control temperature of a coil, signed: the heat-recovery circuit reads its direction.
class SpreadInletTempHrcAdvancedControlTemp : public DeltaTemp
{
    Q_OBJECT

public:
    explicit SpreadInletTempHrcAdvancedControlTemp(const std::shared_ptr<Data::Tree::Node> &node);
    ~SpreadInletTempHrcAdvancedControlTemp() override;

private slots:
    void onRelatedTempValuesChanged();

private:
    std::optional<double> relatedTempDifference() const;

    SpreadValue m_spread;
};

} // namespace HeatX
