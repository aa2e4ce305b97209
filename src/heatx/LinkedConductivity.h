#pragma once

#include "heatx/Conductivity.h"
#include "heatx/LinkedValue.h"

namespace HeatX {

// A water conductivity that follows the sensor its source selection names, in µS/cm only.
class LinkedConductivity : public Conductivity
{
    Q_OBJECT

public:
    explicit LinkedConductivity(const std::shared_ptr<Data::Tree::Node> &node);
    ~LinkedConductivity() override;

private slots:
    void onSrcConductivityValueChanged();

private:
    LinkedValue m_linked;
};

} // namespace HeatX
