#pragma once

#include "heatx/DeltaTemp.h"
#include "heatx/SpreadValue.h"

#include <optional>

namespace HeatX {

// The spread between a coil's refrigerant saturation temperature and the ambient temperature, as an absolute value.
class SpreadRefrigTempAmbientTemp : public DeltaTemp
{
    Q_OBJECT

public:
    explicit SpreadRefrigTempAmbientTemp(const std::shared_ptr<Data::Tree::Node> &node);
    ~SpreadRefrigTempAmbientTemp() override;

private slots:
    void onRelatedTempValuesChanged();

private:
    std::optional<double> relatedTempDifference() const;

    SpreadValue m_spread;
};

} // namespace HeatX
