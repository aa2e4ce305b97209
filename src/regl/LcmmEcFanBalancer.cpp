/*
 * Passes node and group state on to SimpleEcFanBalancer and keeps only the row count itself.
 */
#include "regl/LcmmEcFanBalancer.h"

namespace Regl {

LcmmEcFanBalancer::LcmmEcFanBalancer(std::shared_ptr<Data::Tree::Node> node, EcFanGroupState *state, int fanRowCount)
    : SimpleEcFanBalancer(std::move(node), state)
    , m_fanRowCount(fanRowCount)
{
}

LcmmEcFanBalancer::~LcmmEcFanBalancer() = default;

} // namespace Regl
