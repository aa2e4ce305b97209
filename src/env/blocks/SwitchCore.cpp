#include "env/blocks/SwitchCore.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "util/Logging.h"

namespace Regl {

using Data::Tree::dataPointOf;

namespace {

using Data::Tree::ParamClass;

} // namespace

SwitchCore::SwitchCore(std::shared_ptr<Data::Tree::Node> node, ParamClass::Id srcParamClassId, bool defaultValue,
    bool fixedInversion)
    : TreeProcessor(node)
    , m_signalInvert(dataPointOf<Data::Tree::BoolParam>(node, ParamClass::SignalInvert))
    , m_signalActive(dataPointOf<Data::Tree::BoolProcessData>(node, ParamClass::SignalActive))
    , m_source(dataPointOf<Data::Tree::NodeParam>(node, srcParamClassId), ParamClass::DigitalSignalValue)
    , m_default(defaultValue)
    , m_fixedInversion(fixedInversion)
{
    if (m_signalInvert) {
        connect(m_signalInvert.get(), &Data::Tree::BoolParam::contentChanged, this, &SwitchCore::onSignalInvertChanged);
    }
    // A new source selection re-links first and then emits, so it recomputes at once.
    connect(&m_source, &Data::Tree::LinkedBoolContent::linkChanged, this, &SwitchCore::onSrcLinkChanged);
    connect(&m_source, &Data::Tree::LinkedBoolContent::contentChanged, this,
        &SwitchCore::onSrcDigitalSignalValueChanged);
    if (m_signalActive) {
        connect(m_signalActive.get(), &Data::Tree::BoolProcessData::contentChanged, this,
            [this] { emit signalActiveChanged(signalActive()); });
    }
    updateSignalActive();
}

SwitchCore::~SwitchCore() = default;

bool SwitchCore::signalActive() const
{
    const auto content = m_signalActive ? m_signalActive->content() : std::nullopt;
    return content.value_or(m_default);
}

bool SwitchCore::signalAwaited() const
{
    return m_awaited;
}

bool SwitchCore::signalNotReadYet() const
{
    return m_source.isLinked() && !m_choiceRead;
}

bool SwitchCore::signalFound() const
{
    return m_found;
}

void SwitchCore::onSignalInvertChanged()
{
    updateSignalActive();
}

// A source chosen anew is not read yet, as at the start: its content follows at once.
void SwitchCore::onSrcLinkChanged()
{
    m_choiceRead = false;
}

void SwitchCore::onSrcDigitalSignalValueChanged()
{
    updateSignalActive();
}

bool SwitchCore::calculateSignalActive() const
{
    const auto source = m_source.content();
    if (source) {
        const bool inverted = m_signalInvert ? m_signalInvert->content().value_or(false) : false;
        return (*source != m_fixedInversion) != inverted;
    }
    // A chosen input not read since the start or the choice is not there yet, not lost: the
    // default would release a coil for the moment until the first reading says it is off.
    if (signalNotReadYet())
        return m_signalActive ? m_signalActive->content().value_or(false) : false;
    return m_default;
}

void SwitchCore::updateSignalActive()
{
    const bool read = !m_source.isLinked() || m_source.content().has_value();
    m_found = read && !m_choiceRead;
    m_choiceRead = m_choiceRead || read;
    const bool state = calculateSignalActive();
    qCDebug(logCategoryReglSwitchNode) << m_signalActive << "-->" << state;
    // Known before the state is written, so that its receivers tell a default from a value read.
    const bool awaited = m_source.isLinked() && !m_source.content();
    const bool awaitedChanged = awaited != m_awaited;
    m_awaited = awaited;
    if (m_signalActive)
        m_signalActive->setContent(state);
    if (awaitedChanged)
        emit signalAwaitedChanged(awaited);
}

} // namespace Regl
