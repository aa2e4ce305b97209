#pragma once

#include "heatx/Measurement.h"

namespace HeatX {

// A gauge pressure of the heat-exchanger model.
class Press : public Measurement
{
    Q_OBJECT

public:
    explicit Press(const std::shared_ptr<Data::Tree::Node> &node);
    ~Press() override;
};

} // namespace HeatX
