#pragma once

#include "data/tree/ParamClass.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Env::Sen {
class QuantityUnits;
}

namespace Regl {

// Keeps the setpoint deviation of a coil's regulation node equal to setpoint − process value,
// recomputed on every change of either: both read in the metric unit of their quantity, the
// difference written in the deviation's own unit. Empty while either has no valid value, and
// again once the deviation is gone.
class SetpointDeviation : public QObject
{
    Q_OBJECT

public:
    // valueUnits: the quantity of the process value and the setpoint; deviationUnits: that of
    // their difference.
    SetpointDeviation(const std::shared_ptr<Data::Tree::Node> &node, Data::Tree::ParamClass::Id processValueClassId,
        Data::Tree::ParamClass::Id setpointClassId, Data::Tree::ParamClass::Id deviationClassId,
        const Env::Sen::QuantityUnits &valueUnits, const Env::Sen::QuantityUnits &deviationUnits);
    ~SetpointDeviation() override;

public slots:
    void onProcessValueChanged();
    void onSetpointChanged();

private:
    void updateDeviation();

    const Env::Sen::QuantityUnits &m_valueUnits;
    const Env::Sen::QuantityUnits &m_deviationUnits;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_processValue;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_setpoint;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_deviation;
};

} // namespace Regl
