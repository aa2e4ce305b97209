#pragma once

#include "heatx/Measurement.h"

namespace HeatX {

// A temperature of the heat-exchanger model.
class Temp : public Measurement
{
    Q_OBJECT

public:
    explicit Temp(const std::shared_ptr<Data::Tree::Node> &node);
    ~Temp() override;
};

} // namespace HeatX
