#pragma once

#include "heatx/Measurement.h"

namespace HeatX {

// A temperature difference of the heat-exchanger model.
class DeltaTemp : public Measurement
{
    Q_OBJECT

public:
    explicit DeltaTemp(const std::shared_ptr<Data::Tree::Node> &node);
    ~DeltaTemp() override;
};

} // namespace HeatX
