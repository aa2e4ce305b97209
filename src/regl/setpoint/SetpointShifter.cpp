/*
 * Reads the offset switch and mode of one coil's shifter node and does the final write of a
 * shifted setpoint. A subclass reacts to changes, computes the shifted value, with offsetShifted()
 * for a plain offset, and hands it to publish(), which writes it and derives the status from the
 * two setpoints. A missing switch, mode or status data point is tolerated.
 */
#include "regl/setpoint/SetpointShifter.h"

#include "data/enum/SpOffsetMode.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "regl/blocks/UnitValues.h"
#include "regl/coil/CoilNode.h"

#include <cmath>

namespace Regl {

namespace {

using Data::Tree::dataPointOf;
using Data::Tree::ParamClass;

// Smaller differences count as no shift.
constexpr double spOffsetTolerance = 0.001;

} // namespace

SetpointShifter::SetpointShifter(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_spOffsetOn(dataPointOf<Data::Tree::BoolParam>(node, ParamClass::SpOffsetOn))
    , m_spOffsetMode(dataPointOf<Data::Tree::EnumParam>(node, ParamClass::SpOffsetMode))
    , m_spOffsetActive(dataPointOf<Data::Tree::BoolProcessData>(node, ParamClass::SpOffsetActive))
{
    // To the virtual slots, so that the subclass's overrides receive them.
    if (m_spOffsetOn) {
        connect(m_spOffsetOn.get(), &Data::Tree::BoolParam::contentChanged, this,
            &SetpointShifter::onSpOffsetOnChanged);
    }
    if (m_spOffsetMode) {
        connect(m_spOffsetMode.get(), &Data::Tree::EnumParam::contentChanged, this,
            &SetpointShifter::onSpOffsetModeChanged);
    }
}

SetpointShifter::~SetpointShifter() = default;

bool SetpointShifter::isSpOffsetOn() const
{
    return m_spOffsetOn && m_spOffsetOn->content().value_or(false);
}

bool SetpointShifter::isOffsetMode() const
{
    // An empty optional compares unequal to Offset, so an empty mode needs no test of its own.
    return m_spOffsetMode && m_spOffsetMode->content() == Data::Enum::SpOffsetMode::Offset;
}

std::shared_ptr<Data::Tree::Node> SetpointShifter::regulationNode() const
{
    return coilNode(node(), Data::Tree::Paths::motorManagementRegulation(), Data::Tree::NodeClass::ForCoil,
        nodeSubidx());
}

std::optional<double> SetpointShifter::offsetShifted(std::optional<double> noOffsetSp, std::optional<double> offset)
{
    // Returning noOffsetSp covers both gaps, as it is itself empty when the setpoint is missing. A
    // setpoint of 6 with an offset of 2 gives 8, with an empty offset 6.
    if (!noOffsetSp || !offset)
        return noOffsetSp;
    return *noOffsetSp + *offset;
}

bool SetpointShifter::publish(Data::Tree::Float64DataPoint *noOffsetSp, Data::Tree::Float64DataPoint *curSp,
    std::optional<double> shiftedSp, const Env::Sen::QuantityUnits &units)
{
    // The write comes before the reads, because the status compares what the data points hold, not
    // the value passed in.
    setMetricValue(curSp, shiftedSp, units);
    const auto before = metricValue(noOffsetSp, units);
    const auto after = metricValue(curSp, units);
    // The absolute difference lets a downward shift count too: 6 to 4 is active, 6 to 6.0005 is
    // not.
    const bool active = isSpOffsetOn() && before && after && std::abs(*before - *after) >= spOffsetTolerance;
    if (m_spOffsetActive)
        m_spOffsetActive->setContent(active);
    // The caller gets the status even when there is no data point to hold it.
    return active;
}

} // namespace Regl
