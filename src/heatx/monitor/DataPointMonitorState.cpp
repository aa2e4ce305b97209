/*
 * Holds the maximum, minimum, hysteresis and measured value of one monitored quantity and turns a
 * change of any of them into a single stateChanged signal. Each data point has its own slot, which
 * names the input to update(); this rereads that input and then notifies. read() delivers an input
 * in the unit the caller asks for, so that limits and value can be compared even if they are
 * stored in different units.
 */
#include "heatx/monitor/DataPointMonitorState.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "lib/units/UnitHelper.h"

#include <cmath>

namespace HeatX::Monitor {

namespace {

// The maximum alone determines the node: without it, or once its node has expired, the base class
// gets null even if the other points exist.
std::shared_ptr<Data::Tree::Node> nodeOf(const DataPointMonitorState::LimitPoint &max)
{
    return max ? max->node().lock() : nullptr;
}

} // namespace

// The base class is initialised before the members, so nodeOf() still sees max before it is moved
// from.
DataPointMonitorState::DataPointMonitorState(LimitPoint max, LimitPoint min, LimitPoint hyst, ValuePoint value,
    Data::Evt::EventClass::Id highEventId, Data::Evt::EventClass::Id lowEventId,
    Data::Evt::EventClass::Id unavailableEventId)
    : MonitorState(nodeOf(max))
    , m_max(std::move(max))
    , m_min(std::move(min))
    , m_hyst(std::move(hyst))
    , m_value(std::move(value))
    , m_highEventId(highEventId)
    , m_lowEventId(lowEventId)
    , m_unavailableEventId(unavailableEventId)
{
    using Data::Tree::Float64Param;
    // Any of the four points may be null; its input then reads as empty and sends no changes.
    if (m_max)
        connect(m_max.get(), &Float64Param::contentChanged, this, &DataPointMonitorState::onMonitorMaxChanged);
    if (m_min)
        connect(m_min.get(), &Float64Param::contentChanged, this, &DataPointMonitorState::onMonitorMinChanged);
    if (m_hyst)
        connect(m_hyst.get(), &Float64Param::contentChanged, this, &DataPointMonitorState::onMonitorHystChanged);
    if (m_value)
        connect(m_value.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &DataPointMonitorState::onMonitorValueChanged);
}

DataPointMonitorState::~DataPointMonitorState() = default;

std::optional<double> DataPointMonitorState::read(Input input, Data::Tree::UnitType::Id canonicalUnit) const
{
    const Data::Tree::Float64DataPoint *dataPoint = point(input);
    if (!dataPoint)
        return std::nullopt;
    const std::optional<double> content = dataPoint->content();
    // Missing and non-finite content are treated alike, so a NaN never reaches a limit comparison
    // through read().
    if (!content || !std::isfinite(*content))
        return std::nullopt;
    return Lib::Units::UnitHelper::convert(*content, dataPoint->unitTypeId(), canonicalUnit);
}

// The pointer is borrowed; the shared pointers held by this object keep the data point alive.
const Data::Tree::Float64DataPoint *DataPointMonitorState::point(Input input) const
{
    switch (input) {
    case Input::Max:
        return m_max.get();
    case Input::Min:
        return m_min.get();
    case Input::Hyst:
        return m_hyst.get();
    case Input::Value:
        return m_value.get();
    }
    return nullptr;
}

void DataPointMonitorState::update(Input input)
{
    // Rereading comes first, so that directly connected slots find the new input. The signal
    // follows even if the value is the same as before.
    reread(input);
    emit stateChanged();
}

void DataPointMonitorState::onMonitorValueChanged()
{
    update(Input::Value);
}
void DataPointMonitorState::onMonitorMinChanged()
{
    update(Input::Min);
}
void DataPointMonitorState::onMonitorMaxChanged()
{
    update(Input::Max);
}
void DataPointMonitorState::onMonitorHystChanged()
{
    update(Input::Hyst);
}

} // namespace HeatX::Monitor
