#pragma once

#include "heatx/Measurement.h"

namespace HeatX {

// A relative humidity of the heat-exchanger model.
class Humidity : public Measurement
{
    Q_OBJECT

public:
    explicit Humidity(const std::shared_ptr<Data::Tree::Node> &node);
    ~Humidity() override;
};

} // namespace HeatX
