#pragma once

#include "heatx/DeltaTemp.h"
#include "heatx/SpreadValue.h"

#include <optional>

namespace HeatX {

// The spread between a coil's outlet temperature and the ambient temperature, as an absolute value.
class SpreadOutletTempAmbientTemp : public DeltaTemp
{
    Q_OBJECT

public:
    explicit SpreadOutletTempAmbientTemp(const std::shared_ptr<Data::Tree::Node> &node);
    ~SpreadOutletTempAmbientTemp() override;

private slots:
    void onRelatedTempValuesChanged();

private:
    std::optional<double> relatedTempDifference() const;

    SpreadValue m_spread;
};

} // namespace HeatX
