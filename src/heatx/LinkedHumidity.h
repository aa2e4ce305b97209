#pragma once

#include "heatx/Humidity.h"
#include "heatx/LinkedValue.h"

namespace HeatX {

// A relative humidity that follows the sensor its source selection names, in percent only.
class LinkedHumidity : public Humidity
{
    Q_OBJECT

public:
    explicit LinkedHumidity(const std::shared_ptr<Data::Tree::Node> &node);
    ~LinkedHumidity() override;

private slots:
    void onSrcHumidityValueChanged();

private:
    LinkedValue m_linked;
};

} // namespace HeatX
