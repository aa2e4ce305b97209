#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class Float64Param;
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {

// A coil's setpoint deviation watched against the band allowed during an inverse run: is its
// magnitude above the maximum, and is it back at or below the maximum minus a fixed hysteresis.
// The subclasses keep the two operands converted into their quantity; an operand that is missing,
// not finite or in a unit that does not fit makes both questions false, so the monitor's chart
// keeps its state while data is missing.
class DeviationState : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // node: the deviation monitor's ForCoil node of the coil, which holds the maximum; the deviation
    // is found on the coil's regulation node. A data point that cannot be made stays empty.
    DeviationState(const std::shared_ptr<Data::Tree::Node> &node, Data::Tree::ParamClass::Id deviationMaxClassId,
        Data::Tree::ParamClass::Id deviationClassId);
    ~DeviationState() override;

    const std::shared_ptr<Data::Tree::Float64Param> &deviationMaxDataPoint() const { return m_deviationMax; }
    const std::shared_ptr<Data::Tree::Float64ProcessData> &deviationDataPoint() const { return m_deviation; }

    // The magnitude strictly above the maximum.
    virtual bool isAboveMax() const = 0;
    // The magnitude at or below the maximum minus the hysteresis.
    virtual bool isAtOrBelowMaxMinusHyst() const = 0;

signals:
    // After every change of an operand's content, also when its converted value stayed the same.
    void stateChanged();

public slots:
    void onDeviationMaxChanged();
    void onDeviationChanged();

protected:
    virtual void updateDeviationMax() = 0;
    virtual void updateDeviation() = 0;

private:
    std::shared_ptr<Data::Tree::Float64Param> m_deviationMax;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_deviation;
};

} // namespace Regl
