/*
 * Binds the control values of a varying number of fan groups and reports the largest. A new group
 * count drops all bindings, builds them again and then tells the core; a change of a single
 * control value goes straight to the core.
 */
#include "regl/hydropad/PadFanCvMaxState.h"

#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "regl/blocks/ContentConnection.h"
#include "regl/blocks/UnitValues.h"
#include "util/Logging.h"

#include <algorithm>

namespace Regl::Hydropad {

using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

namespace {

// The catalogue holds this many fan groups.
constexpr int padFanCvMaxFanGroups = 2;

} // namespace

PadFanCvMaxState::PadFanCvMaxState(std::shared_ptr<Data::Tree::Node> node, PadFanCvCore *core)
    : PadFanCvState(node, core)
    , m_fanGroupCount(Data::Tree::dataPointOf<Data::Tree::Int64ProcessData>(node ? node->rootNode() : nullptr,
          Paths::heatExchangerFans(), ParamClass::FanGroupCount))
{
    connectContentChanged(m_fanGroupCount, this, &PadFanCvMaxState::onFanGroupCountChanged);
    // Binding does not notify the core, which holds this state only once construction is finished
    // and then reads the value itself.
    bindFanGroupCvs();
}

PadFanCvMaxState::~PadFanCvMaxState()
{
    releaseFanGroupCvs();
}

std::optional<double> PadFanCvMaxState::padFanCv() const
{
    std::optional<double> best;
    for (const auto &fanCv : m_fanGroupCvs) {
        const std::optional<double> value = percentValue(fanCv.get());
        // Empty values are passed over: 40 and 65 give 65, empty and 30 give 30. With no value at
        // all the result stays empty rather than 0.
        if (value && (!best || *best < *value))
            best = value;
    }
    return best;
}

int PadFanCvMaxState::fanGroupCount() const
{
    const std::optional<qint64> count = int64Value(m_fanGroupCount.get(), Data::Tree::UnitType::Count);
    if (!count)
        return 0;
    if (*count < 0 || *count > padFanCvMaxFanGroups) {
        qCWarning(logCategoryReglHydropadPadFanCvCore)
            << "Fan group count out of range, using the nearest of 0 to" << padFanCvMaxFanGroups << ":" << *count;
    }
    // A count of 3 is logged and becomes 2, and -1 becomes 0. Limiting before the cast keeps a
    // large 64-bit count from being cut down to a wrong int.
    return int(std::clamp<qint64>(*count, 0, padFanCvMaxFanGroups));
}

void PadFanCvMaxState::onFanGroupCountChanged()
{
    // Rebinding comes first, otherwise the core would read the maximum of the old groups.
    bindFanGroupCvs();
    updatePadFanCv();
}

void PadFanCvMaxState::bindFanGroupCvs()
{
    // Without this release a repeated call would connect the same values twice and list them
    // twice.
    releaseFanGroupCvs();
    const int count = fanGroupCount();
    m_fanGroupCvs.reserve(size_t(count));
    const auto root = node() ? node()->rootNode() : nullptr;
    const auto regulation = root ? root->getNode(Paths::motorManagementRegulation()) : nullptr;
    for (int i = 0; i < count; ++i) {
        const auto fanCvNode
            = Data::Tree::childOf(Data::Tree::childOf(regulation, NodeClass::ForFanGroup, i), NodeClass::FanCv);
        // Skipped groups leave no gap in m_fanGroupCvs, so a position there is not necessarily a
        // group number.
        auto fanCv = Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(fanCvNode, ParamClass::FanCv);
        // A group whose control value cannot be bound counts as empty.
        if (!fanCv)
            continue;
        // Must precede the next line, which moves fanCv away.
        m_fanGroupCvConnections.push_back(connectContentChanged(fanCv, this, &PadFanCvMaxState::updatePadFanCv));
        m_fanGroupCvs.push_back(std::move(fanCv));
    }
}

void PadFanCvMaxState::releaseFanGroupCvs()
{
    // Disconnecting by handle leaves the connection to FanGroupCount intact, which has to survive
    // every rebinding.
    for (const QMetaObject::Connection &connection : m_fanGroupCvConnections)
        disconnect(connection);
    m_fanGroupCvConnections.clear();
    m_fanGroupCvs.clear();
}

} // namespace Regl::Hydropad
