/*
 * Folds the FreeCoolingActive flags of the coils into one message. The constructor gathers the
 * flags and follows them, and each change runs the same slot, which reads every kept flag afresh,
 * so no count of running coils has to be kept in step. The result goes to one data point, and a
 * link carries it on to the child's digital signal.
 */
#include "regl/freecooling/FreeCoolingOperationActiveCore.h"

#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "util/Logging.h"

#include <algorithm>

namespace Regl {

namespace {

// The coils the path catalogue holds free-cooling nodes for.
int servedFreeCoolingCoils(int coilCount)
{
    if (coilCount > Data::Tree::Paths::coilCount) {
        qCWarning(logCategoryReglFreeCooling).nospace()
            << "CoilCount " << coilCount << " is beyond the path catalogue; the free-cooling operation message follows "
            << Data::Tree::Paths::coilCount << " coils";
        return Data::Tree::Paths::coilCount;
    }
    // A negative count becomes 0, since the caller casts the result to an unsigned size for
    // reserve().
    return std::max(coilCount, 0);
}

} // namespace

FreeCoolingOperationActiveCore::FreeCoolingOperationActiveCore(int coilCount, std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_operationActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(node,
          Data::Tree::ParamClass::OneFreeCoolingValveOperationActive))
    , m_operationLink(m_operationActive,
          Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(
              Data::Tree::childOf(node, Data::Tree::NodeClass::OneFreeCoolingValveOperationActive),
              Data::Tree::ParamClass::DigitalSignalValue))
{
    const int coils = servedFreeCoolingCoils(coilCount);
    m_freeCoolingActive.reserve(std::size_t(coils));
    for (int coil = 0; coil < coils; ++coil) {
        auto active = Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(node,
            Data::Tree::Paths::flowControlRegulationFreeCoolingForCoil(coil),
            Data::Tree::ParamClass::FreeCoolingActive);
        // A coil without the data point is left out, so every kept pointer can be dereferenced
        // unchecked in anyFreeCoolingActive().
        if (!active)
            continue;
        connect(active.get(), &Data::Tree::BoolProcessData::contentChanged, this,
            &FreeCoolingOperationActiveCore::onOneFreeCoolingActiveChanged);
        m_freeCoolingActive.push_back(std::move(active));
    }
    // The coils' flags that stand now count at once.
    onOneFreeCoolingActiveChanged();
    m_operationLink.connect();
}

FreeCoolingOperationActiveCore::~FreeCoolingOperationActiveCore()
{
    // Runs while the link member still exists, so the mirror can follow the message to empty.
    if (m_operationActive)
        m_operationActive->setContent(std::nullopt);
}

void FreeCoolingOperationActiveCore::onOneFreeCoolingActiveChanged()
{
    if (m_operationActive)
        m_operationActive->setContent(anyFreeCoolingActive());
}

bool FreeCoolingOperationActiveCore::anyFreeCoolingActive() const
{
    // An empty flag counts as not running: true, empty, false gives true; empty, false gives
    // false, as does a list without coils.
    return std::any_of(m_freeCoolingActive.begin(), m_freeCoolingActive.end(),
        [](const auto &active) { return active->content().value_or(false); });
}

} // namespace Regl
