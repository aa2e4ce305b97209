#pragma once

#include "heatx/Measurement.h"

namespace HeatX {

// A water conductivity of the heat-exchanger model.
class Conductivity : public Measurement
{
    Q_OBJECT

public:
    explicit Conductivity(const std::shared_ptr<Data::Tree::Node> &node);
    ~Conductivity() override;
};

} // namespace HeatX
