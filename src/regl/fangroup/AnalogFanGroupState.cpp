/*
 * Derives the running state and the air volume of a fan group from OutputFanGroupCv alone. Both
 * queries read the data point when they are called, and a change of it prompts the base class to
 * update volume and activity, in that order.
 */
#include "regl/fangroup/AnalogFanGroupState.h"

#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/UnitValues.h"
#include "util/Disconnector.h"

namespace Regl {

AnalogFanGroupState::AnalogFanGroupState(std::shared_ptr<Data::Tree::Node> node, FanGroupCore *core)
    : FanGroupState(node, core)
    , m_outputFanGroupCv(
          Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(node, Data::Tree::ParamClass::OutputFanGroupCv))
{
    // Without the data point there is nothing to follow: the group then has no air volume and
    // counts as not running.
    if (m_outputFanGroupCv) {
        m_outputFanGroupCvConnection = std::make_unique<Util::Disconnector>(connect(m_outputFanGroupCv.get(),
            &Data::Tree::Float64ProcessData::contentChanged, this, &AnalogFanGroupState::onOutputFanGroupCvChanged));
    }
}

AnalogFanGroupState::~AnalogFanGroupState() = default;

bool AnalogFanGroupState::isFanActive() const
{
    const auto output = fanAirVolume();
    // The comparison is strict: 0 % counts as standing, 0.5 % as running, and an empty value as
    // standing too.
    return output && *output > activeFanCv;
}

std::optional<double> AnalogFanGroupState::fanAirVolume() const
{
    return percentValue(m_outputFanGroupCv.get());
}

std::optional<double> AnalogFanGroupState::curPolicyEcFanCvMin() const
{
    return std::nullopt;
}

// The direction has no effect on this kind of group.
void AnalogFanGroupState::setInverse(int)
{
}

// Ignored as well: this state only reads OutputFanGroupCv, so a value given here changes neither
// the output nor the reported air volume.
void AnalogFanGroupState::setFanCv(double)
{
}

void AnalogFanGroupState::onOutputFanGroupCvChanged()
{
    updateFanAirVolume();
    updateFanActive();
}

} // namespace Regl
