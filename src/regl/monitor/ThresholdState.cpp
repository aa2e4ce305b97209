/*
 * Keeps the operands of a threshold comparison current. Each content change runs the matching
 * slot, which lets the subclass convert that operand again and then announces stateChanged to the
 * monitor.
 */
#include "regl/monitor/ThresholdState.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"

namespace Regl {

ThresholdState::ThresholdState(std::shared_ptr<Data::Tree::Node> node, Data::Tree::ParamClass::Id valueMaxClassId,
    Data::Tree::ParamClass::Id valueHystClassId, std::shared_ptr<Data::Tree::Float64ProcessData> value)
    : TreeProcessor(node)
    , m_valueMax(Data::Tree::dataPointOf<Data::Tree::Float64Param>(node, valueMaxClassId))
    , m_valueHyst(Data::Tree::dataPointOf<Data::Tree::Float64Param>(node, valueHystClassId))
    , m_value(std::move(value))
{
    // These connections cover later changes only. The first conversion belongs to the subclass's
    // constructor, since a virtual update method cannot reach the subclass from here.
    if (m_valueMax)
        connect(m_valueMax.get(), &Data::Tree::Float64Param::contentChanged, this, &ThresholdState::onValueMaxChanged);
    if (m_valueHyst)
        connect(m_valueHyst.get(), &Data::Tree::Float64Param::contentChanged, this,
            &ThresholdState::onValueHystChanged);
    if (m_value)
        connect(m_value.get(), &Data::Tree::Float64ProcessData::contentChanged, this, &ThresholdState::onValueChanged);
}

ThresholdState::~ThresholdState() = default;

void ThresholdState::onValueMaxChanged()
{
    // Converted before the signal, so that a listener asking isAboveMax already compares with the
    // new maximum.
    updateValueMax();
    emit stateChanged();
}

void ThresholdState::onValueHystChanged()
{
    updateValueHyst();
    emit stateChanged();
}

void ThresholdState::onValueChanged()
{
    updateValue();
    emit stateChanged();
}

} // namespace Regl
