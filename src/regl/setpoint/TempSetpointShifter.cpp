/*
 * Computes the effective temperature setpoint of a coil and keeps it current. Each input change
 * ends in update(), which recomputes from the inputs' present contents, so the slots carry no
 * state and the order of changes does not matter. shiftedSp() picks the rule by switch and mode,
 * the base class's publish() writes the result and the offset status, and that status then feeds
 * the limit flag.
 */
#include "regl/setpoint/TempSetpointShifter.h"

#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/sen/QuantityUnits.h"
#include "regl/blocks/UnitValues.h"

#include <algorithm>

namespace Regl {

namespace {

using Data::Tree::dataPointOf;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
using Env::Sen::QuantityUnits;

std::shared_ptr<Data::Tree::Node> limitNode(const std::shared_ptr<Data::Tree::Node> &node)
{
    return Data::Tree::childOf(node, NodeClass::LimitSpOffsetMax);
}

} // namespace

// The base class is built before the members, so regulationNode() can be called in this list.
// SpOffsetOn and SpOffsetMode are connected by the base class and therefore do not appear below.
TempSetpointShifter::TempSetpointShifter(std::shared_ptr<Data::Tree::Node> node)
    : SetpointShifter(node)
    , m_tempSpOffsetMax(dataPointOf<Float64Param>(node, ParamClass::TempSpOffsetMax))
    , m_tempSpOffsetDelta(dataPointOf<Float64Param>(node, ParamClass::TempSpOffsetDelta))
    , m_noOffsetTempSp(dataPointOf<Float64ProcessData>(regulationNode(), ParamClass::NoOffsetTempSp))
    , m_curTempSp(dataPointOf<Float64ProcessData>(regulationNode(), ParamClass::CurTempSp))
    , m_offset(dataPointOf<Data::Tree::NodeParam>(node, ParamClass::TempSpOffsetSrc), ParamClass::RelTempValue)
    , m_reference(dataPointOf<Data::Tree::NodeParam>(node, ParamClass::TempSpOffsetRefSrc), ParamClass::TempValue)
    , m_limitSpOffsetMaxActive(
          dataPointOf<Data::Tree::BoolProcessData>(limitNode(node), ParamClass::LimitSpOffsetMaxActive))
    , m_tempLimitSpOffsetMax(dataPointOf<Float64Param>(limitNode(node), ParamClass::TempLimitSpOffsetMax))
    , m_limitSwitch(Data::Tree::childOf(limitNode(node), NodeClass::SwitchLimitSpOffsetMax),
          ParamClass::LimitSpOffsetMaxSignalSrc, false, false)
{
    // Connects a data point's contentChanged to a slot and skips a null one. The signal is taken
    // from the pointee's own type, so parameters and process data share the helper.
    const auto follow = [this](const auto &param, auto slot) {
        if (param)
            connect(param.get(), &std::decay_t<decltype(*param)>::contentChanged, this, slot);
    };
    follow(m_tempSpOffsetMax, &TempSetpointShifter::onTempSpOffsetMaxChanged);
    follow(m_tempSpOffsetDelta, &TempSetpointShifter::onTempSpOffsetDeltaChanged);
    follow(m_noOffsetTempSp, &TempSetpointShifter::onNoOffsetTempSpChanged);
    // The two linked contents and the limit switch are members, not pointers, so they need no null
    // test.
    connect(&m_offset, &Data::Tree::LinkedFloat64Content::contentChanged, this,
        &TempSetpointShifter::onTempSpOffsetContentChanged);
    connect(&m_reference, &Data::Tree::LinkedFloat64Content::contentChanged, this,
        &TempSetpointShifter::onTempSpOffsetRefContentChanged);
    follow(m_tempLimitSpOffsetMax, &TempSetpointShifter::onTempLimitSpOffsetMaxChanged);
    connect(&m_limitSwitch, &SwitchCore::signalActiveChanged, this,
        &TempSetpointShifter::onLimitSpOffsetMaxSignalActiveChanged);
    // The slots run on changes; this call gives CurTempSp its value from inputs that are already
    // set.
    update();
}

TempSetpointShifter::~TempSetpointShifter()
{
    if (m_curTempSp)
        m_curTempSp->setContent(std::nullopt);
}

void TempSetpointShifter::onSpOffsetOnChanged()
{
    update();
}

void TempSetpointShifter::onSpOffsetModeChanged()
{
    update();
}

void TempSetpointShifter::onTempSpOffsetMaxChanged()
{
    update();
}

void TempSetpointShifter::onTempSpOffsetDeltaChanged()
{
    update();
}

void TempSetpointShifter::onNoOffsetTempSpChanged()
{
    update();
}

void TempSetpointShifter::onTempSpOffsetContentChanged()
{
    update();
}

void TempSetpointShifter::onTempSpOffsetRefContentChanged()
{
    update();
}

void TempSetpointShifter::onTempLimitSpOffsetMaxChanged()
{
    update();
}

void TempSetpointShifter::onLimitSpOffsetMaxSignalActiveChanged()
{
    update();
}

std::optional<double> TempSetpointShifter::shiftedSp() const
{
    const auto noOffsetSp = celsiusValue(m_noOffsetTempSp.get());
    // Switched off, the unshifted setpoint is still returned, so CurTempSp keeps following
    // NoOffsetTempSp.
    if (!isSpOffsetOn())
        return noOffsetSp;
    if (isOffsetMode())
        return offsetShifted(noOffsetSp, metricValue(m_offset, QuantityUnits::temperatureDifference()));
    return referenceShiftedSp();
}

std::optional<double> TempSetpointShifter::referenceShiftedSp() const
{
    // One missing input drops the shift and gives back the setpoint without offset, which is empty
    // if that is the missing one.
    const auto base = celsiusValue(m_noOffsetTempSp.get());
    const auto reference = metricValue(m_reference, QuantityUnits::temperature());
    const auto maximum = celsiusValue(m_tempSpOffsetMax.get());
    const auto delta = metricValue(m_tempSpOffsetDelta.get(), QuantityUnits::temperatureDifference());
    const auto limit = celsiusValue(m_tempLimitSpOffsetMax.get());
    // The limit must be valid even while its signal is inactive.
    if (!base || !reference || !maximum || !delta || !limit)
        return base;
    // The cap applies to the reference, not to the sum: a reference of 20 with a maximum of 15 and
    // a delta of 2 gives 17, above the maximum.
    double shifted = std::min(*reference, *maximum) + *delta;
    if (m_limitSwitch.signalActive())
        shifted = std::min(shifted, *limit);
    // The floor comes last, so neither the cap nor the limit can push the result below the base.
    // With a base of 6 and a shifted value of 17, an active limit of 12 yields 12, but a limit of
    // 4 yields 6.
    return std::max(*base, shifted);
}

// The same test in both modes, on the reference without its cap: the status may show a limit
// that did not act (in Offset mode, or where the cap kept the setpoint below the limit).
bool TempSetpointShifter::isLimitSpOffsetMaxActive(bool isSpOffsetActive) const
{
    // No limit is reported while the setpoint counts as unshifted, whatever the reference says.
    if (!m_limitSwitch.signalActive() || !isSpOffsetActive)
        return false;
    const auto reference = metricValue(m_reference, QuantityUnits::temperature());
    const auto delta = metricValue(m_tempSpOffsetDelta.get(), QuantityUnits::temperatureDifference());
    if (!reference || !delta)
        return false;
    const auto limit = celsiusValue(m_tempLimitSpOffsetMax.get());
    // With reference 20, delta 2 and limit 12 the test is 12 < 22, so true. It stays true with a
    // maximum of 8, although the setpoint is then 10 and the limit changed nothing.
    return !limit || *limit < *reference + *delta;
}

void TempSetpointShifter::update()
{
    // publish() must come first, because its status gates the limit flag. The data points written
    // here are not connected to slots of this class, so the writes do not start another update()
    // through them.
    const bool isSpOffsetActive
        = publish(m_noOffsetTempSp.get(), m_curTempSp.get(), shiftedSp(), QuantityUnits::temperature());
    if (m_limitSpOffsetMaxActive)
        m_limitSpOffsetMaxActive->setContent(isLimitSpOffsetMaxActive(isSpOffsetActive));
}

} // namespace Regl
