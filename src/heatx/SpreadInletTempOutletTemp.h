#pragma once

#include "heatx/DeltaTemp.h"
#include "heatx/SpreadValue.h"

#include <optional>

namespace HeatX {

// The spread between inlet and outlet temperature of a coil, as an absolute value.
class SpreadInletTempOutletTemp : public DeltaTemp
{
    Q_OBJECT

public:
    explicit SpreadInletTempOutletTemp(const std::shared_ptr<Data::Tree::Node> &node);
    ~SpreadInletTempOutletTemp() override;

private slots:
    void onRelatedTempValuesChanged();

private:
    std::optional<double> relatedTempDifference() const;

    SpreadValue m_spread;
};

} // namespace HeatX
