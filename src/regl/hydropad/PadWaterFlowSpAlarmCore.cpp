/*
 * Raises an alarm flag as long as one of three inputs has no finite value. The constructor looks
 * the inputs up once, subscribes to their changes and evaluates them; every later change runs the
 * same evaluation over all three. No earlier result is kept, so the flag follows from the current
 * contents alone.
 */
#include "regl/hydropad/PadWaterFlowSpAlarmCore.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"

#include <cmath>

namespace Regl::Hydropad {

namespace {

using Data::Tree::ParamClass;

// Missing, empty or not finite: nothing to compute the setpoint from.
bool padAlarmInputValid(const std::shared_ptr<Data::Tree::Float64ProcessData> &input)
{
    // A missing data point is treated like an empty one. Because the points are looked up only in
    // the constructor, one that is missing there keeps the alarm on for the life of the core.
    const auto content = input ? input->content() : std::nullopt;
    return content && std::isfinite(*content);
}

} // namespace

PadWaterFlowSpAlarmCore::PadWaterFlowSpAlarmCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_ambientTemp(Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(node,
          Data::Tree::Paths::heatExchangerAmbientTemp(), ParamClass::TempValue))
    , m_ambientHumidity(Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(node,
          Data::Tree::Paths::heatExchangerAmbientHumidity(), ParamClass::HumidityValue))
    , m_padFanCv(Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(node, Data::Tree::Paths::hydroPadRegulation(),
          ParamClass::PadFanCv))
    , m_alarmActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(node, ParamClass::PadWaterFlowSpAlarmActive))
{
    using Data::Tree::Float64ProcessData;
    if (m_ambientTemp)
        connect(m_ambientTemp.get(), &Float64ProcessData::contentChanged, this,
            &PadWaterFlowSpAlarmCore::onAmbientTempChanged);
    if (m_ambientHumidity)
        connect(m_ambientHumidity.get(), &Float64ProcessData::contentChanged, this,
            &PadWaterFlowSpAlarmCore::onAmbientHumidityChanged);
    if (m_padFanCv)
        connect(m_padFanCv.get(), &Float64ProcessData::contentChanged, this,
            &PadWaterFlowSpAlarmCore::onPadFanCvChanged);
    // The connections report later changes only, so the present contents are evaluated once here.
    updatePadWaterFlowSpAlarmActive();
}

PadWaterFlowSpAlarmCore::~PadWaterFlowSpAlarmCore()
{
    if (m_alarmActive)
        m_alarmActive->setContent(std::nullopt);
}

void PadWaterFlowSpAlarmCore::updatePadWaterFlowSpAlarmActive()
{
    // Only validity counts, not size: a fan control value of 0 is valid and raises no alarm, while
    // NaN or infinity does.
    const bool alarm = !padAlarmInputValid(m_ambientTemp) || !padAlarmInputValid(m_ambientHumidity)
        || !padAlarmInputValid(m_padFanCv);
    if (m_alarmActive)
        m_alarmActive->setContent(alarm);
}

void PadWaterFlowSpAlarmCore::onAmbientTempChanged()
{
    // Evaluates all three inputs again, since a valid temperature must not clear an alarm that
    // another input still causes.
    updatePadWaterFlowSpAlarmActive();
}

void PadWaterFlowSpAlarmCore::onAmbientHumidityChanged()
{
    updatePadWaterFlowSpAlarmActive();
}

void PadWaterFlowSpAlarmCore::onPadFanCvChanged()
{
    updatePadWaterFlowSpAlarmActive();
}

} // namespace Regl::Hydropad
