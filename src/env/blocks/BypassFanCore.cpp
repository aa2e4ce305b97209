/*
 * Sends an on/off flag derived from the mode, together with a percentage, to the fans. A change of
 * either setting writes the pair to the operational fans, and a status change writes it to the one
 * fan concerned. Both paths pass hasCompleteValues first, because bypassOn and cvPercent
 * dereference the settings without a check of their own. propagateToFan then turns the percentage
 * into a fraction and writes both values.
 */
#include "env/blocks/BypassFanCore.h"

#include "data/enum/BypassFanMode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "env/act/fan/EcFanListView.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"

namespace Regl {

using Data::Enum::BypassFanMode;
using Entry = Env::Act::Fan::EcFanListView::Entry;

namespace {

// The mode as its enumeration prints, so that the trace shows the key.
std::optional<BypassFanMode::Id> bypassFanModeOf(const std::optional<int> &content)
{
    // An empty content stays empty, so that the trace shows a missing value rather than some mode.
    return content ? std::optional<BypassFanMode::Id>(BypassFanMode::Id(*content)) : std::nullopt;
}

// Writes the debug line, ending with the fan index when there is one.
template<typename A, typename B>
void bypassFanTrace(const char *text, const A &first, const B &second, int fanIdx)
{
    if (fanIdx < 0)
        qCDebug(logCategoryReglBypassFan) << text << first << second;
    else
        qCDebug(logCategoryReglBypassFan) << text << first << second << "to fan index @" << fanIdx;
}

} // namespace

BypassFanCore::BypassFanCore(std::shared_ptr<Data::Tree::Node> node, Env::Act::Fan::EcFanListView *fans)
    : TreeProcessor(node)
    , m_fans(fans)
    , m_bypassCv(Data::Tree::dataPointOf<Data::Tree::Float64Param>(node, Data::Tree::ParamClass::BypassFanCv))
    , m_bypassMode(Data::Tree::dataPointOf<Data::Tree::EnumParam>(node, Data::Tree::ParamClass::BypassFanMode))
{
    m_fans->connectFanStatusChanged(this, [this](int fanIdx) { onFanChanged(fanIdx); });
    // Each setting is connected on its own. If only one exists, its change still reaches
    // propagateAll, which then stops at hasCompleteValues.
    if (m_bypassCv)
        connect(m_bypassCv.get(), &Data::Tree::Float64Param::contentChanged, this, &BypassFanCore::propagateAll);
    if (m_bypassMode)
        connect(m_bypassMode.get(), &Data::Tree::EnumParam::contentChanged, this, &BypassFanCore::propagateAll);
}

BypassFanCore::~BypassFanCore() = default;

void BypassFanCore::propagateAll()
{
    // The -1 stands for no single fan, which makes the trace line leave out the index.
    if (!hasCompleteValues(-1))
        return;
    // Both values are read once before the walk, so that one pass gives the same pair to each fan.
    const bool on = bypassOn();
    const float percent = cvPercent();
    int propagated = 0;
    m_fans->forEachFan([&](int fanIdx) {
        if (propagateToFan(fanIdx, on, percent))
            ++propagated;
        qCDebug(logCategoryReglBypassFan) << "Propagated bypass to so far" << propagated << "fans";
    });
    qCDebug(logCategoryReglBypassFan) << "Propagated bypass to" << propagated << "of" << m_fans->fanCount() << "fans";
}

void BypassFanCore::onFanChanged(int fanIdx)
{
    propagateToFanIndex(fanIdx);
}

// The settings come before the fan entry: without them an empty entry is not worth a warning.
bool BypassFanCore::propagateToFanIndex(int fanIdx)
{
    if (fanIdx < 0 || fanIdx >= m_fans->fanCount()) {
        qCWarning(logCategoryReglBypassFan) << "Can not propagate bypass to invalid fan index @" << fanIdx;
        return false;
    }
    if (!hasCompleteValues(fanIdx))
        return false;
    const Entry entry = m_fans->entry(fanIdx);
    if (entry == Entry::Empty) {
        qCWarning(logCategoryReglBypassFan) << "Can not propagate bypass to invalid fan control @" << fanIdx;
        return false;
    }
    if (entry == Entry::NoFan) {
        qCWarning(logCategoryReglBypassFan) << "Can not propagate bypass to invalid fan handle @" << fanIdx;
        return false;
    }
    return propagateToFan(fanIdx, bypassOn(), cvPercent());
}

bool BypassFanCore::hasCompleteValues(int fanIdx) const
{
    if (!m_bypassMode || !m_bypassCv) {
        bypassFanTrace("Can not propagate incomplete set of bypass parameters", m_bypassMode, m_bypassCv, fanIdx);
        return false;
    }
    const auto mode = m_bypassMode->content();
    const auto cv = m_bypassCv->content();
    if (!mode || !cv) {
        bypassFanTrace("Can not propagate incomplete values of bypass parameters", bypassFanModeOf(mode), cv, fanIdx);
        return false;
    }
    return true;
}

// Any mode but UseBypassValue lets the fan keep its last value.
bool BypassFanCore::bypassOn() const
{
    // The content is an optional; an empty one compares unequal to the mode and yields false.
    return m_bypassMode->content() == int(BypassFanMode::UseBypassValue);
}

float BypassFanCore::cvPercent() const
{
    // The fallback of 0.0 does not reach a fan as long as callers ask hasCompleteValues first, as
    // both paths here do.
    return float(m_bypassCv->content().value_or(0.0));
}

bool BypassFanCore::propagateToFan(int fanIdx, bool bypassOn, float cvPercent)
{
    if (!m_fans->operational(fanIdx)) {
        qCDebug(logCategoryReglBypassFan)
            << "Can not propagate bypass parameters to not operational fan" << m_fans->fanHandle(fanIdx);
        return false;
    }
    // The setting is in percent and the fan takes a fraction: 50 becomes 0.5.
    const auto fraction = float(cvPercent / 100.0);
    qCDebug(logCategoryReglBypassFan) << "Propagate bypass =" << bypassOn << "with" << cvPercent << "% =" << fraction
                                      << "to fan" << m_fans->fanHandle(fanIdx);
    // The value is written even when the flag is false, so flag and value at the fan come from the
    // same reading of the settings.
    m_fans->setBypassOn(fanIdx, bypassOn);
    m_fans->setBypassCv(fanIdx, fraction);
    return true;
}

} // namespace Regl
