#pragma once

#include "heatx/LinkedValue.h"
#include "heatx/Press.h"

namespace HeatX {

// A gauge pressure that follows the sensor its source selection names, in bar or psig.
class LinkedPress : public Press
{
    Q_OBJECT

public:
    explicit LinkedPress(const std::shared_ptr<Data::Tree::Node> &node);
    ~LinkedPress() override;

private slots:
    void onSrcPressValueChanged();

private:
    LinkedValue m_linked;
};

} // namespace HeatX
