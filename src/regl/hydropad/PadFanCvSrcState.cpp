/*
 * Reads the fan control value through a node reference and has the core fetch it again whenever
 * the linked content changes.
 */
#include "regl/hydropad/PadFanCvSrcState.h"

#include "data/tree/node/Node.h"
#include "env/sen/QuantityUnits.h"
#include "regl/blocks/UnitValues.h"

namespace Regl::Hydropad {

using Data::Tree::ParamClass;

PadFanCvSrcState::PadFanCvSrcState(std::shared_ptr<Data::Tree::Node> node, PadFanCvCore *core)
    : PadFanCvState(node, core)
    , m_srcFanCv(Data::Tree::dataPointOf<Data::Tree::NodeParam>(node, ParamClass::PadFanCvSrc), ParamClass::FanCv)
{
    connect(&m_srcFanCv, &Data::Tree::LinkedFloat64Content::contentChanged, this, &PadFanCvSrcState::onSrcFanCvChanged);
}

PadFanCvSrcState::~PadFanCvSrcState() = default;

std::optional<double> PadFanCvSrcState::padFanCv() const
{
    // Requested in percent because the core publishes the number without converting it.
    return metricValue(m_srcFanCv, Env::Sen::QuantityUnits::percent());
}

void PadFanCvSrcState::onSrcFanCvChanged()
{
    updatePadFanCv();
}

} // namespace Regl::Hydropad
