/*
 * Derives the current mode from two inputs, the operator's choice and the external heating input.
 * A change of either one ends in updateCurrentReglMode(), which recomputes the mode from both,
 * writes it to the data point and then emits the signal. Neither input overwrites the other, so
 * the order in which they change does not matter.
 */
#include "regl/blocks/ReglModeCore.h"

#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/EnumProcessData.h"

namespace Regl {

namespace {

using Data::Enum::ReglMode;
using Data::Tree::dataPointOf;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;

} // namespace

ReglModeCore::ReglModeCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_heatModeSwitch(Data::Tree::childOf(node, NodeClass::SwitchHeatReglMode), ParamClass::DigitalInputSrc, false,
          false)
    , m_currentReglMode(dataPointOf<Data::Tree::EnumProcessData>(node, ParamClass::CurrentReglMode))
{
    // Published once before the stored choice is read, so CurrentReglMode is valid at once.
    updateCurrentReglMode();
    connect(&m_heatModeSwitch, &SwitchCore::signalActiveChanged, this, &ReglModeCore::onSignalActiveChanged);
    if (const auto reglMode = dataPointOf<Data::Tree::EnumParam>(node, ParamClass::ReglMode)) {
        // The stored choice is applied by hand, because the connection below reports only later
        // changes.
        setReglMode(reglMode->content(), std::nullopt);
        connect(reglMode.get(), &Data::Tree::EnumParam::contentChanged, this, &ReglModeCore::setReglMode);
    }
}

ReglModeCore::~ReglModeCore() = default;

ReglMode::Id ReglModeCore::currentReglMode() const
{
    const auto content = m_currentReglMode ? m_currentReglMode->content() : std::nullopt;
    return static_cast<ReglMode::Id>(content.value_or(ReglMode::ReglModeCooling));
}

void ReglModeCore::setReglMode(const std::optional<int> &newContent, const std::optional<int> &)
{
    if (!newContent)
        return;
    // Kept even while the heating input overrides it. If the operator selects cooling during that
    // time, the mode stays heating and changes to cooling once the input drops.
    m_selectedMode = *newContent;
    updateCurrentReglMode();
}

void ReglModeCore::onSignalActiveChanged()
{
    updateCurrentReglMode();
}

void ReglModeCore::updateCurrentReglMode()
{
    const auto mode
        = m_heatModeSwitch.signalActive() ? ReglMode::ReglModeHeating : static_cast<ReglMode::Id>(m_selectedMode);
    // Written before the signal, so that a receiver calling currentReglMode() gets the new mode
    // and not the previous one.
    if (m_currentReglMode)
        m_currentReglMode->setContent(mode);
    emit currentReglModeChanged(mode);
}

} // namespace Regl
