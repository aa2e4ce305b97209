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

// One value watched against an upper limit with a hysteresis below it: is the value above the
// maximum, and is it back at or below the maximum minus the hysteresis. The subclasses keep the
// three operands converted into their quantity; an operand that is missing, not finite or in a
// unit that does not fit makes every question that needs it false, so a chart driven by the
// answers keeps its state while data is missing. It decides nothing itself: its monitor keeps
// the state.
class ThresholdState : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // node: the condition node, which holds the maximum and the hysteresis parameters; value: the
    // watched data point, found by the creator (empty when it could not be made).
    ThresholdState(std::shared_ptr<Data::Tree::Node> node, Data::Tree::ParamClass::Id valueMaxClassId,
        Data::Tree::ParamClass::Id valueHystClassId, std::shared_ptr<Data::Tree::Float64ProcessData> value);
    ~ThresholdState() override;

    const std::shared_ptr<Data::Tree::Float64Param> &valueMaxDataPoint() const { return m_valueMax; }
    const std::shared_ptr<Data::Tree::Float64Param> &valueHystDataPoint() const { return m_valueHyst; }
    const std::shared_ptr<Data::Tree::Float64ProcessData> &valueDataPoint() const { return m_value; }

    // Strictly above the maximum.
    virtual bool isAboveMax() const = 0;
    // At or below the maximum minus the hysteresis.
    virtual bool isAtOrBelowMaxMinusHyst() const = 0;

signals:
    // After every change of an operand's content, also when its converted value stayed the same.
    void stateChanged();

public slots:
    void onValueMaxChanged();
    void onValueHystChanged();
    void onValueChanged();

protected:
    virtual void updateValueMax() = 0;
    virtual void updateValueHyst() = 0;
    virtual void updateValue() = 0;

private:
    std::shared_ptr<Data::Tree::Float64Param> m_valueMax;
    std::shared_ptr<Data::Tree::Float64Param> m_valueHyst;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_value;
};

} // namespace Regl
