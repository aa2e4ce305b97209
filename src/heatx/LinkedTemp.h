#pragma once

#include "heatx/LinkedValue.h"
#include "heatx/Temp.h"

namespace HeatX {

// A temperature that follows the sensor its source selection names, in °C or °F.
class LinkedTemp : public Temp
{
    Q_OBJECT

public:
    explicit LinkedTemp(const std::shared_ptr<Data::Tree::Node> &node);
    ~LinkedTemp() override;

private slots:
    void onSrcTempValueChanged();

private:
    LinkedValue m_linked;
};

} // namespace HeatX
