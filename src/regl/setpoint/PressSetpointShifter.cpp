/*
 * Computes the effective pressure setpoint from the unshifted one and an offset read through a
 * source parameter. Switching the offset, changing its mode, a new setpoint and a new offset value
 * all lead to the same update, which recalculates from scratch and publishes the result, so no
 * earlier shift can add up.
 */
#include "regl/setpoint/PressSetpointShifter.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/sen/QuantityUnits.h"
#include "regl/blocks/UnitValues.h"

namespace Regl {

namespace {

using Data::Tree::dataPointOf;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Env::Sen::QuantityUnits;

} // namespace

PressSetpointShifter::PressSetpointShifter(std::shared_ptr<Data::Tree::Node> node)
    : SetpointShifter(node)
    , m_noOffsetPressSp(dataPointOf<Float64ProcessData>(regulationNode(), ParamClass::NoOffsetPressSp))
    , m_curPressSp(dataPointOf<Float64ProcessData>(regulationNode(), ParamClass::CurPressSp))
    , m_offset(dataPointOf<Data::Tree::NodeParam>(node, ParamClass::PressSpOffsetSrc), ParamClass::PressValue)
{
    // Without this data point there is nothing to listen to, but the other triggers still run the
    // update.
    if (m_noOffsetPressSp) {
        connect(m_noOffsetPressSp.get(), &Float64ProcessData::contentChanged, this,
            &PressSetpointShifter::onNoOffsetPressSpChanged);
    }
    connect(&m_offset, &Data::Tree::LinkedFloat64Content::contentChanged, this,
        &PressSetpointShifter::onPressSpOffsetContentChanged);
    // Publishes once for the values already present, which no change signal will announce.
    update();
}

PressSetpointShifter::~PressSetpointShifter()
{
    if (m_curPressSp)
        m_curPressSp->setContent(std::nullopt);
}

void PressSetpointShifter::onSpOffsetOnChanged()
{
    update();
}

void PressSetpointShifter::onSpOffsetModeChanged()
{
    update();
}

void PressSetpointShifter::onNoOffsetPressSpChanged()
{
    update();
}

void PressSetpointShifter::onPressSpOffsetContentChanged()
{
    update();
}

// Both operands are read in the same pressure unit before they are combined. With a setpoint of
// 2.0 bar and an offset of 0.3 bar the Offset mode yields 2.3 bar; with the offset off, or in
// another mode, the result stays 2.0 bar and the offset is not read.
std::optional<double> PressSetpointShifter::shiftedSp() const
{
    const auto noOffsetSp = metricValue(m_noOffsetPressSp.get(), QuantityUnits::pressure());
    if (!isSpOffsetOn() || !isOffsetMode())
        return noOffsetSp;
    // The offset is a pressure difference in the setpoint's own units.
    return offsetShifted(noOffsetSp, metricValue(m_offset, QuantityUnits::pressure()));
}

void PressSetpointShifter::update()
{
    publish(m_noOffsetPressSp.get(), m_curPressSp.get(), shiftedSp(), QuantityUnits::pressure());
}

} // namespace Regl
