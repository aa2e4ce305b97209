/*
 * Leaves the choice of source to a state object that is replaced when motor management changes,
 * and publishes the value this state reports. States call updatePadFanCv() when their inputs
 * change, so both a switch and a new value take the same path to the output.
 */
#include "regl/hydropad/PadFanCvCore.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/ContentConnection.h"
#include "regl/hydropad/PadFanCvMaxState.h"
#include "regl/hydropad/PadFanCvSrcState.h"

namespace Regl::Hydropad {

using Data::Tree::ParamClass;

PadFanCvCore::PadFanCvCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_motorManagementActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(node ? node->rootNode() : nullptr,
          Data::Tree::Paths::motorManagement(), ParamClass::MotorManagementActive))
    , m_padFanCv(Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(node, ParamClass::PadFanCv))
{
    connectContentChanged(m_motorManagementActive, this, &PadFanCvCore::onMotorManagementActiveChanged);
    // Called directly to create the first state and publish its value.
    onMotorManagementActiveChanged();
}

PadFanCvCore::~PadFanCvCore()
{
    if (m_padFanCv)
        m_padFanCv->setContent(std::nullopt);
}

// The old state goes before the new one binds, so no stale connection reaches PadFanCv.
void PadFanCvCore::onMotorManagementActiveChanged()
{
    m_state.reset();
    // An empty or missing flag selects the interconnected source, as false does.
    if (Data::Tree::contentOf(m_motorManagementActive) == true)
        m_state = std::make_unique<PadFanCvMaxState>(node(), this);
    else
        m_state = std::make_unique<PadFanCvSrcState>(node(), this);
    updatePadFanCv();
}

void PadFanCvCore::updatePadFanCv()
{
    // While a switch is under way m_state is null, so a call arriving then leaves the output
    // untouched.
    if (!m_padFanCv || !m_state)
        return;
    const std::optional<double> value = m_state->padFanCv();
    // The states report percent. If the output has another unit it is emptied, since the bare
    // number would be read on the wrong scale.
    const bool inPercent = m_padFanCv->unitTypeId() == Data::Tree::UnitType::Percent;
    m_padFanCv->setContent(inPercent ? value : std::nullopt);
}

} // namespace Regl::Hydropad
