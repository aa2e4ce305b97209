/*
 * Pushes one boolean setting to the fans along two paths. A change of the setting walks over the
 * fans with forEachFan, while a status change of one fan first passes checks of its index, its
 * entry and the setting. Both paths end in propagateToFan, which writes to operational fans only.
 * No record is kept of which fan has the value already, so a repeated status change writes it
 * again.
 */
#include "env/blocks/BreakFreeCore.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "env/act/fan/EcFanListView.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"

namespace Regl {

using Entry = Env::Act::Fan::EcFanListView::Entry;

namespace {

// The fan's warning bit for shedding active (EcFanWarningSheddingActive).
constexpr int breakFreeSheddingActiveBit = 13;

} // namespace

BreakFreeCore::BreakFreeCore(std::shared_ptr<Data::Tree::Node> node, Env::Act::Fan::EcFanListView *fans)
    : TreeProcessor(node)
    , m_fans(fans)
    , m_breakFreeOn(Data::Tree::dataPointOf<Data::Tree::BoolParam>(node, Data::Tree::ParamClass::BreakFreeOn))
{
    m_fans->connectFanStatusChanged(this, [this](int fanIdx) { onFanChanged(fanIdx); });
    // Without the data point the object still listens to the fans, and propagateToFanIndex then
    // ends at its own check of the parameter.
    if (m_breakFreeOn)
        connect(m_breakFreeOn.get(), &Data::Tree::BoolParam::contentChanged, this, &BreakFreeCore::propagateAll);
}

BreakFreeCore::~BreakFreeCore() = default;

void BreakFreeCore::propagateAll()
{
    if (!m_breakFreeOn) {
        qCDebug(logCategoryReglBreakFree) << "Can not propagate invalid parameter" << m_breakFreeOn;
        return;
    }
    // An empty content is not the same as false: it leaves the fans as they are, while false is
    // written to them. It is read once, so one pass hands the same value to each fan.
    const auto content = m_breakFreeOn->content();
    if (!content) {
        qCDebug(logCategoryReglBreakFree) << "Can not propagate invalid value of break free parameter" << content;
        return;
    }
    int propagated = 0;
    m_fans->forEachFan([&](int fanIdx) {
        if (propagateToFan(fanIdx, *content))
            ++propagated;
        qCDebug(logCategoryReglBreakFree) << "Propagated break free to so far" << propagated << "fans";
    });
    qCDebug(logCategoryReglBreakFree) << "Propagated break free to" << propagated << "of" << m_fans->fanCount()
                                      << "fans";
}

void BreakFreeCore::onFanChanged(int fanIdx)
{
    propagateToFanIndex(fanIdx);
    // Both queries walk over the fans and may log warnings of their own, so they run only while
    // the debug output is switched on.
    if (logCategoryReglBreakFree().isDebugEnabled()) {
        const bool available = isBreakFreeAvailable();
        const bool active = isBreakFreeActive();
        qCDebug(logCategoryReglBreakFree) << available << active;
    }
}

bool BreakFreeCore::propagateToFanIndex(int fanIdx)
{
    // The range check has to come first, so that entry() is asked only for an index from 0 to
    // fanCount() - 1.
    if (fanIdx < 0 || fanIdx >= m_fans->fanCount()) {
        qCWarning(logCategoryReglBreakFree) << "Can not propagate break free to invalid fan index @" << fanIdx;
        return false;
    }
    const Entry entry = m_fans->entry(fanIdx);
    if (entry == Entry::Empty) {
        qCWarning(logCategoryReglBreakFree) << "Can not propagate break free to invalid fan control @" << fanIdx;
        return false;
    }
    if (entry == Entry::NoFan) {
        qCWarning(logCategoryReglBreakFree) << "Can not propagate break free to invalid fan handle @" << fanIdx;
        return false;
    }
    if (!m_breakFreeOn) {
        qCDebug(logCategoryReglBreakFree) << "Can not propagate incomplete set of break free parameter" << m_breakFreeOn
                                          << "to fan index @" << fanIdx;
        return false;
    }
    const auto content = m_breakFreeOn->content();
    if (!content) {
        qCDebug(logCategoryReglBreakFree)
            << "Can not propagate incomplete values of break free parameter" << content << "to fan index @" << fanIdx;
        return false;
    }
    return propagateToFan(fanIdx, *content);
}

bool BreakFreeCore::propagateToFan(int fanIdx, bool value)
{
    if (!m_fans->operational(fanIdx)) {
        qCDebug(logCategoryReglBreakFree)
            << "Can not propagate break free parameter to not operational fan" << m_fans->fanHandle(fanIdx);
        return false;
    }
    qCDebug(logCategoryReglBreakFree) << "Propagate break free =" << value << "to fan" << m_fans->fanHandle(fanIdx);
    // No result of this call is looked at, so the true below means that the value was handed over,
    // not that the fan acts on it.
    m_fans->setBreakFreeOn(fanIdx, value);
    return true;
}

bool BreakFreeCore::isBreakFreeAvailable() const
{
    bool available = false;
    // The walk ends at the first fan that qualifies: if fan 0 does, empty entries behind it are
    // neither visited nor logged.
    for (int fanIdx = 0, count = m_fans->fanCount(); fanIdx < count && !available; ++fanIdx) {
        const Entry entry = m_fans->entry(fanIdx);
        if (entry == Entry::Empty) {
            qCWarning(logCategoryReglBreakFree) << "BreakFree not available for invalid fan control";
            continue;
        }
        if (entry == Entry::NoFan) {
            qCWarning(logCategoryReglBreakFree) << "BreakFree not available for invalid fan handle";
            continue;
        }
        // Support alone does not count; a fan that supports the function but is not operational
        // leaves the result false.
        available = m_fans->operational(fanIdx) && m_fans->isBreakFreeSupported(fanIdx);
        qCDebug(logCategoryReglBreakFree)
            << "BreakFree for fan handle" << m_fans->fanHandle(fanIdx) << "is available =" << available;
    }
    qCDebug(logCategoryReglBreakFree) << "Break free is available on at least one fan =" << available;
    return available;
}

bool BreakFreeCore::isBreakFreeActive() const
{
    bool active = false;
    // The entry is tested first, so the error bit is asked only of an entry that holds a fan.
    // Other entries are passed over without a warning, and the operational state plays no part
    // here.
    for (int fanIdx = 0, count = m_fans->fanCount(); fanIdx < count && !active; ++fanIdx)
        active = m_fans->entry(fanIdx) == Entry::Fan && m_fans->testFanError(fanIdx, breakFreeSheddingActiveBit);
    qCDebug(logCategoryReglBreakFree) << "Break free is active on at least one fan =" << active;
    return active;
}

} // namespace Regl
